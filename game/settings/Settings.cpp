/*
 * Moves the game's settings between the struct and one registry key, through whichever store the
 * caller passes. Reading and writing follow the same fixed order, and since loading ends at the
 * first value it cannot use, that order decides which fields still hold the caller's values
 * afterwards.
 */
#include "game/settings/Settings.h"

#include "game/settings/RegistryStore.h"

namespace {

// A switch must be a DWORD; anything else stops the load.
bool readSwitch(RegistryStore &registry, const QString &name, bool *field)
{
    const auto value = registry.value(kSettingsKey, name);
    // The field is left alone on failure, so a default set beforehand survives. Any non-zero
    // number counts as on.
    if (!value || value->type != RegistryStore::Type::Dword)
        return false;
    *field = value->number != 0;
    return true;
}

// An absent path reads as empty; a value of another type stops the load.
bool readPath(RegistryStore &registry, const QString &name, QString *field)
{
    const auto value = registry.value(kSettingsKey, name);
    if (!value) {
        field->clear();
        return true;
    }
    if (value->type != RegistryStore::Type::String && value->type != RegistryStore::Type::ExpandString)
        return false;
    *field = value->text;
    return true;
}

} // namespace

void ustawieniaodczyt(Settings &settings, RegistryStore &registry)
{
    if (!registry.keyExists(kSettingsKey))
        return;
    if (!readSwitch(registry, QStringLiteral("grajdalej"), &settings.grajdalej))
        return;
    if (!readSwitch(registry, QStringLiteral("kasujpytania"), &settings.kasujpytania))
        return;
    if (!readPath(registry, QStringLiteral("wygrana"), &settings.wygrana))
        return;
    if (!readPath(registry, QStringLiteral("przegrana"), &settings.przegrana))
        return;
    // The result is not needed, as nothing is read after this path.
    readPath(registry, QStringLiteral("srodek"), &settings.srodek);
}

bool ustawieniazapisz(const Settings &settings, RegistryStore &registry)
{
    // The key must come first, because the setters do not create it; && then stops at the first
    // failure.
    return registry.createKey(kSettingsKey)
        && registry.setDword(kSettingsKey, QStringLiteral("grajdalej"), settings.grajdalej ? 1 : 0)
        && registry.setDword(kSettingsKey, QStringLiteral("kasujpytania"), settings.kasujpytania ? 1 : 0)
        && registry.setString(kSettingsKey, QStringLiteral("wygrana"), settings.wygrana)
        && registry.setString(kSettingsKey, QStringLiteral("przegrana"), settings.przegrana)
        && registry.setString(kSettingsKey, QStringLiteral("srodek"), settings.srodek);
}
