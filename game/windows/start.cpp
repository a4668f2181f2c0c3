#include "game/windows/start.h"

#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "game/bank/QuestionBank.h"
#include "game/windows/GameWindows.h"
#include "game/windows/ScrollingCredits.h"
#include "game/windows/Services.h"
#include "game/windows/Unit1.h"
#include "game/windows/WindowLook.h"

#include <QBitmap>
#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QTimer>

#include <utility>

namespace Game {

TForm12::TForm12(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_services(services)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm12"));
    setWindowTitle(QStringLiteral("Marbelio"));
    setFixedSize(473, 156);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    const QPixmap picture(QStringLiteral(":/images/splash.png"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 473, 156);
    Image1->setScaledContents(true);
    Image1->setPixmap(picture);
    if (!picture.isNull()) {
        // Black is the see-through colour: the window takes the shape of its picture. (The
        // bitmap's set bits are the pixels that differ from the colour, whatever the mode's name.)
        setMask(picture.scaled(size()).createMaskFromColor(Qt::black, Qt::MaskInColor));
    }

    ScrollingCredits1 = new ScrollingCredits(40, this);
    ScrollingCredits1->setObjectName(QStringLiteral("ScrollingCredits1"));
    ScrollingCredits1->setGeometry(166, 100, 289, 49);
    ScrollingCredits1->setFont(WindowLook::tahoma(12));
    ScrollingCredits1->setColors(Qt::white, Qt::black, Colors::hotLight());
    if (!picture.isNull())
        ScrollingCredits1->setBackdrop(picture.scaled(size()), ScrollingCredits1->pos());
    ScrollingCredits1->setLines({
        {QStringLiteral("© 2004-2026 Corvane Software"), true},
        {QStringLiteral(MARBELIO_MAKER_HOST), false},
    });

    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setGeometry((473 - 393) / 2, 10, 393, 17);
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setTextVisible(true);
    progress->setAlignment(Qt::AlignCenter);
    progress->setFont(WindowLook::tahoma(11, true));
    progress->setAccessibleName(QStringLiteral("Ładowanie pytań"));
    progress->setStyleSheet(QStringLiteral(
        "QProgressBar { background: rgb(192,220,192); border: 1px solid black; color: black;"
        " font: bold 11px \"Tahoma\"; }"
        "QProgressBar::chunk { background: rgb(240,200,80); }"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TForm12::Timer1Timer);
}

void TForm12::FormActivate()
{
    if (m_loaded)
        return;
    if (m_beforeLoading)
        std::exchange(m_beforeLoading, nullptr)();
    if (!m_windows.form1)
        return;
    m_loaded = true;
    if (!m_windows.form1->bank().ladowaniewynikow()) {
        m_services.dialogs.message(this, Dialogs::Icon::Error, QuestionBank::errorCaption(),
                                   QuestionBank::loadErrorText(), QMessageBox::Ok);
    }
}

void TForm12::Timer1Timer()
{
    // A splash that got no frame yet (hidden, on another desktop) still loads before it counts.
    FormActivate();
    progress->setValue(qMin(progress->value() + 10, 100));
    if (progress->value() == 100) {
        Timer1->stop();
        accept();
    }
}

void TForm12::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        WindowLook::centreOnScreen(this);
        // The three seconds count from here; shown again with a full gauge, it closes at the
        // next tick instead of staying up.
        if (!Timer1->isActive())
            Timer1->start();
    }
}

void TForm12::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Reading the bank holds the event loop, so it waits until this frame is on screen.
    if (!m_loaded && !m_loadQueued) {
        m_loadQueued = true;
        QTimer::singleShot(0, this, &TForm12::FormActivate);
    }
}

} // namespace Game
