/*
 * Runs the tip window TForm13 against the test services held by AuxFixture and checks its look,
 * its walk through the tips and its registry switch. A behaviour test first prepares the tips file
 * and, where it matters, the registry or the clock, then builds the window and queues a script
 * under its name. Calling exec runs that script while the window is open, and the checks after
 * exec look at what stays in the registry. Tests that expect a certain tip set the clock, because
 * the draw is seeded from it.
 */
#include "game/settings/RegistryStore.h"
#include "game/settings/TipOfDay.h"
#include "game/windows/podpowiedzdnia.h"
#include "game/windows/tests/AuxFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Game;

namespace {

const QString kKey = QStringLiteral("CORVANE SOFTWARE");
const QString kTips = QStringLiteral("setting/podpowiedzi.bob");

QByteArray numberedTips(int count)
{
    // The accented letters are single bytes, \xb3 for ł and \xb9 for ą, so the text matches tip()
    // only if the window decodes the file with the right code page. Lines count from 0 and each
    // ends in CR LF, the last one too.
    QByteArray content;
    for (int i = 0; i < count; ++i)
        content += "Rada " + QByteArray::number(i) + " \xb3\xb9\x6b\x61\r\n";  // "łąka"
    return content;
}

QString tip(int i)
{
    // Must spell the same line as numberedTips without its line end: tip(4) is "Rada 4 łąka".
    return QStringLiteral("Rada %1 łąka").arg(i);
}

std::optional<RegistryStore::Value> stored(AuxFixture &f)
{
    // Empty when the value is absent, so a caller that uses -> relies on the window having written
    // it.
    return f.s.registry.value(kKey, TipOfDay::kValueName);
}

} // namespace

// QtTest runs each private slot as a test, apart from those ending in _data, which fill the table
// for the slot they are named after. Rename both of a pair together or the link is lost.
class TestTipOfDay : public QObject
{
    Q_OBJECT

private slots:
    void lookOfTheWindow();
    void counter_data();
    void counter();
    void switchOverRuns_data();
    void switchOverRuns();
    void unwritableKeyShowsNoTip();
    void missingOrBinaryTipsFile_data();
    void missingOrBinaryTipsFile();
};

void TestTipOfDay::lookOfTheWindow()
{
    AuxFixture f;
    TForm13 w(f.s.services, f.windows);
    QCOMPARE(w.objectName(), QStringLiteral("TForm13"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Podpowiedzi Marbelio"));
    QCOMPARE(w.size(), QSize(354, 210));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.Label1->text(), QStringLiteral("Podpowiedź dnia"));
    QVERIFY(w.Label1->font().italic());
    QCOMPARE(w.Label1->font().pixelSize(), 21);
    QCOMPARE(w.FlatSpeedButton2->text(), QStringLiteral("Następna"));
    QCOMPARE(w.FlatSpeedButton1->text(), QStringLiteral("Zamknij"));
    QCOMPARE(w.nie->text(), QStringLiteral("Nie pokazuj więcej  podpowiedzi"));
    QVERIFY(w.richedit1->isReadOnly());
    // A child's geometry is relative to its parent, hence the comparison with the panel's rect,
    // which starts at 0,0, and not with its geometry.
    for (QWidget *child : {static_cast<QWidget *>(w.Image1), static_cast<QWidget *>(w.Label1),
                           static_cast<QWidget *>(w.richedit1), static_cast<QWidget *>(w.FlatSpeedButton2),
                           static_cast<QWidget *>(w.FlatSpeedButton1), static_cast<QWidget *>(w.nie)})
        QVERIFY(w.Panel1->rect().contains(child->geometry()));
}

// The first tip is drawn from lines 0..19; "Następna" then walks lines 1, 2, 3… with no wrap.
void TestTipOfDay::counter_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("firstDraw");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("shownAtOpening");
    QTest::addColumn<QString>("shownAfterPresses");

    QTest::newRow("5 lines, draw 7: empty, then lines 1..4")
        << 5 << 7 << 4 << QString() << tip(4);
    QTest::newRow("5 lines, presses past the end change nothing")
        << 5 << 2 << 9 << tip(2) << tip(4);
    QTest::newRow("30 lines, draw 19: Następna reaches line 25")
        << 30 << 19 << 25 << tip(19) << tip(25);
    QTest::newRow("30 lines, draw 0: line 0 first, then 1") << 30 << 0 << 1 << tip(0) << tip(1);
}

void TestTipOfDay::counter()
{
    QFETCH(int, lines);
    QFETCH(int, firstDraw);
    QFETCH(int, presses);
    AuxFixture f;
    f.write(kTips, numberedTips(lines));
    f.s.clock.now = AuxFixture::seedFor(firstDraw, TipOfDay::kDrawRange);
    TForm13 w(f.s.services, f.windows);
    // Queued before exec, which runs it. A failed check returns from the lambda only, so the rest
    // of the test function still runs.
    f.s.modal.queue(QStringLiteral("TForm13"), [&](QDialog *) {
        QTEST(w.richedit1->toPlainText(), "shownAtOpening");
        QCOMPARE(w.tipCounter, 0);
        QCOMPARE(w.rich.size(), lines);
        for (int i = 0; i < presses; ++i)
            w.FlatSpeedButton2->click();
        QCOMPARE(w.tipCounter, presses);
        QTEST(w.richedit1->toPlainText(), "shownAfterPresses");
        w.FlatSpeedButton1->click();
    });
    QCOMPARE(f.s.modal.exec(&w), int(QDialog::Accepted));
}

// The switch "podpowiedz" across runs: what the start-up check says, what the window stores.
void TestTipOfDay::switchOverRuns_data()
{
    QTest::addColumn<int>("before");  // -1 absent, -2 stored as text, else the DWORD
    QTest::addColumn<bool>("shownAtStart");
    QTest::addColumn<QString>("clicks");  // on `nie`, in order: "t" tick, "u" untick
    QTest::addColumn<bool>("shownNextStart");

    QTest::newRow("first start, closed as it is") << -1 << true << "" << true;
    QTest::newRow("ticked, Zamknij: never again") << 0 << true << "t" << false;
    QTest::newRow("ticked then unticked: comes again") << 0 << true << "tu" << true;
    QTest::newRow("stored as text: shown, overwritten as a number") << -2 << true << "" << true;
    QTest::newRow("stored 1: not shown") << 1 << false << "" << false;
    QTest::newRow("stored 5 reads as on") << 5 << false << "" << false;
}

void TestTipOfDay::switchOverRuns()
{
    QFETCH(int, before);
    QFETCH(bool, shownAtStart);
    QFETCH(QString, clicks);
    QFETCH(bool, shownNextStart);
    AuxFixture f;
    f.write(kTips, numberedTips(3));
    if (before == -2) {
        // The text is "1" on purpose: the tip is still wanted, which shows that the type decides
        // and not the content. For -1 neither branch runs and the value stays absent.
        f.s.registry.keys[kKey][TipOfDay::kValueName] = {RegistryStore::Type::String, 0, QStringLiteral("1")};
    } else if (before >= 0) {
        f.s.registry.keys[kKey][TipOfDay::kValueName] = {RegistryStore::Type::Dword, quint32(before), {}};
    }
    QCOMPARE(tipWantedAtStart(f.s.registry), shownAtStart);
    // A tip that is not wanted means no window, so these rows never use their clicks or
    // shownNextStart.
    if (!shownAtStart)
        return;

    TForm13 w(f.s.services, f.windows);
    f.s.modal.queue(QStringLiteral("TForm13"), [&](QDialog *) {
        // While open the stored value is a DWORD 0 and the box is unticked.
        QVERIFY(!w.nie->isChecked());
        QCOMPARE(stored(f)->type, RegistryStore::Type::Dword);
        QCOMPARE(stored(f)->number, 0u);
        // Each click toggles the box, so "tu" must read checked after the first click and
        // unchecked after the second.
        for (const QChar c : clicks) {
            w.nie->click();
            QCOMPARE(w.nie->isChecked(), c == QLatin1Char('t'));
        }
        w.FlatSpeedButton1->click();
    });
    f.s.modal.exec(&w);
    // The row stored as text must have become a number by now, and the start-up check then reads
    // what the window left behind.
    QCOMPARE(stored(f)->type, RegistryStore::Type::Dword);
    QCOMPARE(tipWantedAtStart(f.s.registry), shownNextStart);
}

void TestTipOfDay::unwritableKeyShowsNoTip()
{
    AuxFixture f;
    // Twenty lines cover every possible draw, 0 to 19, so an empty memo can only come from the
    // failed write and not from a short file.
    f.write(kTips, numberedTips(20));
    f.s.registry.failWrites = true;
    QVERIFY(tipWantedAtStart(f.s.registry));
    TForm13 w(f.s.services, f.windows);
    f.s.modal.queue(QStringLiteral("TForm13"), [&](QDialog *) {
        QVERIFY(w.richedit1->toPlainText().isEmpty());
        QVERIFY(w.rich.isEmpty());
        // Ticking the box must not leave a value either, so the next start asks for the tip again.
        w.nie->click();
        w.FlatSpeedButton1->click();
    });
    f.s.modal.exec(&w);
    QVERIFY(!stored(f));
    QVERIFY(tipWantedAtStart(f.s.registry));
}

void TestTipOfDay::missingOrBinaryTipsFile_data()
{
    QTest::addColumn<QByteArray>("content");  // "-": no file
    QTest::addColumn<QString>("shown");
    QTest::newRow("missing") << QByteArray("-") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end. Control bytes come through unchanged and \xff becomes U+02D9.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\x81\x00", 6) << QStringLiteral("\u0000\u0001\u0002\u02d9\u0081\u0000");
    QTest::newRow("empty first line drawn") << QByteArray("\r\nDruga\r\n") << QString();
}

void TestTipOfDay::missingOrBinaryTipsFile()
{
    QFETCH(QByteArray, content);
    AuxFixture f;
    // Empty content still creates a file; only "-" leaves it out.
    if (content != "-")
        f.write(kTips, content);
    f.s.clock.now = AuxFixture::seedFor(0, TipOfDay::kDrawRange);
    TForm13 w(f.s.services, f.windows);
    f.s.modal.queue(QStringLiteral("TForm13"), [&](QDialog *) {
        QTEST(w.richedit1->toPlainText(), "shown");
        // No row has more than two lines, so three presses run past the end. No text is compared
        // afterwards; the window just has to keep working and store 0.
        for (int i = 0; i < 3; ++i)
            w.FlatSpeedButton2->click();
        w.FlatSpeedButton1->click();
    });
    f.s.modal.exec(&w);
    QCOMPARE(stored(f)->number, 0u);
}

QTEST_MAIN(TestTipOfDay)
#include "tst_tipofday.moc"
