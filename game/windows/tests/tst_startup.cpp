/*
 * Takes the game through start-up, activation, leaving and window dragging, with fakes for the
 * registry, sounds, message boxes and modal windows. Answers and callbacks are queued first; then
 * one call such as start(), FormActivate() or close() runs the whole sequence, and the test reads
 * what the fakes recorded together with the files left on disk. Callbacks note their findings in
 * local flags that are checked afterwards. The tests depend on order: the splash precedes the
 * other windows, activation follows the showing of the main window, and leaving asks before it
 * writes.
 */
#include "game/windows/tests/MainFixture.h"

#include "common/bank/BankFiles.h"
#include "common/ui/Shell.h"
#include "game/bank/QuestionBank.h"
#include "game/settings/Settings.h"
#include "game/windows/ScrollingText.h"
#include "game/windows/start.h"
#include "game/windows/ustawienia.h"
#include "game/windows/wyniki.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QLockFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace Game;

namespace {

// Notes what the earlier activation steps had done when the start sound is asked for.
class SpySound : public SoundPlayer
{
public:
    // May be left empty; play() checks before calling it, since calling an empty std::function
    // throws.
    std::function<void(const QString &)> onPlay;
    QStringList played;
    // The file name is recorded before the throw, so a failing device still leaves proof that the
    // sound was asked for.
    bool throws = false;
    void play(const QString &file) override
    {
        played.append(file);
        if (onPlay)
            onPlay(file);
        if (throws)
            throw std::runtime_error("no sound device");
    }
};

// Every operation throws, so the failure appears at whichever call the activation makes first, a
// read as well as a write.
class BrokenRegistry : public RegistryStore
{
public:
    bool keyExists(const QString &) override { throw std::runtime_error("registry"); }
    bool createKey(const QString &) override { throw std::runtime_error("registry"); }
    std::optional<Value> value(const QString &, const QString &) override { throw std::runtime_error("registry"); }
    bool setDword(const QString &, const QString &, quint32) override { throw std::runtime_error("registry"); }
    bool setString(const QString &, const QString &, const QString &) override { throw std::runtime_error("registry"); }
};

// A closing line break would give an empty last entry, which is dropped: "a\r\nb\r\n" yields two
// lines, and empty input yields none. Empty lines in the middle stay and count.
QStringList lines(const QByteArray &bytes)
{
    QStringList result = Cp1250::decode(bytes).split(QStringLiteral("\r\n"));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// Lays out a working installation: picture, results and the five settings. Call it before
// activation, which reads them. Tests that need a fault damage one of these pieces afterwards.
void prepareProduct(MainFixture &f)
{
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    picture.save(f.path(QStringLiteral("setting/bitmap/corvane.bmp")), "BMP");
    // The names are encoded in Windows-1250, as lines() decodes them; the first one has a letter
    // outside ASCII, so a wrong code page shows up in the comparison.
    f.write(QStringLiteral("setting/name.bob"), Cp1250::encode(QStringLiteral("Łukasz\r\nOla\r\n")));
    f.write(QStringLiteral("setting/money.bob"), "5000\r\n40\r\n");
    f.s.registry.createKey(kSettingsKey);
    // 1 differs from the value the settings window starts with, so a record reading true proves
    // that the registry was read.
    f.s.registry.setDword(kSettingsKey, QStringLiteral("grajdalej"), 1);
    f.s.registry.setDword(kSettingsKey, QStringLiteral("kasujpytania"), 0);
    f.s.registry.setString(kSettingsKey, QStringLiteral("wygrana"), QStringLiteral("wygrana.wav"));
    f.s.registry.setString(kSettingsKey, QStringLiteral("przegrana"), QStringLiteral("przegrana.wav"));
    f.s.registry.setString(kSettingsKey, QStringLiteral("srodek"), QStringLiteral("setting/bitmap/corvane.bmp"));
}

const QString startPrompt = QStringLiteral("Aby rozpocząć grę kliknij na przycisk \"Rozpocznij grę\" !");

}

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void startUpInOrder();
    void activationSteps_data();
    void activationSteps();
    void showState_data();
    void showState();
    void minimisedStartWaitsForActivation();
    void leaving_data();
    void leaving();
    void leavingByEveryWay_data();
    void leavingByEveryWay();
    void dragging_data();
    void dragging();
};

void TestStartup::startUpInOrder()
{
    // Declared before the fixture, which is given its address: locals are destroyed in reverse
    // order, so the sound outlives the game that uses it.
    SpySound sound;
    MainFixture f(3, &sound);
    prepareProduct(f);
    // The fixture has already created the windows directly, without a splash. In this order
    // TForm12 comes eleventh; in the real start-up below it comes first.
    QCOMPARE(f.game->creationOrder(),
             (QStringList{"TForm1", "TForm2", "TForm3", "TForm4", "TForm6", "TForm7", "TForm8", "TForm9", "TForm10",
                          "TForm11", "TForm12", "TForm13"}));
    // Each window is created once, whatever asks again.
    f.game->createWindows();
    QCOMPARE(f.game->creationOrder().size(), 12);

    // A real start-up puts the splash on screen before anything else is built or read.
    f.game = std::make_unique<GameApplication>(f.services);
    // Taken from the new application object. The old one has been destroyed together with its
    // windows, so pointers into it must not be used any more.
    GameWindows &w = f.game->windows();
    // The flags start as false, so a callback that never runs, or that returns early because a
    // check inside it failed, also fails the test later on.
    bool splashAlone = false;
    bool bankLoadedInSplash = false;
    bool mainHiddenDuringSplash = false;
    bool closesAtTheTenthTick = false;
    f.s.modal.queue(QStringLiteral("TForm12"), [&](QDialog *splash) {
        splashAlone = f.game->creationOrder() == QStringList{QStringLiteral("TForm12")} && !w.form1;
        // Without this the real timer could add ticks of its own, and the count of nine and ten
        // below would no longer hold.
        w.form12->Timer1->stop();  // the test ticks it
        // Keeps processing events until the condition holds or the wait times out. The other
        // windows and the bank are built in that time, while the splash is still open.
        QTRY_VERIFY(w.form1 && w.form1->bank().loaded(14));
        // The bar is still at 0 with the bank loaded, so its progress comes from the timer ticks
        // and not from the loading.
        bankLoadedInSplash = w.form1->bank().questionCount(0) == 3 && w.form12->progress->value() == 0;
        mainHiddenDuringSplash = !w.form1->isVisible();
        // Nine ticks must leave the splash open and the tenth must close it, so both sides of the
        // limit are checked.
        for (int tick = 1; tick <= 9; ++tick)
            w.form12->Timer1Timer();
        const bool openAfterNine = splash->isVisible();
        w.form12->Timer1Timer();
        closesAtTheTenthTick = openAfterNine && !splash->isVisible();
    });
    // The activation steps before the sound have run, the ones after it have not.
    bool settingsBeforeSound = false;
    bool pictureAfterSound = false;
    bool resultsAfterSound = false;
    // The callback reads f.form1 when the sound is played, not now, and so gets the main window of
    // the new application.
    sound.onPlay = [&](const QString &) {
        settingsBeforeSound = w.form9->settings().grajdalej && !control<QLabel>(f.form1, "Label14")->isVisibleTo(f.form1)
                              && control<QTextEdit>(f.form1, "FlatMemo1")->toPlainText() == startPrompt;
        // No picture yet, and a first name other than the one in the prepared file, mean that
        // these two steps come after the sound.
        pictureAfterSound = control<QLabel>(f.form1, "Image3")->pixmap().isNull();
        resultsAfterSound = w.form6->table().names().first() != QStringLiteral("Łukasz");
    };

    f.game->start(Qt::WindowNoState);
    f.create();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Marbelio v1.0"));
    QVERIFY(splashAlone);
    // The splash has moved to the front; the other eleven windows keep their order, and none is
    // created twice.
    QCOMPARE(f.game->creationOrder(),
             (QStringList{"TForm12", "TForm1", "TForm2", "TForm3", "TForm4", "TForm6", "TForm7", "TForm8", "TForm9",
                          "TForm10", "TForm11", "TForm13"}));
    QVERIFY(bankLoadedInSplash);
    QVERIFY(mainHiddenDuringSplash);
    QVERIFY(closesAtTheTenthTick);
    QVERIFY(f.form1->isVisible());
    QVERIFY(!f.form1->isMaximized() && !f.form1->isMinimized());
    // Activation is left to the event loop: when start() returns the window is visible, but its
    // activation step has not run.
    QVERIFY(!f.form1->activated());

    // The main window runs its activation step once it is up.
    QTRY_VERIFY(f.form1->activated());
    QVERIFY(settingsBeforeSound);
    QVERIFY(pictureAfterSound);
    QVERIFY(resultsAfterSound);
    QCOMPARE(sound.played, QStringList{QStringLiteral("Start.wav")});
    QVERIFY(!control<QLabel>(f.form1, "Image3")->pixmap().isNull());
    QCOMPARE(w.form6->table().names().mid(0, 2), (QStringList{QStringLiteral("Łukasz"), QStringLiteral("Ola")}));
    // TForm13 opens because prepareProduct() stores no podpowiedz value; activationSteps() sets it
    // to 1 and expects the window to stay closed.
    QCOMPARE(f.s.modal.opened, (QList<QString>{"TForm12", "TForm13"}));
    QVERIFY(f.s.dialogs.shown.isEmpty());
    QCOMPARE(f.form1->phase(), GamePhase::NoGame);
    QVERIFY(!f.form1->state().firstStakeDone);
    QCOMPARE(control<QLabel>(f.form1, "Label13")->toolTip(), QStringLiteral("Stawka"));
    // The duration is in milliseconds, so the tip stays for 100 seconds.
    QCOMPARE(control<QPushButton>(f.form1, "FlatSpeedButton8")->toolTipDuration(), 100000);

    // Closing a dialog gives the focus back without a second activation.
    f.form1->FlatSpeedButton1Click();
    // The event is sent by hand, so the test does not depend on the window system moving the
    // focus. Processing events afterwards lets a wrongly posted second activation run and be
    // caught.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f.form1, &activate);
    QCoreApplication::processEvents();
    QCOMPARE(sound.played.size(), 1);
    QCOMPARE(f.s.modal.opened, (QList<QString>{"TForm12", "TForm13", "TForm6"}));
}

void TestStartup::activationSteps_data()
{
    // The word picks the one thing that is broken for the row; an empty string breaks nothing.
    QTest::addColumn<QString>("failure");
    QTest::newRow("nothing fails") << "";
    QTest::newRow("sound device fails") << "sound";
    QTest::newRow("registry fails") << "registry";
    QTest::newRow("picture is no picture") << "picture";
    QTest::newRow("picture missing") << "no picture";
    QTest::newRow("results files missing") << "results";
    QTest::newRow("tips switched off") << "tip off";
}

void TestStartup::activationSteps()
{
    QFETCH(QString, failure);
    SpySound sound;
    sound.throws = failure == QLatin1String("sound");
    BrokenRegistry broken;
    // With a null pointer the fixture uses its own registry. In the registry row prepareProduct()
    // still fills that one, but the game is given the broken one and never sees those values.
    MainFixture f(3, &sound, failure == QLatin1String("registry") ? &broken : nullptr);
    prepareProduct(f);
    // The file exists but cannot be decoded as an image, which is a different failure from the
    // missing file in the next case.
    if (failure == QLatin1String("picture"))
        f.write(QStringLiteral("setting/bitmap/corvane.bmp"), "To nie jest obrazek, tylko tekst.\r\n");
    if (failure == QLatin1String("no picture"))
        QFile::remove(f.path(QStringLiteral("setting/bitmap/corvane.bmp")));
    if (failure == QLatin1String("results")) {
        QFile::remove(f.path(QStringLiteral("setting/name.bob")));
        QFile::remove(f.path(QStringLiteral("setting/money.bob")));
    }
    if (failure == QLatin1String("tip off"))
        f.s.registry.setDword(kSettingsKey, QStringLiteral("podpowiedz"), 1);
    GameWindows &w = f.game->windows();
    // Other text goes in first, so that the prompt found later must have been written by the
    // activation.
    control<QTextEdit>(f.form1, "FlatMemo1")->setPlainText(QStringLiteral("coś"));

    // Called directly, with the window not shown. The checks therefore use isVisibleTo(), which
    // ignores the hidden parent; isVisible() would be false for every child here.
    f.form1->FormActivate();

    // Every step that did not fail has done its work.
    QVERIFY(!control<QLabel>(f.form1, "Label14")->isVisibleTo(f.form1));
    QVERIFY(!control<QLabel>(f.form1, "Label11")->isVisibleTo(f.form1));
    QVERIFY(!control<QTextEdit>(f.form1, "gracz")->isVisibleTo(f.form1));
    QCOMPARE(control<QTextEdit>(f.form1, "FlatMemo1")->toPlainText(), startPrompt);
    // The stored value is 1, so only a registry that cannot be read leaves the record at false.
    QCOMPARE(w.form9->settings().grajdalej, failure != QLatin1String("registry"));
    QCOMPARE(sound.played, QStringList{QStringLiteral("Start.wav")});
    QVERIFY(!f.form1->state().firstStakeDone);
    // With the registry out of reach the default picture path is the one loaded.
    const bool pictureExpected = failure != QLatin1String("picture") && failure != QLatin1String("no picture");
    // A missing and an undecodable picture both leave the image empty. In the registry row the
    // default path happens to name the very file that prepareProduct() wrote, so a picture is
    // still expected.
    QCOMPARE(!control<QLabel>(f.form1, "Image3")->pixmap().isNull(), pictureExpected);
    // Without the two files the table keeps its built-in names; otherwise the first name comes
    // from the prepared file.
    if (failure == QLatin1String("results"))
        QCOMPARE(w.form6->table().names(), ResultsTable::builtInNames());
    else
        QCOMPARE(w.form6->table().names().first(), QStringLiteral("Łukasz"));
    // An unreadable registry suppresses the tip window just as the stored 1 does.
    const bool tipExpected = failure != QLatin1String("registry") && failure != QLatin1String("tip off");
    QCOMPARE(f.s.modal.opened.contains(QStringLiteral("TForm13")), tipExpected);
    // None of these failures may bring up a message box.
    QVERIFY(f.s.dialogs.shown.isEmpty());
}

void TestStartup::showState_data()
{
    QTest::addColumn<QByteArray>("variable");  // empty: not set
    QTest::addColumn<bool>("maximised");

    QTest::newRow("launcher asks for maximised") << QByteArray("1") << true;
    QTest::newRow("not set") << QByteArray() << false;
    QTest::newRow("something else") << QByteArray("0") << false;
}

void TestStartup::showState()
{
    QFETCH(QByteArray, variable);
    QFETCH(bool, maximised);

    // An empty value stands for "not set", so the variable is removed rather than set to an empty
    // string.
    if (variable.isEmpty())
        qunsetenv(kShowMaximisedVariable);
    else
        qputenv(kShowMaximisedVariable, variable);
    // Reading the request also removes the variable, so a second call would no longer see it; the
    // state has to be kept and passed on.
    const Qt::WindowStates state = GameApplication::requestedShowState();
    QCOMPARE(bool(state & Qt::WindowMaximized), maximised);
    // The request is not handed on to programs the game starts.
    QVERIFY(!qEnvironmentVariableIsSet(kShowMaximisedVariable));

    MainFixture f;
    f.game->showMainWindow(state);
    QVERIFY(f.form1->isVisible());
    QCOMPARE(bool(f.form1->windowState() & Qt::WindowMaximized), maximised);
}

void TestStartup::minimisedStartWaitsForActivation()
{
    MainFixture f;
    f.game->showMainWindow(Qt::WindowMinimized);
    // Gives a queued activation the chance to run, so that the two checks below would notice one
    // that came too early.
    QCoreApplication::processEvents();
    QVERIFY(!f.form1->activated());
    QVERIFY(f.s.sound.played.isEmpty());

    // Restoring the window and then sending the activation event stands for the player bringing it
    // up from the taskbar.
    f.form1->setWindowState(Qt::WindowNoState);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(f.form1, &activate);
    QTRY_VERIFY(f.form1->activated());
    QCOMPARE(f.s.sound.played, QStringList{QStringLiteral("Start.wav")});
}

void TestStartup::leaving_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("inGame");
    QTest::addColumn<QString>("failure");  // "bank": a bank file cannot be written; "names": kategorie.bob cannot
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("resultsShown");

    const QString ask = QStringLiteral("Czy napewno chcesz zakończyć grę");
    QTest::newRow("No during a question") << false << true << "" << QStringList{ask} << false;
    QTest::newRow("No without a game") << false << false << "" << QStringList{ask} << false;
    QTest::newRow("Yes without a game") << true << false << "" << QStringList{ask} << true;
    QTest::newRow("Yes during a question") << true << true << "" << QStringList{ask} << true;
    // A failed save adds a second message but does not stop the leaving: the results still appear
    // and the game still ends.
    QTest::newRow("Yes, bank not writable") << true << true << "bank"
                                            << QStringList{ask, QuestionBank::saveErrorText()} << true;
    // The player's result has nothing to do with the category list: it is offered all the same.
    QTest::newRow("Yes, category names not writable") << true << true << "names" << QStringList{ask} << true;
    QTest::newRow("Yes, bank locked by the editor") << true << true << "locked"
                                                    << QStringList{ask, QuestionBank::saveErrorText()} << true;
}

void TestStartup::leaving()
{
    QFETCH(bool, yes);
    QFETCH(bool, inGame);
    QFETCH(QString, failure);
    QFETCH(QStringList, messages);
    QFETCH(bool, resultsShown);

    MainFixture f;
    TForm1 *w = f.form1;
    GameWindows &windows = f.game->windows();
    QVERIFY(w->bank().ladowaniewynikow());
    w->FormActivate();
    // The activation may have opened the tip window; clearing the list leaves only what the steps
    // from here on open.
    f.s.modal.opened.clear();
    if (inGame) {
        // A question on display: account 600 less the stake 100, the countdown running.
        f.newGame(QStringLiteral("Zenon"));
        // The stake is already taken off, so 500 is the amount to be offered on leaving. Taking
        // the 100 off again would give 400 and fail the checks at the end.
        w->state().account = 500;
        w->state().guaranteed = 500;
        w->state().toWin = 700;
        w->state().stake = 100;
        w->state().answers = {QStringLiteral("A0.1"), QStringLiteral("B0.1"), QStringLiteral("C0.1"),
                              QStringLiteral("D0.1")};
        w->setPhase(GamePhase::Answering);
        control<QTimer>(w, "Timer1")->start();
        // The question was deleted from the bank when it was drawn.
        w->bank().removeRecord(0, 1);
    }
    const QString questionFile = CategoryTable::fileName(0, CategoryTable::Question);
    const QByteArray questionsBefore = f.read(questionFile);
    // A directory now has the name of the question file, so opening it for writing fails whatever
    // rights the user running the test has.
    if (failure == QLatin1String("bank")) {
        QVERIFY(QFile::remove(f.path(questionFile)));
        QVERIFY(QDir(f.path(QString())).mkdir(questionFile));
    }
    if (failure == QLatin1String("names"))
        QVERIFY(QDir(f.path(QString())).mkdir(QStringLiteral("kategorie.bob")));
    // The editor appending at that moment: the write-back gives up waiting and says so.
    QLockFile editorLock(f.path(QStringLiteral("setting/marbelio.lock")));
    // The lock is held by this function until it returns. A timeout of 0 makes the bank give up at
    // once instead of delaying the test.
    if (failure == QLatin1String("locked")) {
        QVERIFY(editorLock.tryLock(0));
        w->bank().setLockTimeout(0);
    }
    // Starting the game in the setup may already have opened windows or shown messages. These two
    // marks limit the later checks to what close() causes.
    const QList<QString> openedBefore = f.s.modal.opened;
    const int shownBefore = f.s.dialogs.shown.size();
    f.s.dialogs.answers.enqueue(yes ? QMessageBox::Yes : QMessageBox::No);
    // -1 remains if the results window never opens. Index 12 is row 13, read while that window is
    // open, so the amount must have been entered before it appears.
    double offered = -1;
    f.s.modal.queue(QStringLiteral("TForm6"), [&](QDialog *) { offered = windows.form6->table().amounts().value(12).toDouble(); });
    QSignalSpy left(w, &TForm1::left);
    w->show();

    // The question, the saving and the results window all run inside this one call, because the
    // fakes answer without waiting for a player.
    w->close();

    QStringList texts = f.s.dialogs.texts().mid(shownBefore);
    QCOMPARE(texts, messages);
    const auto &confirm = f.s.dialogs.shown[shownBefore];
    QCOMPARE(confirm.caption, QStringLiteral("Konieczne potwierdzenie"));
    QCOMPARE(confirm.icon, Dialogs::Icon::Question);
    QCOMPARE(confirm.buttons, QMessageBox::Yes | QMessageBox::No);
    if (failure == QLatin1String("bank") || failure == QLatin1String("locked")) {
        QCOMPARE(f.s.dialogs.shown.last().caption, QStringLiteral("BŁĄD"));
        QCOMPARE(f.s.dialogs.shown.last().icon, Dialogs::Icon::Error);
    }
    QCOMPARE(f.s.modal.opened.mid(openedBefore.size()).contains(QStringLiteral("TForm6")), resultsShown);
    // The signal is sent once after Yes, even when saving failed, and not at all after No.
    QCOMPARE(left.count(), yes ? 1 : 0);
    QCOMPARE(w->isVisible(), !yes);

    if (!yes) {
        // Nothing changed: the game goes on as it was.
        QCOMPARE(f.read(questionFile), questionsBefore);
        // The fixture starts without these two files, so their absence shows that nothing was
        // saved before the question was answered.
        QVERIFY(!QFile::exists(f.path(QStringLiteral("kategorie.bob"))));
        QVERIFY(!QFile::exists(f.path(QStringLiteral("setting/name.bob"))));
        // The countdown must still be running after No; a timer stopped for the question and not
        // restarted would be caught here.
        QCOMPARE(control<QTimer>(w, "Timer1")->isActive(), inGame);
        QCOMPARE(w->phase(), inGame ? GamePhase::Answering : GamePhase::NoGame);
        QCOMPARE(w->state().account, inGame ? 500.0 : 0.0);
        QCOMPARE(control<QPushButton>(w, "odpowiedz2")->text(), inGame ? QStringLiteral("B0.1") : QString());
        return;
    }

    QVERIFY(!control<QTimer>(w, "Timer1")->isActive());
    // Without the lock the bank must not touch the file, even though its records in memory have
    // changed.
    if (failure == QLatin1String("locked"))
        QCOMPARE(f.read(questionFile), questionsBefore);
    if (failure != QLatin1String("bank") && failure != QLatin1String("locked")) {
        // The bank was written back: the deleted question is gone from its file.
        QCOMPARE(lines(f.read(questionFile)).size(), inGame ? 2 : 3);
        // The phone file must shrink together with the question file: 3 lines become 2 in both, so
        // that they keep the same number of records.
        QCOMPARE(lines(f.read(CategoryTable::fileName(0, CategoryTable::Phone))).size(), inGame ? 2 : 3);
    }
    if (failure == QLatin1String("names")) {
        // The directory is still in place: the failed write neither removed nor replaced it.
        QVERIFY(QFileInfo(f.path(QStringLiteral("kategorie.bob"))).isDir());
    } else {
        QCOMPARE(f.read(QStringLiteral("kategorie.bob")), BankFiles::categoryNamesContent());
        QCOMPARE(lines(f.read(QStringLiteral("kategorie.bob"))).value(4), QStringLiteral("Historia świata"));
    }
    // The account of that moment, less the stake during a question, was offered: 500 takes the
    // place of the built-in 430 in row 13, 0 changes nothing.
    const QStringList names = lines(f.read(QStringLiteral("setting/name.bob")));
    const QStringList amounts = lines(f.read(QStringLiteral("setting/money.bob")));
    QCOMPARE(names.size(), 20);
    QCOMPARE(amounts.size(), 20);
    if (inGame) {
        QCOMPARE(names[12], QStringLiteral("Zenon"));
        QCOMPARE(amounts[12], QStringLiteral("500"));
        QCOMPARE(offered, 500.0);
    } else {
        // An account of 0 does not earn a place, so the files hold exactly the built-in table.
        QCOMPARE(names, ResultsTable::builtInNames());
        QCOMPARE(amounts, ResultsTable::builtInAmounts());
    }
}

void TestStartup::leavingByEveryWay_data()
{
    // Holds the object name of the button or action to trigger; "system" stands for a close event
    // from outside.
    QTest::addColumn<QString>("way");
    QTest::newRow("Zakończ grę") << "FlatSpeedButton2";
    QTest::newRow("close button") << "mxFlatSpeedButton1";
    QTest::newRow("Zakoczgr1") << "Zakoczgr1";
    QTest::newRow("Koniecgry1") << "Koniecgry1";
    QTest::newRow("system close") << "system";
}

void TestStartup::leavingByEveryWay()
{
    QFETCH(QString, way);
    MainFixture f;
    TForm1 *w = f.form1;
    w->show();
    // The answers are used in this order: the first attempt is refused and the second one goes
    // through.
    f.s.dialogs.answers.enqueue(QMessageBox::No);
    f.s.dialogs.answers.enqueue(QMessageBox::Yes);
    QSignalSpy left(w, &TForm1::left);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (way == QLatin1String("FlatSpeedButton2"))
            control<QPushButton>(w, "FlatSpeedButton2")->click();
        else if (way == QLatin1String("mxFlatSpeedButton1"))
            control<QPushButton>(w, "mxFlatSpeedButton1")->click();
        else if (way == QLatin1String("Zakoczgr1"))
            control<QAction>(w, "Zakoczgr1")->trigger();
        else if (way == QLatin1String("Koniecgry1"))
            control<QAction>(w, "Koniecgry1")->trigger();
        else {
            // An event sent directly does not hide the window as QWidget::close() does, so the
            // test hides it itself once the event has been accepted.
            QCloseEvent close;
            QCoreApplication::sendEvent(w, &close);
            if (close.isAccepted())
                w->hide();
        }
        QCOMPARE(f.s.dialogs.shown.size(), attempt + 1);
        QCOMPARE(f.s.dialogs.shown.last().text, QStringLiteral("Czy napewno chcesz zakończyć grę"));
        // After attempt 0 (No) the count is 0 and the window is still visible; after attempt 1
        // (Yes) it is 1 and the window is gone. One question per attempt shows that no way of
        // leaving asks twice.
        QCOMPARE(left.count(), attempt);
        QCOMPARE(w->isVisible(), attempt == 0);
    }

    // The minimise button only minimises.
    MainFixture g;
    g.form1->show();
    // Uses a fresh fixture, since the first window has already been left. No message may appear,
    // because minimising is not leaving.
    control<QPushButton>(g.form1, "mxFlatSpeedButton3")->click();
    QVERIFY(g.form1->windowState() & Qt::WindowMinimized);
    QVERIFY(g.s.dialogs.shown.isEmpty());
}

void TestStartup::dragging_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    // The position is relative to the named control, not to the window.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("moves");

    QTest::newRow("main window background") << "TForm1" << "Panel1" << QPoint(680, 70) << true;
    QTest::newRow("main window label") << "TForm1" << "Label2" << QPoint(3, 3) << false;
    // A group box does not drag the main window, but it does drag the name dialog, so the two
    // windows cannot share one rule for group boxes.
    QTest::newRow("main window group") << "TForm1" << "GroupBox3" << QPoint(5, 150) << false;
    QTest::newRow("main window button") << "TForm1" << "FlatSpeedButton1" << QPoint(5, 5) << false;
    QTest::newRow("main window memo") << "TForm1" << "FlatMemo1" << QPoint(20, 20) << false;
    QTest::newRow("main window picture") << "TForm1" << "Image3" << QPoint(20, 20) << false;
    QTest::newRow("name dialog background") << "TForm7" << "Panel1" << QPoint(4, 130) << true;
    QTest::newRow("name dialog group") << "TForm7" << "GroupBox1" << QPoint(5, 5) << true;
    QTest::newRow("name dialog field") << "TForm7" << "Edit971" << QPoint(5, 5) << false;
    QTest::newRow("name dialog caption") << "TForm7" << "Label1" << QPoint(5, 5) << false;
    QTest::newRow("name dialog button") << "TForm7" << "FlatSpeedButton1" << QPoint(5, 5) << false;
}

void TestStartup::dragging()
{
    QFETCH(QString, window);
    // This local hides the control() helper template inside the function, which is why the widget
    // is looked up with findChild() below.
    QFETCH(QString, control);
    QFETCH(QPoint, at);
    QFETCH(bool, moves);

    MainFixture f;
    QWidget *top = window == QLatin1String("TForm1") ? static_cast<QWidget *>(f.form1)
                                                     : static_cast<QWidget *>(f.form7);
    top->show();
    top->move(100, 100);
    QWidget *target = top->findChild<QWidget *>(control);
    QVERIFY(target);
    // A text edit receives its mouse input through its viewport, so events sent to the edit itself
    // would not test what a real click does.
    if (auto *memo = qobject_cast<QTextEdit *>(target))
        target = memo->viewport();
    // Read back after the move rather than assumed to be (100, 100), because the window system may
    // place the window elsewhere.
    const QPoint before = top->pos();
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
    // A move changes no button, hence NoButton first; the left button is given as held in the
    // second argument. The global position lies 30 right and 20 down of the press, the distance
    // the window has to follow.
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(30, 20)), target->mapToGlobal(QPointF(at + QPoint(30, 20))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 20));
    QCOMPARE(top->pos(), moves ? before + QPoint(30, 20) : before);
    // The press ended the drag: a later move without a button moves nothing.
    const QPoint after = top->pos();
    // The pointer now moves with no button held. The global position is worked out again because
    // the window, and the control with it, may have moved.
    QMouseEvent hover(QEvent::MouseMove, QPointF(at + QPoint(60, 60)), target->mapToGlobal(QPointF(at + QPoint(60, 60))),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &hover);
    QCOMPARE(top->pos(), after);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
