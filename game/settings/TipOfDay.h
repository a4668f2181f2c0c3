#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class RegistryStore;

namespace TipOfDay {
// The registry value that switches the tip of the day off at start (1 = not shown).
inline const QString kValueName = QStringLiteral("podpowiedz");
// The first tip is drawn from this many lines, whatever the file holds.
inline constexpr int kDrawRange = 20;

// The tips file, relative to the game's current directory.
QString tipsPath(const QString &rootDir);
// The file's lines (CR LF, CR or LF end a line); nullopt when it cannot be read.
std::optional<QStringList> readTips(const QString &path);
// Opens (creating) the key and reads the switch; nullopt when it cannot be read as a DWORD.
std::optional<bool> readSwitch(RegistryStore &registry);
// Opens (creating) the key and writes the switch; false on failure.
bool writeSwitch(RegistryStore &registry, bool off);
}

// The start-up check: true unless "podpowiedz" reads as a non-zero DWORD.
bool tipWantedAtStart(RegistryStore &registry);
