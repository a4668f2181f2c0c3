/*
 * Shows the keyboard shortcuts as two text columns side by side, actions on the left and keys on
 * the right. The columns are separate memos built by makeMemo, and nothing but the line position
 * links an action to its key. Both therefore use the same top, height, fixed line height and
 * number of lines. The dialog keeps no state, and its button simply accepts it.
 */
#include "game/windows/skroty.h"

#include "game/windows/Services.h"
#include "game/windows/WindowLook.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextEdit>
#include <QTextCursor>

namespace Game {

namespace {

// Returns a read-only, borderless memo owned by parent; the caller still has to set its geometry.
QTextEdit *makeMemo(QWidget *parent, const QString &name, const QStringList &lines, Qt::Alignment alignment)
{
    auto *memo = new QTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setFocusPolicy(Qt::NoFocus);
    // A wrapped line would push the rest of its column down and out of step with the other one.
    memo->setLineWrapMode(QTextEdit::NoWrap);
    memo->setAcceptRichText(false);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Red text straight on the window, whatever the main window's style says of edit boxes.
    memo->setStyleSheet(QStringLiteral(
        "QTextEdit { border: none; background: transparent; color: red; font: 12px \"Tahoma\"; }"));
    memo->viewport()->setAutoFillBackground(false);
    // The text goes in before the block format, because setPlainText replaces the document's
    // content and the format is applied to the blocks that exist at that moment.
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    QTextCursor cursor(memo->document());
    // Selecting the whole document makes the merge below reach every line, blank ones included.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // Spread the lines over the window's height rather than bunching them at the top.
    format.setLineHeight(15, QTextBlockFormat::FixedHeight);
    // Merging changes just the alignment and line height and keeps the other block properties.
    cursor.mergeBlockFormat(format);
    return memo;
}

} // namespace

TForm11::TForm11(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm11"));
    setWindowTitle(QStringLiteral("Skróty klawiszowe"));
    setFixedSize(272, 391);
    setFont(WindowLook::tahoma(11));

    // Right-aligned against the left-aligned keys, so each action ends close to its key: this
    // column ends at 8 + 164 = 172 and the next begins at 176.
    Memo1 = makeMemo(this, QStringLiteral("Memo1"), actionLines(), Qt::AlignRight);
    // 21 lines of 15 pixels take 315, which fits in 342 together with the document margins. With
    // the scroll bars off, lines added beyond that height would be out of sight.
    Memo1->setGeometry(8, 8, 164, 342);
    Memo1->setAccessibleName(QStringLiteral("Czynności"));
    Memo2 = makeMemo(this, QStringLiteral("Memo2"), keyLines(), Qt::AlignLeft);
    Memo2->setGeometry(176, 8, 88, 342);
    Memo2->setAccessibleName(QStringLiteral("Klawisze"));

    BitBtn1 = new QPushButton(QIcon(QStringLiteral(":/images/ok.png")), QStringLiteral("&OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Centred at x = 91; the top is 391 - 8 - 28 = 355, 5 pixels below the memos, with 8 pixels
    // left under the button.
    BitBtn1->setGeometry((272 - 90) / 2, 391 - 8 - 28, 90, 28);
    // The memos take no focus, so Enter reaches this button and closes the dialog.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

// Line n here belongs to line n of keyLines. The empty strings separate the groups and must stand
// at the same places in both lists; for example, index 6 pairs "Vabank :" with "V".
QStringList TForm11::actionLines()
{
    return {
        QStringLiteral("Rozpoczęcie nowej gry :"), QStringLiteral("Losowanie :"), QStringLiteral("Rezygnacja :"),
        QStringLiteral("Najlepsze wyniki :"), QStringLiteral("Zakończ grę :"), QString(),
        QStringLiteral("Vabank :"), QStringLiteral("Zapis pytania :"), QString(),
        QStringLiteral("Odpowiedź A :"), QStringLiteral("Odpowiedź B :"), QStringLiteral("Odpowiedź C :"),
        QStringLiteral("Odpowiedź D:"), QString(),
        QStringLiteral("Tabela wyników :"), QString(),
        QStringLiteral("Ustawienia ogólne :"), QStringLiteral("Ustawienia wyglądu :"),
        QStringLiteral("Ustawienia dźwięku :"), QString(),
        QStringLiteral("Tematy pomocy :"),
    };
}

// Has 21 entries like actionLines. An entry added or removed in one list alone would shift every
// later key to the wrong action.
QStringList TForm11::keyLines()
{
    return {
        QStringLiteral("R"), QStringLiteral("Enter"), QStringLiteral("Ecs"), QStringLiteral("Ctrl+T"),
        QStringLiteral("Alt+F4"), QString(),
        QStringLiteral("V"), QStringLiteral("Ctrl+S"), QString(),
        QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QString(),
        QStringLiteral("Ctrl+T"), QString(),
        QStringLiteral("Ctrl+P"), QStringLiteral("Ctrl+Q"), QStringLiteral("Ctrl+R"), QString(),
        QStringLiteral("F1"),
    };
}

} // namespace Game
