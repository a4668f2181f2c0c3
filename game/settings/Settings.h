#pragma once

#include <QString>

class RegistryStore;

// The registry key of the game's settings, directly under the current user's root.
inline const QString kSettingsKey = QStringLiteral("CORVANE SOFTWARE");

// The five user settings; each field bears the name of its registry value.
struct Settings
{
    bool grajdalej = false;     // play on after the tenth question
    bool kasujpytania = false;  // delete each drawn question from the bank
    QString wygrana = QStringLiteral("success.wav");
    QString przegrana = QStringLiteral("error.wav");
    QString srodek = QStringLiteral("setting/bitmap/corvane.bmp");
};

// Load: stops silently at the first value that cannot be read (key absent, a switch absent or
// not a DWORD, a path of another type); fields not reached keep their values. An absent path
// reads as empty and loading goes on.
void ustawieniaodczyt(Settings &settings, RegistryStore &registry);
// Save: creates the key if needed and writes all five values in order; the first failure ends
// the save, values written before it stay. Returns false on a failure (never shown to the player).
bool ustawieniazapisz(const Settings &settings, RegistryStore &registry);
