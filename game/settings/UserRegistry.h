#pragma once

#include "game/settings/RegistryStore.h"

#include <QHash>
#include <QString>

#include <memory>

// The current user's registry: on Windows the real one, elsewhere one typed file per user.
std::unique_ptr<RegistryStore> createUserRegistryStore();

// The registry as one text file: each key a section, each value with its type kept apart, so
// that absent and mistyped values behave as on Windows. Lines that cannot be understood are
// kept as they stand, so a save never loses what was there.
class FileRegistryStore : public RegistryStore
{
public:
    explicit FileRegistryStore(QString filePath);

    // "<config location>/Corvane/registry.txt" (XDG_CONFIG_HOME on Linux).
    static QString defaultPath();
    QString filePath() const { return m_path; }

    bool keyExists(const QString &key) override;
    bool createKey(const QString &key) override;
    std::optional<Value> value(const QString &key, const QString &name) override;
    bool setDword(const QString &key, const QString &name, quint32 number) override;
    bool setString(const QString &key, const QString &name, const QString &text) override;

private:
    QString m_path;
};
