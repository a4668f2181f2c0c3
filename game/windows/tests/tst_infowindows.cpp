/*
 * Tests TForm8, TForm10, TForm11 and TForm12 for their fixed look, their texts and the way they
 * close. Where the question bank is needed, it is reached through a TForm1 entered in the
 * fixture's registry and read from files in a temporary folder. A script queued on the modal
 * double under the window's name runs while exec() has the window open and does the clicking or
 * ticking; the test then checks the result, the boxes shown and the addresses opened. The script
 * must be queued before exec().
 */
#include "common/bank/CategoryTable.h"
#include "game/bank/QuestionBank.h"
#include "game/windows/ScrollingCredits.h"
#include "game/windows/Unit1.h"
#include "game/windows/about.h"
#include "game/windows/nowszawersja.h"
#include "game/windows/skroty.h"
#include "game/windows/start.h"
#include "game/windows/tests/AuxFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <memory>

using namespace Game;

namespace {

// A bank of `perCategory` questions in every category; `extraQuestions` more lines in the
// question list of category 0 only.
void writeBank(AuxFixture &f, int perCategory, int extraQuestions = 0)
{
    // Writes one file for each pair of category and list. With perCategory 10 and extraQuestions
    // 5, the question file of category 0 gets 15 lines and the others get 10.
    for (int c = 0; c < CategoryTable::count; ++c) {
        for (int l = 0; l < CategoryTable::ListCount; ++l) {
            QByteArray content;
            const int lines = perCategory + (c == 0 && l == CategoryTable::Question ? extraQuestions : 0);
            for (int i = 0; i < lines; ++i)
                content += "linia " + QByteArray::number(i) + "\r\n";
            f.write(CategoryTable::fileName(c, CategoryTable::List(l)), content);
        }
    }
}

// The splash loads nothing while windows.form1 is null, so tests that need the bank start from
// here. form1 belongs to the derived part and is therefore destroyed before the services and the
// registry it was made with.
struct WithMainWindow : AuxFixture
{
    WithMainWindow()
    {
        form1 = std::make_unique<TForm1>(s.services, windows);
        windows.form1 = form1.get();
    }
    std::unique_ptr<TForm1> form1;
};

// Blank rows are kept, so an index is the row number in the memo. There are two overloads because
// QPlainTextEdit and QTextEdit share no base class that has toPlainText().
QStringList lines(const QPlainTextEdit *memo)
{
    return memo->toPlainText().split(QLatin1Char('\n'));
}

QStringList lines(const QTextEdit *memo)
{
    return memo->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class TestInfoWindows : public QObject
{
    Q_OBJECT

private slots:
    void looks_data();
    void looks();
    void splash_data();
    void splash();
    void aboutCount_data();
    void aboutCount();
    void aboutPictureAndClosing();
    void newerVersion();
    void shortcuts();
    void creditsScroll();
};

void TestInfoWindows::looks_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("frameless");
    // The first column both picks the class in looks() and completes the expected object name: 8
    // gives TForm8.
    QTest::newRow("about") << 8 << QStringLiteral("O programie Marbelio") << QSize(387, 439) << true;
    QTest::newRow("newer version") << 10 << QStringLiteral("Nowsza wersja") << QSize(354, 188) << false;
    QTest::newRow("shortcuts") << 11 << QStringLiteral("Skróty klawiszowe") << QSize(272, 391) << false;
    QTest::newRow("splash") << 12 << QStringLiteral("Marbelio") << QSize(473, 156) << true;
}

void TestInfoWindows::looks()
{
    QFETCH(int, window);
    QFETCH(QSize, size);
    AuxFixture f;
    std::unique_ptr<QDialog> w;
    switch (window) {
    case 8: w = std::make_unique<TForm8>(f.s.services, f.windows); break;
    case 10: w = std::make_unique<TForm10>(f.s.services, f.windows); break;
    case 11: w = std::make_unique<TForm11>(f.s.services, f.windows); break;
    default: w = std::make_unique<TForm12>(f.s.services, f.windows); break;
    }
    QCOMPARE(w->objectName(), QStringLiteral("TForm%1").arg(window));
    // QTEST compares with the named column of the current row, so title and frameless need no
    // QFETCH.
    QTEST(w->windowTitle(), "title");
    QCOMPARE(w->size(), size);
    // Equal minimum and maximum sizes are what stops the user from resizing the window.
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    QTEST(bool(w->windowFlags() & Qt::FramelessWindowHint), "frameless");
    // Nothing sticks out of the client area.
    for (QWidget *child : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(w->rect().contains(child->geometry()), qPrintable(child->objectName()));
}

// The splash loads the bank once its first frame is out, or at its first tick when no frame
// comes, and closes at its tenth tick, whatever the load gave.
void TestInfoWindows::splash_data()
{
    QTest::addColumn<bool>("bankPresent");
    QTest::addColumn<bool>("framed");
    QTest::newRow("bank loads after the first frame") << true << true;
    QTest::newRow("bank loads at the first tick") << true << false;
    QTest::newRow("bank missing: error box, still closes") << false << true;
    QTest::newRow("bank missing, no frame: error box, still closes") << false << false;
}

// The script stops the timer and calls Timer1Timer() by hand, so the count does not depend on real
// time: nine ticks take the gauge to 90 with the window still open, and the tenth takes it to 100
// and closes it. In the framed rows the load is set off by the first paint, in the others by the
// first tick.
void TestInfoWindows::splash()
{
    QFETCH(bool, bankPresent);
    QFETCH(bool, framed);
    WithMainWindow f;
    if (bankPresent)
        writeBank(f, 4);
    TForm12 w(f.s.services, f.windows);
    // Black pixels are see-through: the picture's black corner is outside the window's shape.
    QVERIFY(!w.mask().contains(QPoint(0, 0)));
    // The middle of the window: 473 / 2 = 236 and 156 / 2 = 78.
    QVERIFY(w.mask().contains(QPoint(236, 78)));
    QCOMPARE(w.Timer1->interval(), 300);
    // Its clock starts when it shows.
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(w.progress->value(), 0);
    QCOMPARE(w.progress->minimum(), 0);
    QCOMPARE(w.progress->maximum(), 100);

    f.s.modal.queue(QStringLiteral("TForm12"), [&](QDialog *) {
        QVERIFY(w.Timer1->isActive());
        w.Timer1->stop();  // the test ticks it
        // Nothing is read before the splash is on screen.
        QVERIFY(!f.form1->bank().loaded(0));
        QVERIFY(f.s.dialogs.shown.isEmpty());
        if (framed) {
            // Runs the event loop until the queued load is through: either category 14, the last
            // of the 15, is loaded or the error box was shown. With the timer stopped, the gauge
            // must still stand at 0.
            QTRY_VERIFY(f.form1->bank().loaded(14) || !f.s.dialogs.shown.isEmpty());
            QCOMPARE(w.progress->value(), 0);
        }
        for (int tick = 1; tick <= 9; ++tick) {
            w.Timer1Timer();
            QCOMPARE(w.progress->value(), tick * 10);
            QVERIFY(w.isVisible());
        }
        // 4 questions in each of 15 categories give 60. The load has to be complete while the
        // splash is still up.
        QCOMPARE(f.form1->bank().totalQuestionCount(), bankPresent ? 60 : 0);
        w.Timer1Timer();
        QVERIFY(!w.isVisible());
    });
    QCOMPARE(f.s.modal.exec(&w), int(QDialog::Accepted));
    // A tick after closing changes nothing: the gauge is capped at 100 and the timer stays
    // stopped.
    w.Timer1Timer();
    QCOMPARE(w.progress->value(), 100);
    QVERIFY(!w.Timer1->isActive());
    // Shown again with a full gauge, it closes at the next tick instead of staying up.
    f.s.modal.queue(QStringLiteral("TForm12"), [&](QDialog *) {
        // Showing the window has started the timer again; the gauge is still full, so a single
        // tick closes it.
        QVERIFY(w.Timer1->isActive());
        w.Timer1Timer();
        QVERIFY(!w.isVisible());
    });
    QCOMPARE(f.s.modal.exec(&w), int(QDialog::Accepted));

    if (bankPresent) {
        QVERIFY(f.s.dialogs.shown.isEmpty());
    } else {
        // One box, although the splash was shown twice: m_loaded is set before the load, so a
        // failed load is not tried again.
        QCOMPARE(f.s.dialogs.shown.size(), 1);
        QCOMPARE(f.s.dialogs.shown[0].icon, Dialogs::Icon::Error);
        QCOMPARE(f.s.dialogs.shown[0].caption, QuestionBank::errorCaption());
        QCOMPARE(f.s.dialogs.shown[0].text, QuestionBank::loadErrorText());
        QCOMPARE(f.s.dialogs.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

void TestInfoWindows::aboutCount_data()
{
    QTest::addColumn<int>("perCategory");
    QTest::addColumn<int>("extraQuestions");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty bank") << 0 << 0 << 0 << QStringLiteral("0");
    // 15 categories of 100 make 1500, and the three removals of the next row leave 1497.
    QTest::newRow("100 a category") << 100 << 0 << 0 << QStringLiteral("1500");
    QTest::newRow("three deleted during the run") << 100 << 0 << 3 << QStringLiteral("1497");
    // 10 × 15 + 5 = 155: the surplus questions count even though the other lists of category 0 are
    // shorter.
    QTest::newRow("a longer question list counts in full") << 10 << 5 << 0 << QStringLiteral("155");
}

void TestInfoWindows::aboutCount()
{
    QFETCH(int, perCategory);
    QFETCH(int, extraQuestions);
    QFETCH(int, deleted);
    WithMainWindow f;
    writeBank(f, perCategory, extraQuestions);
    f.form1->bank().ladowaniewynikow();
    // Made before the records are removed, so the expected figure comes out only if it is taken
    // when the window opens, not when it is built.
    TForm8 w(f.s.services, f.windows);
    for (int i = 0; i < deleted; ++i)
        f.form1->bank().removeRecord(i, 0);
    f.s.modal.queue(QStringLiteral("TForm8"), [&](QDialog *) {
        QTEST(w.Label3->text(), "shown");
        w.flatSpeedButton1->click();
    });
    QCOMPARE(f.s.modal.exec(&w), int(QDialog::Accepted));
}

void TestInfoWindows::aboutPictureAndClosing()
{
    WithMainWindow f;
    TForm8 w(f.s.services, f.windows);
    QCOMPARE(w.GroupBox1->title(), QStringLiteral("Marbelio 1.0"));
    QCOMPARE(w.Label2->text(), QStringLiteral("Aktualna liczba pytań (rekordów) :"));
    QCOMPARE(w.Image1->toolTip(), QStringLiteral("Kliknij i sprawdź czy istnieje nowa wersja"));
    QCOMPARE(w.Image1->size(), QSize(305, 121));
    QCOMPARE(w.ScrollingCredits1->size(), QSize(305, 73));
    QCOMPARE(w.flatSpeedButton1->text(), QStringLiteral("&OK"));
    QVERIFY(w.RichEdit1->isReadOnly());
    {
        // The red notice: whole, its lines apart by at least the height of Polish capitals with
        // accents, and no more room below it than above.
        w.show();
        // The checks below measure real line positions, which need the window laid out at its
        // final size.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QTextDocument *notice = w.RichEdit1->document();
        QVERIFY(notice->size().height() <= w.RichEdit1->viewport()->height());
        const QFontMetrics metrics(w.RichEdit1->font());
        // Accents above and tails below give the full height that a line of Polish text can take
        // up.
        const int glyphs = metrics.boundingRect(QStringLiteral("ŚĘĄśęąjy")).height();
        const QTextLayout *layout = notice->firstBlock().layout();
        QVERIFY(layout->lineCount() >= 3);
        // Measured from the top of one line to the top of the next; a smaller step would let
        // accents run into the line above.
        for (int i = 1; i < layout->lineCount(); ++i)
            QVERIFY(layout->lineAt(i).y() - layout->lineAt(i - 1).y() >= glyphs);
        // QRect::bottom() is top + height - 1, so both gaps come out one pixel too large. That
        // cancels in the difference, which may be up to 4.
        const int above = w.RichEdit1->geometry().top() - w.Label2->geometry().bottom();
        const int below = w.flatSpeedButton1->geometry().top() - w.RichEdit1->geometry().bottom();
        QVERIFY2(qAbs(above - below) <= 4, qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
        w.hide();
    }
    f.s.modal.queue(QStringLiteral("TForm8"), [&](QDialog *) {
        // A click on the picture opens the address but leaves the window up; Enter then closes it
        // as accepted.
        w.Image1->click();
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Enter);
        QVERIFY(!w.isVisible());
    });
    QCOMPARE(f.s.modal.exec(&w), int(QDialog::Accepted));
    // Comparing the whole list also shows that the click opened one address and Enter opened none.
    QCOMPARE(f.s.shell.opened, QList<QUrl>{QUrl::fromUserInput(QStringLiteral(MARBELIO_MAKER_HOST))});
}

void TestInfoWindows::newerVersion()
{
    WithMainWindow f;
    TForm10 w(f.s.services, f.windows);
    const QStringList text = lines(w.Memo1);
    // The exact count matters, because the checks below go by row number, blank rows included.
    QCOMPARE(text.size(), 12);
    // The blank at the end of the line is part of the expected text, here and in the rows below
    // that have one.
    QCOMPARE(text[0], QStringLiteral("Nowsza wersja to nowe pytania i nowości w programie "));
    QCOMPARE(text[1], QStringLiteral("jeśli chcesz sprawdzić czy istnieje nowsza wersja "));
    QVERIFY(text[2].contains(QStringLiteral("Marbelio")) || text[3].contains(QStringLiteral("Marbelio")));
    QVERIFY(text[3].contains(QStringLiteral(MARBELIO_MAKER_HOST)));
    QCOMPARE(text[4], QString());
    QCOMPARE(text[5], QStringLiteral("Nie musisz pobierać nowego programu aby mieć "));
    QCOMPARE(text[6], QStringLiteral("nowe pytania ,wystarczy ,że pobierzesz najnowszą "));
    QCOMPARE(text[7], QStringLiteral("aktualizację baz danych pytań i skopiujesz wszystkie pliki "));
    QCOMPARE(text[8], QStringLiteral("z bazami danych do katalogu setting."));
    QCOMPARE(text[9], QStringLiteral("  "));
    QCOMPARE(text[10], QString(24, QLatin1Char(' ')));
    QCOMPARE(text[11], QString(24, QLatin1Char(' ')) + QStringLiteral("Kliknij na przycisk  SPRAWDŹ"));
    QVERIFY(w.Memo1->isReadOnly());
    // Polishing applies the widget's style. The window has not been shown yet, so this is asked
    // for before colour and weight are read.
    w.Memo1->ensurePolished();
    QCOMPARE(w.Memo1->palette().color(QPalette::Text), QColor(Qt::red));
    QVERIFY(w.Memo1->font().bold());
    // Every line fits the memo without wrapping or clipping.
    const QFontMetrics metrics(w.Memo1->font());
    // More than 8 pixels must stay free beside even the widest line.
    for (const QString &line : text)
        QVERIFY2(metrics.horizontalAdvance(line) < w.Memo1->viewport()->width() - 8, qPrintable(line));
    // What is really laid out, line spacing included, fits the memo: no line needs scrolling.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QTextDocument *document = w.Memo1->document();
    QVERIFY2(document->size().height() <= w.Memo1->viewport()->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(document->size().height()).arg(w.Memo1->viewport()->height())));
    // A maximum of 0 means that the bar has nowhere to go, so the last row is visible from the
    // start.
    QCOMPARE(w.Memo1->verticalScrollBar()->maximum(), 0);
    // The button stands beside the last line, not over its text.
    const QRectF lastLine = document->documentLayout()->blockBoundingRect(document->lastBlock());
    // Moves the start of the last row into the window's coordinates, so that it can be compared
    // with the button's geometry. The width is that of the text alone, as the empty rest of the
    // row may lie under the button.
    const QRect lastText(w.Memo1->mapTo(&w, lastLine.topLeft().toPoint()),
                         QSize(metrics.horizontalAdvance(text[11]), int(lastLine.height())));
    QVERIFY(!lastText.intersects(w.SpeedButton1->geometry()));
    QVERIFY(w.rect().contains(w.SpeedButton1->geometry()));
    QCOMPARE(w.SpeedButton1->text(), QStringLiteral("Sprawdź"));

    f.s.modal.queue(QStringLiteral("TForm10"), [&](QDialog *) { w.SpeedButton1->click(); });
    QCOMPARE(f.s.modal.exec(&w), int(QDialog::Accepted));
    QCOMPARE(f.s.shell.opened, QList<QUrl>{QUrl::fromUserInput(QStringLiteral(MARBELIO_MAKER_HOST))});
}

void TestInfoWindows::shortcuts()
{
    AuxFixture f;
    TForm11 w(f.s.services, f.windows);
    const QStringList actions = lines(w.Memo1);
    const QStringList keys = lines(w.Memo2);
    // Row i of one column belongs to row i of the other, so a line added on one side alone would
    // shift the pairs below it.
    QCOMPARE(actions.size(), 21);
    QCOMPARE(keys.size(), 21);
    QCOMPARE(actions[0], QStringLiteral("Rozpoczęcie nowej gry :"));
    QCOMPARE(keys[2], QStringLiteral("Ecs"));
    QCOMPARE(actions[12], QStringLiteral("Odpowiedź D:"));
    QCOMPARE(keys[3], QStringLiteral("Ctrl+T"));
    QCOMPARE(keys[14], QStringLiteral("Ctrl+T"));
    QCOMPARE(actions[20], QStringLiteral("Tematy pomocy :"));
    QCOMPARE(keys[20], QStringLiteral("F1"));
    // The blank rows separate the groups and have to fall at the same places on both sides.
    for (int i : {5, 8, 13, 15, 19}) {
        QVERIFY(actions[i].isEmpty());
        QVERIFY(keys[i].isEmpty());
    }
    // The mask drops any vertical flag, which would otherwise make the comparison fail.
    QCOMPARE(w.Memo1->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
    w.Memo1->ensurePolished();
    const QFontMetrics metrics(w.Memo1->font());
    // Counts at least 15 pixels a row even if the font's own spacing is smaller: 21 × 15 = 315
    // must be less than the visible height.
    QVERIFY(qMax(metrics.lineSpacing(), 15) * 21 < w.Memo1->viewport()->height());
    for (const QString &line : actions)
        QVERIFY2(metrics.horizontalAdvance(line) < w.Memo1->viewport()->width() - 8, qPrintable(line));
    QVERIFY(w.Memo1->isReadOnly() && w.Memo2->isReadOnly());
    // NoFocus keeps Tab and mouse clicks from moving the keyboard into the memo.
    QCOMPARE(w.Memo1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.BitBtn1->text(), QStringLiteral("&OK"));
    f.s.modal.queue(QStringLiteral("TForm11"), [&](QDialog *) { w.BitBtn1->click(); });
    QCOMPARE(f.s.modal.exec(&w), int(QDialog::Accepted));
}

void TestInfoWindows::creditsScroll()
{
    AuxFixture f;
    TForm12 splash(f.s.services, f.windows);
    TForm8 about(f.s.services, f.windows);
    // The splash gives 40 to the ScrollingCredits constructor, and it must come back as the
    // timer's interval in milliseconds.
    QCOMPARE(splash.ScrollingCredits1->timer()->interval(), 40);
    QCOMPARE(about.ScrollingCredits1->timer()->interval(), 50);
    QCOMPARE(splash.ScrollingCredits1->size(), QSize(289, 49));
    QCOMPARE(splash.progress->size(), QSize(393, 17));
    QCOMPARE(splash.ScrollingCredits1->lines().size(), 2);
    QVERIFY(splash.ScrollingCredits1->lines()[1].text.contains(QStringLiteral(MARBELIO_MAKER_HOST)));

    // The lines come round again after leaving the box.
    ScrollingCredits *credits = splash.ScrollingCredits1;
    // No event loop runs in this test, so the timer cannot fire and the offset moves only through
    // the calls to step().
    QCOMPARE(credits->offset(), 0);
    credits->step();
    QCOMPARE(credits->offset(), 1);
    int steps = 1;
    // The limit ends the loop if the offset never returns to 0; steps is then 10000 and the last
    // check fails.
    while (credits->offset() != 0 && steps < 10000) {
        credits->step();
        ++steps;
    }
    // More than 49 steps, the height of the box, must pass before the text starts again.
    QVERIFY(steps > credits->height());
    QVERIFY(steps < 10000);
}

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
