/*
 * Asks for the player's name before a game and hands it to the main window. The button and the
 * Enter key share one handler, which refuses an empty name, writes the name into the main window's
 * state and then accepts. Accepting hides the dialog, and hiding it makes the main window run
 * showPlayer(), so the name has to be stored first.
 */
#include "game/windows/Unit7.h"

#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "game/windows/Cp1250Validator.h"
#include "game/windows/GameWindows.h"
#include "game/windows/ScrollingText.h"
#include "game/windows/Services.h"
#include "game/windows/Unit1.h"
#include "game/windows/WindowDrag.h"
#include "game/windows/WindowLook.h"

#include <QFrame>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace Game {

using WindowLook::tahoma;

TForm7::TForm7(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_services(services)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("Gracz"));
    setFixedSize(281, 137);
    setFont(tahoma(11));
    setStyleSheet(QStringLiteral(
        "TForm7 { background-color: rgb(166, 202, 240); }"
        "QFrame#Panel1 { background-color: rgb(166, 202, 240); border: 2px solid rgb(70, 100, 140); }"
        "QGroupBox { border: 1px solid rgb(90, 120, 160); border-radius: 2px; }"
        "QLineEdit { background-color: white; border: 1px solid black; padding: 1px 3px; }"
        "QPushButton { background-color: rgb(166, 202, 240); border: 1px solid black; padding: 2px 6px; }"
        "QPushButton:hover { background-color: rgb(190, 218, 246); }"
        "QPushButton:focus, QPushButton:pressed { background-color: white; }"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 281, 137);

    GroupBox1 = new QGroupBox(Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 10, 261, 76);

    Label1 = new QLabel(QStringLiteral("Imię gracza :"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(tahoma(13, true));
    Label1->setGeometry(12, 10, 237, 18);

    Edit971 = new QLineEdit(GroupBox1);
    Edit971->setObjectName(QStringLiteral("Edit971"));
    Edit971->setFont(tahoma(13));
    // Only what the results file can store may be typed or pasted.
    Edit971->setValidator(new Cp1250Validator(Edit971));
    Edit971->setGeometry(12, 34, 237, 26);
    Label1->setBuddy(Edit971);
    Edit971->setAccessibleName(QStringLiteral("Imię gracza"));

    FlatSpeedButton1 = new QPushButton(QStringLiteral("&OK"), Panel1);
    FlatSpeedButton1->setObjectName(QStringLiteral("FlatSpeedButton1"));
    FlatSpeedButton1->setFont(tahoma(11, true));
    FlatSpeedButton1->setGeometry(95, 96, 91, 30);
    FlatSpeedButton1->setCursor(Qt::PointingHandCursor);
    // An auto-default button would also be clicked by Enter in the edit field, running the handler
    // a second time after returnPressed.
    FlatSpeedButton1->setAutoDefault(false);
    const QPixmap ok(QStringLiteral(":/images/ok.png"));
    if (!ok.isNull())
        FlatSpeedButton1->setIcon(QIcon(ok));

    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm7::FlatSpeedButton1Click);
    connect(Edit971, &QLineEdit::returnPressed, this, &TForm7::Edit971KeyPress);

    // The window is frameless and has no title bar to drag, so the surfaces that cover it are
    // bound to the shared drag helper.
    WindowDrag::shared().bind(Panel1);
    WindowDrag::shared().bind(GroupBox1);
}

void TForm7::FlatSpeedButton1Click()
{
    const QString name = Edit971->text();
    if (name.isEmpty()) {
        m_services.dialogs.message(this, Dialogs::Icon::Error, QStringLiteral("Błąd"),
                                   QStringLiteral("Nie podano nazwy gracza"), QMessageBox::Ok);
        Edit971->setFocus();
        return;
    }
    // Must precede accept(), which hides the dialog and so triggers showPlayer() through
    // hideEvent().
    if (m_windows.form1)
        m_windows.form1->state().playerName = name;
    accept();
}

void TForm7::Edit971KeyPress()
{
    FlatSpeedButton1Click();
}

// Deliberately empty: QDialog sends both Escape and a close request here, so neither ends the
// dialog, and the player leaves it by giving a name.
void TForm7::reject()
{
}

void TForm7::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window; they must not move the dialog or reselect the text.
    if (event->spontaneous())
        return;
    if (QScreen *screen = this->screen()) {
        QRect place = frameGeometry();
        // Centres on the area free of taskbars. With 1920 by 1040 available from (0, 0), the
        // centre is (959, 519) and a 281 by 137 frame starts at (819, 451).
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
    Edit971->setFocus();
    Edit971->selectAll();
}

// Reacts only when the program itself hides the dialog, as accept() does, and not when the window
// system does.
void TForm7::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormClose();
}

void TForm7::FormClose()
{
    TForm1 *main = m_windows.form1;
    if (!main)
        return;
    main->showPlayer();
}

} // namespace Game
