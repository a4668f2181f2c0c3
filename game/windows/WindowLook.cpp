#include "game/windows/WindowLook.h"

#include "common/ui/AppSetup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace Game {

namespace WindowLook {

QFont tahoma(int pixelSize, bool bold, bool italic)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void skyBlueBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Colors::skyBlue());
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void borderedPanel(QWidget *panel)
{
    skyBlueBackground(panel);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#%1 { background-color: rgb(166, 202, 240); border: 1px solid rgb(70, 100, 140); }")
                             .arg(panel->objectName()));
}

void keepLineSpacing(QTextEdit *edit, int percent)
{
    QTextDocument *document = edit->document();
    auto apply = [document, percent] {
        static bool applying = false;
        // Qt lays out a long unbroken line with a set line height very slowly (minutes for a
        // damaged bank line of 4,094 characters); such text is shown at the font's own spacing.
        if (applying || document->characterCount() > 1000)
            return;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().lineHeightType() == QTextBlockFormat::ProportionalHeight)
                continue;
            applying = true;
            QTextCursor cursor(block);
            QTextBlockFormat format;
            format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
            cursor.mergeBlockFormat(format);
            applying = false;
        }
    };
    apply();
    QObject::connect(document, &QTextDocument::contentsChanged, edit, apply);
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

} // namespace WindowLook

} // namespace Game

// The pictures are compiled into this static library, and a program takes from it only the
// objects it references: this file, which every window uses, registers them.
[[maybe_unused]] static const bool imagesRegistered = [] {
    Q_INIT_RESOURCE(images);
    return true;
}();
