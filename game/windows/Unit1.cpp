#include "Unit1.h"

#include "Amount.h"
#include "AppSetup.h"
#include "BankFiles.h"
#include "CategoryTable.h"
#include "Dialogs.h"
#include "GameWindows.h"
#include "ModalRunner.h"
#include "RoadTexts.h"
#include "ScrollingText.h"
#include "Services.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "TipOfDay.h"
#include "Unit7.h"
#include "WindowDrag.h"
#include "WindowLook.h"
#include "about.h"
#include "nowszawersja.h"
#include "podpowiedzdnia.h"
#include "skroty.h"
#include "ustawienia.h"
#include "wyniki.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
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

using WindowLook::tahoma;

namespace {

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                  const QFont &font, const QColor &colour = Qt::black)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

QGroupBox *makeGroup(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(geometry);
    group->setFont(tahoma(11, true));
    return group;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                        const QString &icon, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(tahoma(11, true));
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    if (!icon.isEmpty()) {
        const QPixmap picture(QStringLiteral(":/images/") + icon);
        if (!picture.isNull())
            button->setIcon(QIcon(picture));
    }
    return button;
}

QTextEdit *makeMemo(QWidget *parent, const char *name, const QString &hint, const QRect &geometry,
                         const QFont &font)
{
    auto *memo = new QTextEdit(parent);
    memo->setAcceptRichText(false);
    WindowLook::keepLineSpacing(memo);
    memo->setObjectName(QLatin1String(name));
    memo->setGeometry(geometry);
    memo->setReadOnly(true);
    memo->setFont(font);
    memo->setToolTip(hint);
    memo->setAccessibleName(hint);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setContextMenuPolicy(Qt::NoContextMenu);
    memo->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return memo;
}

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

const char *const kStyle = R"(
TForm1, QFrame#Panel1 { background-color: rgb(166, 202, 240); }
QGroupBox {
    border: 1px solid rgb(90, 120, 160);
    border-radius: 2px;
    margin-top: 7px;
    padding-top: 4px;
}
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QPushButton {
    background-color: rgb(166, 202, 240);
    border: 1px solid black;
    padding: 2px 4px;
}
QPushButton:hover { background-color: rgb(190, 218, 246); }
QPushButton:focus, QPushButton:pressed { background-color: white; }
QPushButton:disabled { color: rgb(105, 120, 140); border-color: rgb(90, 110, 135); }
QPushButton#odpowiedz1, QPushButton#odpowiedz2, QPushButton#odpowiedz3, QPushButton#odpowiedz4 { color: red; }
QPushButton#mxFlatSpeedButton1, QPushButton#mxFlatSpeedButton3 { padding: 0; }
QTextEdit#FlatMemo1, QTextEdit#gracz { background-color: rgb(166, 202, 240); border: 1px solid black; }
QFrame#Panel2 { background-color: rgb(166, 202, 240); border: 1px solid rgb(90, 120, 160); }
QProgressBar {
    border: 1px solid black;
    background-color: white;
    text-align: center;
    color: black;
}
QProgressBar::chunk { background-color: rgb(0, 102, 204); }
QToolTip {
    background-color: rgb(255, 255, 225);
    color: black;
    border: 1px solid black;
    padding: 2px;
}
)";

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
        if (event->type() == QEvent::ToolTip)
            return showHint(qobject_cast<QWidget *>(watched), static_cast<QHelpEvent *>(event));
        if (event->type() != QEvent::Hide)
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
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
        m_board->hoverHint(control);
        const QString hint = control->toolTip();
        if (hint.isEmpty() || QFontMetrics(QToolTip::font()).horizontalAdvance(hint) <= kHintWidth)
            return false;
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
    setStyleSheet(QString::fromLatin1(kStyle));
    buildBands();
    buildCommands();
    // The client area is exact; the frame lies around it.
    setMinimumSize(871 + 4, 654 + 4);
    resize(minimumSize());
}

TForm1::~TForm1() = default;

void TForm1::buildBands()
{
    auto *frame = new QGridLayout(this);
    frame->setContentsMargins(2, 2, 2, 2);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedSize(871, 654);
    frame->addWidget(Panel1, 0, 0, Qt::AlignCenter);
    WindowDrag::shared().bind(Panel1);

    const QColor red(Qt::red);
    const QFont caption = tahoma(13, true);
    const QFont amount = tahoma(19);

    // 1. Top strip
    Label15 = makeLabel(Panel1, "Label15", QStringLiteral("Tennvald Team"), QRect(10, 6, 200, 16),
                        tahoma(11, true));
    Label15->setCursor(Qt::PointingHandCursor);
    Label15->setToolTip(QStringLiteral("Oficjalna strona Tennvald Team"));
    Label15->setMouseTracking(true);
    Label14 = makeLabel(Panel1, "Label14", QStringLiteral("Kategoria :"), QRect(215, 3, 441, 22), caption, red);
    Label14->setAlignment(Qt::AlignCenter);
    Label14->setToolTip(QStringLiteral("Kategoria"));
    mxFlatSpeedButton3 = makeButton(Panel1, "mxFlatSpeedButton3", QString(), QStringLiteral("Minimalizuj"),
                                    QStringLiteral("minimize.png"), QRect(821, 4, 20, 20));
    mxFlatSpeedButton1 = makeButton(Panel1, "mxFlatSpeedButton1", QString(), QStringLiteral("Zamknij"),
                                    QStringLiteral("close.png"), QRect(845, 4, 20, 20));
    if (mxFlatSpeedButton3->icon().isNull())
        mxFlatSpeedButton3->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    if (mxFlatSpeedButton1->icon().isNull())
        mxFlatSpeedButton1->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    for (QPushButton *button : {mxFlatSpeedButton3, mxFlatSpeedButton1}) {
        button->setAccessibleName(button->toolTip());
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::TabFocus);
    }

    // 2. Player line
    Label34 = makeLabel(Panel1, "Label34", QStringLiteral("Gracz :"), QRect(10, 35, 60, 18), caption);
    Label34->hide();
    label21 = new ScrollingText(Panel1);
    label21->setObjectName(QStringLiteral("label21"));
    label21->setGeometry(72, 31, 590, 26);
    label21->setFont(tahoma(16, true));
    setTextColour(label21, Colors::hotLight());
    label21->setAutoFillBackground(true);
    QPalette ground = label21->palette();
    ground.setColor(QPalette::Window, Colors::skyBlue());
    label21->setPalette(ground);
    label21->setText(QStringLiteral(" "));
    label21->setAccessibleDescription(QStringLiteral("Gracz"));
    Label12 = makeLabel(Panel1, "Label12", QStringLiteral("Stawka :"), QRect(684, 35, 68, 18), caption);
    Label13 = makeLabel(Panel1, "Label13", QStringLiteral("2"), QRect(754, 30, 107, 26), amount, red);
    Label12->setToolTip(QStringLiteral("Stawka"));
    Label13->setToolTip(QStringLiteral("Stawka"));

    // 3. Question
    Label1 = makeLabel(Panel1, "Label1", QStringLiteral("Pytanie :"), QRect(10, 62, 120, 20), tahoma(16, true));
    FlatMemo1 = makeMemo(Panel1, "FlatMemo1", QStringLiteral("Pytanie"), QRect(10, 85, 851, 74), tahoma(15, true));
    setTextColour(FlatMemo1, Qt::black);

    // 4. Telephone player
    Label11 = makeLabel(Panel1, "Label11", QStringLiteral("Gracz telefoniczny :"), QRect(10, 168, 148, 18),
                        caption);
    gracz = makeMemo(Panel1, "gracz", QStringLiteral("Odpowiedź gracza telefonicznego"), QRect(160, 165, 560, 44),
                     tahoma(13, true));
    const QString countdownHint = QStringLiteral("Ilość czasu przeznaczona dla gracza telefonicznego");
    Label19 = makeLabel(Panel1, "Label19", QStringLiteral("20"), QRect(730, 172, 34, 24), tahoma(19, true), red);
    Label19->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label20 = makeLabel(Panel1, "Label20", QStringLiteral("do końca"), QRect(768, 177, 90, 18), caption, red);
    for (QLabel *label : {Label19, Label20}) {
        label->setToolTip(countdownHint);
        label->hide();
    }

    // 5. Middle band
    GroupBox3 = makeGroup(Panel1, "GroupBox3", QStringLiteral("Informator"), QRect(10, 218, 170, 260));
    const struct { QLabel **caption; const char *captionName; const char *text; QLabel **value;
                   const char *valueName; const char *initial; } info[] = {
        {&Label2, "Label2", "Twoje konto:", &Label6, "Label6", "0"},
        {&Label4, "Label4", "Gwarantowane:", &Label7, "Label7", "0"},
        {&Label5, "Label5", "Do wygrania:", &Label8, "Label8", "0"},
        {&Label9, "Label9", "Zmiana Kat.:", &Label10, "Label10", "2"},
    };
    int y = 24;
    for (const auto &row : info) {
        *row.caption = makeLabel(GroupBox3, row.captionName, QString::fromUtf8(row.text), QRect(12, y, 148, 18),
                                 caption);
        *row.value = makeLabel(GroupBox3, row.valueName, QString::fromUtf8(row.initial), QRect(12, y + 19, 148, 26),
                               amount, red);
        y += 58;
    }

    GroupBox1 = makeGroup(Panel1, "GroupBox1", QStringLiteral("Odpowiedzi"), QRect(188, 218, 495, 112));
    const struct { QLabel **letter; const char *letterName; const char *text; QPushButton **button;
                   const char *buttonName; QRect place; } answers[] = {
        {&Label3, "Label3", "A.", &odpowiedz1, "odpowiedz1", QRect(30, 22, 214, 38)},
        {&Label23, "Label23", "B.", &odpowiedz2, "odpowiedz2", QRect(272, 22, 214, 38)},
        {&Label35, "Label35", "C.", &odpowiedz3, "odpowiedz3", QRect(30, 66, 214, 38)},
        {&Label36, "Label36", "D.", &odpowiedz4, "odpowiedz4", QRect(272, 66, 214, 38)},
    };
    for (const auto &answer : answers) {
        *answer.letter = makeLabel(GroupBox1, answer.letterName, QString::fromLatin1(answer.text),
                                   QRect(answer.place.x() - 22, answer.place.y() + 10, 20, 18), caption);
        *answer.button = makeButton(GroupBox1, answer.buttonName, QString(), QString(), QString(), answer.place);
        (*answer.button)->setFont(tahoma(13, true));
        (*answer.button)->setEnabled(false);
        (*answer.button)->setAccessibleDescription(QStringLiteral("Odpowiedź ") + QLatin1Char(answer.text[0]));
    }
    for (int i = 0; i < 4; ++i)
        setAnswerCaption(i, QString());

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(188, 336, 495, 142);
    Image3 = new QLabel(Panel2);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(1, 1, 493, 140);
    Image3->setScaledContents(true);
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setAccessibleName(QStringLiteral("Obrazek na środku"));

    GroupBox2 = makeGroup(Panel1, "GroupBox2", QStringLiteral("Pytania"), QRect(691, 218, 170, 260));
    QLabel **counters[] = {&Label33, &Label32, &Label31, &Label30, &Label29,
                           &Label28, &Label27, &Label26, &Label25, &Label24};
    for (int i = 0; i < 10; ++i) {
        const int number = 10 - i;
        const QByteArray name = "Label" + QByteArray::number(23 + number);
        *counters[i] = makeLabel(GroupBox2, name.constData(), QStringLiteral("Pytanie %1").arg(number),
                                 QRect(14, 20 + i * 23, 140, 20), caption);
    }

    // 6. Menu
    GroupBox4 = makeGroup(Panel1, "GroupBox4", QStringLiteral("Menu"), QRect(10, 484, 851, 72));
    const struct { QPushButton **button; const char *name; const char *caption; const char *hint;
                   const char *icon; } menu[] = {
        {&FlatSpeedButton8, "FlatSpeedButton8", "&Rozpocznij nową grę", "Rozpoczyna nową grę", "new.png"},
        {&FlatSpeedButton5, "FlatSpeedButton5", "L&osowanie", "Rozpoczyna losowanie nowej kategori wraz z pytaniem",
         "draw.png"},
        {&FlatSpeedButton7, "FlatSpeedButton7", "R&ezygnacja", "Rezygnacja z gry", "resign.png"},
        {&FlatSpeedButton1, "FlatSpeedButton1", "&Najlepsze wyniki", "Najlepsi z najlepszych", "results.png"},
        {&FlatSpeedButton3, "FlatSpeedButton3", "Ustawienia", "Ustawienia gry", "settings.png"},
        {&FlatSpeedButton2, "FlatSpeedButton2", "&Zakończ grę", "Koniec gry", "exit.png"},
    };
    // Each button as wide as its caption needs, the rest of the row shared out evenly.
    const int gap = 8;
    const int row = 851 - 2 * 12;
    const QFontMetrics metrics(tahoma(11, true));
    QList<int> widths;
    int needed = 0;
    for (const auto &entry : menu) {
        widths.append(metrics.horizontalAdvance(QString::fromUtf8(entry.caption).remove(QLatin1Char('&'))) + 36);
        needed += widths.last();
    }
    const int share = (row - 5 * gap - needed) / 6;
    int x = 12;
    for (int i = 0; i < 6; ++i) {
        const auto &entry = menu[i];
        const int width = widths[i] + share;
        *entry.button = makeButton(GroupBox4, entry.name, QString::fromUtf8(entry.caption),
                                   QString::fromUtf8(entry.hint), QString::fromLatin1(entry.icon),
                                   QRect(x, 24, width, 36));
        x += width + gap;
    }
    QIcon exitIcon = FlatSpeedButton2->icon();
    const QPixmap exitDisabled(QStringLiteral(":/images/exit_disabled.png"));
    if (!exitDisabled.isNull()) {
        exitIcon.addPixmap(exitDisabled, QIcon::Disabled);
        FlatSpeedButton2->setIcon(exitIcon);
    }
    FlatSpeedButton5->setEnabled(false);
    FlatSpeedButton7->setEnabled(false);

    // 7. Drawing machine
    GroupBox5 = makeGroup(Panel1, "GroupBox5", QStringLiteral("Maszyna losująca"), QRect(10, 562, 851, 84));
    flatprogressbar1 = new QProgressBar(GroupBox5);
    flatprogressbar1->setObjectName(QStringLiteral("flatprogressbar1"));
    flatprogressbar1->setGeometry(12, 28, 827, 40);
    flatprogressbar1->setRange(0, 100);
    flatprogressbar1->setValue(0);
    flatprogressbar1->setTextVisible(true);
    flatprogressbar1->setFormat(QStringLiteral("%p%"));
    flatprogressbar1->setFont(tahoma(13, true));
    flatprogressbar1->setAccessibleName(GroupBox5->title());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    kategorie = new QListWidget(this);
    kategorie->setObjectName(QStringLiteral("kategorie"));
    kategorie->addItems(CategoryTable::displayNames());
    kategorie->hide();
    // Hidden, but the frame layout must not place it.
    kategorie->setAttribute(Qt::WA_DontShowOnScreen);

    connect(FlatSpeedButton8, &QPushButton::clicked, this, &TForm1::FlatSpeedButton8Click);
    connect(FlatSpeedButton5, &QPushButton::clicked, this, &TForm1::FlatSpeedButton5Click);
    connect(FlatSpeedButton7, &QPushButton::clicked, this, &TForm1::FlatSpeedButton7Click);
    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm1::FlatSpeedButton1Click);
    connect(FlatSpeedButton3, &QPushButton::clicked, this, &TForm1::FlatSpeedButton3Click);
    connect(FlatSpeedButton2, &QPushButton::clicked, this, &TForm1::FlatSpeedButton2Click);
    connect(mxFlatSpeedButton3, &QPushButton::clicked, this, &TForm1::mxFlatSpeedButton3Click);
    connect(mxFlatSpeedButton1, &QPushButton::clicked, this, &TForm1::mxFlatSpeedButton1Click);
    connect(odpowiedz1, &QPushButton::clicked, this, &TForm1::odpowiedz1Click);
    connect(odpowiedz2, &QPushButton::clicked, this, &TForm1::odpowiedz2Click);
    connect(odpowiedz3, &QPushButton::clicked, this, &TForm1::odpowiedz3Click);
    connect(odpowiedz4, &QPushButton::clicked, this, &TForm1::odpowiedz4Click);

    for (QWidget *control : std::initializer_list<QWidget *>{Label6, Label7, Label8, Label10, Label13, odpowiedz1,
                                                             odpowiedz2, odpowiedz3, odpowiedz4}) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    for (QWidget *control : std::initializer_list<QWidget *>{FlatSpeedButton8, FlatSpeedButton5, FlatSpeedButton7,
                                                             FlatSpeedButton2})
        control->installEventFilter(this);
    Label15->installEventFilter(this);
}

std::array<QLabel *, 10> TForm1::counterLabels() const
{
    return {Label24, Label25, Label26, Label27, Label28, Label29, Label30, Label31, Label32, Label33};
}

void TForm1::buildCommands()
{
    contextMenu = new QMenu(this);
    contextMenu->setObjectName(QStringLiteral("contextMenu"));
    contextMenu->setFont(tahoma(11));
    auto command = [this](QAction **slot, const char *name, const QString &text,
                          const QList<QKeySequence> &keys, void (TForm1::*handler)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        *slot = action;
        return action;
    };
    auto entry = [this, command](QMenu *menu, QAction **slot, const char *name, const QString &text,
                                 const QList<QKeySequence> &keys, void (TForm1::*handler)()) {
        menu->addAction(command(slot, name, text, keys, handler));
    };

    QMenu *game = contextMenu;
    entry(game, &Rozpocznijnowgr1, "Rozpocznijnowgr1", QStringLiteral("&Rozpocznij nową grę"), {QKeySequence(Qt::Key_R)},
          &TForm1::Rozpocznijnowgr1Click);
    entry(game, &Losowanie1, "Losowanie1", QStringLiteral("&Losowanie"),
          {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)}, &TForm1::Losowanie1Click);
    entry(game, &Rezygnacja1, "Rezygnacja1", QStringLiteral("R&ezygnacja"), {QKeySequence(Qt::Key_Escape)},
          &TForm1::Rezygnacja1Click);
    game->addSeparator();
    entry(game, &OdpowiedA1, "OdpowiedA1", QStringLiteral("Odpowiedź &A"), {QKeySequence(Qt::Key_A)},
          &TForm1::OdpowiedA1Click);
    entry(game, &OdpowiedB1, "OdpowiedB1", QStringLiteral("Odpowiedź &B"), {QKeySequence(Qt::Key_B)},
          &TForm1::OdpowiedB1Click);
    entry(game, &OdpowiedC1, "OdpowiedC1", QStringLiteral("Odpowiedź &C"), {QKeySequence(Qt::Key_C)},
          &TForm1::OdpowiedC1Click);
    entry(game, &OdpowiedD1, "OdpowiedD1", QStringLiteral("Odpowiedź &D"), {QKeySequence(Qt::Key_D)},
          &TForm1::OdpowiedD1Click);
    game->addSeparator();
    entry(game, &abelawynikw1, "abelawynikw1", QStringLiteral("&Tabela wyników"),
          {QKeySequence(Qt::CTRL | Qt::Key_T)}, &TForm1::abelawynikw1Click);
    entry(game, &Zapiszpytanie1, "Zapiszpytanie1", QStringLiteral("Zapi&sz pytanie"),
          {QKeySequence(Qt::CTRL | Qt::Key_S)}, &TForm1::Zapiszpytanie1Click);
    QMenu *settings = game->addMenu(QStringLiteral("&Ustawienia"));
    settings->setObjectName(QStringLiteral("Ustawienia1"));
    entry(settings, &Oglne1, "Oglne1", QStringLiteral("&Ogólne"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
          &TForm1::Oglne1Click);
    entry(settings, &Dwiki1, "Dwiki1", QStringLiteral("&Dźwięki"), {QKeySequence(Qt::CTRL | Qt::Key_R)},
          &TForm1::Dwiki1Click);
    entry(settings, &Wygld1, "Wygld1", QStringLiteral("&Wygląd"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
          &TForm1::Wygld1Click);
    QMenu *help = game->addMenu(QStringLiteral("&Pomoc"));
    help->setObjectName(QStringLiteral("Pomoc1"));
    entry(help, &Skrtyklawiszowe1, "Skrtyklawiszowe1", QStringLiteral("&Skróty klawiszowe"),
          {QKeySequence(Qt::Key_F1)}, &TForm1::Skrtyklawiszowe1Click);
    entry(help, &Sprawdczyistniejenowszawersja1, "Sprawdczyistniejenowszawersja1",
          QStringLiteral("Sprawdź czy istnieje &nowsza wersja"), {}, &TForm1::Sprawdczyistniejenowszawersja1Click);
    entry(help, &Stronainternetowa1, "Stronainternetowa1", QStringLiteral("Strona &internetowa"), {},
          &TForm1::Stronainternetowa1Click);
    entry(help, &Oprogramie1, "Oprogramie1", QStringLiteral("&O programie"), {}, &TForm1::Oprogramie1Click);
    game->addSeparator();
    entry(game, &Zakoczgr1, "Zakoczgr1", QStringLiteral("&Zakończ grę"), {QKeySequence(Qt::ALT | Qt::Key_F4)},
          &TForm1::Zakoczgr1Click);
    entry(game, &Koniecgry1, "Koniecgry1", QStringLiteral("&Koniec gry"), {}, &TForm1::Koniecgry1Click);
    connect(contextMenu, &QMenu::aboutToShow, this, &TForm1::syncCommands);
    syncCommands();
}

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
    m_phase = phase;
    FlatSpeedButton8->setEnabled(phase == GamePhase::NoGame);
    FlatSpeedButton5->setEnabled(phase == GamePhase::AwaitingDraw);
    FlatSpeedButton7->setEnabled(phase != GamePhase::NoGame);
    for (int i = 0; i < 4; ++i) {
        answerButtons()[i]->setEnabled(phase == GamePhase::Answering);
        if (phase == GamePhase::Answering)
            setAnswerCaption(i, m_state.answers[i]);
        else if (phase != GamePhase::Drawing)
            setAnswerCaption(i, QString());
    }
    syncCommands();
}

void TForm1::setAnswerCaption(int index, const QString &text)
{
    QPushButton *button = answerButtons().at(index);
    m_answerCaptions[index] = text;
    // A long answer takes a smaller type first; what still does not fit ends in an ellipsis
    // and shows in full in the hint.
    const int room = button->width() - 12;
    QFont font = tahoma(13, true);
    QString shown = text;
    for (int size = 13; size >= 10; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
        if (size == 10)
            shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
    }
    button->setFont(font);
    button->setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // Empty, the button still says which answer it is.
    button->setAccessibleName(text.isEmpty() ? button->accessibleDescription() : text);
}

void TForm1::ukryj()
{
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
    m_activated = true;
    // Each step stands by itself: one that fails is skipped and the next one still runs.
    const std::function<void()> steps[] = {
        [this] { ukryj(); },
        [this] { FlatMemo1->setPlainText(startPrompt()); },
        [this] {
            for (QWidget *control : findChildren<QWidget *>())
                control->setToolTipDuration(100000);
        },
        [this] {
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
    Image3->clear();
    if (!m_windows.form9)
        return;
    QImageReader reader(localPath(m_windows.form9->settings().srodek));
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
    if (answer != QMessageBox::Yes)
        return false;
    if (!m_bank.zapisywaniewynikow())
        m_services.dialogs.message(this, Dialogs::Icon::Error, QuestionBank::errorCaption(),
                                   QuestionBank::saveErrorText(), QMessageBox::Ok);
    if (!BankFiles::writeCategoryNames(m_bank.rootDir()))
        return true;
    if (m_windows.form6)
        m_windows.form6->wynik(m_state.account, m_state.playerName);
    return true;
}

void TForm1::openMakerPage()
{
    m_services.shell.openUrl(QUrl::fromUserInput(QStringLiteral(MARBELIO_MAKER_HOST)));
}

void TForm1::FlatSpeedButton8Click()
{
    ukryj();
    FlatMemo1->clear();
    if (m_windows.form7 && m_services.modal.exec(m_windows.form7) != QDialog::Accepted)
        return;
    m_state.firstStakeDone = false;
    czysc();
    setPhase(GamePhase::AwaitingDraw);
}

void TForm1::FlatSpeedButton1Click()
{
    if (m_windows.form6)
        m_windows.form6->showTable();
}

void TForm1::FlatSpeedButton3Click()
{
    settingsPage(0);
}

void TForm1::FlatSpeedButton2Click()
{
    close();
}

void TForm1::mxFlatSpeedButton3Click()
{
    showMinimized();
}

void TForm1::mxFlatSpeedButton1Click()
{
    close();
}

void TForm1::Label15Click()
{
    if (m_windows.form8)
        m_services.modal.exec(m_windows.form8);
}

void TForm1::settingsPage(int page)
{
    if (m_windows.form9)
        m_windows.form9->showPage(page);
}

void TForm1::Rozpocznijnowgr1Click()
{
    if (FlatSpeedButton8->isEnabled())
        FlatSpeedButton8Click();
}

void TForm1::Losowanie1Click()
{
    if (FlatSpeedButton5->isEnabled())
        FlatSpeedButton5Click();
}

void TForm1::Rezygnacja1Click()
{
    if (FlatSpeedButton7->isEnabled())
        FlatSpeedButton7Click();
}

void TForm1::OdpowiedA1Click()
{
    if (odpowiedz1->isEnabled())
        odpowiedz1Click();
}

void TForm1::OdpowiedB1Click()
{
    if (odpowiedz2->isEnabled())
        odpowiedz2Click();
}

void TForm1::OdpowiedC1Click()
{
    if (odpowiedz3->isEnabled())
        odpowiedz3Click();
}

void TForm1::OdpowiedD1Click()
{
    if (odpowiedz4->isEnabled())
        odpowiedz4Click();
}

void TForm1::Zakoczgr1Click()
{
    if (FlatSpeedButton2->isEnabled())
        close();
}

void TForm1::Koniecgry1Click()
{
    close();
}

void TForm1::abelawynikw1Click()
{
    FlatSpeedButton1Click();
}

void TForm1::Oglne1Click()
{
    settingsPage(0);
}

void TForm1::Dwiki1Click()
{
    settingsPage(1);
}

void TForm1::Wygld1Click()
{
    settingsPage(2);
}

void TForm1::Sprawdczyistniejenowszawersja1Click()
{
    if (m_windows.form10)
        m_services.modal.exec(m_windows.form10);
}

void TForm1::Skrtyklawiszowe1Click()
{
    if (m_windows.form11)
        m_services.modal.exec(m_windows.form11);
}

void TForm1::Oprogramie1Click()
{
    Label15Click();
}

void TForm1::Stronainternetowa1Click()
{
    openMakerPage();
}

void TForm1::watchDialogs()
{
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

void TForm1::syncCommands()
{
    if (!Rozpocznijnowgr1)
        return;
    Rozpocznijnowgr1->setEnabled(FlatSpeedButton8->isEnabled());
    Losowanie1->setEnabled(FlatSpeedButton5->isEnabled());
    Rezygnacja1->setEnabled(FlatSpeedButton7->isEnabled());
    OdpowiedA1->setEnabled(odpowiedz1->isEnabled());
    OdpowiedB1->setEnabled(odpowiedz2->isEnabled());
    OdpowiedC1->setEnabled(odpowiedz3->isEnabled());
    OdpowiedD1->setEnabled(odpowiedz4->isEnabled());
    Zakoczgr1->setEnabled(FlatSpeedButton2->isEnabled());
}

void TForm1::hoverHint(QWidget *control)
{
    const QList<QWidget *> hovered = {Label6, Label7, Label8, Label10, Label13,
                                      odpowiedz1, odpowiedz2, odpowiedz3, odpowiedz4};
    if (!hovered.contains(control))
        return;
    for (int i = 0; i < 4; ++i) {
        if (control == answerButtons()[i]) {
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
    case QEvent::EnabledChange:
        syncCommands();
        break;
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::ToolTip:
        hoverHint(control);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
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
    Timer1->stop();
    event->accept();
    emit left();
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    syncCommands();
    contextMenu->popup(event->globalPos());
    event->accept();
}

bool TForm1::event(QEvent *event)
{
    // The activation step belongs to the first real activation: a window started minimised
    // waits until the player brings it up.
    if (event->type() == QEvent::WindowActivate && !m_activated)
        QTimer::singleShot(0, this, [this] {
            if (!m_activated)
                FormActivate();
        });
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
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
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setPen(QPen(QColor(70, 100, 140), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}
