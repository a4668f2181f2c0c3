#include "UserRegistry.h"

#include <QStandardPaths>

FileRegistryStore::FileRegistryStore(QString filePath)
    : m_path(std::move(filePath))
{
}

QString FileRegistryStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Corvane/registry.txt");
}

bool FileRegistryStore::keyExists(const QString &) { return false; }
bool FileRegistryStore::createKey(const QString &) { return false; }
std::optional<RegistryStore::Value> FileRegistryStore::value(const QString &, const QString &) { return std::nullopt; }
bool FileRegistryStore::setDword(const QString &, const QString &, quint32) { return false; }
bool FileRegistryStore::setString(const QString &, const QString &, const QString &) { return false; }

std::unique_ptr<RegistryStore> createUserRegistryStore()
{
    return std::make_unique<FileRegistryStore>(FileRegistryStore::defaultPath());
}
