/*
 * Builds the about dialog in its constructor at fixed coordinates, then refreshes one value
 * whenever the dialog is shown. A show that comes from the program centres the window and calls
 * FormActivate, which copies the question total from the main window's bank into Label3. Clicking
 * the picture opens the maker's page through the shell service and leaves the dialog open. The OK
 * button and the Enter key both end in FlatSpeedButton1Click, which accepts the dialog.
 */
#include "game/windows/about.h"

#include "common/ui/AppSetup.h"
#include "common/ui/ModalRunner.h"
#include "common/ui/Shell.h"
#include "game/windows/GameWindows.h"
#include "game/windows/ScrollingCredits.h"
#include "game/windows/Services.h"
#include "game/windows/Unit1.h"
#include "game/windows/WindowLook.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include <cmath>

namespace Game {

TForm8::TForm8(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_services(services)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm8"));
    setWindowTitle(QStringLiteral("O programie Marbelio"));
    setFixedSize(387, 439);
    setFont(WindowLook::tahoma(11));

    Panel1 = new QFrame(this);
    // The name has to be set before borderedPanel runs, because that function builds its style
    // sheet selector from objectName(). The selector also keeps the border off the panel's
    // children.
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 387, 439);
    WindowLook::borderedPanel(Panel1);

    GroupBox1 = new QGroupBox(QStringLiteral("Marbelio 1.0"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(16, 10, 355, 236);
    GroupBox1->setFont(WindowLook::tahoma(12, true));

    Image1 = new QPushButton(GroupBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Centred in the 355-pixel group box: (355 - 305) / 2 leaves 25 pixels on either side.
    Image1->setGeometry((355 - 305) / 2, 24, 305, 121);
    Image1->setIcon(QIcon(QStringLiteral(":/images/product.png")));
    // The icon size equals the button size; without it the picture would be drawn at the style's
    // small default icon size.
    Image1->setIconSize(QSize(305, 121));
    Image1->setFlat(true);
    Image1->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("Kliknij i sprawdź czy istnieje nowa wersja"));
    Image1->setAccessibleName(QStringLiteral("Kliknij i sprawdź czy istnieje nowa wersja"));
    // Keeps the picture out of the Tab order, so it is opened with the mouse and does not take the
    // first focus from OK.
    Image1->setFocusPolicy(Qt::NoFocus);
    connect(Image1, &QPushButton::clicked, this, &TForm8::Image1Click);

    ScrollingCredits1 = new ScrollingCredits(50, GroupBox1);
    ScrollingCredits1->setObjectName(QStringLiteral("ScrollingCredits1"));
    // Same left edge and width as the picture, starting 7 pixels below it (24 + 121 = 145) and
    // ending at 225, inside the 236-pixel box.
    ScrollingCredits1->setGeometry((355 - 305) / 2, 152, 305, 73);
    ScrollingCredits1->setFont(WindowLook::tahoma(12));
    ScrollingCredits1->setColors(Qt::white, Qt::black, Qt::white);
    ScrollingCredits1->setLines({
        {QStringLiteral("Marbelio 1.0"), true},
        {QStringLiteral("teleturniej wiedzy"), false},
        {QString(), false},
        {QStringLiteral("Pomysł i program"), true},
        {QStringLiteral("Corvane Software"), false},
        {QString(), false},
        {QStringLiteral("Pytania"), true},
        {QStringLiteral("zespół Corvane Software"), false},
        {QString(), false},
        {QStringLiteral("Grafika i dźwięki"), true},
        {QStringLiteral("Corvane Software"), false},
        {QString(), false},
        {QStringLiteral("© 2004-2026 Corvane Software"), true},
        {QStringLiteral(MARBELIO_MAKER_HOST), false},
    });

    Label2 = new QLabel(QStringLiteral("Aktualna liczba pytań (rekordów) :"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(WindowLook::tahoma(12, true));
    Label2->setGeometry(16, 258, 270, 20);
    Label3 = new QLabel(QStringLiteral("0"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(WindowLook::tahoma(12, true));
    // The right edge, 290 + 81 = 371, lines up with that of the group box and the notice (16 +
    // 355).
    Label3->setGeometry(290, 258, 81, 20);
    // The caption has no shortcut letter; the buddy link ties it to the number for accessibility
    // tools.
    Label2->setBuddy(Label3);

    RichEdit1 = new QTextEdit(Panel1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(16, 288, 355, 96);
    RichEdit1->setReadOnly(true);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setFocusPolicy(Qt::NoFocus);
    RichEdit1->setFont(WindowLook::tahoma(11));
    // The height is fitted to the whole text further down, so there is nothing to scroll.
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setAccessibleName(QStringLiteral("Uwaga"));
    QPalette notice = RichEdit1->palette();
    // A text edit paints its background with Base, not Window, so this is the role that blends it
    // into the panel.
    notice.setColor(QPalette::Base, Colors::skyBlue());
    notice.setColor(QPalette::Text, Qt::red);
    RichEdit1->setPalette(notice);
    RichEdit1->setPlainText(QStringLiteral(
        "Program jest chroniony prawem autorskim. Bazy pytań możesz kopiować i rozszerzać "
        "na własny użytek; rozpowszechnianie zmienionego programu bez zgody autorów jest "
        "zabronione. Uwagi i nowe pytania chętnie przyjmiemy na naszej stronie."));
    // Lines kept apart like the other memos, and the notice as tall as its text, centred in
    // the room between the count and the button.
    WindowLook::keepLineSpacing(RichEdit1);
    // The dialog has not been shown yet, so the wrap width is set by hand before measuring. It has
    // to follow keepLineSpacing, which makes the lines taller; measured earlier, the notice would
    // be cut off at the bottom.
    RichEdit1->document()->setTextWidth(RichEdit1->width());
    const int noticeHeight = int(std::ceil(RichEdit1->document()->size().height()));
    // QRect::bottom() is the last row inside the rectangle, so 258 + 20 - 1 = 277 and the free
    // room begins at 278.
    const int roomTop = Label2->geometry().bottom() + 1;
    const int roomBottom = 396;  // the button's top
    // Halves the space left over. With a notice 78 pixels high, the room of 396 - 278 = 118 leaves
    // 40, so the notice starts at 278 + 20 = 298.
    RichEdit1->setGeometry(16, roomTop + (roomBottom - roomTop - noticeHeight) / 2, 355, noticeHeight);

    flatSpeedButton1 = new QPushButton(QIcon(QStringLiteral(":/images/ok.png")), QStringLiteral("&OK"), Panel1);
    flatSpeedButton1->setObjectName(QStringLiteral("flatSpeedButton1"));
    flatSpeedButton1->setGeometry((387 - 100) / 2, 396, 100, 30);
    flatSpeedButton1->setAutoDefault(false);
    connect(flatSpeedButton1, &QPushButton::clicked, this, &TForm8::FlatSpeedButton1Click);
}

void TForm8::FormActivate()
{
    // Without a main window the label keeps its last text, which is "0" before the first
    // successful refresh.
    if (!m_windows.form1)
        return;
    Label3->setText(QString::number(m_windows.form1->bank().totalQuestionCount()));
}

void TForm8::Image1Click()
{
    // fromUserInput accepts a bare host name and adds the scheme, which a plain QUrl would not do.
    m_services.shell.openUrl(QUrl::fromUserInput(QStringLiteral(MARBELIO_MAKER_HOST)));
}

void TForm8::FlatSpeedButton1Click()
{
    accept();
}

void TForm8::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; they must not move the window back to the centre.
    if (!event->spontaneous()) {
        WindowLook::centreOnScreen(this);
        FormActivate();
    }
}

void TForm8::keyPressEvent(QKeyEvent *event)
{
    // Enter is taken here, before QDialog looks for a default button. Image1 is still
    // auto-default, so the base class could press it and open the web page instead of closing.
    // Other keys, Escape among them, go to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        FlatSpeedButton1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace Game
