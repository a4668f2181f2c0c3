/*
 * Shows a fixed notice about newer versions, with a button placed on the same row as its last
 * line. The constructor works out the line spacing from the number of notice lines and the memo
 * height, and the button's position from the width of the last line, so a change to noticeLines
 * moves both. Pressing the button asks the main window to open the maker's page and then closes
 * the dialog.
 */
#include "game/windows/nowszawersja.h"

#include "game/windows/GameWindows.h"
#include "game/windows/Services.h"
#include "game/windows/Unit1.h"
#include "game/windows/WindowLook.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <QTextEdit>
#include <QPushButton>

namespace Game {

namespace {
// Used for the memo's font and again in its style sheet. The two must agree, because the
// measurements are taken from the font while the style sheet decides what is drawn.
constexpr int kFontPixels = 11;
constexpr int kWidth = 354;
constexpr int kHeight = 188;
constexpr int kMemoTop = 2;
constexpr int kMargin = 2;  // the memo document's own margin
}

TForm10::TForm10(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(QStringLiteral("Nowsza wersja"));
    setFixedSize(kWidth, kHeight);
    setFont(WindowLook::tahoma(11));

    Memo1 = new QTextEdit(this);
    Memo1->setAcceptRichText(false);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The whole height: all twelve lines must show, the last one beside the button.
    Memo1->setGeometry(6, kMemoTop, kWidth - 12, kHeight - kMemoTop);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(WindowLook::tahoma(kFontPixels, true));
    // Each notice entry must stay one visual line; a wrapped one would take more room than the
    // spacing calculation allows for.
    Memo1->setLineWrapMode(QTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::NoFocus);
    // Set explicitly because both the line height and the button position below count on this
    // margin.
    Memo1->document()->setDocumentMargin(kMargin);
    const QString last = noticeLines().constLast();
    const QFontMetrics metrics(Memo1->font());
    const int lineCount = int(noticeLines().size());
    // The memo is 188 - 2 = 186 high; less two margins that is 182, and over 12 lines the integer
    // division gives 15 pixels each.
    const int perLine = (Memo1->height() - 2 * kMargin) / lineCount;
    // Turns that height into a percentage of the font's own. With a font height of 13, 100 * 15 /
    // 13 = 115 %; a font height of 11 would give 136 and is capped at 130. qMax avoids a division
    // by zero. The text may be set later, since keepLineSpacing reacts to every content change.
    WindowLook::keepLineSpacing(Memo1, qMin(130, 100 * perLine / qMax(1, metrics.height())));
    Memo1->setAccessibleName(windowTitle());
    Memo1->setStyleSheet(QStringLiteral(
        "QTextEdit { border: none; background: transparent; color: red; font: bold %1px \"Tahoma\"; }")
                             .arg(kFontPixels));
    // Together with the transparent style this lets the window's own background show through.
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setPlainText(noticeLines().join(QLatin1Char('\n')));

    SpeedButton1 = new QPushButton(QIcon(QStringLiteral(":/images/check.png")), QStringLiteral("Sprawdź"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    // After the last line's "SPRAWDŹ", which points at it.
    const int textEnd = Memo1->x() + kMargin + metrics.horizontalAdvance(last);
    // If the last line is 230 pixels wide, the text ends at 6 + 2 + 230 = 238 and the button
    // starts at 246. Its width of 354 - 6 - 246 = 102 keeps a 6-pixel right margin. A longer last
    // line therefore narrows the button.
    const int buttonLeft = textEnd + 8;
    SpeedButton1->setGeometry(buttonLeft, kHeight - 4 - 26, kWidth - 6 - buttonLeft, 26);
    SpeedButton1->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm10::SpeedButton1Click);
}

QStringList TForm10::noticeLines()
{
    // Blank entries count as lines and take up height. The 24 leading spaces of the last entry are
    // part of its measured width, so they shift the button too.
    return {
        QStringLiteral("Nowsza wersja to nowe pytania i nowości w programie "),
        QStringLiteral("jeśli chcesz sprawdzić czy istnieje nowsza wersja "),
        QStringLiteral("programu Marbelio, zajrzyj na oficjalną stronę "),
        QStringLiteral("producenta: %1").arg(QStringLiteral(MARBELIO_MAKER_HOST)),
        QString(),
        QStringLiteral("Nie musisz pobierać nowego programu aby mieć "),
        QStringLiteral("nowe pytania ,wystarczy ,że pobierzesz najnowszą "),
        QStringLiteral("aktualizację baz danych pytań i skopiujesz wszystkie pliki "),
        QStringLiteral("z bazami danych do katalogu setting."),
        QStringLiteral("  "),
        QString(24, QLatin1Char(' ')),
        QString(24, QLatin1Char(' ')) + QStringLiteral("Kliknij na przycisk  SPRAWDŹ"),
    };
}

void TForm10::SpeedButton1Click()
{
    // Without a main window no page is opened, but the dialog still closes.
    if (m_windows.form1)
        m_windows.form1->openMakerPage();
    accept();
}

} // namespace Game
