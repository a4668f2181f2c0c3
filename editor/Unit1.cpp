/*
 * Builds the question window from fixed coordinates, gathers what the author typed into one
 * NewQuestion and hands it to QuestionAppend::append, then turns the returned status into a note
 * or a message box. Buttons and menu items lead to the same two methods, dopisz and czysc, so a
 * change there covers both ways in. The first showing of the window centres it and loads the
 * categories, which dopisz needs for its file names. Field checks and file writing belong to
 * append; the window keeps only the root folder, the lock wait and two first-show flags.
 */
#include "editor/Unit1.h"

#include "common/bank/BankFiles.h"
#include "common/bank/Cp1250.h"
#include "common/bank/LineList.h"
#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "editor/AuthorActions.h"
#include "editor/FlatComboBox.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>

namespace Editor {

namespace {

// The client area's layout in pixels. Labels start at 16 and fields at 120; a field is 758 - 120 -
// 16 = 622 wide, which leaves the same margin of 16 on the right.
constexpr int kClientWidth = 758;
constexpr int kClientHeight = 417;
constexpr int kLabelX = 16;
constexpr int kFieldX = 120;
constexpr int kFieldWidth = kClientWidth - kFieldX - 16;
constexpr int kRowHeight = 21;

// Only the vertical place differs between the edits. The parent owns the result, so the caller
// keeps a plain pointer and deletes nothing.
QLineEdit *makeEdit(QWidget *parent, const QString &name, int y)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(kFieldX, y, kFieldWidth, kRowHeight);
    return edit;
}

// The three buttons share one row and one size, 180 by 30, so the caller's spacing of 200 leaves
// gaps of 20.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, int x)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(x, 366, 180, 30);
    return button;
}

} // namespace

// Order matters here: the controls must exist before addLabel takes them as buddies and before the
// tab order is set. The Dialogs object is kept by reference and has to outlive the window.
TForm1::TForm1(Dialogs &dialogs, QString rootDir, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_rootDir(std::move(rootDir))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(title());
    // CustomizeWindowHint drops the default title bar buttons, so only those listed appear; there
    // is no maximize button, in keeping with the fixed size set at the end.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    // Without this the child widget would not paint its palette's Window colour, and the sky blue
    // set below would not show.
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Colors::skyBlue());
    client->setPalette(palette);
    setCentralWidget(client);

    FlatComboBox1 = new FlatComboBox(client);
    FlatComboBox1->setObjectName(QStringLiteral("FlatComboBox1"));
    FlatComboBox1->setGeometry(kFieldX, 14, 240, kRowHeight);

    FlatMemo1 = new QPlainTextEdit(client);
    FlatMemo1->setObjectName(QStringLiteral("FlatMemo1"));
    FlatMemo1->setGeometry(kFieldX, 46, kFieldWidth, 116);
    // A question is stored as a single line, so the memo shows it unwrapped and scrolls sideways.
    FlatMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    FlatMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FlatMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the first answer instead of putting a tab character into the question.
    FlatMemo1->setTabChangesFocus(true);
    // Lets eventFilter see the memo's Enter key; FlatMemo1 is already set, as the filter compares
    // against it.
    FlatMemo1->installEventFilter(this);

    odpowiedz1 = makeEdit(client, QStringLiteral("odpowiedz1"), 176);
    odpowiedz2 = makeEdit(client, QStringLiteral("odpowiedz2"), 204);
    odpowiedz3 = makeEdit(client, QStringLiteral("odpowiedz3"), 232);
    odpowiedz4 = makeEdit(client, QStringLiteral("odpowiedz4"), 260);
    gracz = makeEdit(client, QStringLiteral("gracz"), 288);

    poprawna = new QComboBox(client);
    poprawna->setObjectName(QStringLiteral("poprawna"));
    poprawna->setEditable(false);
    // The position in this list is what dopisz passes on as the right answer, 0 to 3, so the items
    // must stay in the order of the answer fields.
    poprawna->addItems({QStringLiteral("odpowiedz1"), QStringLiteral("odpowiedz2"), QStringLiteral("odpowiedz3"),
                        QStringLiteral("odpowiedz4")});
    poprawna->setCurrentIndex(0);
    poprawna->setGeometry(kFieldX, 318, 160, kRowHeight);

    // In the free room beside the correct-answer box, so that it covers no control.
    addedLabel = new QLabel(client);
    addedLabel->setObjectName(QStringLiteral("addedLabel"));
    // Starts at 120 + 160 + 16 = 296 and is 622 - 160 - 16 = 446 wide, ending where the fields
    // end. dopisz later shrinks it to its text, with the same 446 as the limit.
    addedLabel->setGeometry(kFieldX + 160 + 16, 318, kFieldWidth - 160 - 16, kRowHeight);
    addedLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    addedLabel->setStyleSheet(QStringLiteral("QLabel#addedLabel { color: #146b3e; background-color: %1;"
                                             " border: 1px solid #146b3e; border-radius: 3px; padding: 0 6px; }")
                                  .arg(Colors::moneyGreen().name()));
    addedLabel->hide();

    // Each label's y repeats that of its field; moving a field means changing both.
    addLabel(client, QStringLiteral("Kategoria :"), FlatComboBox1, 14);
    addLabel(client, QStringLiteral("Pytanie :"), FlatMemo1, 46);
    addLabel(client, QStringLiteral("Odpowiedź 1 : "), odpowiedz1, 176);
    addLabel(client, QStringLiteral("Odpowiedź 2 : "), odpowiedz2, 204);
    addLabel(client, QStringLiteral("Odpowiedź 3 : "), odpowiedz3, 232);
    addLabel(client, QStringLiteral("Odpowiedź 4 : "), odpowiedz4, 260);
    addLabel(client, QStringLiteral("Gracz telefon : "), gracz, 288);
    addLabel(client, QStringLiteral("Poprawna odp:"), poprawna, 318);

    // Centres the row: (758 - 540 - 40) / 2 = 89, so the buttons start at 89, 289 and 489 and the
    // last ends at 669, again 89 from the edge.
    const int buttonsX = (kClientWidth - 3 * 180 - 2 * 20) / 2;
    FlatSpeedButton1 = makeButton(client, QStringLiteral("FlatSpeedButton1"), QStringLiteral("Dodaj do bazy pytań"),
                                  buttonsX);
    FlatSpeedButton2 = makeButton(client, QStringLiteral("FlatSpeedButton2"), QStringLiteral("Czyść"),
                                  buttonsX + 200);
    FlatSpeedButton3 = makeButton(client, QStringLiteral("FlatSpeedButton3"), QStringLiteral("Zakończ"),
                                  buttonsX + 400);
    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm1::FlatSpeedButton1Click);
    connect(FlatSpeedButton2, &QPushButton::clicked, this, &TForm1::FlatSpeedButton2Click);
    connect(FlatSpeedButton3, &QPushButton::clicked, this, &TForm1::FlatSpeedButton3Click);

    // Top to bottom as on the screen. setTabOrder links one pair at a time, so the pairs are set
    // from the first onward, each starting where the previous one ended.
    QWidget *order[] = {FlatComboBox1, FlatMemo1, odpowiedz1, odpowiedz2, odpowiedz3, odpowiedz4, gracz,
                        poprawna, FlatSpeedButton1, FlatSpeedButton2, FlatSpeedButton3};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    Plik1 = menuBar()->addMenu(QStringLiteral("Plik"));
    Plik1->setObjectName(QStringLiteral("Plik1"));
    Dodajdobazypyta1 = Plik1->addAction(QStringLiteral("Dodaj do bazy pytań"), this, &TForm1::dopisz);
    Dodajdobazypyta1->setObjectName(QStringLiteral("Dodajdobazypyta1"));
    Czy1 = Plik1->addAction(QStringLiteral("Czyść"), this, &TForm1::czysc);
    Czy1->setObjectName(QStringLiteral("Czy1"));
    Plik1->addSeparator();
    Zamknij1 = Plik1->addAction(QStringLiteral("Zamknij"), this, &QWidget::close);
    Zamknij1->setObjectName(QStringLiteral("Zamknij1"));
    Informacje1 = menuBar()->addMenu(QStringLiteral("Informacje"));
    Informacje1->setObjectName(QStringLiteral("Informacje1"));
    Oprogramie1 = Informacje1->addAction(QStringLiteral("O programie"), this, &TForm1::Oprogramie1Click);
    Oprogramie1->setObjectName(QStringLiteral("Oprogramie1"));
    // Browsing, CSV and played questions: added to "Plik" beside the window's own items.
    new AuthorActions(this, dialogs, m_rootDir);

    // Menus open in windows of their own, which do not take the window's font by themselves.
    Plik1->setFont(font());
    Informacje1->setFont(font());

    // The client area is fixed; the menu bar sits above it, as a title bar would.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

QString TForm1::title()
{
    return QStringLiteral("Marbelio Edytor pytań");
}

QString TForm1::aboutText()
{
    return QStringLiteral("Marbelio Edytor pytań 1.0\n© Corvane Software");
}

// The four answers are consecutive in the enum, so the number comes from the distance: Answer3 -
// Answer1 + 1 gives "Odpowiedź 3". FieldCount, which names no field, gets the question's label.
QString TForm1::fieldLabel(QuestionAppend::Field field)
{
    switch (field) {
    case QuestionAppend::Answer1:
    case QuestionAppend::Answer2:
    case QuestionAppend::Answer3:
    case QuestionAppend::Answer4:
        return QStringLiteral("Odpowiedź %1").arg(field - QuestionAppend::Answer1 + 1);
    case QuestionAppend::Phone:
        return QStringLiteral("Gracz telefon");
    case QuestionAppend::Question:
    case QuestionAppend::FieldCount:
        break;
    }
    return QStringLiteral("Pytanie");
}

// Also gives the field its accessible name, taken from the label without the colon. "Odpowiedź 1 :
// " is trimmed, loses its colon and is trimmed again, because a blank stood before the colon:
// "Odpowiedź 1".
QLabel *TForm1::addLabel(QWidget *parent, const QString &text, QWidget *buddy, int y)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(kLabelX, y, kFieldX - kLabelX - 4, kRowHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setBuddy(buddy);
    QString name = text.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    buddy->setAccessibleName(name.trimmed());
    return label;
}

// Show events come again when a hidden window returns. The two flags keep such a return from
// moving a window the user has placed or from resetting the chosen category.
void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        if (QScreen *s = screen()) {
            // The frame, not the client area, is centred, since move() places a window by its
            // frame's corner.
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    if (!m_activated)
        FormActivate();
}

// A public slot, so it may run before the window is shown; showEvent then skips it.
void TForm1::FormActivate()
{
    if (m_activated)
        return;
    // Set before the file is read, so a failed read is not tried again at a later showing.
    m_activated = true;
    QByteArray content;
    // A missing list leaves the box empty; adding then fails on the files of the empty stem.
    if (!BankFiles::readWhole(QDir(m_rootDir).filePath(QStringLiteral("kategorie.bob")), &content))
        return;
    const LineList lines = LineList::fromFileContent(content);
    QStringList names;
    // Box entries follow the order of the file's lines. Their text matters beyond display: append
    // derives the bank's file names from it.
    for (qsizetype i = 0; i < lines.size(); ++i)
        names.append(Cp1250::decode(lines.view(i)));
    FlatComboBox1->clear();
    FlatComboBox1->addItems(names);
    if (!names.isEmpty())
        FlatComboBox1->setCurrentIndex(0);
}

// Paragraph breaks come back as U+2029 rather than as newlines; append's oneLine has to turn them
// into blanks.
QString TForm1::memoText() const
{
    // The raw text keeps non-breaking spaces, which the code page can store.
    return FlatMemo1->document()->toRawText();
}

// Clears the fields only after a successful addition. After a refusal or a failure everything
// typed stays, so the author can correct it and try again.
void TForm1::dopisz()
{
    QuestionAppend::NewQuestion question;
    question.category = FlatComboBox1->currentText();
    question.questionText = memoText();
    question.answers = {odpowiedz1->text(), odpowiedz2->text(), odpowiedz3->text(), odpowiedz4->text()};
    question.phoneAnswer = gracz->text();
    // A box without a choice reports -1, which is taken as the first answer.
    question.correct = qMax(0, poprawna->currentIndex());

    // A note about an earlier question must not stand beside a refusal of this one.
    addedLabel->hide();
    // The append may wait for a game that is writing the bank back at its exit.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs on the window's own thread, so the window does not respond while append waits for the
    // lock, up to m_lockTimeoutMs.
    const QuestionAppend::Result result = QuestionAppend::append(m_rootDir, question, m_lockTimeoutMs);
    // Comes before the switch, so that message boxes open with the normal cursor; every override
    // needs one restore.
    QGuiApplication::restoreOverrideCursor();
    switch (result.status) {
    case QuestionAppend::Status::Added:
        // The note below still has its category, because question holds copies and czysc touches
        // only the text fields.
        czysc();
        addedLabel->setText(QStringLiteral("Dodano pytanie do kategorii „%1”. Pytań w tej kategorii: %2.")
                                .arg(question.category)
                                .arg(result.questionCount));
        // As wide as its text: a box across the whole row would pass for one more field.
        addedLabel->resize(qMin(addedLabel->sizeHint().width(), kFieldX + kFieldWidth - addedLabel->x()),
                           kRowHeight);
        addedLabel->show();
        return;
    case QuestionAppend::Status::EmptyField:
        m_dialogs.message(this, Dialogs::Icon::Information, QStringLiteral("Informacja"),
                          QStringLiteral("Wypełnij wszystkie pola"), QMessageBox::Ok);
        return;
    case QuestionAppend::Status::UnstorableField:
        // Both values go in through one arg call, so a percent sign among the rejected characters
        // is not taken for a place marker.
        m_dialogs.message(this, Dialogs::Icon::Warning, title(),
                          QStringLiteral("Pole „%1” zawiera znaki, których nie można zapisać w bazie pytań:\n%2\n\n"
                                         "Zmień je i dodaj pytanie jeszcze raz.")
                              .arg(fieldLabel(result.field), result.characters),
                          QMessageBox::Ok);
        return;
    case QuestionAppend::Status::RefusedField:
        m_dialogs.message(this, Dialogs::Icon::Warning, title(),
                          QStringLiteral("Pola „%1” nie można zapisać w bazie pytań: %2.\n\n"
                                         "Popraw je i dodaj pytanie jeszcze raz.")
                              .arg(fieldLabel(result.field), result.error),
                          QMessageBox::Ok);
        return;
    // result.field is the right answer and sameAs the first other answer equal to it. Sorting
    // names them in window order: right answer 3 equal to answer 1 reads "Odpowiedź 1", then
    // "Odpowiedź 3".
    case QuestionAppend::Status::SameAnswers:
        m_dialogs.message(this, Dialogs::Icon::Warning, title(),
                          QStringLiteral("Pola „%1” i „%2” są takie same, a jedno z nich jest poprawną odpowiedzią: "
                                         "gra uznałaby za dobrą każdą z tych odpowiedzi.\n\n"
                                         "Zmień jedną z nich i dodaj pytanie jeszcze raz.")
                              .arg(fieldLabel(std::min(result.field, result.sameAs)),
                                   fieldLabel(std::max(result.field, result.sameAs))),
                          QMessageBox::Ok);
        return;
    // The wait ran out while the lock file still existed; nothing was written, so the same
    // question can be sent again.
    case QuestionAppend::Status::BankBusy:
        m_dialogs.message(this, Dialogs::Icon::Error, title(),
                          QStringLiteral("Baza pytań jest właśnie zapisywana przez inny program.\n"
                                         "Spróbuj dodać pytanie za chwilę."),
                          QMessageBox::Ok);
        return;
    case QuestionAppend::Status::FileError:
        m_dialogs.message(this, Dialogs::Icon::Error, title(), result.error, QMessageBox::Ok);
        return;
    }
}

// The category and the right-answer choice stay as they are, so several questions can be entered
// for one category in a row. dopisz relies on addedLabel being left alone too.
void TForm1::czysc()
{
    FlatMemo1->clear();
    odpowiedz1->clear();
    odpowiedz2->clear();
    odpowiedz3->clear();
    odpowiedz4->clear();
    gracz->clear();
}

void TForm1::Oprogramie1Click()
{
    m_dialogs.message(this, Dialogs::Icon::Information, QStringLiteral("Informacje"), aboutText(), QMessageBox::Ok);
}

// Warns without blocking. Return and the keypad's Enter both count, with or without modifiers;
// line breaks that are pasted in raise no message and are handled only when append makes one line
// of the text.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FlatMemo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_dialogs.message(this, Dialogs::Icon::Information, QStringLiteral("Info"),
                              QStringLiteral("W żadnym wypadku nie używaj klawisza enter i nie przechodź do "
                                             "nowej lini , OKEJ"),
                              QMessageBox::Ok);
            // The key still reaches the memo; the break becomes a blank when the line is written.
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace Editor
