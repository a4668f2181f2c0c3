/*
 * Paints a caption in two parts, the text before its last colon at the left and the rest at the
 * right, leaving captions without a colon to QLabel.
 */
#include "game/windows/ColonLabel.h"

#include <QPainter>
#include <QStyle>

namespace Game {

void ColonLabel::paintEvent(QPaintEvent *event)
{
    const QString caption = text();
    // Cutting at the last colon keeps an earlier one, as in "A: b  :", within the left part.
    const qsizetype colon = caption.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect box = contentsRect();
    const auto role = foregroundRole();
    style()->drawItemText(&painter, box, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          caption.left(colon).trimmed(), role);
    style()->drawItemText(&painter, box, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(),
                          caption.mid(colon), role);
}

} // namespace Game
