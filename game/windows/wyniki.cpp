/*
 * Builds the results window and keeps its four lists in step with the ResultsTable it owns. A new
 * result goes through wynik to the table, then showTable refreshes the lists and runs the window
 * modally. Showing the window refills names and amounts and marks the first row; hiding it clears
 * the marks and saves the table. Place numbers and units are written once, in the constructor, so
 * later refreshes touch only the two middle lists.
 */
#include "game/windows/wyniki.h"

#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "common/ui/ModalRunner.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Services.h"
#include "game/windows/WindowDrag.h"
#include "game/windows/WindowLook.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace Game {

namespace {

// Places and units are written for this many rows, however many results the table holds.
constexpr int kPlaces = 20;

// Makes one column as a child of parent, which then owns it. The alignment is stored on the list
// as an int property, where fill reads it back for each new row.
QListWidget *makeList(QWidget *parent, const QString &name, const QRect &geometry, Qt::Alignment alignment)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->setFont(WindowLook::tahoma(13));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    list->setProperty("rowAlignment", int(alignment));
    // Disabled so the player cannot select or scroll, yet drawn as plainly as an enabled list.
    list->setStyleSheet(QStringLiteral(
        "QListWidget { background: white; color: black; border: 1px solid #7f9db9; }"
        "QListWidget::item { height: 17px; padding-left: 2px; padding-right: 2px; }"
        "QListWidget::item:selected { background: rgb(166,202,240); color: black;"
        " border: 1px dotted black; }"));
    list->setEnabled(false);
    return list;
}

// Replaces all rows. Clearing deletes the old items and with them their selection, so rows must be
// marked after a fill, not before.
void fill(QListWidget *list, const QStringList &rows)
{
    list->clear();
    const auto alignment = Qt::Alignment(list->property("rowAlignment").toInt());
    for (const QString &text : rows) {
        // Constructed with the list as parent, the item appends itself and belongs to the list.
        auto *item = new QListWidgetItem(text, list);
        item->setTextAlignment(alignment | Qt::AlignVCenter);
    }
}

} // namespace

TForm6::TForm6(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_services(services)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Tabela wyników"));
    setFixedSize(356, 507);
    setFont(WindowLook::tahoma(11));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 356, 507);
    WindowLook::borderedPanel(Panel1);

    Label1 = new QLabel(QStringLiteral("Tabela wyników"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(WindowLook::tahoma(19, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, 10, 356, 30);

    const int top = 74;
    // Room for 21 rows of the 17 pixels set in the style sheet, plus 4: 361. The button below thus
    // starts at 74 + 361 + 14 = 449.
    const int height = 21 * 17 + 4;
    FlatListBox4 = makeList(Panel1, QStringLiteral("FlatListBox4"), QRect(12, top, 50, height), Qt::AlignRight);
    FlatListBox1 = makeList(Panel1, QStringLiteral("FlatListBox1"), QRect(68, top, 134, height), Qt::AlignLeft);
    FlatListBox2 = makeList(Panel1, QStringLiteral("FlatListBox2"), QRect(206, top, 96, height), Qt::AlignRight);
    FlatListBox3 = makeList(Panel1, QStringLiteral("FlatListBox3"), QRect(306, top, 38, height), Qt::AlignLeft);
    FlatListBox4->setAccessibleName(QStringLiteral("Miejsce"));
    FlatListBox1->setAccessibleName(QStringLiteral("Imię"));
    FlatListBox2->setAccessibleName(QStringLiteral("Ilość pieniędzy"));
    FlatListBox3->setAccessibleName(QStringLiteral("Jednostka"));

    // Takes only the left edge from the list. The label ends at 48 + 22 = 70, four pixels above
    // the lists.
    auto heading = [this](const QString &text, QListWidget *over) {
        auto *label = new QLabel(text, Panel1);
        label->setFont(WindowLook::tahoma(12, true));
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label->setGeometry(over->x(), 48, 150, 22);
        return label;
    };
    Label4 = heading(QStringLiteral("Miejsce"), FlatListBox4);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label2 = heading(QStringLiteral("Imię"), FlatListBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = heading(QStringLiteral("Ilość pieniędzy"), FlatListBox2);
    Label3->setObjectName(QStringLiteral("Label3"));

    QStringList places;
    QStringList unit;
    for (int i = 1; i <= kPlaces; ++i) {
        places.append(QStringLiteral("%1.").arg(i));
        unit.append(QStringLiteral("tyś"));
    }
    // An empty 21st row under the number "20." fills the last of the 21 row heights; the unit list
    // gets no such row.
    places.append(QString());
    fill(FlatListBox4, places);
    fill(FlatListBox3, unit);

    FlatSpeedButton1 = new QPushButton(QIcon(QStringLiteral(":/images/ok.png")), QStringLiteral("&OK"), Panel1);
    FlatSpeedButton1->setObjectName(QStringLiteral("FlatSpeedButton1"));
    FlatSpeedButton1->setGeometry((356 - 100) / 2, top + height + 14, 100, 30);
    FlatSpeedButton1->setAutoDefault(false);
    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm6::FlatSpeedButton1Click);

    WindowDrag::shared().bind(Panel1);
    showRows();
}

void TForm6::loadResults()
{
    m_table.loadResults();
    showRows();
}

void TForm6::wynik(double account, const QString &playerName)
{
    m_table.offer(account, playerName);
    showTable();
}

void TForm6::showTable()
{
    showRows();
    m_services.modal.exec(this);
}

void TForm6::showRows()
{
    fill(FlatListBox1, m_table.names());
    fill(FlatListBox2, m_table.amounts());
}

void TForm6::FormActivate()
{
    WindowLook::centreOnScreen(this);
    showRows();
    // Marks row 0 in each list so that the four marks read as one line across the window. A list
    // without rows has no item 0 and is passed over.
    for (QListWidget *list : {FlatListBox4, FlatListBox1, FlatListBox2, FlatListBox3}) {
        if (list->count() > 0)
            list->item(0)->setSelected(true);
    }
}

// Accepting hides the dialog, and the hide event then does the saving through FormClose.
void TForm6::FlatSpeedButton1Click()
{
    accept();
}

void TForm6::FormClose()
{
    for (QListWidget *list : {FlatListBox4, FlatListBox1, FlatListBox2, FlatListBox3})
        list->clearSelection();
    QString error;
    // A failed save is told to the player with the table's own error text; it does not bring the
    // window back.
    if (!m_table.saveResults(&error)) {
        m_services.dialogs.message(this, Dialogs::Icon::Error, QStringLiteral("Tabela wyników"),
                                   QStringLiteral("Nie zapisano tabeli wyników.\n%1").arg(error));
    }
}

void TForm6::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; they must not recentre the window or reset its rows.
    if (!event->spontaneous())
        FormActivate();
}

void TForm6::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Every closing writes the files, however the window was left.
    if (!event->spontaneous())
        FormClose();
}

void TForm6::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FlatSpeedButton1Click();
        return;
    // Kept from QDialog, whose own handler would reject the dialog on Escape.
    case Qt::Key_Escape:
        // No close button: the window is left by "&OK" or Enter only.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace Game
