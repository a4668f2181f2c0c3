/*
 * Drives the quiz's main window through Qt Test and checks what a player would see and what the
 * commands do. Each test builds its own MainFixture, and so does each data row, which means
 * nothing in the window carries over from one run to the next. A test fills the window's state(),
 * calls an operation such as setPhase, pytanie or showAmounts or sends an event, then finds the
 * controls by object name and reads their text, colour, hint and enabled state back. Windows,
 * message boxes and web pages that come up are read from the lists in the fixture's f.s, and a
 * test clears those lists when earlier steps may have filled them.
 */
#include "game/windows/tests/MainFixture.h"

#include "common/ui/MediaSoundPlayer.h"
#include "game/windows/ScrollingText.h"
#include "game/windows/ustawienia.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>

#include <stdexcept>

using namespace Game;

namespace {

// The text colour that tells the current question's label from the others, which are black. It is
// compared for exact equality, so a slightly different shade in the window counts as no mark at
// all.
const QColor marked(255, 210, 83);

// Gives the text a control shows, whatever its type. Button texts come back raw, with access keys
// as a single & and literal ampersands doubled, so callers strip or undouble them themselves. A
// control of another type, such as the progress bar, gives an empty string.
QString captionOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    if (auto *memo = qobject_cast<QTextEdit *>(widget))
        return memo->toPlainText();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    return QString();
}

// Reads the colour from the widget's palette and not from drawn pixels, so it works on a window
// that was never shown.
QColor colourOf(QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// Finds which of the ten counter labels carries the mark: 0 for none, 1 to 10 for exactly one, -1
// for several. Index 0 is question 1, so a mark on labels[4] gives 5. The -1 is what lets a test
// notice that an old mark was left behind when the next one was set.
int markedNumber(TForm1 *window)
{
    int found = 0;
    const auto labels = counterLabels(window);
    for (int i = 0; i < 10; ++i) {
        if (colourOf(labels[i]) == marked) {
            if (found)
                return -1;  // more than one
            found = i + 1;
        }
    }
    return found;
}

// Asks Qt's accessibility layer for the name a screen reader would announce. A widget without an
// interface gives an empty string, so a comparison with a real name fails instead of crashing.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// A player whose every call fails, used to show that an exception from the sound side stops at the
// window and does not reach the game.
class ThrowingSound : public SoundPlayer
{
public:
    void play(const QString &) override { throw std::runtime_error("no sound"); }
};

// Flattens a menu into the object names of its commands, going down into submenus depth first. A
// submenu contributes its entries but not the name of its own title action, and separators are
// left out.
QStringList actionNames(QMenu *menu)
{
    QStringList names;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            names += actionNames(action->menu());
        else if (!action->isSeparator())
            names.append(action->objectName());
    }
    return names;
}

}

// Qt Test runs the private slots as tests in the order they are declared. A slot ending in _data
// is not a test itself: it fills the table for the slot of the same name without the ending, which
// then runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void windowAndBands();
    void nothingClipped();
    void phases_data();
    void phases();
    void viewOperations_data();
    void viewOperations();
    void counter_data();
    void counter();
    void hoverHints_data();
    void hoverHints();
    void longAndAmpersandAnswers();
    void answersShareOneTypeSize_data();
    void answersShareOneTypeSize();
    void accessibleNames();
    void linkLabel();
    void keys_data();
    void keys();
    void contextMenu();
    void commandsOfDisabledButtonsDoNothing();
    void centrePicture_data();
    void centrePicture();
    void soundNeverStopsTheGame();
    void oneFaceWithVisibleBold();
    void newGameAndAmounts();
};

void TestMainWindow::controls_data()
{
    // The columns have to be declared before the first row, and each row must stream its values in
    // this order and with exactly these types, or Qt Test aborts at run time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    const QString countdown = QStringLiteral("Ilość czasu przeznaczona dla gracza telefonicznego");
    // The object name also serves as the row's tag, so a failure names the control at once.
    // Controls count as enabled unless a row says otherwise.
    auto row = [](const char *name, const QString &caption, const QString &hint, bool visible, bool enabled = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << caption << hint << visible << enabled;
    };
    row("Label15", QStringLiteral("Tennvald Team"), QStringLiteral("Oficjalna strona Tennvald Team"), true);
    row("Label14", QStringLiteral("Kategoria :"), QStringLiteral("Kategoria"), true);
    row("mxFlatSpeedButton3", QString(), QStringLiteral("Minimalizuj"), true);
    row("mxFlatSpeedButton1", QString(), QStringLiteral("Zamknij"), true);
    row("Label34", QStringLiteral("Gracz :"), QString(), false);
    row("label21", QStringLiteral(" "), QString(), true);
    row("Label12", QStringLiteral("Stawka :"), QStringLiteral("Stawka"), true);
    row("Label13", QStringLiteral("2"), QStringLiteral("Stawka"), true);
    row("Label1", QStringLiteral("Pytanie :"), QString(), true);
    row("FlatMemo1", QString(), QStringLiteral("Pytanie"), true);
    row("Label11", QStringLiteral("Gracz telefoniczny :"), QString(), true);
    row("gracz", QString(), QStringLiteral("Odpowiedź gracza telefonicznego"), true);
    row("Label19", QStringLiteral("20"), countdown, false);
    row("Label20", QStringLiteral("do końca"), countdown, false);
    row("GroupBox3", QStringLiteral("Informator"), QString(), true);
    row("Label2", QStringLiteral("Twoje konto:"), QString(), true);
    row("Label6", QStringLiteral("0"), QString(), true);
    row("Label4", QStringLiteral("Gwarantowane:"), QString(), true);
    row("Label7", QStringLiteral("0"), QString(), true);
    row("Label5", QStringLiteral("Do wygrania:"), QString(), true);
    row("Label8", QStringLiteral("0"), QString(), true);
    row("Label9", QStringLiteral("Zmiana Kat.:"), QString(), true);
    row("Label10", QStringLiteral("2"), QString(), true);
    row("GroupBox1", QStringLiteral("Odpowiedzi"), QString(), true);
    row("Label3", QStringLiteral("A."), QString(), true);
    row("Label23", QStringLiteral("B."), QString(), true);
    row("Label35", QStringLiteral("C."), QString(), true);
    row("Label36", QStringLiteral("D."), QString(), true);
    // With no game running the answer buttons are empty and disabled; their captions and hints
    // arrive later, with a question and with the mouse.
    for (const char *name : {"odpowiedz1", "odpowiedz2", "odpowiedz3", "odpowiedz4"})
        row(name, QString(), QString(), true, false);
    row("GroupBox2", QStringLiteral("Pytania"), QString(), true);
    // The ten counter labels have consecutive names: n = 1 gives Label24 with "Pytanie 1", n = 10
    // gives Label33 with "Pytanie 10".
    for (int n = 1; n <= 10; ++n) {
        // The name lives only for this pass of the loop. That is enough, because Qt Test keeps its
        // own copy of the row's tag.
        const QByteArray name = "Label" + QByteArray::number(23 + n);
        QTest::newRow(name.constData()) << QString::fromLatin1(name) << QStringLiteral("Pytanie %1").arg(n)
                                        << QString() << true << true;
    }
    row("GroupBox4", QStringLiteral("Menu"), QString(), true);
    row("FlatSpeedButton8", QStringLiteral("&Rozpocznij nową grę"), QStringLiteral("Rozpoczyna nową grę"), true);
    row("FlatSpeedButton5", QStringLiteral("L&osowanie"),
        QStringLiteral("Rozpoczyna losowanie nowej kategori wraz z pytaniem"), true, false);
    row("FlatSpeedButton7", QStringLiteral("R&ezygnacja"), QStringLiteral("Rezygnacja z gry"), true, false);
    row("FlatSpeedButton1", QStringLiteral("&Najlepsze wyniki"), QStringLiteral("Najlepsi z najlepszych"), true);
    row("FlatSpeedButton3", QStringLiteral("Ustawienia"), QStringLiteral("Ustawienia gry"), true);
    row("FlatSpeedButton2", QStringLiteral("&Zakończ grę"), QStringLiteral("Koniec gry"), true);
    row("GroupBox5", QStringLiteral("Maszyna losująca"), QString(), true);
    row("flatprogressbar1", QString(), QString(), true);
}

void TestMainWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);

    // The window is examined as it stands after construction, before it is shown or any game is
    // started.
    MainFixture f;
    auto *control = f.form1->findChild<QWidget *>(name);
    // A failed QVERIFY2 leaves the function, which keeps the lines below from using a null pointer
    // when a control was renamed or removed.
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(captionOf(control), caption);
    QCOMPARE(control->toolTip(), hint);
    // isVisible() would be false for everything here, as the window itself is not shown.
    // isVisibleTo asks whether the control would appear if the window did.
    QCOMPARE(control->isVisibleTo(f.form1), visible);
    QCOMPARE(control->isEnabled(), enabled);
}

void TestMainWindow::windowAndBands()
{
    MainFixture f;
    TForm1 *w = f.form1;
    QCOMPARE(w->objectName(), QStringLiteral("TForm1"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Marbelio"));
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    // The panel and the window sizes depend on each other: 871 + 2 * 2 = 875 and 654 + 2 * 2 =
    // 658. Changing one means changing the other.
    QCOMPARE(control<QFrame>(w, "Panel1")->size(), QSize(871, 654));
    // A 2-pixel border around the client area.
    QCOMPARE(w->size(), QSize(875, 658));
    w->show();
    QCOMPARE(control<QFrame>(w, "Panel1")->pos(), QPoint(2, 2));
    // grab() draws the child controls too, so (680, 70) has to be a spot that none of them paints
    // over. Image and widget coordinates agree only while the device pixel ratio is 1.
    QCOMPARE(control<QFrame>(w, "Panel1")->grab().toImage().pixelColor(680, 70), QColor(166, 202, 240));

    // Amounts red, captions black, the marquee in the hot-light colour.
    QCOMPARE(colourOf(control<QLabel>(w, "Label6")), QColor(Qt::red));
    QCOMPARE(colourOf(control<QLabel>(w, "Label13")), QColor(Qt::red));
    QCOMPARE(colourOf(control<QLabel>(w, "Label14")), QColor(Qt::red));
    QCOMPARE(colourOf(control<QLabel>(w, "Label2")), QColor(Qt::black));
    QCOMPARE(colourOf(control<ScrollingText>(w, "label21")), Colors::hotLight());
    QCOMPARE(control<QLabel>(w, "Label2")->font().pixelSize(), 13);
    QVERIFY(control<QLabel>(w, "Label2")->font().bold());
    QCOMPARE(control<QLabel>(w, "Label1")->font().pixelSize(), 16);
    QCOMPARE(control<QLabel>(w, "Label6")->font().pixelSize(), 19);
    QVERIFY(!control<QLabel>(w, "Label6")->font().bold());
    QCOMPARE(control<QPushButton>(w, "FlatSpeedButton8")->font().pixelSize(), 11);
    // QFontInfo tells the font really used, not the one asked for. A system without the face would
    // substitute another, and only this check would show it.
    QCOMPARE(QFontInfo(control<QLabel>(w, "Label2")->font()).family(), QStringLiteral("Tahoma"));

    // The seven bands, top to bottom.
    auto top = [w](QWidget *widget) { return widget->mapTo(control<QFrame>(w, "Panel1"), QPoint(0, 0)).y(); };
    const QList<QWidget *> bands = {control<QLabel>(w, "Label14"), control<ScrollingText>(w, "label21"),
                                    control<QTextEdit>(w, "FlatMemo1"), control<QTextEdit>(w, "gracz"),
                                    control<QGroupBox>(w, "GroupBox1"), control<QGroupBox>(w, "GroupBox4"),
                                    control<QGroupBox>(w, "GroupBox5")};
    for (int i = 1; i < bands.size(); ++i)
        QVERIFY2(top(bands[i - 1]) < top(bands[i]), qPrintable(bands[i]->objectName()));
    // These positions are relative to the parent, so they say something only when the controls
    // compared share one.
    auto x = [w](const char *name) { return control<QWidget>(w, name)->x(); };
    auto y = [w](const char *name) { return control<QWidget>(w, name)->y(); };
    QVERIFY(x("GroupBox3") < x("GroupBox1") && x("GroupBox1") < x("GroupBox2"));
    QCOMPARE(control<QFrame>(w, "Panel2")->x(), control<QGroupBox>(w, "GroupBox1")->x());
    // QRect::bottom() is the last row inside the box, not the one after it. For a box at y 100
    // with height 50 it is 149, so a panel starting at 150 or lower passes.
    QVERIFY(control<QFrame>(w, "Panel2")->y() > control<QGroupBox>(w, "GroupBox1")->geometry().bottom());
    QCOMPARE(control<QTextEdit>(w, "FlatMemo1")->width(), 851);
    // A 2 x 2 grid: A top left, B top right, C bottom left, D bottom right.
    QVERIFY(y("odpowiedz1") == y("odpowiedz2") && x("odpowiedz1") < x("odpowiedz2"));
    QVERIFY(y("odpowiedz3") == y("odpowiedz4") && y("odpowiedz3") > y("odpowiedz1"));
    // Six buttons in a row, left to right.
    const QList<QPushButton *> menu = {control<QPushButton>(w, "FlatSpeedButton8"),
                                       control<QPushButton>(w, "FlatSpeedButton5"),
                                       control<QPushButton>(w, "FlatSpeedButton7"),
                                       control<QPushButton>(w, "FlatSpeedButton1"),
                                       control<QPushButton>(w, "FlatSpeedButton3"),
                                       control<QPushButton>(w, "FlatSpeedButton2")};
    // right() is the last column inside a button, so neighbours may touch but not overlap: a
    // button at x 10 and 100 wide ends at 109, and the next may begin at 110.
    for (int i = 1; i < menu.size(); ++i)
        QVERIFY(menu[i - 1]->geometry().right() < menu[i]->x() && menu[i - 1]->y() == menu[i]->y());
    // "Pytanie 10" at the top down to "Pytanie 1".
    const auto counters = counterLabels(w);
    // Index 0 is question 1, at the bottom, and each later question has to lie higher, which means
    // a smaller y.
    for (int i = 1; i < 10; ++i)
        QVERIFY(counters[i]->y() < counters[i - 1]->y());

    QCOMPARE(control<QProgressBar>(w, "flatprogressbar1")->minimum(), 0);
    QCOMPARE(control<QProgressBar>(w, "flatprogressbar1")->maximum(), 100);
    QCOMPARE(control<QProgressBar>(w, "flatprogressbar1")->value(), 0);
    QVERIFY(control<QProgressBar>(w, "flatprogressbar1")->isTextVisible());
    QCOMPARE(control<QTimer>(w, "Timer1")->interval(), 1000);
    // The countdown must not tick before a question asks for it, so the timer exists with its
    // one-second interval but is stopped.
    QVERIFY(!control<QTimer>(w, "Timer1")->isActive());
    QCOMPARE(control<QListWidget>(w, "kategorie")->count(), CategoryTable::count);
    // Rows count from 0, so this is the ninth category. A change in the order of the table shows
    // up here even when the count stays right.
    QCOMPARE(control<QListWidget>(w, "kategorie")->item(8)->text(), QStringLiteral("Muzyka świata"));
    QVERIFY(!control<QListWidget>(w, "kategorie")->isVisible());
}

// Walks through all visible controls of the panel and checks two things: that each lies within its
// parent, and that the text of labels and buttons fits in one line into the width and height they
// have.
void TestMainWindow::nothingClipped()
{
    MainFixture f;
    f.form1->show();
    // The loop variable has the same name as the helper template. The range expression is outside
    // its scope and still calls the helper; inside the body the name means the widget.
    for (QWidget *control : control<QFrame>(f.form1, "Panel1")->findChildren<QWidget *>()) {
        // The viewport and scroll bars of a text box are placed by the scroll area itself and may
        // well lie outside its rectangle, so they are passed over. Controls hidden in the starting
        // state are skipped as well.
        if (!control->isVisibleTo(f.form1) || control->parentWidget()->inherits("QAbstractScrollArea")
            || control->parentWidget()->inherits("QScrollBar") || control->inherits("QScrollBar"))
            continue;
        // geometry() is given in the parent's coordinates and rect() starts at (0, 0) in those
        // same coordinates, so the two can be compared directly. Touching the edge still counts as
        // inside.
        const QRect inside = control->parentWidget()->rect();
        QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
        // The & of an access key takes no room on screen, so it is taken out of button texts
        // before measuring. Other controls get an empty text and are checked for position only.
        const QString text = qobject_cast<QLabel *>(control) ? captionOf(control)
                             : qobject_cast<QPushButton *>(control)
                                 ? QString(captionOf(control)).remove(QLatin1Char('&'))
                                 : QString();
        if (text.isEmpty())
            continue;
        auto *button = qobject_cast<QPushButton *>(control);
        // An icon takes its own width plus 8 pixels from the text. A caption 60 wide with an icon
        // 16 wide needs 60 + 16 + 8 = 84 pixels.
        const int needed = control->fontMetrics().horizontalAdvance(text)
                           + (button && !button->icon().isNull() ? button->iconSize().width() + 8 : 0);
        QVERIFY2(needed <= control->width(),
                 qPrintable(QStringLiteral("%1 needs %2, has %3").arg(control->objectName()).arg(needed).arg(control->width())));
        QVERIFY2(control->fontMetrics().height() <= control->height(), qPrintable(control->objectName()));
    }
}

void TestMainWindow::phases_data()
{
    QTest::addColumn<GamePhase>("phase");
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<bool>("draw");
    QTest::addColumn<bool>("resign");
    QTest::addColumn<bool>("answers");

    // Which of the player's actions each phase allows. Starting a game is possible only when none
    // is running, resigning in each of the other phases, drawing only while a draw is awaited, and
    // answering only while a question is open.
    QTest::newRow("NoGame") << GamePhase::NoGame << true << false << false << false;
    QTest::newRow("AwaitingDraw") << GamePhase::AwaitingDraw << false << true << true << false;
    QTest::newRow("Drawing") << GamePhase::Drawing << false << false << true << false;
    QTest::newRow("Answering") << GamePhase::Answering << false << false << true << true;
}

void TestMainWindow::phases()
{
    QFETCH(GamePhase, phase);
    QFETCH(bool, newGame);
    QFETCH(bool, draw);
    QFETCH(bool, resign);
    QFETCH(bool, answers);

    MainFixture f;
    TForm1 *w = f.form1;
    // The answers are filled in before the phase changes, because entering Answering is what puts
    // them on the buttons.
    w->state().answers = {QStringLiteral("Ala"), QStringLiteral("Ela"), QStringLiteral("Ola"), QStringLiteral("Ula")};
    // Come from another phase so that every state is set, not left over.
    w->setPhase(phase == GamePhase::Answering ? GamePhase::NoGame : GamePhase::Answering);
    // The rows for NoGame and AwaitingDraw arrive here from Answering, with four captions on the
    // buttons. An empty odpowiedz3 further down therefore proves that setPhase cleared it.
    w->setPhase(phase);

    QCOMPARE(w->phase(), phase);
    QCOMPARE(control<QPushButton>(w, "FlatSpeedButton8")->isEnabled(), newGame);
    QCOMPARE(control<QPushButton>(w, "FlatSpeedButton5")->isEnabled(), draw);
    QCOMPARE(control<QPushButton>(w, "FlatSpeedButton7")->isEnabled(), resign);
    for (QPushButton *button : answerButtons(w))
        QCOMPARE(button->isEnabled(), answers);
    // The answers go to the buttons in list order, so the third one, "Ola", belongs on odpowiedz3.
    // For Drawing no caption is asserted, neither filled nor empty.
    if (phase == GamePhase::Answering)
        QCOMPARE(control<QPushButton>(w, "odpowiedz3")->text(), QStringLiteral("Ola"));
    if (phase == GamePhase::NoGame || phase == GamePhase::AwaitingDraw)
        QCOMPARE(control<QPushButton>(w, "odpowiedz3")->text(), QString());
    // Results, settings, leaving, closing and minimising do not depend on the phase, so they have
    // to stay available in all four.
    for (QPushButton *button : {control<QPushButton>(w, "FlatSpeedButton1"),
                                control<QPushButton>(w, "FlatSpeedButton3"),
                                control<QPushButton>(w, "FlatSpeedButton2"),
                                control<QPushButton>(w, "mxFlatSpeedButton1"),
                                control<QPushButton>(w, "mxFlatSpeedButton3")})
        QVERIFY(button->isEnabled());

    // The commands follow the phase with their buttons.
    QCOMPARE(control<QAction>(w, "Rozpocznijnowgr1")->isEnabled(), newGame);
    QCOMPARE(control<QAction>(w, "Losowanie1")->isEnabled(), draw);
    QCOMPARE(control<QAction>(w, "Rezygnacja1")->isEnabled(), resign);
    for (QAction *action : {control<QAction>(w, "OdpowiedA1"), control<QAction>(w, "OdpowiedB1"),
                            control<QAction>(w, "OdpowiedC1"), control<QAction>(w, "OdpowiedD1")})
        QCOMPARE(action->isEnabled(), answers);
    // These commands must work in every phase, so a change that disables the whole menu during a
    // question fails here.
    for (QAction *action : {control<QAction>(w, "Zakoczgr1"), control<QAction>(w, "Koniecgry1"),
                            control<QAction>(w, "abelawynikw1"), control<QAction>(w, "Zapiszpytanie1"),
                            control<QAction>(w, "Oglne1"), control<QAction>(w, "Dwiki1"),
                            control<QAction>(w, "Wygld1"), control<QAction>(w, "Sprawdczyistniejenowszawersja1"),
                            control<QAction>(w, "Skrtyklawiszowe1"), control<QAction>(w, "Oprogramie1"),
                            control<QAction>(w, "Stronainternetowa1")})
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
}

void TestMainWindow::viewOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("startVisible");
    // The values follow the order of the controls list in viewOperations. Changing one order
    // without the other would compare the wrong controls.
    QTest::addColumn<QList<bool>>("visible");  // Label14, Label11, gracz, label21, Label34
    QTest::addColumn<bool>("startPrompt");

    using L = QList<bool>;
    // ukryj hides three controls and leaves label21 and Label34 as they were. It takes two rows to
    // see that: starting visible they stay visible, and starting hidden they stay hidden.
    QTest::newRow("ukryj") << "ukryj" << true << L{false, false, false, true, true} << false;
    QTest::newRow("ukryj, already hidden") << "ukryj" << false << L{false, false, false, false, false} << false;
    QTest::newRow("pokaz") << "pokaz" << false << L{true, true, true, true, true} << false;
    // zlaa hides all five, including the player's name, and puts the starting prompt back into the
    // question box. Both rows expect the same end, whatever the start.
    QTest::newRow("zlaa") << "zlaa" << true << L{false, false, false, false, false} << true;
    QTest::newRow("zlaa, already hidden") << "zlaa" << false << L{false, false, false, false, false} << true;
}

void TestMainWindow::viewOperations()
{
    QFETCH(QString, operation);
    QFETCH(bool, startVisible);
    QFETCH(QList<bool>, visible);
    QFETCH(bool, startPrompt);

    MainFixture f;
    TForm1 *w = f.form1;
    const QList<QWidget *> controls = {control<QLabel>(w, "Label14"), control<QLabel>(w, "Label11"),
                                       control<QTextEdit>(w, "gracz"), control<ScrollingText>(w, "label21"),
                                       control<QLabel>(w, "Label34")};
    // All five begin in the same state, so a difference between them afterwards can come only from
    // the operation under test.
    for (QWidget *control : controls)
        control->setVisible(startVisible);
    // A text that no operation writes itself. If it is still there afterwards, the operation left
    // the question box alone.
    control<QTextEdit>(w, "FlatMemo1")->setPlainText(QStringLiteral("Pytanie o żółwia"));
    if (operation == QLatin1String("ukryj"))
        w->ukryj();
    else if (operation == QLatin1String("pokaz"))
        w->pokaz();
    else
        w->zlaa();
    for (int i = 0; i < controls.size(); ++i)
        QVERIFY2(controls[i]->isVisibleTo(w) == visible[i], qPrintable(controls[i]->objectName()));
    QCOMPARE(control<QTextEdit>(w, "FlatMemo1")->toPlainText(),
             startPrompt ? QStringLiteral("Aby rozpocząć grę kliknij na przycisk \"Rozpocznij grę\" !")
                         : QStringLiteral("Pytanie o żółwia"));
}

void TestMainWindow::counter_data()
{
    // 0 means that no label is marked when the test begins.
    QTest::addColumn<int>("before");  // the label marked before
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("after");

    QTest::newRow("first question") << 0 << 1 << 1;
    QTest::newRow("next question") << 4 << 5 << 5;
    QTest::newRow("tenth") << 9 << 10 << 10;
    // The counter has ten labels. For question 11 or 12 there is none to mark, so the mark stays
    // on the tenth instead of vanishing or running past the end of the list.
    QTest::newRow("eleventh keeps the tenth") << 10 << 11 << 10;
    QTest::newRow("twelfth keeps the tenth") << 10 << 12 << 10;
    // Number 0 does not clear the mark; that is the task of czysc.
    QTest::newRow("zero leaves it") << 3 << 0 << 3;
}

void TestMainWindow::counter()
{
    QFETCH(int, before);
    QFETCH(int, number);
    QFETCH(int, after);

    MainFixture f;
    TForm1 *w = f.form1;
    // A new window has no mark, so the rows with 0 need no preparation. The others set the mark
    // through pytanie itself, as a game would.
    if (before) {
        w->state().questionNumber = before;
        w->pytanie();
    }
    // Confirms the starting point, so that a failure further down is known to come from the second
    // call.
    QCOMPARE(markedNumber(w), before);
    w->state().questionNumber = number;
    w->pytanie();
    // Going from 4 to 5 gives 5 only if label 4 lost its mark. With both marked markedNumber
    // returns -1 and the comparison fails.
    QCOMPARE(markedNumber(w), after);

    // czysc resets the number in the state as well as the labels. The colours are checked one by
    // one, because having no mark would also be true of a label in some third colour.
    w->czysc();
    QCOMPARE(w->state().questionNumber, 0);
    QCOMPARE(markedNumber(w), 0);
    for (QLabel *label : counterLabels(w))
        QCOMPARE(colourOf(label), QColor(Qt::black));
}

void TestMainWindow::hoverHints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QEvent::Type>("event");

    // Nine controls with two events each make 18 rows. A hint has to be refreshed both when the
    // mouse enters and when it moves, whichever comes first.
    for (const char *name : {"Label6", "Label7", "Label8", "Label10", "Label13", "odpowiedz1", "odpowiedz2",
                             "odpowiedz3", "odpowiedz4"}) {
        QTest::newRow(QByteArray(name).append(" move").constData()) << QString::fromLatin1(name) << QEvent::MouseMove;
        QTest::newRow(QByteArray(name).append(" enter").constData()) << QString::fromLatin1(name) << QEvent::Enter;
    }
}

void TestMainWindow::hoverHints()
{
    QFETCH(QString, name);
    QFETCH(QEvent::Type, event);

    MainFixture f;
    TForm1 *w = f.form1;
    w->state().account = 123456789012.5;
    w->state().guaranteed = 7;
    w->state().toWin = 1e14;
    w->state().stake = 3.25;
    w->state().categoryChangesLeft = 1;
    // The labels take the amounts from the state only in this call. Without it the hints would be
    // compared with the starting captions, not with these large and fractional values.
    w->showAmounts();
    w->state().answers = {QStringLiteral("Żubr"), QStringLiteral("Łoś"), QStringLiteral("Jeleń"),
                          QStringLiteral("Sarna")};
    // Puts the four answers on the buttons and enables them, so that they too have a caption to
    // repeat as a hint.
    w->setPhase(GamePhase::Answering);

    // The hints of the other eight controls are noted before the event. Comparing them afterwards
    // shows that hovering over one control does not touch the rest.
    QList<QWidget *> others;
    QStringList hintsBefore;
    for (const char *other : {"Label6", "Label7", "Label8", "Label10", "Label13", "odpowiedz1", "odpowiedz2",
                              "odpowiedz3", "odpowiedz4"}) {
        if (name != QLatin1String(other)) {
            others.append(w->findChild<QWidget *>(QLatin1String(other)));
            hintsBefore.append(others.last()->toolTip());
        }
    }
    auto *control = w->findChild<QWidget *>(name);
    if (event == QEvent::MouseMove) {
        // The event is handed straight to the control, so neither the real pointer nor a visible
        // window is needed. No button is held, as in plain hovering.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), control->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &move);
    } else {
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), control->mapToGlobal(QPointF(3, 3)));
        QCoreApplication::sendEvent(control, &enter);
    }
    // A button's text holds a literal ampersand twice, the hint holds it once, so the pair is
    // reduced before comparing.
    const QString caption = QString(captionOf(control)).replace(QStringLiteral("&&"), QStringLiteral("&"));
    QCOMPARE(control->toolTip(), caption);
    // Without this an empty caption and an empty hint would agree and the test would pass without
    // showing anything.
    QVERIFY(!caption.isEmpty());
    for (int i = 0; i < others.size(); ++i)
        QCOMPARE(others[i]->toolTip(), hintsBefore[i]);
}

void TestMainWindow::longAndAmpersandAnswers()
{
    MainFixture f;
    TForm1 *w = f.form1;
    const QString longAnswer =
        QStringLiteral("Konstanty Ildefons Gałczyński, autor „Zaczarowanej dorożki” i wielu innych wierszy");
    w->state().answers = {longAnswer, QStringLiteral("Simon & Garfunkel"), QStringLiteral("C"), QStringLiteral("D")};
    w->setPhase(GamePhase::Answering);
    w->show();

    // Too long for the button: shown shortened, in full as the hint and for the screen reader.
    QVERIFY(control<QPushButton>(w, "odpowiedz1")->text() != longAnswer);
    QPushButton *answerA = control<QPushButton>(w, "odpowiedz1");
    // The button must hold the shortened text with room to spare; it is measured in the font the
    // button has after the answers were laid out.
    QVERIFY(answerA->fontMetrics().horizontalAdvance(answerA->text()) < answerA->width());
    // One event object serves both buttons in this test. sendEvent does not take ownership, so it
    // can live on the stack and be sent again.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(control<QPushButton>(w, "odpowiedz1"), &enter);
    QCOMPARE(control<QPushButton>(w, "odpowiedz1")->toolTip(), longAnswer);
    QCOMPARE(accessibleName(control<QPushButton>(w, "odpowiedz1")), longAnswer);

    // Its balloon wraps at 240 pixels.
    QHelpEvent help(QEvent::ToolTip, QPoint(3, 3), control<QPushButton>(w, "odpowiedz1")->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(control<QPushButton>(w, "odpowiedz1"), &help);
    QVERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("<table width=\"240\">")));
    // The balloon text is HTML because of the table that sets its width. The answer must be
    // escaped in it, or characters such as & and < would be read as markup.
    QVERIFY(QToolTip::text().contains(longAnswer.toHtmlEscaped()));
    // The balloon belongs to the application, not to this window, so it is taken down before the
    // test goes on.
    QToolTip::hideText();

    // An ampersand is a letter of the answer, not an access key.
    QCOMPARE(control<QPushButton>(w, "odpowiedz2")->text(), QStringLiteral("Simon && Garfunkel"));
    // A hint has no access keys, so it shows the answer with a single ampersand while the button's
    // text needs two.
    QCoreApplication::sendEvent(control<QPushButton>(w, "odpowiedz2"), &enter);
    QCOMPARE(control<QPushButton>(w, "odpowiedz2")->toolTip(), QStringLiteral("Simon & Garfunkel"));
}

void TestMainWindow::answersShareOneTypeSize_data()
{
    // Only answer B varies. The other three are short, so it is B that decides how far the common
    // size has to shrink.
    QTest::addColumn<QString>("answerB");
    QTest::newRow("all short") << QStringLiteral("Wisła");
    QTest::newRow("one a little long") << QStringLiteral("Konstanty Ildefons Gałczyński, poeta");
    QTest::newRow("one a little longer") << QStringLiteral("Konstanty Ildefons Gałczyński, poeta z Wilna");
    QTest::newRow("one far too long")
        << QStringLiteral("Konstanty Ildefons Gałczyński, autor „Zaczarowanej dorożki” i wielu innych wierszy");
}

void TestMainWindow::answersShareOneTypeSize()
{
    QFETCH(QString, answerB);
    MainFixture f;
    TForm1 *w = f.form1;
    w->state().answers = {QStringLiteral("Odra"), answerB, QStringLiteral("Warta"), QStringLiteral("Bug")};
    w->setPhase(GamePhase::Answering);
    const auto buttons = answerButtons(w);
    // The first button's size is the reference. It holds the shortest kind of answer and would
    // have no need to shrink by itself, so equality shows that the size is shared.
    const int size = buttons[0]->font().pixelSize();
    for (QPushButton *button : buttons) {
        QCOMPARE(button->font().pixelSize(), size);
        QVERIFY(button->font().bold());
        // A button keeps 12 pixels of its width free of text. The text measured is the one shown,
        // so a shortened answer has to fit as well.
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 12);
    }
    // The largest size at which all four fit: one size up, one of them would not.
    if (size < 13) {
        // At 13 the full size is reached and nothing larger needs trying. Below it B is measured
        // one step up: if the buttons settled on 11, B at 12 must be wider than the button's width
        // less 12, or the text was shrunk further than needed.
        QFont larger = buttons[1]->font();
        larger.setPixelSize(size + 1);
        QVERIFY(QFontMetrics(larger).horizontalAdvance(answerB) > buttons[1]->width() - 12);
    }
    // B appears whole exactly when it fits at the chosen size. The comparison of two booleans
    // fails both ways: when a fitting answer is shortened and when one too long is left uncut.
    QCOMPARE(buttons[1]->text() == answerB, QFontMetrics(buttons[1]->font()).horizontalAdvance(answerB)
                                                <= buttons[1]->width() - 12);
}

void TestMainWindow::accessibleNames()
{
    MainFixture f;
    TForm1 *w = f.form1;
    // The names a screen reader should say. Access key marks are gone from them, the buttons
    // without a caption and the text boxes still have a name, and odpowiedz3 is called by its
    // letter while it holds no answer.
    const QList<QPair<QWidget *, QString>> expected = {
        {control<QPushButton>(w, "mxFlatSpeedButton3"), QStringLiteral("Minimalizuj")},
        {control<QPushButton>(w, "mxFlatSpeedButton1"), QStringLiteral("Zamknij")},
        {control<QTextEdit>(w, "FlatMemo1"), QStringLiteral("Pytanie")},
        {control<QTextEdit>(w, "gracz"), QStringLiteral("Odpowiedź gracza telefonicznego")},
        {control<QProgressBar>(w, "flatprogressbar1"), QStringLiteral("Maszyna losująca")},
        {control<QPushButton>(w, "FlatSpeedButton8"), QStringLiteral("Rozpocznij nową grę")},
        {control<QPushButton>(w, "FlatSpeedButton2"), QStringLiteral("Zakończ grę")},
        {control<QLabel>(w, "Label2"), QStringLiteral("Twoje konto:")},
        {control<QLabel>(w, "Label14"), QStringLiteral("Kategoria :")},
        {f.form7->Edit971, QStringLiteral("Imię gracza")},
        {control<QPushButton>(w, "odpowiedz3"), QStringLiteral("Odpowiedź C")},
    };
    // The binding named control hides the helper template of that name, but only inside this loop;
    // the calls after it reach the helper again.
    for (const auto &[control, name] : expected)
        QCOMPARE(accessibleName(control), name);

    w->state().playerName = QStringLiteral("Łucja");
    // showAmounts also brings the player's name from the state to label21, and the accessible name
    // has to follow the new text.
    w->showAmounts();
    QCOMPARE(accessibleName(control<ScrollingText>(w, "label21")), QStringLiteral("Łucja"));
    QCOMPARE(control<ScrollingText>(w, "label21")->text(), QStringLiteral("Łucja"));
}

void TestMainWindow::linkLabel()
{
    MainFixture f;
    TForm1 *w = f.form1;
    w->FormActivate();
    // Forgets anything opened while the window was being activated, so the list below holds just
    // what the click brings up.
    f.s.modal.opened.clear();
    w->show();
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), control<QLabel>(w, "Label15")->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control<QLabel>(w, "Label15"), &move);
    QCOMPARE(colourOf(control<QLabel>(w, "Label15")), QColor(Qt::red));
    // The red colour must not stay after the pointer has gone. A test without the leave event
    // would miss a label that never turns black again.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(control<QLabel>(w, "Label15"), &leave);
    QCOMPARE(colourOf(control<QLabel>(w, "Label15")), QColor(Qt::black));

    QTest::mouseClick(control<QLabel>(w, "Label15"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    // Runs whatever the click left waiting in the event loop before the list of opened windows is
    // read.
    QCoreApplication::processEvents();
    QCOMPARE(f.s.modal.opened, QList<QString>{QStringLiteral("TForm8")});
    // A click on the label opens a window of the program and no web page. The page is reached only
    // by openMakerPage, called next.
    QVERIFY(f.s.shell.opened.isEmpty());

    w->openMakerPage();
    QCOMPARE(f.s.shell.opened.size(), 1);
    // Just the host is compared, so the path of the page may change without touching this test.
    // The macro comes from the build and has to be a string literal for QStringLiteral.
    QCOMPARE(f.s.shell.opened.first().host(), QStringLiteral(MARBELIO_MAKER_HOST));
}

void TestMainWindow::keys_data()
{
    QTest::addColumn<GamePhase>("phase");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");  // the window or message box caption that comes up; empty: nothing

    // The columns for key and modifiers are plain int, and a row's values must match the column
    // type exactly, hence these constants and the int casts in the rows.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // The expected text may be written as a plain literal, because Qt Test turns a const char * in
    // a row into a QString.
    QTest::newRow("R new game") << GamePhase::NoGame << int(Qt::Key_R) << none << "TForm7";
    QTest::newRow("R during a game") << GamePhase::AwaitingDraw << int(Qt::Key_R) << none << "";
    QTest::newRow("Enter draws") << GamePhase::AwaitingDraw << int(Qt::Key_Return) << none << "TForm3";
    QTest::newRow("keypad Enter draws") << GamePhase::AwaitingDraw << int(Qt::Key_Enter) << none << "TForm3";
    QTest::newRow("Enter without a game") << GamePhase::NoGame << int(Qt::Key_Return) << none << "";
    QTest::newRow("Enter while answering") << GamePhase::Answering << int(Qt::Key_Return) << none << "";
    QTest::newRow("Esc resigns") << GamePhase::AwaitingDraw << int(Qt::Key_Escape) << none << "INFORMACJA";
    QTest::newRow("Esc while answering") << GamePhase::Answering << int(Qt::Key_Escape) << none << "INFORMACJA";
    QTest::newRow("Esc without a game") << GamePhase::NoGame << int(Qt::Key_Escape) << none << "";
    QTest::newRow("A answers") << GamePhase::Answering << int(Qt::Key_A) << none << "Zła odpowiedź !!!";
    // keys() declares answer B the right one, so B alone leads to the congratulations and A, C and
    // D to the message for a wrong answer.
    QTest::newRow("B answers") << GamePhase::Answering << int(Qt::Key_B) << none << "Gratulacje !!!";
    QTest::newRow("C answers") << GamePhase::Answering << int(Qt::Key_C) << none << "Zła odpowiedź !!!";
    QTest::newRow("D answers") << GamePhase::Answering << int(Qt::Key_D) << none << "Zła odpowiedź !!!";
    QTest::newRow("A between questions") << GamePhase::AwaitingDraw << int(Qt::Key_A) << none << "";
    QTest::newRow("D without a game") << GamePhase::NoGame << int(Qt::Key_D) << none << "";
    // With Ctrl held the letters are no answers. The same goes for R, which alone starts a game
    // but with Ctrl opens the sound settings.
    QTest::newRow("Ctrl+A is no answer") << GamePhase::Answering << int(Qt::Key_A) << ctrl << "";
    QTest::newRow("Ctrl+T results") << GamePhase::NoGame << int(Qt::Key_T) << ctrl << "TForm6";
    QTest::newRow("Ctrl+T while answering") << GamePhase::Answering << int(Qt::Key_T) << ctrl << "TForm6";
    // The number after the name is the settings page that was in front, added by the handler in
    // keys(). It tells three shortcuts apart that all open the same window.
    QTest::newRow("Ctrl+P general settings") << GamePhase::NoGame << int(Qt::Key_P) << ctrl << "TForm9 0";
    QTest::newRow("Ctrl+R sound settings") << GamePhase::AwaitingDraw << int(Qt::Key_R) << ctrl << "TForm9 1";
    QTest::newRow("Ctrl+Q picture settings") << GamePhase::NoGame << int(Qt::Key_Q) << ctrl << "TForm9 2";
    QTest::newRow("F1 shortcuts") << GamePhase::Answering << int(Qt::Key_F1) << none << "TForm11";
    QTest::newRow("Alt+F4 leaves") << GamePhase::Answering << int(Qt::Key_F4) << int(Qt::AltModifier)
                                   << "Konieczne potwierdzenie";
}

void TestMainWindow::keys()
{
    QFETCH(GamePhase, phase);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);

    MainFixture f;
    TForm1 *w = f.form1;
    // Each answer is its own letter, so a key that reached the wrong button would be judged by the
    // wrong letter.
    w->state().answers = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    w->state().correctAnswer = QStringLiteral("B");
    w->setPhase(phase);
    w->FormActivate();
    // Leaving and resigning are answered No, so the window stays as it is.
    f.s.dialogs.answers.enqueue(QMessageBox::No);
    // Runs each time the settings window opens and adds the current page to the entry just
    // recorded, so "TForm9" becomes "TForm9 1". It relies on the name being in the list before the
    // handler is called.
    f.s.modal.always.insert(QStringLiteral("TForm9"), [&f](QDialog *) {
        f.s.modal.opened.last() += QLatin1Char(' ') + QString::number(
            f.game->windows().form9->PageControl1->currentIndex());
    });
    w->show();
    w->activateWindow();
    // Keyboard shortcuts of a window react only while it is active. Pressing the key too early
    // would do nothing, and the rows that expect nothing would pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Cleared only now, after activation, so that nothing opened on the way here is taken for an
    // effect of the key.
    f.s.modal.opened.clear();

    QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Puts windows and message boxes into one list, since a row names its expected result without
    // saying which of the two it is.
    QStringList seen = f.s.modal.opened;
    for (const auto &box : f.s.dialogs.shown)
        seen.append(box.caption);
    // A row without an expected result allows nothing at all to come up. The others ask only that
    // the expected one is among those seen, as an answer or a draw may bring up more than one.
    if (expected.isEmpty())
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char(','))));
    else
        QVERIFY2(seen.contains(expected), qPrintable(seen.join(QLatin1Char(','))));
    // Matters most for Alt+F4: the question was answered No, so the window must still be there.
    QVERIFY(w->isVisible());
}

void TestMainWindow::contextMenu()
{
    MainFixture f;
    TForm1 *w = f.form1;
    QStringList names = actionNames(control<QMenu>(w, "contextMenu"));
    // Both lists are sorted, so the order and the grouping into submenus may change freely. A
    // missing, added or doubled entry still fails.
    names.sort();
    QStringList expected = {
        "Rozpocznijnowgr1", "Losowanie1", "Rezygnacja1", "OdpowiedA1", "OdpowiedB1", "OdpowiedC1", "OdpowiedD1",
        "Zakoczgr1", "Koniecgry1", "abelawynikw1", "Zapiszpytanie1", "Oglne1", "Dwiki1", "Wygld1",
        "Sprawdczyistniejenowszawersja1", "Skrtyklawiszowe1", "Oprogramie1", "Stronainternetowa1"};
    expected.sort();
    QCOMPARE(names, expected);

    // A right click anywhere on the window, the question box too, brings it up with the states
    // of that moment.
    w->show();
    w->setPhase(GamePhase::AwaitingDraw);
    // Sets the entry wrong on purpose: AwaitingDraw allows drawing. If it is enabled again once
    // the menu is up, the states were worked out anew on opening.
    control<QAction>(w, "Losowanie1")->setEnabled(false);
    QTextEdit *question = control<QTextEdit>(w, "FlatMemo1");
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), question->mapToGlobal(QPoint(5, 5)));
    // The event goes to the viewport, the part of a text box that real mouse clicks land on. It
    // shows that the box does not bring up a menu of its own instead.
    QCoreApplication::sendEvent(question->viewport(), &click);
    QVERIFY(control<QMenu>(w, "contextMenu")->isVisible());
    QVERIFY(control<QAction>(w, "Losowanie1")->isEnabled());
    QVERIFY(!control<QAction>(w, "Rozpocznijnowgr1")->isEnabled());
    // An open popup holds on to mouse and keyboard, so it is closed before the commands are tried.
    control<QMenu>(w, "contextMenu")->close();

    // Each entry does what its command does.
    control<QAction>(w, "Skrtyklawiszowe1")->trigger();
    control<QAction>(w, "Sprawdczyistniejenowszawersja1")->trigger();
    control<QAction>(w, "Oprogramie1")->trigger();
    control<QAction>(w, "abelawynikw1")->trigger();
    control<QAction>(w, "Stronainternetowa1")->trigger();
    // Five commands were triggered, but four windows are listed, in the order of the calls. The
    // fifth, Stronainternetowa1, goes to the web page and is counted in the shell's list.
    QCOMPARE(f.s.modal.opened, (QList<QString>{"TForm11", "TForm10", "TForm8", "TForm6"}));
    QCOMPARE(f.s.shell.opened.size(), 1);
}

// A command can arrive by key or menu and not just by its button, so it must have no effect in a
// phase where that button is disabled.
void TestMainWindow::commandsOfDisabledButtonsDoNothing()
{
    MainFixture f;
    TForm1 *w = f.form1;
    // With answers and a right one in place, an answer command that slipped through would have
    // something to judge and would show a message box.
    w->state().answers = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    w->state().correctAnswer = QStringLiteral("B");
    w->setPhase(GamePhase::NoGame);
    control<QAction>(w, "Losowanie1")->trigger();
    control<QAction>(w, "Rezygnacja1")->trigger();
    control<QAction>(w, "OdpowiedA1")->trigger();
    control<QAction>(w, "OdpowiedD1")->trigger();
    // The second phase turns the question round: here a draw is allowed, but neither a new game
    // nor an answer.
    w->setPhase(GamePhase::AwaitingDraw);
    control<QAction>(w, "Rozpocznijnowgr1")->trigger();
    control<QAction>(w, "OdpowiedB1")->trigger();
    // Checked once at the end. Both lists gather entries over the two phases, so a window from
    // either one would still be in them.
    QVERIFY(f.s.modal.opened.isEmpty());
    QVERIFY(f.s.dialogs.shown.isEmpty());
    QCOMPARE(w->phase(), GamePhase::AwaitingDraw);
}

void TestMainWindow::centrePicture_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QByteArray>("content");  // empty: no file
    QTest::addColumn<bool>("shown");

    QTest::newRow("bitmap") << "setting/bitmap/obraz.bmp" << QByteArray("bmp") << true;
    // A path with backslashes has to lead to the same file as the row above, also on systems where
    // the backslash is no separator.
    QTest::newRow("backslashes") << "setting\\bitmap\\obraz.bmp" << QByteArray("bmp") << true;
    // The content decides about the format, not the ending: a PNG under the name obraz.bmp is
    // still shown.
    QTest::newRow("png named bmp") << "setting/bitmap/obraz.bmp" << QByteArray("png") << true;
    QTest::newRow("text named bmp") << "setting/bitmap/obraz.bmp" << QByteArray("To nie jest obrazek") << false;
    QTest::newRow("missing") << "setting/bitmap/brak.bmp" << QByteArray() << false;
    // An empty setting means no picture, and loading must cope with it as with a missing file.
    QTest::newRow("empty path") << "" << QByteArray() << false;
}

void TestMainWindow::centrePicture()
{
    QFETCH(QString, setting);
    QFETCH(QByteArray, content);
    QFETCH(bool, shown);

    MainFixture f;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = QStringLiteral("setting/bitmap/obraz.bmp");
    // The words bmp and png are not written to the file; they name the format in which the picture
    // is saved. Giving the format explicitly overrides the ending, which is how a PNG gets the
    // name obraz.bmp. Other content is written as it is, and empty content creates no file.
    if (content == "bmp" || content == "png") {
        QVERIFY(picture.save(f.path(file), content.constData()));
    } else if (!content.isEmpty()) {
        QVERIFY(f.write(file, content));
    }
    f.game->windows().form9->settings().srodek = setting;
    // Puts a picture into the label beforehand. In the rows that expect none, a null pixmap
    // afterwards proves that the old picture was removed and not merely left unreplaced.
    control<QLabel>(f.form1, "Image3")->setPixmap(QPixmap::fromImage(picture));
    f.form1->loadCentrePicture();
    QCOMPARE(!control<QLabel>(f.form1, "Image3")->pixmap().isNull(), shown);
    QVERIFY(control<QLabel>(f.form1, "Image3")->hasScaledContents());
}

void TestMainWindow::soundNeverStopsTheGame()
{
    // Declared before the fixture, which gets its address, so it is destroyed after it.
    ThrowingSound throwing;
    MainFixture f(3, &throwing);
    // There is nothing to compare: the test goes on only if graj keeps the exception to itself.
    // One that escaped would end the test as a failure.
    f.form1->graj(QStringLiteral("Start.wav"));

    // The real player over a missing file, a file that is no sound, and a real one (tests run
    // without a sound device): each returns at once.
    MediaSoundPlayer player;
    player.play(f.path(QStringLiteral("brak.wav")));
    QVERIFY(f.write(QStringLiteral("zepsuty.wav"), "RIFF nie dzwiek"));
    player.play(f.path(QStringLiteral("zepsuty.wav")));
    player.play(qEnvironmentVariable("MARBELIO_SOURCE_DIR") + QStringLiteral("/data/product/Start.wav"));
    player.play(QString());

    // Whatever the next file is, the sound still playing is stopped first.
    struct Channel : SoundChannel {
        // The list belongs to the test and not to the channel, so it can still be read after the
        // channel has been handed over.
        QStringList *log;
        bool device = true;
        explicit Channel(QStringList *l) : log(l) {}
        bool hasDevice() const override { return device; }
        void stop() override { log->append(QStringLiteral("stop")); }
        // Notes the bare file name, so the expected calls do not depend on the fixture's folder.
        void start(const QString &file) override { log->append(QFileInfo(file).fileName()); }
    };
    QStringList log;
    auto channel = std::make_unique<Channel>(&log);
    // The player takes ownership of the channel in the next step. This plain pointer stays valid
    // as long as the player lives and lets the cases switch the device on and off.
    Channel *raw = channel.get();
    MediaSoundPlayer recorded(std::move(channel));
    // Four letters are enough, because the recording channel never decodes the file. It only has
    // to exist.
    QVERIFY(f.write(QStringLiteral("Start.wav"), "RIFF"));
    // Each case lists the calls in order. The stop comes first in all five; a start follows only
    // when there is a device and the file exists. The broken zepsuty.wav is started, since its
    // content is not judged before that, while the last case has a good file but no device and
    // ends with the stop.
    const struct { QString file; bool device; QStringList calls; } cases[] = {
        {f.path(QStringLiteral("Start.wav")), true, {QStringLiteral("stop"), QStringLiteral("Start.wav")}},
        {f.path(QStringLiteral("brak.wav")), true, {QStringLiteral("stop")}},
        {QString(), true, {QStringLiteral("stop")}},
        {f.path(QStringLiteral("zepsuty.wav")), true, {QStringLiteral("stop"), QStringLiteral("zepsuty.wav")}},
        {f.path(QStringLiteral("Start.wav")), false, {QStringLiteral("stop")}},
    };
    for (const auto &c : cases) {
        // Without clearing, the calls of the case before would stand at the front of the list and
        // the exact comparison would fail.
        log.clear();
        raw->device = c.device;
        recorded.play(c.file);
        QCOMPARE(log, c.calls);
    }
}

void TestMainWindow::oneFaceWithVisibleBold()
{
    MainFixture f;
    // How much ink a text leaves: bold must leave clearly more than regular at the board's sizes.
    auto ink = [](QFont font, bool bold) {
        // The font was passed by value, so changing its weight here does not affect the widget it
        // came from.
        font.setBold(bold);
        QImage image(400, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(4, 30, QStringLiteral("Najlepsze wyniki : Żółć gęślą"));
        // Drawing is finished before the pixels are read, so the image is complete and no longer
        // in use by the painter.
        painter.end();
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += 255 - qGray(image.pixel(x, y));
        return sum;
    };
    for (const char *name : {"Label15", "Label14", "Label1", "odpowiedz1", "FlatSpeedButton5"}) {
        QWidget *widget = control<QWidget>(f.form1, name);
        QVERIFY2(widget->font().bold(), name);
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Tahoma"));
        // The same font is drawn in both weights, so size and face cancel out. If the system had
        // no bold for the face and drew it as regular, the ratio would be about 1. The limit asks
        // for over a quarter more ink: 1000 for regular needs more than 1250 for bold.
        const double ratio = double(ink(widget->font(), true)) / double(ink(widget->font(), false));
        QVERIFY2(ratio > 1.25, qPrintable(QStringLiteral("%1: bold/regular ink %2").arg(QLatin1String(name)).arg(ratio)));
    }
    // Every text of every window in the one face.
    QStringList others;
    // Covers the widgets of all windows that exist in the application at this moment, hidden ones
    // too, and not just those of the main window. Only kinds that carry text are looked at.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget)
            && !qobject_cast<QTextEdit *>(widget) && !qobject_cast<QGroupBox *>(widget))
            continue;
        if (QFontInfo(widget->font()).family() != QStringLiteral("Tahoma")) {
            QString path;
            // Builds the way from the widget up to its window, innermost first, as class:name
            // pairs. Many inner widgets have no name of their own and could not be found without
            // their parents.
            for (QWidget *w = widget; w; w = w->parentWidget())
                path += QLatin1String(w->metaObject()->className()) + QLatin1Char(':') + w->objectName() + QLatin1Char('/');
            // Collects all offenders instead of stopping at the first, so one run lists everything
            // that has to be changed.
            others << path;
        }
    }
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
}

void TestMainWindow::newGameAndAmounts()
{
    MainFixture f;
    TForm1 *w = f.form1;
    // Leaves the traces of an earlier game: a marked question, a stake already made, an old text
    // and a visible category. A new game has to remove each of them.
    w->state().questionNumber = 4;
    w->pytanie();
    w->state().firstStakeDone = true;
    control<QTextEdit>(w, "FlatMemo1")->setPlainText(QStringLiteral("stare"));
    control<QLabel>(w, "Label14")->show();
    // Plays the part of the user: it runs when the window asking for the name opens, inside the
    // trigger() call below, so the captured locals are still alive. A failed check in here leaves
    // only the lambda, though Qt Test still records the failure.
    f.s.modal.queue(QStringLiteral("TForm7"), [&](QDialog *) {
        // The question box was emptied before the name is asked.
        QCOMPARE(control<QTextEdit>(w, "FlatMemo1")->toPlainText(), QString());
        QVERIFY(!control<QLabel>(w, "Label14")->isVisibleTo(w));
        f.form7->Edit971->setText(QStringLiteral("Zenon"));
        f.form7->FlatSpeedButton1Click();
    });
    control<QAction>(w, "Rozpocznijnowgr1")->trigger();
    QCOMPARE(f.s.modal.opened, QList<QString>{QStringLiteral("TForm7")});
    // Giving a name leads straight to the first draw. Nothing is drawn yet; the question box asks
    // the player to do so.
    QCOMPARE(w->phase(), GamePhase::AwaitingDraw);
    QCOMPARE(w->state().questionNumber, 0);
    QCOMPARE(markedNumber(w), 0);
    QVERIFY(!w->state().firstStakeDone);
    QCOMPARE(w->state().playerName, QStringLiteral("Zenon"));
    QCOMPARE(control<ScrollingText>(w, "label21")->text(), QStringLiteral("Zenon"));
    // The name and its caption are hidden until a game begins, so both must have been made visible
    // along the way.
    QVERIFY(control<ScrollingText>(w, "label21")->isVisibleTo(w) && control<QLabel>(w, "Label34")->isVisibleTo(w));
    QCOMPARE(control<QTextEdit>(w, "FlatMemo1")->toPlainText(), QStringLiteral("Wylosuj kategorię klikając na przycisk \"Losowanie\" !"));

    // Amounts are written in the default locale, and in Polish the decimal sign is a comma. It has
    // to be set before showAmounts, which does the formatting.
    QLocale::setDefault(QLocale(QLocale::Polish));
    w->state().account = 12.5;
    w->state().guaranteed = 4;
    w->state().toWin = 21;
    w->state().stake = 8.5;
    w->state().categoryChangesLeft = 1;
    w->showAmounts();
    // The default locale holds for the whole process. It is put to C before the comparisons,
    // because a failing QCOMPARE leaves the function at once and would leave Polish set for
    // whatever runs next.
    QLocale::setDefault(QLocale::c());
    // Fractions appear with the comma and without trailing zeros, whole amounts without any
    // decimals: 12.5 becomes "12,5" and 4 becomes "4".
    QCOMPARE(control<QLabel>(w, "Label6")->text(), QStringLiteral("12,5"));
    QCOMPARE(control<QLabel>(w, "Label7")->text(), QStringLiteral("4"));
    QCOMPARE(control<QLabel>(w, "Label8")->text(), QStringLiteral("21"));
    QCOMPARE(control<QLabel>(w, "Label13")->text(), QStringLiteral("8,5"));
    QCOMPARE(control<QLabel>(w, "Label10")->text(), QStringLiteral("1"));
}

// Supplies main() with an application object, which must exist before any widget is created. The
// moc output is included afterwards because the test class, with its Q_OBJECT, is defined in a
// source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
