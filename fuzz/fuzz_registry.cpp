// The per-user registry file: any content reads without harm; a value written reads back, and
// the other values that could be read stay as they were.
#include "fuzz/FuzzSupport.h"
#include "game/settings/UserRegistry.h"

namespace {
// The key read, created and written below; one key is enough to hold every name the target looks
// at.
const QString kKey = QStringLiteral("CORVANE SOFTWARE");
// The target overwrites the last name and expects the ones before it to survive, so "podpowiedz"
// has to stay at the end.
const QStringList kNames = {QStringLiteral("grajdalej"), QStringLiteral("kasujpytania"), QStringLiteral("wygrana"),
                            QStringLiteral("przegrana"), QStringLiteral("srodek"), QStringLiteral("podpowiedz")};

bool same(const std::optional<RegistryStore::Value> &a, const std::optional<RegistryStore::Value> &b)
{
    // Past this test both sides hold a value or neither does, so the dereferences below are
    // reached only with two values.
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->type == b->type && a->number == b->number && a->text == b->text);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::ensureApplication();
    const QString path = FuzzSupport::scratch().filePath(QStringLiteral("registry/registry.txt"));
    FuzzSupport::writeFile(path, FuzzSupport::bytes(data, size));
    FileRegistryStore store(path);

    // Taken before the write, in the order of kNames, so that before.at(i) belongs to
    // kNames.at(i).
    QList<std::optional<RegistryStore::Value>> before;
    for (const QString &name : kNames)
        before.append(store.value(kKey, name));
    store.keyExists(kKey);

    // A refused key or write is an allowed outcome; the checks apply only when both calls report
    // success.
    if (store.createKey(kKey) && store.setDword(kKey, QStringLiteral("podpowiedz"), 1)) {
        // A new store on the same path makes the comparison independent of anything the first
        // store object holds.
        FileRegistryStore reread(path);
        const auto written = reread.value(kKey, QStringLiteral("podpowiedz"));
        FUZZ_CHECK(written && written->type == RegistryStore::Type::Dword && written->number == 1);
        // Stops one short of the end, because the last name was just given a new value.
        for (int i = 0; i + 1 < kNames.size(); ++i)
            FUZZ_CHECK(same(reread.value(kKey, kNames.at(i)), before.at(i)));
    }
    return 0;
}
