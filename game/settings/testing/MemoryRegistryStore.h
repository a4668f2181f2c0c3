/*
 * Holds keys and typed values in nested hashes that a test can inspect directly, with two flags
 * that make calls fail on demand without changing what is stored.
 */
#pragma once

#include "game/settings/RegistryStore.h"

#include <QHash>
#include <QSet>

// A registry in memory; a test can make keys unopenable or writes fail.
class MemoryRegistryStore : public RegistryStore
{
public:
    // Key, then value name, then value; both lookups are case-sensitive.
    QHash<QString, QHash<QString, Value>> keys;
    bool failOpen = false;    // no key can be opened or created
    bool failWrites = false;  // every set fails

    bool keyExists(const QString &key) override { return !failOpen && keys.contains(key); }
    bool createKey(const QString &key) override
    {
        if (failOpen)
            return false;
        // operator[] inserts an empty key when it is absent and leaves an existing one with its
        // values.
        keys[key];
        return true;
    }
    std::optional<Value> value(const QString &key, const QString &name) override
    {
        // Both contains checks come first because operator[] would insert whatever it did not
        // find.
        if (failOpen || !keys.contains(key) || !keys[key].contains(name))
            return std::nullopt;
        return keys[key][name];
    }
    bool setDword(const QString &key, const QString &name, quint32 number) override
    {
        if (failOpen || failWrites || !keys.contains(key))
            return false;
        keys[key][name] = Value{Type::Dword, number, {}};
        return true;
    }
    bool setString(const QString &key, const QString &name, const QString &text) override
    {
        if (failOpen || failWrites || !keys.contains(key))
            return false;
        keys[key][name] = Value{Type::String, 0, text};
        return true;
    }
};
