/*
 * Asks for the stake of the coming question and hands the accepted amount to the main window.
 * FormActivate fills the limits, the field and the previews from the game state, and oblicz
 * refreshes the previews while the player types. OK, Vabank and Enter meet in acceptStake, which
 * books the stake, closes form2 and form3, calls losowanie on the main window and closes the
 * dialog before FormClose starts the answering. A refused stake shows an error box and leaves the
 * dialog open.
 */
#include "game/windows/stawka.h"

#include "common/ui/Dialogs.h"
#include "game/play/RoadTexts.h"
#include "game/play/Stake.h"
#include "game/windows/ColonLabel.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Services.h"
#include "game/windows/Unit1.h"
#include "game/windows/WindowDrag.h"
#include "game/windows/WindowLook.h"
#include "game/windows/kategoria.h"
#include "game/windows/twojakategoria.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace Game {

TForm4::TForm4(Services &services, GameWindows &windows, QWidget *parent)
    : RoadDialog("TForm4", QStringLiteral("Stawka"), QSize(297, 262), parent)
    , m_services(services)
    , m_windows(windows)
{

    auto label = [](const QString &text, QWidget *parent, int x, int y, int w, bool bold = false) {
        auto *l = new QLabel(text, parent);
        l->setGeometry(x, y, w, 18);
        l->setFont(WindowLook::tahoma(11, bold));
        return l;
    };
    // The captions' colons form one column just left of the values.
    auto caption = [](const QString &text, QWidget *parent, int y) {
        auto *l = new ColonLabel(text, parent);
        // 16 + 128 = 144, so the captions end six pixels short of the values, which start at 150.
        l->setGeometry(16, y, 128, 18);
        l->setFont(WindowLook::tahoma(11));
        return l;
    };
    Label1 = caption(QStringLiteral("Maksymalna stawka :"), this, 14);
    Label4 = label(QString(), this, 150, 14, 135, true);
    Label2 = caption(QStringLiteral("Minimalna stawka     :"), this, 34);
    Label5 = label(QString(), this, 150, 34, 135, true);

    GroupBox1 = new QGroupBox(QStringLiteral("Stawka"), this);
    GroupBox1->setGeometry(8, 60, 281, 84);
    Label6 = label(QStringLiteral("Podaj stawkę za którą chcesz zagrać "), GroupBox1, 12, 22, 260);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setGeometry(12, 46, 200, 24);
    Edit1->setFont(WindowLook::tahoma(13));
    Edit1->setAccessibleName(Label6->text().trimmed());
    Label6->setBuddy(Edit1);
    Label3 = label(QStringLiteral("tyś"), GroupBox1, 220, 50, 40);

    Label7 = caption(QStringLiteral("Gwarantowane :"), this, 158);
    Label8 = label(QStringLiteral("0"), this, 150, 158, 135, true);
    Labefl8 = caption(QStringLiteral("Do wygrania      :"), this, 180);
    Label10 = label(QStringLiteral("0"), this, 150, 180, 135, true);
    Label8->setAccessibleDescription(Label7->text());
    Label10->setAccessibleDescription(Labefl8->text());

    FlatSpeedButton2 = new QPushButton(QStringLiteral("&Vabank"), this);
    FlatSpeedButton2->setGeometry(30, 216, 110, 30);
    FlatSpeedButton2->setToolTip(QStringLiteral("Kliknij jeśli chcesz obstawić za maksymalną stawkę"));
    FlatSpeedButton1 = new QPushButton(QStringLiteral("&OK"), this);
    FlatSpeedButton1->setGeometry(157, 216, 110, 30);
    FlatSpeedButton1->setIcon(QIcon(QStringLiteral(":/images/ok.png")));
    for (QPushButton *button : {FlatSpeedButton1, FlatSpeedButton2}) {
        // Enter is handled by roadKey and the event filter; an auto-default button could take it
        // as a click of its own.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
    }
    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm4::FlatSpeedButton1Click);
    connect(FlatSpeedButton2, &QPushButton::clicked, this, &TForm4::FlatSpeedButton2Click);
    // Pasting with the mouse is no key, but the previews should follow it too.
    connect(Edit1, &QLineEdit::textEdited, this, &TForm4::oblicz);
    // The dialog must see the field's keys first, to catch Enter and v before the line edit uses
    // them.
    Edit1->installEventFilter(this);

    WindowDrag::shared().bind(GroupBox1);
}

void TForm4::FormActivate()
{
    if (!m_windows.form1)
        return;
    // Limits, field and previews all come from this one result, so they agree with each other.
    // setText() does not emit textEdited, so filling the field below does not start oblicz.
    const Stake::Bounds bounds = Stake::stakeBounds(m_windows.form1->state());
    Label4->setText(bounds.maxStake);
    Label5->setText(bounds.minStake);
    Edit1->setText(bounds.field);
    Edit1->setEnabled(bounds.fieldEnabled);
    Label8->setText(bounds.guaranteedPreview);
    Label10->setText(bounds.toWinPreview);
    if (m_windows.form3)
        m_windows.form3->hide();
    if (m_windows.form2)
        m_windows.form2->hide();
    // A disabled field cannot hold the focus, so OK gets it when the stake is fixed.
    if (bounds.fieldEnabled) {
        Edit1->setFocus();
        Edit1->selectAll();
    } else {
        FlatSpeedButton1->setFocus();
    }
}

void TForm4::oblicz()
{
    if (!m_windows.form1)
        return;
    // No value means that this text gives no preview; the labels then keep their last figures.
    const auto preview = Stake::oblicz(m_windows.form1->shownAccount(), Edit1->text(), Label5->text());
    if (!preview)
        return;
    Label8->setText(preview->guaranteed);
    Label10->setText(preview->toWin);
}

bool TForm4::acceptStake()
{
    if (!m_windows.form1)
        return false;
    TForm1 &main = *m_windows.form1;
    const std::optional<double> toWin = main.bookStake(Edit1->text());
    // The empty optional is the refusal; a value of 0 would still count as accepted.
    if (!toWin) {
        m_services.dialogs.message(this, Dialogs::Icon::Error, RoadTexts::badStakeCaption(),
                                   RoadTexts::badStakeText(), QMessageBox::Ok);
        return false;
    }
    // Kept for FormClose, which passes it on once the dialog is closed.
    m_pendingToWin = *toWin;
    if (m_windows.form2)
        m_windows.form2->closeFromStake();
    if (m_windows.form3)
        m_windows.form3->closeFromStake();
    main.losowanie();
    // done() hides the dialog, but a running exec() returns only when this call has unwound, so
    // the answering starts before the caller of exec() goes on.
    done(QDialog::Accepted);
    FormClose();
    return true;
}

bool TForm4::FlatSpeedButton2Click()
{
    // The maximum goes through the field and the same check as a typed stake, and replaces
    // whatever was typed.
    Edit1->setText(Label4->text());
    return acceptStake();
}

bool TForm4::FlatSpeedButton1Click()
{
    return acceptStake();
}

// Uses form1 without testing it: acceptStake, its one caller, has done that and has set
// m_pendingToWin.
void TForm4::FormClose()
{
    m_windows.form1->startAnswering(m_pendingToWin);
}

// Enter anywhere accepts (the first stake's field is disabled and never has the focus).
// The dialog is left only through an accepted stake.
void TForm4::roadKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        acceptStake();
}

// The previews follow every key in the field: before the key (down), and after it is in the
// text (up). Enter accepts and a lower-case v is Vabank.
bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Say the field holds 1 and 5 is pressed: this call previews 1, then textEdited and
            // the key release preview 15.
            oblicz();
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                acceptStake();
                // Swallowed here, or the key would go on to the field and could reach roadKey for
                // a second accept.
                return true;
            }
            if (key->text() == QLatin1String("v")) {
                FlatSpeedButton2Click();
                // Keeps the v out of the field. The comparison is case-sensitive, so a capital V
                // is not caught here.
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            oblicz();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Game
