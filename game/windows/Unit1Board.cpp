/*
 * Builds the controls of the main window once, in code, at fixed pixel positions inside Panel1.
 * Small helpers create labels, groups, buttons and memos with their object names, and buildBands
 * works down the board with them, using tables of pointers to members so that its loops fill the
 * window's own fields. The countdown timer, the hidden category list and the event filters come
 * last, as the filters need the finished controls. The style sheet is read from a resource that is
 * registered at the end of the file.
 */
#include "game/windows/Unit1.h"

#include "common/bank/CategoryTable.h"
#include "common/ui/AppSetup.h"
#include "game/windows/ScrollingText.h"
#include "game/windows/WindowDrag.h"
#include "game/windows/WindowLook.h"

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

namespace Game {

// The board's construction: seven bands of controls at fixed places, as the show's board has them.

using WindowLook::setTextColour;
using WindowLook::tahoma;

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                  const QFont &font, const QColor &colour = Qt::black)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    // Plain text keeps a caption with "<" or "&" in it from being read as markup.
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
        // A picture that cannot be loaded leaves the button without an icon; buildBands tests for
        // that on the two window buttons.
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
    // The box has no caption of its own, so assistive technology announces it by the hint.
    memo->setAccessibleName(hint);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setContextMenuPolicy(Qt::NoContextMenu);
    // A right click lands on the viewport, not on the text box itself, so both are set. With this
    // policy the request passes up to the parents and reaches the window's contextMenuEvent, which
    // opens the game's menu.
    memo->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    memo->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The question takes the focus while it is answered; a blinking caret there would invite typing.
    memo->setCursorWidth(0);
    return memo;
}

// The board's look lives in a style sheet of its own (Unit1.qss).
QString boardStyle()
{
    QFile file(QStringLiteral(":/styles/Unit1.qss"));
    // Without the resource the sheet is empty and the board appears in the default style.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}

void TForm1::buildBands()
{
    setStyleSheet(boardStyle());
    auto *frame = new QGridLayout(this);
    // The margin of 2 leaves room for the border that paintEvent draws; a child reaching into it
    // would cover the line.
    frame->setContentsMargins(2, 2, 2, 2);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The panel keeps its size and is centred, so a larger window gains empty space around it and
    // the fixed coordinates below stay valid.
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
    // Without tracking, move events arrive only while a button is held; eventFilter colours the
    // label on moves.
    Label15->setMouseTracking(true);
    Label14 = makeLabel(Panel1, "Label14", QStringLiteral("Kategoria :"), QRect(215, 3, 441, 22), caption, red);
    Label14->setAlignment(Qt::AlignCenter);
    Label14->setToolTip(QStringLiteral("Kategoria"));
    mxFlatSpeedButton3 = makeButton(Panel1, "mxFlatSpeedButton3", QString(), QStringLiteral("Minimalizuj"),
                                    QStringLiteral("minimize.png"), QRect(821, 4, 20, 20));
    mxFlatSpeedButton1 = makeButton(Panel1, "mxFlatSpeedButton1", QString(), QStringLiteral("Zamknij"),
                                    QStringLiteral("close.png"), QRect(845, 4, 20, 20));
    // Without a caption these buttons would be blank if their picture were missing, so the style's
    // own symbols step in.
    if (mxFlatSpeedButton3->icon().isNull())
        mxFlatSpeedButton3->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    if (mxFlatSpeedButton1->icon().isNull())
        mxFlatSpeedButton1->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    for (QPushButton *button : {mxFlatSpeedButton3, mxFlatSpeedButton1}) {
        button->setAccessibleName(button->toolTip());
        button->setIconSize(QSize(16, 16));
        // Reachable with the Tab key, but a click does not take the focus away from the question
        // box.
        button->setFocusPolicy(Qt::TabFocus);
    }

    // 2. Player line
    Label34 = makeLabel(Panel1, "Label34", QStringLiteral("Gracz :"), QRect(10, 35, 60, 18), caption);
    // Stays hidden until showPlayer or pokaz, as there is no player before a game.
    Label34->hide();
    label21 = new ScrollingText(Panel1);
    label21->setObjectName(QStringLiteral("label21"));
    label21->setGeometry(72, 31, 590, 26);
    label21->setFont(tahoma(16, true));
    setTextColour(label21, Colors::hotLight());
    label21->setAutoFillBackground(true);
    // The marquee fills its strip with the palette's background colour, so the blue has to be set
    // there. Starting from the label's current palette changes that one role and keeps the others.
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
    // Right alignment keeps the last digit beside the words that follow when the number drops from
    // two digits to one.
    Label19->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label20 = makeLabel(Panel1, "Label20", QStringLiteral("do końca"), QRect(768, 177, 90, 18), caption, red);
    for (QLabel *label : {Label19, Label20}) {
        label->setToolTip(countdownHint);
        label->hide();
    }

    // 5. Middle band
    GroupBox3 = makeGroup(Panel1, "GroupBox3", QStringLiteral("Informator"), QRect(10, 218, 170, 260));
    // The rows hold the addresses of the member pointers, so the loop assigns Label2, Label6 and
    // the others directly. The values shown are only first texts; showAmounts replaces them from
    // the state.
    const struct { QLabel **caption; const char *captionName; const char *text; QLabel **value;
                   const char *valueName; const char *initial; } info[] = {
        {&Label2, "Label2", "Twoje konto:", &Label6, "Label6", "0"},
        {&Label4, "Label4", "Gwarantowane:", &Label7, "Label7", "0"},
        {&Label5, "Label5", "Do wygrania:", &Label8, "Label8", "0"},
        {&Label9, "Label9", "Zmiana Kat.:", &Label10, "Label10", "2"},
    };
    // The captions land at 24, 82, 140 and 198. The last value starts at 217 and ends at 243,
    // inside the group's height of 260.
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
    // The letter sits 22 to the left of its button and 10 below its top: for A the button is at
    // 30,22 and the letter at 8,32. The larger font replaces the one from makeButton. The
    // description, such as "Odpowiedź A", is what setAnswerCaptions falls back on for an empty
    // answer.
    for (const auto &answer : answers) {
        *answer.letter = makeLabel(GroupBox1, answer.letterName, QString::fromLatin1(answer.text),
                                   QRect(answer.place.x() - 22, answer.place.y() + 10, 20, 18), caption);
        *answer.button = makeButton(GroupBox1, answer.buttonName, QString(), QString(), QString(), answer.place);
        (*answer.button)->setFont(tahoma(13, true));
        (*answer.button)->setAccessibleDescription(QStringLiteral("Odpowiedź ") + QLatin1Char(answer.text[0]));
    }
    // Goes after the loop because it uses all four buttons and their descriptions; it gives them
    // their first accessible names.
    setAnswerCaptions({});

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(188, 336, 495, 142);
    Image3 = new QLabel(Panel2);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(1, 1, 493, 140);
    // The picture is stretched to 493 by 140 whatever its proportions, one pixel inside the panel
    // on each side.
    Image3->setScaledContents(true);
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setAccessibleName(QStringLiteral("Obrazek na środku"));

    GroupBox2 = makeGroup(Panel1, "GroupBox2", QStringLiteral("Pytania"), QRect(691, 218, 170, 260));
    // Listed from the top of the column down, with question 10 first: the reverse of
    // counterLabels.
    QLabel **counters[] = {&Label33, &Label32, &Label31, &Label30, &Label29,
                           &Label28, &Label27, &Label26, &Label25, &Label24};
    for (int i = 0; i < 10; ++i) {
        // For i = 0 this is question 10, named Label33, at y 20; for i = 9 it is question 1, named
        // Label24, at y 227. The computed name must match the member at the same place in
        // counters.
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
    // The group is 851 wide and 12 stay free at both ends, which leaves 827.
    const int row = 851 - 2 * 12;
    // This must be the font makeButton uses, or the measured widths would not match the captions
    // as drawn.
    const QFontMetrics metrics(tahoma(11, true));
    QList<int> widths;
    int needed = 0;
    for (const auto &entry : menu) {
        // The "&" marks a shortcut key and takes no room on the button, so it is left out of the
        // measurement. The 36 is added to the bare text width.
        widths.append(metrics.horizontalAdvance(QString::fromUtf8(entry.caption).remove(QLatin1Char('&'))) + 36);
        needed += widths.last();
    }
    // Five gaps of 8 leave 787 for the buttons. If they need 700, each gains 87 / 6 = 14 and the
    // remaining 3 pixels stay free at the right. Captions needing more than 787 make the share
    // zero or negative, so the buttons get narrower and not the gaps.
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
        // Without a picture for the disabled state Qt would derive a greyed one from the normal
        // icon.
        exitIcon.addPixmap(exitDisabled, QIcon::Disabled);
        FlatSpeedButton2->setIcon(exitIcon);
    }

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

    // Created stopped; startCountdown sets it going, and Timer1Timer then runs once a second.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // The list serves as storage: categoryNames reads its rows back in the order they are added
    // here.
    kategorie = new QListWidget(this);
    kategorie->setObjectName(QStringLiteral("kategorie"));
    kategorie->addItems(CategoryTable::displayNames());
    kategorie->hide();
    // Hidden, but the frame layout must not place it.
    kategorie->setAttribute(Qt::WA_DontShowOnScreen);

    // The same nine controls are listed in hoverHint, which ignores others, so a change to one
    // list belongs in both. Tracking makes moves arrive without a pressed button.
    for (QWidget *control : std::initializer_list<QWidget *>{Label6, Label7, Label8, Label10, Label13, odpowiedz1,
                                                             odpowiedz2, odpowiedz3, odpowiedz4}) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    // Kept out of the list above because eventFilter treats this label as a link and not as a
    // control with a changing hint.
    Label15->installEventFilter(this);
}

std::array<QLabel *, 10> TForm1::counterLabels() const
{
    // Index 0 is question 1, which pytanie relies on when it compares i + 1 with the question
    // number.
    return {Label24, Label25, Label26, Label27, Label28, Label29, Label30, Label31, Label32, Label33};
}

} // namespace Game

// Compiled into this static library like the pictures; this file, which every program with the
// main window takes, registers it.
[[maybe_unused]] static const bool boardStyleRegistered = [] {
    // The linker may drop a static library's resource that nothing refers to; this call is the
    // reference. It has to stay outside the namespace, because the macro declares a global
    // function. As a static initialiser it runs before a window built in main asks for the style
    // sheet.
    Q_INIT_RESOURCE(board);
    return true;
}();
