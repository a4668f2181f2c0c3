/*
 * Exercises loading and saving the five settings, the tip switch and the tips file. The registry
 * cases mostly prepare a text file in a temporary folder, run the load or save through a
 * FileRegistryStore on it, then compare the resulting record, the raw bytes of the file, or both.
 * A MemoryRegistryStore is used where opening or writing has to fail at a chosen point. The load
 * reads its values in a fixed order and can stop part way, so many expectations are the old
 * contents of a record filled beforehand by untouched().
 */
#include "game/settings/RegistryStore.h"
#include "game/settings/Settings.h"
#include "game/settings/TipOfDay.h"
#include "game/settings/UserRegistry.h"
#include "game/settings/testing/MemoryRegistryStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A record whose every field differs from the defaults and from the stored values below, so a
// field that loading did not reach is seen.
Settings untouched()
{
    Settings s;
    s.grajdalej = false;
    s.kasujpytania = true;
    s.wygrana = QStringLiteral("old-win.wav");
    s.przegrana = QStringLiteral("old-loss.wav");
    s.srodek = QStringLiteral("old.bmp");
    return s;
}

// The values are appended directly under the section header, so they belong to the settings key.
// Nothing is added at the end, which lets a row pass text that breaks off inside a line.
QByteArray fileWith(const QByteArray &values)
{
    return "[CORVANE SOFTWARE]\n" + values;
}

// Backslashes are escaped twice, once for C++ and once for the registry file: four here are two in
// the file and one in the loaded path. The last line ends with a line feed, so further values can
// be appended.
const QByteArray kAllFive = "\"grajdalej\"=dword:00000001\n"
                            "\"kasujpytania\"=dword:00000000\n"
                            "\"wygrana\"=\"C:\\\\Dźwięki\\\\brawo.wav\"\n"
                            "\"przegrana\"=\"buu.wav\"\n"
                            "\"srodek\"=\"setting/bitmap/żółw.bmp\"\n";

// The folder must exist already, and any earlier content is replaced. QVERIFY returns from this
// helper only: a failed open marks the test as failed, but the caller carries on. The file is
// closed on return, so a store that reads it next sees all the bytes.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened and an empty one both give an empty array. The load test relies on
// this when it compares a file that was never made with the empty input of its row.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot ending in _data first and then calls the slot of the same name once
    // for each row it added.
    void loadAndTipCheck_data();
    void loadAndTipCheck();
    void saveWritesAllFiveInOrder();
    void saveStopsAtFirstFailure();
    void saveAfterMistypedFileKeepsEverythingElse();
    void fileStoreKeepsTypesApart();
    void unreadableFileIsNeverOverwritten();
    void defaultPathFollowsConfigHome();
    void tipsFile_data();
    void tipsFile();
};

// The registry as a player's file could hold it: what the settings load keeps, and whether the
// tip of the day comes at start.
void TestSettings::loadAndTipCheck_data()
{
    QTest::addColumn<QByteArray>("file");  // empty: no file at all
    QTest::addColumn<bool>("grajdalej");
    QTest::addColumn<bool>("kasujpytania");
    QTest::addColumn<QString>("wygrana");
    QTest::addColumn<QString>("przegrana");
    QTest::addColumn<QString>("srodek");
    QTest::addColumn<bool>("tipWanted");

    // A column that expects a field of u says that loading did not reach that field or could not
    // read it.
    const Settings u = untouched();
    QTest::newRow("no file: nothing read, tip shown")
        << QByteArray() << u.grajdalej << u.kasujpytania << u.wygrana << u.przegrana << u.srodek << true;
    QTest::newRow("other key only")
        << QByteArray("[SOMETHING ELSE]\n\"grajdalej\"=dword:1\n")
        << u.grajdalej << u.kasujpytania << u.wygrana << u.przegrana << u.srodek << true;
    QTest::newRow("all five stored")
        << fileWith(kAllFive) << true << false << QStringLiteral("C:\\Dźwięki\\brawo.wav")
        << QStringLiteral("buu.wav") << QStringLiteral("setting/bitmap/żółw.bmp") << true;
    QTest::newRow("only podpowiedz=1: load stops at grajdalej, tip off")
        << fileWith("\"podpowiedz\"=dword:00000001\n")
        << u.grajdalej << u.kasujpytania << u.wygrana << u.przegrana << u.srodek << false;
    // The tip switch shares the key with the settings, and its presence must not disturb the load
    // of the five.
    QTest::newRow("podpowiedz=0: tip shown")
        << fileWith(kAllFive + "\"podpowiedz\"=dword:00000000\n") << true << false
        << QStringLiteral("C:\\Dźwięki\\brawo.wav") << QStringLiteral("buu.wav")
        << QStringLiteral("setting/bitmap/żółw.bmp") << true;
    QTest::newRow("podpowiedz as text: unreadable, tip shown")
        << fileWith("\"podpowiedz\"=\"1\"\n")
        << u.grajdalej << u.kasujpytania << u.wygrana << u.przegrana << u.srodek << true;
    QTest::newRow("podpowiedz=7 reads as true")
        << fileWith("\"podpowiedz\"=dword:00000007\n")
        << u.grajdalej << u.kasujpytania << u.wygrana << u.przegrana << u.srodek << false;
    // The type decides, not the text: "1" in quotes is a string, so the load stops at the first
    // value and the two valid ones after it are left unread.
    QTest::newRow("grajdalej as text: stops at once")
        << fileWith("\"grajdalej\"=\"1\"\n\"kasujpytania\"=dword:00000000\n\"wygrana\"=\"a.wav\"\n")
        << u.grajdalej << u.kasujpytania << u.wygrana << u.przegrana << u.srodek << true;
    QTest::newRow("grajdalej=2 reads as true")
        << fileWith("\"grajdalej\"=dword:00000002\n")
        << true << u.kasujpytania << u.wygrana << u.przegrana << u.srodek << true;
    // An absent switch ends the load, so the stored a.wav must not appear in the result.
    QTest::newRow("kasujpytania absent: first switch kept, rest not read")
        << fileWith("\"grajdalej\"=dword:00000001\n\"wygrana\"=\"a.wav\"\n")
        << true << u.kasujpytania << u.wygrana << u.przegrana << u.srodek << true;
    // An absent path differs from an absent switch: it gives an empty string and the load goes on
    // to p.wav and s.bmp. The next row shows that a path of the wrong type does end the load.
    QTest::newRow("wygrana absent: empty, later paths still read")
        << fileWith("\"grajdalej\"=dword:1\n\"kasujpytania\"=dword:1\n\"przegrana\"=\"p.wav\"\n\"srodek\"=\"s.bmp\"\n")
        << true << true << QString() << QStringLiteral("p.wav") << QStringLiteral("s.bmp") << true;
    QTest::newRow("przegrana a number: stops there")
        << fileWith("\"grajdalej\"=dword:0\n\"kasujpytania\"=dword:0\n\"wygrana\"=\"w.wav\"\n"
                    "\"przegrana\"=dword:00000005\n\"srodek\"=\"s.bmp\"\n")
        << false << false << QStringLiteral("w.wav") << u.przegrana << u.srodek << true;
    // The expandable type is accepted as text, and %TEMP% is not replaced. The file holds a
    // backslash and a zero after the p, which stands for a null character, and the loaded path
    // ends there. The srodek value is present but empty, so it replaces the old one.
    QTest::newRow("expandable path taken as it stands")
        << fileWith("\"grajdalej\"=dword:0\n\"kasujpytania\"=dword:0\n\"wygrana\"=expand:\"%TEMP%\\\\w.wav\"\n"
                    "\"przegrana\"=\"p\\0ignored\"\n\"srodek\"=\"\"\n")
        << false << false << QStringLiteral("%TEMP%\\w.wav") << QStringLiteral("p") << QString() << true;
    QTest::newRow("binary value: unreadable like any other type")
        << fileWith("\"grajdalej\"=dword:1\n\"kasujpytania\"=hex:01,00,00,00\n")
        << true << u.kasujpytania << u.wygrana << u.przegrana << u.srodek << true;
    QTest::newRow("damaged dword: unreadable")
        << fileWith("\"grajdalej\"=dword:zz\n") << u.grajdalej << u.kasujpytania << u.wygrana << u.przegrana
        << u.srodek << true;
    // The closing quote is missing, so wygrana counts as unreadable rather than absent: it keeps
    // its old value instead of becoming empty, while both switches read before it stay loaded.
    QTest::newRow("truncated in a path: that path unreadable, the rest kept")
        << fileWith("\"grajdalej\"=dword:1\n\"kasujpytania\"=dword:1\n\"wygrana\"=\"succ")
        << true << true << u.wygrana << u.przegrana << u.srodek << true;
    QTest::newRow("garbage around the values is ignored")
        << QByteArray("\xff\xfe garbage\n; comment\n[CORVANE SOFTWARE]\nnot a value\n\x01\x02\x03\n")
               + kAllFive
        << true << false << QStringLiteral("C:\\Dźwięki\\brawo.wav") << QStringLiteral("buu.wav")
        << QStringLiteral("setting/bitmap/żółw.bmp") << true;
    // Only the two switches are stored, so all three paths come out empty, not old.
    QTest::newRow("names and key case-insensitive, CR LF lines")
        << QByteArray("[corvane software]\r\n\"GRAJDALEJ\"=dword:1\r\n\"KasujPytania\"=dword:1\r\n")
        << true << true << QString() << QString() << QString() << true;
}

void TestSettings::loadAndTipCheck()
{
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.txt"));
    // An empty column leaves the path without a file, so the store has to cope with a missing one.
    if (!file.isEmpty())
        writeFile(path, file);
    FileRegistryStore store(path);

    Settings settings = untouched();
    ustawieniaodczyt(settings, store);
    QTEST(settings.grajdalej, "grajdalej");
    QTEST(settings.kasujpytania, "kasujpytania");
    QTEST(settings.wygrana, "wygrana");
    QTEST(settings.przegrana, "przegrana");
    QTEST(settings.srodek, "srodek");
    // Loading never writes.
    QCOMPARE(readFile(path), file);

    // This check comes after the file comparison because reading the switch may create the key,
    // which would change the file.
    QTEST(tipWantedAtStart(store), "tipWanted");
}

void TestSettings::saveWritesAllFiveInOrder()
{
    QTemporaryDir dir;
    // The folder sub does not exist, so the save has to create it along with the file.
    FileRegistryStore store(dir.filePath(QStringLiteral("sub/registry.txt")));
    Settings defaults;
    QVERIFY(ustawieniazapisz(defaults, store));

    Settings loaded = untouched();
    ustawieniaodczyt(loaded, store);
    QCOMPARE(loaded.grajdalej, false);
    QCOMPARE(loaded.kasujpytania, false);
    QCOMPARE(loaded.wygrana, QStringLiteral("success.wav"));
    QCOMPARE(loaded.przegrana, QStringLiteral("error.wav"));
    QCOMPARE(loaded.srodek, defaults.srodek);

    const QByteArray content = readFile(store.filePath());
    const QList<QByteArray> order = {"[CORVANE SOFTWARE]", "\"grajdalej\"", "\"kasujpytania\"", "\"wygrana\"",
                                     "\"przegrana\"", "\"srodek\""};
    // Starting at -1 lets the header stand at position 0. A missing item fails as well: indexOf
    // then gives -1, which is not greater than any value last can have.
    qsizetype last = -1;
    for (const QByteArray &item : order) {
        const qsizetype at = content.indexOf(item);
        QVERIFY2(at > last, item.constData());
        last = at;
    }

    // A switch stored as 2 is written back as 1.
    writeFile(store.filePath(), fileWith("\"grajdalej\"=dword:00000002\n"));
    // The file now holds a single switch, so loading stops after it and the save writes the other
    // four from their defaults.
    Settings two;
    ustawieniaodczyt(two, store);
    QVERIFY(ustawieniazapisz(two, store));
    QCOMPARE(store.value(kSettingsKey, QStringLiteral("grajdalej"))->number, 1u);
}

void TestSettings::saveStopsAtFirstFailure()
{
    MemoryRegistryStore store;
    // With failOpen the key cannot be created, so the save must report failure and leave nothing
    // behind.
    store.failOpen = true;
    QVERIFY(!ustawieniazapisz(Settings(), store));
    QVERIFY(store.keys.isEmpty());

    store.failOpen = false;
    store.failWrites = true;
    QVERIFY(!ustawieniazapisz(Settings(), store));
    QVERIFY(store.keys.contains(kSettingsKey));  // the key was created before the first write failed
    // This check needs the one above it: value() returns an empty map for a missing key too.
    QVERIFY(store.keys.value(kSettingsKey).isEmpty());
}

// Values the game does not own, and lines it cannot read, survive a save.
void TestSettings::saveAfterMistypedFileKeepsEverythingElse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.txt"));
    // The settings section mixes a switch stored as text, a value that is not one of the five, a
    // line that is no value at all and a path without its closing quote.
    const QByteArray original = "; kept comment\n"
                                "[OTHER]\n\"x\"=\"y\"\n"
                                "[CORVANE SOFTWARE]\n"
                                "\"grajdalej\"=\"tak\"\n"
                                "\"podpowiedz\"=dword:00000001\n"
                                "broken line \xff\xfe\n"
                                "\"wygrana\"=\"unterminated\n";
    writeFile(path, original);
    FileRegistryStore store(path);
    Settings settings;
    settings.grajdalej = true;
    settings.wygrana = QStringLiteral("nowy.wav");
    QVERIFY(ustawieniazapisz(settings, store));

    const QByteArray saved = readFile(path);
    // Everything before the settings values must keep its bytes and its order, including the
    // section of another key.
    QVERIFY(saved.startsWith("; kept comment\n[OTHER]\n\"x\"=\"y\"\n[CORVANE SOFTWARE]\n"));
    QVERIFY(saved.contains("broken line \xff\xfe\n"));
    QVERIFY(saved.contains("\"podpowiedz\"=dword:00000001\n"));
    QVERIFY(saved.contains("\"grajdalej\"=dword:00000001\n"));
    // A mistyped or unterminated value must be replaced, not left standing beside a second line of
    // the same name.
    QVERIFY(!saved.contains("\"tak\""));
    QVERIFY(!saved.contains("unterminated"));
    QCOMPARE(store.value(QStringLiteral("OTHER"), QStringLiteral("x"))->text, QStringLiteral("y"));
    QCOMPARE(TipOfDay::readSwitch(store), std::optional<bool>(true));

    Settings loaded = untouched();
    // The load now gets past grajdalej, which would have stopped it in the original file.
    ustawieniaodczyt(loaded, store);
    QCOMPARE(loaded.grajdalej, true);
    QCOMPARE(loaded.wygrana, QStringLiteral("nowy.wav"));
}

void TestSettings::fileStoreKeepsTypesApart()
{
    QTemporaryDir dir;
    FileRegistryStore store(dir.filePath(QStringLiteral("registry.txt")));
    const QString key = kSettingsKey;
    QVERIFY(!store.keyExists(key));
    QVERIFY(!store.setDword(key, QStringLiteral("a"), 1));  // no key yet
    QVERIFY(store.createKey(key));
    QVERIFY(store.keyExists(key));
    // The largest 32-bit number shows that no signed or narrower type cuts it on the way through
    // the text file.
    QVERIFY(store.setDword(key, QStringLiteral("n"), 0xFFFFFFFFu));
    // Quotes, backslashes, equals signs and brackets are part of the file's own syntax, so this
    // text survives only if writing and reading escape it alike.
    const QString awkward = QStringLiteral("a \"quoted\" \\path\\ with = and [brackets]\tand ąęłńóśźż");
    QVERIFY(store.setString(key, QStringLiteral("s"), awkward));
    // Text made of digits must come back as a string, not as a number.
    QVERIFY(store.setString(key, QStringLiteral("n2"), QStringLiteral("12")));

    const auto n = store.value(key, QStringLiteral("n"));
    QVERIFY(n);
    QCOMPARE(n->type, RegistryStore::Type::Dword);
    QCOMPARE(n->number, 0xFFFFFFFFu);
    const auto s = store.value(key, QStringLiteral("s"));
    QCOMPARE(s->type, RegistryStore::Type::String);
    QCOMPARE(s->text, awkward);
    QCOMPARE(store.value(key, QStringLiteral("n2"))->type, RegistryStore::Type::String);
    // A missing name in an existing key and a missing key both give no value.
    QVERIFY(!store.value(key, QStringLiteral("absent")));
    QVERIFY(!store.value(QStringLiteral("NO KEY"), QStringLiteral("n")));

    // A value changes type when written with another.
    QVERIFY(store.setDword(key, QStringLiteral("s"), 3));
    QCOMPARE(store.value(key, QStringLiteral("s"))->type, RegistryStore::Type::Dword);
}

void TestSettings::unreadableFileIsNeverOverwritten()
{
    QTemporaryDir dir;
    // A folder where the file should be: it cannot be read, so it must not be replaced.
    const QString path = dir.filePath(QStringLiteral("registry.txt"));
    QVERIFY(QDir().mkpath(path));
    FileRegistryStore store(path);
    QVERIFY(!store.keyExists(kSettingsKey));
    QVERIFY(!store.createKey(kSettingsKey));
    QVERIFY(!ustawieniazapisz(Settings(), store));
    // A switch that cannot be read does not count as switched off, so the tip is still wanted.
    QVERIFY(tipWantedAtStart(store));
    QVERIFY(!TipOfDay::writeSwitch(store, true));
    QVERIFY(QFileInfo(path).isDir());
}

void TestSettings::defaultPathFollowsConfigHome()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, which is how the end of the test knows whether to unset or restore it.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Set before the store is created, so that the save lands in the temporary folder and not in
    // the user's own configuration.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    // The added slash rules out a sibling folder whose name merely begins the same way, such as
    // /tmp/ab against /tmp/abc.
    QVERIFY(FileRegistryStore::defaultPath().startsWith(dir.path() + QLatin1Char('/')));
    auto store = createUserRegistryStore();
    QVERIFY(ustawieniazapisz(Settings(), *store));
    QVERIFY(QFileInfo::exists(FileRegistryStore::defaultPath()));
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
#else
    QSKIP("The real registry is used here.");
#endif
}

void TestSettings::tipsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("tips");
    // CR LF counts as one line end, so the two pairs in a row enclose exactly one empty line. The
    // last line counts although nothing ends it.
    QTest::newRow("CR LF, CR and LF, empty line kept")
        << QByteArray("Pierwsza\r\n\r\nTrzecia\rCzwarta\nPiata bez konca") << QStringList{
               QStringLiteral("Pierwsza"), QString(), QStringLiteral("Trzecia"), QStringLiteral("Czwarta"),
               QStringLiteral("Piata bez konca")};
    QTest::newRow("windows-1250 letters")
        << QByteArray("\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf \xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf\r\n")
        << QStringList{QStringLiteral("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ")};
    // No bytes give no tips, rather than one empty tip.
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // The length is given because the data begins with a null byte, at which a plain C string
    // would end. Byte 0xff is the dot above (U+02D9) in windows-1250, and 0x81, which has no
    // letter there, comes through as U+0081.
    QTest::newRow("binary file: read as bytes, no crash")
        << QByteArray("\x00\x01\xff\n\x81", 5) << QStringList{QStringLiteral("\u0000\u0001\u02d9"), QStringLiteral("\u0081")};
}

void TestSettings::tipsFile()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    // writeFile makes no folders, so the one for the tips file has to be there first.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("setting")));
    const QString path = TipOfDay::tipsPath(dir.path());
    writeFile(path, content);
    const auto tips = TipOfDay::readTips(path);
    // Even the empty file must give a list; only a file that cannot be read gives nullopt.
    QVERIFY(tips);
    QTEST(*tips, "tips");
    QVERIFY(!TipOfDay::readTips(dir.filePath(QStringLiteral("missing.bob"))));
}

// This main creates a QCoreApplication, so the tests need no display. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
