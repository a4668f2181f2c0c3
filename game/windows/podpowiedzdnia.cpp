/*
 * Shows a random tip when opened and steps through the tip list on request. Each non-spontaneous
 * show runs FormActivate, which draws an index, sets the checkbox from the registry switch and
 * loads the tips from a file under m_rootDir. The next button walks the list with tipCounter,
 * separately from the drawn index. Each non-spontaneous hide runs FormClose, which stores the
 * checkbox, so the choice is saved whichever way the dialog is closed.
 */
#include "game/windows/podpowiedzdnia.h"

#include "common/ui/AppSetup.h"
#include "game/play/Clock.h"
#include "game/play/Random.h"
#include "game/settings/TipOfDay.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Services.h"
#include "game/windows/WindowLook.h"

#include <QCheckBox>
#include <QHideEvent>
#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace Game {

TForm13::TForm13(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_services(services)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm13"));
    setWindowTitle(QStringLiteral("Podpowiedzi Marbelio"));
    setFixedSize(354, 210);
    setFont(WindowLook::tahoma(11));
    WindowLook::skyBlueBackground(this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Inside a 2-pixel frame in the window colour.
    Panel1->setGeometry(2, 2, 350, 206);
    WindowLook::borderedPanel(Panel1);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 8, 36, 36);
    Image1->setPixmap(QPixmap(QStringLiteral(":/images/tip.png")));
    Image1->setScaledContents(true);

    Label1 = new QLabel(QStringLiteral("Podpowiedź dnia"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(WindowLook::tahoma(21, false, true));
    Label1->setGeometry(54, 8, 280, 36);

    richedit1 = new QTextEdit(Panel1);
    richedit1->setAcceptRichText(false);
    richedit1->setObjectName(QStringLiteral("richedit1"));
    richedit1->setGeometry(10, 52, 236, 118);
    richedit1->setReadOnly(true);
    richedit1->setFont(WindowLook::tahoma(12));
    richedit1->setFrameShape(QFrame::NoFrame);
    // Called before there is any text; it stays connected to the document and spaces each tip anew
    // when it is set.
    WindowLook::keepLineSpacing(richedit1);
    richedit1->setAccessibleName(QStringLiteral("Podpowiedź dnia"));
    QPalette memo = richedit1->palette();
    memo.setColor(QPalette::Base, Colors::skyBlue());
    richedit1->setPalette(memo);

    FlatSpeedButton2 = new QPushButton(QIcon(QStringLiteral(":/images/next.png")), QStringLiteral("Następna"), Panel1);
    FlatSpeedButton2->setObjectName(QStringLiteral("FlatSpeedButton2"));
    FlatSpeedButton2->setGeometry(250, 52, 92, 28);
    // Neither button is auto-default, so Enter does not press one of them by itself.
    FlatSpeedButton2->setAutoDefault(false);
    FlatSpeedButton1 = new QPushButton(QIcon(QStringLiteral(":/images/close.png")), QStringLiteral("Zamknij"), Panel1);
    FlatSpeedButton1->setObjectName(QStringLiteral("FlatSpeedButton1"));
    FlatSpeedButton1->setGeometry(250, 86, 92, 28);
    FlatSpeedButton1->setAutoDefault(false);

    nie = new QCheckBox(QStringLiteral("Nie pokazuj więcej  podpowiedzi"), Panel1);
    nie->setObjectName(QStringLiteral("nie"));
    nie->setGeometry(10, 174, 236, 24);
    nie->setStyleSheet(QStringLiteral("QCheckBox { border: 1px solid red; padding-left: 3px; }"));

    connect(FlatSpeedButton2, &QPushButton::clicked, this, &TForm13::FlatSpeedButton2Click);
    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm13::FlatSpeedButton1Click);

    // A drag starts on the panel's bare background. The picture and the title are children that
    // accept mouse events, so a press on them does not move the window.
    drag.bind(Panel1);
}

void TForm13::FormActivate()
{
    m_services.random.reseedFrom(m_services.clock);
    // Drawn before the file is read, so the index does not depend on how many tips there are and
    // has to be checked against the list below.
    const int first = m_services.random.uniform(TipOfDay::kDrawRange);
    // Next counts from here and not from the drawn tip: if the first tip was index 7, Next shows
    // index 1, then 2.
    tipCounter = 0;
    // Stores false on every opening and then sets the box from what is read back. If the write or
    // the read fails, the method stops and the previous list, text and checkbox stay.
    if (!TipOfDay::writeSwitch(m_services.registry, false))
        return;
    const auto off = TipOfDay::readSwitch(m_services.registry);
    if (!off)
        return;
    nie->setChecked(*off);
    const auto tips = TipOfDay::readTips(TipOfDay::tipsPath(m_rootDir));
    if (!tips)
        return;
    // Replaced only after a successful read, so a missing file leaves the earlier tips usable by
    // Next.
    rich = *tips;
    // An index beyond the end leaves the memo unchanged, which means empty on a first opening.
    if (first < rich.size())
        richedit1->setPlainText(rich.at(first));
}

void TForm13::FlatSpeedButton2Click()
{
    // There is no wrap-around. With three tips, two clicks show indexes 1 and 2; further clicks
    // keep the last text until the dialog is opened again.
    ++tipCounter;
    if (tipCounter < rich.size())
        richedit1->setPlainText(rich.at(tipCounter));
}

void TForm13::FlatSpeedButton1Click()
{
    // Nothing is saved here: accept() hides the dialog, and hideEvent then calls FormClose. Escape
    // takes the same path.
    accept();
}

void TForm13::FormClose()
{
    TipOfDay::writeSwitch(m_services.registry, nie->isChecked());
}

void TForm13::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window must not draw a new tip or move the window.
    if (!event->spontaneous()) {
        WindowLook::centreOnScreen(this);
        FormActivate();
    }
}

void TForm13::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Minimising is a spontaneous hide and does not count as closing, so the switch is not written
    // then.
    if (!event->spontaneous())
        FormClose();
}

} // namespace Game
