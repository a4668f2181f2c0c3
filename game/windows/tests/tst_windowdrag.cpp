/*
 * Tests WindowDrag at three levels: its handlers called directly, real mouse events on the two
 * finished dialogs, and a list bound by hand. A press records the origin and makes the drag
 * active, moves shift the window by the distance from that origin, and a release ends it. The
 * dialog tests check which controls start a drag, the list test that selecting and dragging work
 * from one press.
 */
#include "game/windows/WindowDrag.h"
#include "game/windows/podpowiedzdnia.h"
#include "game/windows/tests/AuxFixture.h"
#include "game/windows/wyniki.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Game;

namespace {

// Presses on `control` at `at`, moves by `by` with the button held, releases.
void dragOn(QWidget *control, QPoint at, QPoint by, Qt::MouseButton button = Qt::LeftButton)
{
    // The positions are in the control's own coordinates, and the release uses the same point as
    // the move so that it adds no distance of its own.
    QTest::mousePress(control, button, {}, at);
    QTest::mouseMove(control, at + by);
    QTest::mouseRelease(control, button, {}, at + by);
}

} // namespace

class TestWindowDrag : public QObject
{
    Q_OBJECT

private slots:
    void handlers();
    void dragsOnlyFromListedControls_data();
    void dragsOnlyFromListedControls();
    void boundListSelectsAndDrags();
};

void TestWindowDrag::handlers()
{
    AppSetup::registerTahoma();
    QWidget window;
    window.move(100, 100);
    WindowDrag drag;
    QVERIFY(!drag.active);

    drag.Panel1MouseMove(&window, QPoint(50, 50));
    QCOMPARE(window.pos(), QPoint(100, 100));  // no press: nothing

    drag.Panel1MouseDown(QPoint(10, 20));
    QVERIFY(drag.active);
    QCOMPARE(drag.origin, QPoint(10, 20));
    // The window moves by the point minus the origin: (15,10) - (10,20) is (5,-10), which takes
    // (100,100) to (105,90).
    drag.Panel1MouseMove(&window, QPoint(15, 10));
    QCOMPARE(window.pos(), QPoint(105, 90));
    // Nothing holds it on the screen.
    drag.Panel1MouseMove(&window, QPoint(-500, -600));
    // The origin stays that of the press while the window's position accumulates: x is 105 + (-500
    // - 10) = -405 and y is 90 + (-600 - 20) = -530.
    QCOMPARE(window.pos(), QPoint(105 - 510, 90 - 620));
    drag.Panel1MouseUp();
    QVERIFY(!drag.active);
    drag.Panel1MouseMove(&window, QPoint(300, 300));
    QCOMPARE(window.pos(), QPoint(105 - 510, 90 - 620));
}

// Real mouse events on the shown windows: only a press on the panel itself drags.
void TestWindowDrag::dragsOnlyFromListedControls_data()
{
    QTest::addColumn<int>("window");   // 6 or 13
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");

    QTest::newRow("results: panel") << 6 << "Panel1" << int(Qt::LeftButton) << true;
    // The mouse button is not filtered: a right press on the panel drags as well.
    QTest::newRow("results: panel, right button") << 6 << "Panel1" << int(Qt::RightButton) << true;
    QTest::newRow("results: title label") << 6 << "Label1" << int(Qt::LeftButton) << false;
    QTest::newRow("results: OK button") << 6 << "FlatSpeedButton1" << int(Qt::LeftButton) << false;
    QTest::newRow("results: a list") << 6 << "FlatListBox1" << int(Qt::LeftButton) << false;
    QTest::newRow("tip: panel") << 13 << "Panel1" << int(Qt::LeftButton) << true;
    QTest::newRow("tip: heading") << 13 << "Label1" << int(Qt::LeftButton) << false;
    QTest::newRow("tip: memo") << 13 << "richedit1" << int(Qt::LeftButton) << false;
    QTest::newRow("tip: next button") << 13 << "FlatSpeedButton2" << int(Qt::LeftButton) << false;
    QTest::newRow("tip: check box") << 13 << "nie" << int(Qt::MiddleButton) << false;
}

void TestWindowDrag::dragsOnlyFromListedControls()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(int, button);
    QFETCH(bool, moves);
    AuxFixture f;
    std::unique_ptr<QDialog> w;
    if (window == 6)
        w = std::make_unique<TForm6>(f.s.services, f.windows);
    else
        w = std::make_unique<TForm13>(f.s.services, f.windows);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Moved only after it is exposed, so that showing the window cannot change the position again.
    // The start is read back and not assumed to be (200,150).
    w->move(200, 150);
    const QPoint start = w->pos();

    // Found by object name, so the names in the table must match those set in the dialogs.
    QWidget *target = w->findChild<QWidget *>(control);
    QVERIFY(target);
    // In a scroll area, such as the list or the memo, the viewport receives the mouse events and
    // not the outer widget.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
        target = area->viewport();
    // A point of the control that no child covers.
    QPoint at(3, 3);
    // The panel's upper left may lie under other controls, so the press goes near the lower right
    // corner. In the 354 x 210 tip window that is (350,206).
    if (control == QLatin1String("Panel1"))
        at = QPoint(w->width() - 4, w->height() - 4);
    // The event is sent straight to the target, so this makes sure that a real press at that point
    // would reach it too.
    QVERIFY(target->childAt(at) == nullptr);

    dragOn(target, at, QPoint(30, 20), Qt::MouseButton(button));
    QCOMPARE(w->pos(), moves ? start + QPoint(30, 20) : start);

    // After a completed drag, mere movement does not move the window.
    QTest::mouseMove(target, at + QPoint(5, 5));
    QCOMPARE(w->pos(), moves ? start + QPoint(30, 20) : start);
    w->hide();
}

// A bound list still selects the line under the press, and a move drags the window instead of
// the selection.
void TestWindowDrag::boundListSelectsAndDrags()
{
    AppSetup::registerTahoma();
    QWidget window;
    auto *list = new QListWidget(&window);
    list->addItems({QStringLiteral("Biologia"), QStringLiteral("Chemia"), QStringLiteral("Fizyka")});
    list->setGeometry(10, 10, 150, 120);
    WindowDrag drag;
    drag.bind(list);
    window.resize(200, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(300, 300);
    const QPoint start = window.pos();
    // The rectangle is in viewport coordinates, which is why the events below go to the viewport.
    const QPoint second = list->visualItemRect(list->item(1)).center();

    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(drag.active);
    // Without the drag, a held move of 40 pixels down could take the selection off "Chemia". The
    // row must still be 1 afterwards.
    QTest::mouseMove(list->viewport(), second + QPoint(0, 40));
    QCOMPARE(window.pos(), start + QPoint(0, 40));
    QCOMPARE(list->currentRow(), 1);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, second + QPoint(0, 40));
    QVERIFY(!drag.active);
}

// QTEST_MAIN supplies main() with the application object that widgets need. The moc file is
// included because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestWindowDrag)
#include "tst_windowdrag.moc"
