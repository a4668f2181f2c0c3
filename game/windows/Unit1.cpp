/*
 * Runs the board as a view of m_state: the game flow changes the state, then calls the show
 * methods to copy it into the controls, and setPhase to switch commands, focus and answer captions
 * together. The start-up work in FormActivate runs once, queued from whichever comes first, the
 * window's first show or its first activation, with m_activated guarding against a second run.
 * Closing goes through confirmClose, which saves before left is emitted. An application-wide
 * filter handles long hints and returns the keyboard after dialogs.
 */
#include "game/windows/Unit1.h"

#include "common/bank/BankFiles.h"
#include "common/bank/CategoryTable.h"
#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "common/ui/ModalRunner.h"
#include "common/ui/Shell.h"
#include "common/ui/SoundPlayer.h"
#include "game/play/Amount.h"
#include "game/play/RoadTexts.h"
#include "game/settings/TipOfDay.h"
#include "game/windows/GameWindows.h"
#include "game/windows/ScrollingText.h"
#include "game/windows/Services.h"
#include "game/windows/WindowLook.h"
#include "game/windows/podpowiedzdnia.h"
#include "game/windows/ustawienia.h"
#include "game/windows/wyniki.h"

#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QImageReader>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QUrl>
#include <QWindow>

#include <functional>

namespace Game {

using WindowLook::setTextColour;
using WindowLook::tahoma;

namespace {

// Paths of the settings may come from Windows, with backslashes.
QString localPath(const QString &path)
{
#ifdef Q_OS_WIN
    return path;
#else
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
#endif
}

const QColor kMarked(255, 210, 83);

}

// Any dialog over the board (message boxes too) hands the keyboard back to it when it closes,
// as a window manager would; without one the keys would go nowhere.
class TForm1::DialogWatcher : public QObject
{
public:
    explicit DialogWatcher(TForm1 *board)
        : QObject(board)
        , m_board(board)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Being installed on the application, this filter sees a tooltip event before the control
        // does; returning true from showHint keeps the control from showing its own hint as well.
        if (event->type() == QEvent::ToolTip)
            return showHint(qobject_cast<QWidget *>(watched), static_cast<QHelpEvent *>(event));
        if (event->type() != QEvent::Hide)
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        // Only dialogs parented directly to the board's window count, not one opened over another
        // dialog. The call is queued because the dialog is still in the middle of hiding here, and
        // it is dropped if the board is destroyed first.
        if (dialog && dialog->isWindow() && dialog->parentWidget() && dialog->parentWidget()->window() == m_board)
            QTimer::singleShot(0, m_board, &TForm1::dialogClosed);
        return false;
    }

private:
    // Hints of the board are balloons at most 250 pixels wide: a long one wraps.
    bool showHint(QWidget *control, QHelpEvent *event)
    {
        if (!control || control->window() != m_board)
            return false;
        // This must come before toolTip() is read: it may replace the hint with the text the
        // control holds now.
        m_board->hoverHint(control);
        const QString hint = control->toolTip();
        if (hint.isEmpty() || QFontMetrics(QToolTip::font()).horizontalAdvance(hint) <= kHintWidth)
            return false;
        // The hint is escaped because the table makes it rich text, where a plain "<" would start
        // a tag. It is also inserted last, so a "%1" inside an answer is not taken for a
        // placeholder.
        QToolTip::showText(event->globalPos(),
                           QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
                               .arg(kHintWidth)
                               .arg(hint.toHtmlEscaped()),
                           control, QRect(), control->toolTipDuration());
        return true;
    }

    static constexpr int kHintWidth = 240;
    TForm1 *m_board;
};

TForm1::TForm1(Services &services, GameWindows &windows, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_services(services)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Marbelio"));
    setAttribute(Qt::WA_StyledBackground);
    setFont(tahoma(11));
    const QPixmap icon(QStringLiteral(":/images/marbelio.png"));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    // The control pointers are null until this has run, so nothing that touches a control may go
    // before it.
    buildBands();
    buildCommands();
    // The client area is exact; the frame lies around it.
    setMinimumSize(871 + 4, 654 + 4);
    // Panel1 is 871 by 654 and the layout keeps a margin of 2 on each side, which gives 875 by
    // 658.
    resize(minimumSize());
}

TForm1::~TForm1() = default;

QString TForm1::startPrompt()
{
    return QStringLiteral("Aby rozpocząć grę kliknij na przycisk \"Rozpocznij grę\" !");
}

QString TForm1::drawPrompt()
{
    return QStringLiteral("Wylosuj kategorię klikając na przycisk \"Losowanie\" !");
}

void TForm1::setPhase(GamePhase phase)
{
    // The phase is stored first because applyCommandStates takes no argument. The focus changes
    // come after it, since setFocus does nothing on a disabled button.
    m_phase = phase;
    applyCommandStates();
    // Keyboard focus goes to what the player does next. During a question that is reading it:
    // a focused answer button would look picked out, and a focused "Rezygnacja" invites quitting.
    if (phase == GamePhase::NoGame)
        FlatSpeedButton8->setFocus();
    else if (phase == GamePhase::AwaitingDraw)
        FlatSpeedButton5->setFocus();
    else if (phase == GamePhase::Answering)
        FlatMemo1->setFocus();
    // While drawing, the captions stay as they are; in the remaining phases apart from Answering
    // they are emptied.
    if (phase == GamePhase::Answering)
        setAnswerCaptions(m_state.answers);
    else if (phase != GamePhase::Drawing)
        setAnswerCaptions({});
}

void TForm1::setAnswerCaptions(const std::array<QString, 4> &texts)
{
    const auto buttons = answerButtons();
    // The full texts are kept because the buttons may show shortened ones; hoverHint takes its
    // hints from here.
    m_answerCaptions = texts;
    // The four share one type size, the largest at which all of them fit: a long answer alone
    // must not stand out in smaller type. What still does not fit at the smallest ends in an
    // ellipsis and shows in full in the hint.
    QFont font = tahoma(13, true);
    // A button 214 wide has room for 202. If the longest answer takes 210 at size 13 and 195 at
    // size 12, all four get size 12. If nothing fits, the loop ends with the font at 10.
    for (int size = 13; size >= 10; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        bool allFit = true;
        for (int i = 0; i < 4 && allFit; ++i)
            allFit = metrics.horizontalAdvance(texts[i]) <= answerRoom(buttons[i]);
        if (allFit)
            break;
    }
    const QFontMetrics metrics(font);
    for (int i = 0; i < 4; ++i) {
        QPushButton *button = buttons[i];
        const QString shown = metrics.elidedText(texts[i], Qt::ElideRight, answerRoom(button));
        button->setFont(font);
        // A single "&" would mark a shortcut key and vanish, so "R&B" is set as "R&&B". Doubling
        // comes after eliding, or the extra characters would be measured too and could be cut
        // apart.
        button->setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Empty, the button still says which answer it is.
        button->setAccessibleName(texts[i].isEmpty() ? button->accessibleDescription() : texts[i]);
    }
}

int TForm1::answerRoom(const QPushButton *button)
{
    return button->width() - 12;
}

void TForm1::ukryj()
{
    // The player's line stays visible; zlaa hides that as well.
    Label14->hide();
    Label11->hide();
    gracz->hide();
}

void TForm1::pokaz()
{
    Label34->show();
    label21->show();
    Label14->show();
    Label11->show();
    gracz->show();
}

void TForm1::zlaa()
{
    Label14->hide();
    Label11->hide();
    gracz->hide();
    label21->hide();
    Label34->hide();
    FlatMemo1->setPlainText(startPrompt());
}

void TForm1::czysc()
{
    // Zero lies outside the 1 to 10 that pytanie accepts, so no counter is marked until the flow
    // sets a question number.
    m_state.questionNumber = 0;
    for (QLabel *label : counterLabels())
        setTextColour(label, Qt::black);
}

void TForm1::pytanie()
{
    const int number = m_state.questionNumber;
    if (number < 1 || number > 10)
        return;
    const auto labels = counterLabels();
    // All ten are recoloured, which also clears the previous mark. Question 3 marks labels[2].
    for (int i = 0; i < 10; ++i)
        setTextColour(labels[i], i + 1 == number ? kMarked : QColor(Qt::black));
}

void TForm1::showAmounts()
{
    Label6->setText(Amount::format(m_state.account));
    Label7->setText(Amount::format(m_state.guaranteed));
    Label8->setText(Amount::format(m_state.toWin));
    Label13->setText(Amount::format(m_state.stake));
    Label10->setText(QString::number(m_state.categoryChangesLeft));
    // The marquee ignores an unchanged text, so refreshing the amounts does not send the name back
    // to its starting point.
    label21->setText(m_state.playerName);
}

void TForm1::showQuestion()
{
    FlatMemo1->setPlainText(m_state.questionText);
    gracz->setPlainText(m_state.phoneAnswer);
}

QStringList TForm1::categoryNames() const
{
    QStringList names;
    for (int row = 0; row < kategorie->count(); ++row)
        names << kategorie->item(row)->text();
    return names;
}

QString TForm1::shownAccount() const
{
    // This reads the label and not m_state, so a changed account appears here only after
    // showAmounts.
    return Label6->text();
}

void TForm1::showCategory(const QString &name)
{
    Label14->setText(RoadTexts::categoryCaption(name));
}

void TForm1::startCountdown()
{
    Timer1->start();
}

void TForm1::showPlayer()
{
    FlatMemo1->setPlainText(drawPrompt());
    label21->setText(m_state.playerName);
    Label34->show();
    label21->show();
}

void TForm1::graj(const QString &file)
{
    try {
        m_services.sound.play(localPath(file));
    } catch (...) {
        // A sound is never worth stopping the game for.
    }
}

void TForm1::FormActivate()
{
    // Set before the steps run: the tip at the end may open a modal dialog, and an activation
    // handled during it must not start the whole sequence again.
    m_activated = true;
    // Each step stands by itself: one that fails is skipped and the next one still runs.
    const std::function<void()> steps[] = {
        [this] { ukryj(); },
        [this] { FlatMemo1->setPlainText(startPrompt()); },
        [this] {
            // 100000 milliseconds keep a hint up for 100 seconds. Only controls that exist by now
            // are reached.
            for (QWidget *control : findChildren<QWidget *>())
                control->setToolTipDuration(100000);
        },
        [this] {
            // The settings are read before loadCentrePicture, which takes the picture's path from
            // them. The tip comes last, so that no step has to wait for its dialog to close.
            if (m_windows.form9)
                m_windows.form9->ustawieniaodczyt();
        },
        [this] { graj(QStringLiteral("Start.wav")); },
        [this] { m_state.firstStakeDone = false; },
        [this] { loadCentrePicture(); },
        [this] {
            if (m_windows.form6)
                m_windows.form6->loadResults();
        },
        [this] { podpowiedz(); },
    };
    for (const auto &step : steps) {
        try {
            step();
        } catch (...) {
        }
    }
}

void TForm1::loadCentrePicture()
{
    // Cleared first, so a path that is missing or cannot be read leaves the centre empty instead
    // of keeping the former picture.
    Image3->clear();
    if (!m_windows.form9)
        return;
    QImageReader reader(localPath(m_windows.form9->settings().srodek));
    // The format is judged by the data, so a PNG file with a .jpg ending still loads.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (!picture.isNull())
        Image3->setPixmap(QPixmap::fromImage(picture));
}

void TForm1::podpowiedz()
{
    if (m_windows.form13 && tipWantedAtStart(m_services.registry))
        m_services.modal.exec(m_windows.form13);
}

bool TForm1::confirmClose()
{
    const auto answer = m_services.dialogs.message(this, Dialogs::Icon::Question,
                                                   QStringLiteral("Konieczne potwierdzenie"),
                                                   QStringLiteral("Czy napewno chcesz zakończyć grę"),
                                                   QMessageBox::Yes | QMessageBox::No);
    // Any answer but Yes keeps the game open, and nothing has been saved by then.
    if (answer != QMessageBox::Yes)
        return false;
    // A failed save is reported but does not stop the leaving; the result is still handed on
    // below.
    if (!m_bank.zapisywaniewynikow())
        m_services.dialogs.message(this, Dialogs::Icon::Error, QuestionBank::errorCaption(),
                                   QuestionBank::saveErrorText(), QMessageBox::Ok);
    // A category list that cannot be written is no reason to lose the player's result.
    BankFiles::writeCategoryNames(m_bank.rootDir());
    if (m_windows.form6)
        m_windows.form6->wynik(m_state.account, m_state.playerName);
    return true;
}

void TForm1::openMakerPage()
{
    m_services.shell.openUrl(QUrl::fromUserInput(QStringLiteral(MARBELIO_MAKER_HOST)));
}

void TForm1::watchDialogs()
{
    // Repeated calls keep the one watcher. It is a child of the board, so the filter goes away
    // with it.
    if (!m_dialogWatcher) {
        m_dialogWatcher = new DialogWatcher(this);
        qApp->installEventFilter(m_dialogWatcher);
    }
}

void TForm1::dialogClosed()
{
    // Asked of the platform window directly: the toolkit may count the board as active already
    // while the system's keyboard focus went nowhere.
    if (isVisible() && !isMinimized() && !QApplication::activeModalWidget() && windowHandle())
        windowHandle()->requestActivate();
}

void TForm1::hoverHint(QWidget *control)
{
    const QList<QWidget *> hovered = {Label6, Label7, Label8, Label10, Label13,
                                      odpowiedz1, odpowiedz2, odpowiedz3, odpowiedz4};
    if (!hovered.contains(control))
        return;
    for (int i = 0; i < 4; ++i) {
        if (control == answerButtons()[i]) {
            // The hint is the full answer, not the button's own text, which may end in an ellipsis
            // and has its "&" doubled.
            control->setToolTip(m_answerCaptions[i]);
            return;
        }
    }
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setToolTip(label->text());
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    // The label behaves like a link: red under the pointer, black once it leaves. A release
    // outside its rectangle is no click, so a press can be cancelled by dragging away. Returning
    // false lets the label process the event too.
    if (control == Label15) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            setTextColour(Label15, Qt::red);
        else if (event->type() == QEvent::Leave)
            setTextColour(Label15, Qt::black);
        else if (event->type() == QEvent::MouseButtonRelease && Label15->rect().contains(
                     static_cast<QMouseEvent *>(event)->position().toPoint()))
            QTimer::singleShot(0, this, &TForm1::Label15Click);
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::ToolTip:
        // Refreshing on hover as well as on the tooltip request means the hint is current before
        // it is shown.
        hoverHint(control);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // confirmClose shows message boxes, during which a second close request can arrive; it is
    // ignored instead of asking the same question twice.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    const bool leave = confirmClose();
    m_closing = false;
    if (!leave) {
        event->ignore();
        return;
    }
    // The countdown stops only once leaving is settled; after a No it goes on running.
    Timer1->stop();
    event->accept();
    emit left();
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    // Brings the menu entries into line with the current phase before they are seen.
    applyCommandStates();
    contextMenu->popup(event->globalPos());
    event->accept();
}

bool TForm1::event(QEvent *event)
{
    // The activation step belongs to the first real activation: a window started minimised
    // waits until the player brings it up.
    if (event->type() == QEvent::WindowActivate && !m_activated)
        QTimer::singleShot(0, this, [this] {
            // Checked again because showEvent and an activation can both queue a call before
            // either one runs.
            if (!m_activated)
                FormActivate();
        });
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising. They and
    // later show() calls must not move the window the player has placed.
    if (event->spontaneous() || m_shownOnce)
        return;
    m_shownOnce = true;
    // Without a window manager nothing activates the window: a window that is up counts as
    // active. One started minimised waits for its activation.
    if (!(windowState() & Qt::WindowMinimized)) {
        activateWindow();
        QTimer::singleShot(0, this, [this] {
            if (!m_activated && !isMinimized() && isVisible())
                FormActivate();
        });
    }
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        if (QScreen *screen = this->screen()) {
            QRect place = frameGeometry();
            // On a free area of 1920 by 1040 starting at 0,0, a window of 875 by 658 gets its
            // corner at 522,191. The available geometry leaves out taskbars and the like.
            place.moveCenter(screen->availableGeometry().center());
            move(place.topLeft());
        }
    }
}

void TForm1::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass with its own paintEvent must draw this primitive itself, or the
    // background from the style sheet would not appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setPen(QPen(QColor(70, 100, 140), 2));
    painter.setBrush(Qt::NoBrush);
    // A pen 2 wide is centred on its path, so moving the rectangle in by 1 fills exactly the
    // 2-pixel margin around Panel1.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace Game
