#pragma once

#include <QObject>
#include <QString>

#include <cstdlib>

// A window's control found by its object name, as the tests reach controls a window keeps to
// itself; a missing one ends the test program at once with its name.
template <typename T, typename Window>
T *control(const Window &window, const char *name)
{
    const QObject *owner = &*window;
    T *found = owner->template findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
}
