#pragma once

#include <QGuiApplication>

namespace Editor {

// A wait for the bank lock, or a long read or write, shows as a busy pointer, not as a frozen
// window; the pointer comes back however the scope is left.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace Editor
