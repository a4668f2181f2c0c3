/*
 * Reads the tips, one per line of a windows-1250 file, and keeps a registry switch that turns the
 * tip at start off. The switch lives under the same key as the game's settings.
 */
#include "game/settings/TipOfDay.h"

#include "common/bank/BankFiles.h"
#include "common/bank/Cp1250.h"
#include "common/bank/LineList.h"
#include "game/settings/RegistryStore.h"
#include "game/settings/Settings.h"

namespace TipOfDay {

QString tipsPath(const QString &rootDir)
{
    return rootDir + QStringLiteral("/setting/podpowiedzi.bob");
}

std::optional<QStringList> readTips(const QString &path)
{
    QByteArray content;
    if (!BankFiles::readWhole(path, &content))
        return std::nullopt;
    const LineList lines = LineList::fromFileContent(content);
    QStringList tips;
    tips.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        tips.append(Cp1250::decode(lines.view(i)));
    return tips;
}

std::optional<bool> readSwitch(RegistryStore &registry)
{
    // Even reading creates the key when it is absent; a failure here gives the same nullopt as a
    // missing or non-DWORD value.
    if (!registry.createKey(kSettingsKey))
        return std::nullopt;
    const auto value = registry.value(kSettingsKey, kValueName);
    if (!value || value->type != RegistryStore::Type::Dword)
        return std::nullopt;
    return value->number != 0;
}

bool writeSwitch(RegistryStore &registry, bool off)
{
    return registry.createKey(kSettingsKey) && registry.setDword(kSettingsKey, kValueName, off ? 1 : 0);
}

} // namespace TipOfDay

bool tipWantedAtStart(RegistryStore &registry)
{
    // The stored switch means "off", hence the negation. With no readable switch it counts as
    // false, so the tip is shown.
    return !TipOfDay::readSwitch(registry).value_or(false);
}
