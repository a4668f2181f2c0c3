#pragma once

#include <QString>

#include <optional>

// The current user's registry: keys directly below the user's root, typed values.
// On Windows the real registry; elsewhere one typed file per user (same key, names, types).
class RegistryStore
{
public:
    enum class Type { Dword, String, ExpandString, Other };

    struct Value
    {
        Type type = Type::Other;
        quint32 number = 0;  // Dword
        QString text;        // String, ExpandString (up to the first NUL)
    };

    virtual ~RegistryStore() = default;

    // Opens the key without creating it.
    virtual bool keyExists(const QString &key) = 0;
    // Opens the key, creating it when absent; false when that fails.
    virtual bool createKey(const QString &key) = 0;
    // nullopt when the key cannot be opened or the value is absent.
    virtual std::optional<Value> value(const QString &key, const QString &name) = 0;
    virtual bool setDword(const QString &key, const QString &name, quint32 number) = 0;
    virtual bool setString(const QString &key, const QString &name, const QString &text) = 0;
};
