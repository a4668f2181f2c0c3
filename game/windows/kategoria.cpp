/*
 * Lets the player replace the drawn category with another one from a list. FormActivate fills the
 * list and hides form3, whose drawnCategoryName is still needed when OK is pressed. OK passes the
 * selected row to CategoryDraw::choose; an accepted choice runs form4 modally, then uses up the
 * change in the main window's game state and closes the dialog. A refused choice leaves the dialog
 * open for another try.
 */
#include "game/windows/kategoria.h"

#include "common/bank/CategoryTable.h"
#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "common/ui/ModalRunner.h"
#include "game/play/CategoryDraw.h"
#include "game/play/RoadTexts.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Services.h"
#include "game/windows/Unit1.h"
#include "game/windows/WindowDrag.h"
#include "game/windows/WindowLook.h"
#include "game/windows/stawka.h"
#include "game/windows/twojakategoria.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace Game {

TForm2::TForm2(Services &services, GameWindows &windows, QWidget *parent)
    : RoadDialog("TForm2", QStringLiteral("Kategoria"), QSize(369, 267), parent)
    , m_services(services)
    , m_windows(windows)
{

    Label3 = new QLabel(QStringLiteral("Wybierz kategorię :"), this);
    Label3->setGeometry(16, 10, 300, 18);
    Label3->setFont(WindowLook::tahoma(12, true));
    FlatListBox1 = new QListWidget(this);
    FlatListBox1->setGeometry(16, 32, 337, 186);
    FlatListBox1->setFont(WindowLook::tahoma(13));
    FlatListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    FlatListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FlatListBox1->setAccessibleName(Label3->text());
    QPalette listPalette = FlatListBox1->palette();
    // Setting both groups keeps the selected row in the same colours when the window loses
    // activation; the disabled colours stay as they were.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        listPalette.setColor(group, QPalette::Highlight, Colors::moneyGreen());
        listPalette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    FlatListBox1->setPalette(listPalette);
    Label3->setBuddy(FlatListBox1);

    FlatSpeedButton1 = new QPushButton(QStringLiteral("&OK"), this);
    FlatSpeedButton1->setGeometry(139, 228, 90, 28);
    FlatSpeedButton1->setAutoDefault(false);
    FlatSpeedButton1->setCursor(Qt::PointingHandCursor);
    FlatSpeedButton1->setIcon(QIcon(QStringLiteral(":/images/ok.png")));
    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm2::FlatSpeedButton1Click);

    // bind attaches to the list's viewport. A press there starts a window drag and still selects
    // the row, while moves during the drag are kept from the list.
    WindowDrag::shared().bind(FlatListBox1);
}

void TForm2::FormActivate()
{
    QStringList names;
    if (m_windows.form1)
        names = m_windows.form1->categoryNames();
    // Covers both a missing main window and one that returns no names, so the list is filled from
    // the built-in table in either case.
    if (names.isEmpty())
        names = CategoryTable::displayNames();
    FlatListBox1->clear();
    FlatListBox1->addItems(names);
    // No row may be preselected: the player has to pick one, and a selection left from an earlier
    // opening must not count.
    FlatListBox1->setCurrentRow(-1);
    FlatListBox1->clearSelection();
    FlatListBox1->setFocus();
    // Hidden, not destroyed, because the OK handler still reads the drawn name from it.
    if (m_windows.form3)
        m_windows.form3->hide();
}

void TForm2::FlatSpeedButton1Click()
{
    if (!m_windows.form1 || !m_windows.form3)
        return;
    // A reference, so the change consumed below alters the running game and not a copy.
    GameState &state = m_windows.form1->state();
    const QList<QListWidgetItem *> selected = FlatListBox1->selectedItems();
    // Uses the selection rather than the current row, since a list that gains focus can have a
    // current row nobody selected. Nothing selected gives -1.
    const int row = selected.isEmpty() ? -1 : FlatListBox1->row(selected.first());
    QStringList names;
    // The names are read back from the list, so the row number indexes exactly the texts the
    // player saw, whichever source filled them.
    for (int i = 0; i < FlatListBox1->count(); ++i)
        names << FlatListBox1->item(i)->text();

    switch (CategoryDraw::choose(state, row, names, m_windows.form3->drawnCategoryName)) {
    case CategoryDraw::Choice::NoRow:
        return;
    case CategoryDraw::Choice::SameAsDrawn:
        m_services.dialogs.message(this, Dialogs::Icon::Information, RoadTexts::sameCategoryCaption(),
                                   RoadTexts::sameCategoryText(), QMessageBox::Ok);
        return;
    case CategoryDraw::Choice::Accepted:
        break;
    }
    // Without form4 the stake step is skipped and the change is still consumed.
    if (m_windows.form4)
        m_services.modal.exec(m_windows.form4);
    // Counted only now that the stake was taken, and shown with the question on display.
    CategoryDraw::consumeChange(state);
    m_windows.form1->showAmounts();
    done(QDialog::Accepted);
}

// Closes with the same result as an accepted OK, but without touching the game state or the
// amounts.
void TForm2::closeFromStake()
{
    done(QDialog::Accepted);
}

// Enter is OK; Escape does nothing: there is no way back once a change was asked for.
void TForm2::roadKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        FlatSpeedButton1Click();
}

} // namespace Game
