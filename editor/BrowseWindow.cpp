/*
 * Shows one category of the bank as an editable table, with a search across all categories. Edits
 * and deletions live in m_model until save() writes them. Opening a category or closing the window
 * first passes through maybeSave(), which can save, discard or refuse; load() then reads the files
 * and replaces the model's questions. The model's signals keep the rest in step: resets and
 * removals update m_hits, and updateState() derives the title, count and buttons. m_hits holds the
 * results for m_searchText by category, and listHits() rebuilds the visible list from it.
 */
#include "editor/BrowseWindow.h"

#include "common/bankops/Counted.h"
#include "common/bankops/QuestionTableModel.h"
#include "common/ui/AppSetup.h"
#include "common/ui/Dialogs.h"
#include "editor/BusyCursor.h"
#include "editor/QuestionTableView.h"
#include "editor/RightAnswerDelegate.h"
#include "editor/Unit1.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Editor {

namespace {

// Stored on column 0 of each result. RowRole holds the zero-based model row, while the visible
// number is one higher: row 0 is shown as 1.
enum HitRole { CategoryRole = Qt::UserRole, RowRole };

QString quotedName(int category)
{
    return QStringLiteral("„%1”").arg(CategoryTable::displayName(category));
}

} // namespace

// Builds the window without reading the bank; openCategory() has to be called to fill it.
// Qt::Window makes it a separate window although the parent still owns it.
BrowseWindow::BrowseWindow(Dialogs &dialogs, QString rootDir, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_dialogs(dialogs)
    , m_rootDir(std::move(rootDir))
    , m_model(new QuestionTableModel(this))
{
    setObjectName(QStringLiteral("BrowseWindow"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Colors::skyBlue());
    client->setPalette(palette);
    setCentralWidget(client);

    m_categoryBox = new QComboBox(client);
    m_categoryBox->setObjectName(QStringLiteral("categoryBox"));
    // Filling the box moves its index from -1 to 0. The signal is connected only further down, so
    // this does not start loading a category.
    m_categoryBox->addItems(CategoryTable::displayNames());
    m_categoryBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *categoryLabel = new QLabel(QStringLiteral("&Kategoria:"), client);
    categoryLabel->setBuddy(m_categoryBox);
    m_categoryBox->setAccessibleName(QStringLiteral("Kategoria"));
    m_reloadButton = new QPushButton(QStringLiteral("&Wczytaj ponownie"), client);
    m_reloadButton->setObjectName(QStringLiteral("reloadButton"));
    m_reloadButton->setToolTip(QStringLiteral("Wczytuje kategorię z banku jeszcze raz"));
    m_reloadButton->setMinimumWidth(120);

    m_searchEdit = new QLineEdit(client);
    m_searchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_searchEdit->setPlaceholderText(QStringLiteral("tekst pytania, odpowiedzi lub telefonu"));
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->setMinimumWidth(260);
    auto *searchLabel = new QLabel(QStringLiteral("S&zukaj we wszystkich kategoriach:"), client);
    searchLabel->setBuddy(m_searchEdit);
    m_searchEdit->setAccessibleName(QStringLiteral("Szukaj we wszystkich kategoriach"));
    m_searchButton = new QPushButton(QStringLiteral("Szukaj"), client);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));

    auto *top = new QHBoxLayout;
    top->addWidget(categoryLabel);
    top->addWidget(m_categoryBox);
    top->addWidget(m_reloadButton);
    top->addStretch(1);
    top->addWidget(searchLabel);
    top->addWidget(m_searchEdit, 1);
    top->addWidget(m_searchButton);

    m_table = new QuestionTableView(client);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setAccessibleName(QStringLiteral("Pytania kategorii"));
    m_table->setModel(m_model);
    // The view does not take ownership of a delegate, so the table is made its parent.
    m_table->setItemDelegateForColumn(QuestionTableModel::RightColumn, new RightAnswerDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setAlternatingRowColors(true);
    // Fixed row heights: a view never measures 100,000 rows.
    QHeaderView *rows = m_table->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The result list reads this height again in listHits(), so both lists have equally tall rows.
    rows->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    rows->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QHeaderView *columns = m_table->horizontalHeader();
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setHighlightSections(false);
    columns->setStretchLastSection(true);
    // Widths follow the font instead of fixed pixels: at an average of 6 pixels a character, the
    // question column gets 48 * 6 = 288.
    const int unit = m_table->fontMetrics().averageCharWidth();
    m_table->setColumnWidth(QuestionTableModel::QuestionColumn, 48 * unit);
    for (int column = QuestionTableModel::AnswerA; column <= QuestionTableModel::AnswerD; ++column)
        m_table->setColumnWidth(column, 20 * unit);
    m_table->setColumnWidth(QuestionTableModel::RightColumn, 8 * unit);

    m_hitLabel = new QLabel(client);
    m_hitLabel->setObjectName(QStringLiteral("hitLabel"));
    m_hitList = new QTreeWidget(client);
    m_hitList->setObjectName(QStringLiteral("hitList"));
    m_hitList->setAccessibleName(QStringLiteral("Znalezione pytania"));
    m_hitList->setRootIsDecorated(false);
    m_hitList->setUniformRowHeights(true);
    m_hitList->setHeaderLabels({QStringLiteral("Kategoria"), QStringLiteral("Nr"), QStringLiteral("Pytanie")});
    m_hitList->setColumnWidth(0, 20 * unit);
    m_hitList->setColumnWidth(1, 8 * unit);
    m_hitList->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The label and list are hidden and shown together through this pane. Adding the list to the
    // pane's layout makes the pane its parent, and listHits() relies on that to find it.
    auto *hitPane = new QWidget(client);
    auto *hitLayout = new QVBoxLayout(hitPane);
    hitLayout->setContentsMargins(0, 0, 0, 0);
    hitLayout->addWidget(m_hitLabel);
    hitLayout->addWidget(m_hitList);
    hitPane->setVisible(false);

    auto *splitter = new QSplitter(Qt::Vertical, client);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_table);
    splitter->addWidget(hitPane);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);

    m_deleteButton = new QPushButton(QStringLiteral("&Usuń zaznaczone"), client);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_countLabel = new QLabel(client);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_saveButton = new QPushButton(QStringLiteral("&Zapisz"), client);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_closeButton = new QPushButton(QStringLiteral("Zamknij"), client);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton *button : {m_deleteButton, m_saveButton, m_closeButton})
        button->setMinimumWidth(120);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_deleteButton);
    bottom->addSpacing(12);
    bottom->addWidget(m_countLabel, 1);
    bottom->addWidget(m_saveButton);
    bottom->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(client);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);

    statusBar()->setSizeGripEnabled(true);

    // The action sits on the window itself because there is no menu to carry it. updateState()
    // disables only the button, so the shortcut can still fire with nothing to save; save() checks
    // for that itself.
    auto *saveAction = new QAction(this);
    saveAction->setShortcut(QKeySequence::Save);
    addAction(saveAction);
    connect(saveAction, &QAction::triggered, this, &BrowseWindow::save);
    connect(m_table, &QuestionTableView::deleteRequested, this, &BrowseWindow::deleteSelected);

    connect(m_categoryBox, &QComboBox::currentIndexChanged, this, &BrowseWindow::categoryChosen);
    connect(m_reloadButton, &QPushButton::clicked, this, &BrowseWindow::reload);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &BrowseWindow::search);
    connect(m_searchButton, &QPushButton::clicked, this, &BrowseWindow::search);
    // Activation covers the keyboard, the click signal covers a single mouse click; both lead to
    // the same jump.
    connect(m_hitList, &QTreeWidget::itemActivated, this, &BrowseWindow::showHit);
    connect(m_hitList, &QTreeWidget::itemClicked, this, &BrowseWindow::showHit);
    connect(m_deleteButton, &QPushButton::clicked, this, &BrowseWindow::deleteSelected);
    connect(m_saveButton, &QPushButton::clicked, this, &BrowseWindow::save);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Must follow setModel(), which gives the table a new selection model; a connection to the
    // earlier one would never report the rows selected here.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &BrowseWindow::updateState);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &BrowseWindow::updateState);
    // New contents can change which rows match, so the shown category is searched again before the
    // labels and buttons are refreshed.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        setHitsFrom(m_model->questions());
        updateState();
    });
    // Removal only shifts row numbers, so the results are adjusted from the removed range instead
    // of being searched again.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        dropRemovedHits(first, last);
        updateState();
    });
    // Queued: the refusal comes while the view commits its editor, not a moment for a modal box.
    connect(m_model, &QuestionTableModel::editRefused, this, &BrowseWindow::showRefusedEdit, Qt::QueuedConnection);

    resize(1120, 680);
    updateState();
}

QString BrowseWindow::title()
{
    return QStringLiteral("Przeglądanie i poprawianie pytań");
}

int BrowseWindow::category() const
{
    return m_model->questions().category();
}

bool BrowseWindow::isModified() const
{
    return m_model->isModified();
}

// False means the earlier category is still shown, because the author cancelled, a save failed or
// the new category could not be read. Asking for the category already loaded reads it again and
// keeps the author's place.
bool BrowseWindow::openCategory(int category)
{
    if (!maybeSave())
        return false;
    return load(category, category == this->category());
}

// When nothing is loaded, for example after a failed first read, the box names the category to try
// again.
void BrowseWindow::reload()
{
    const int wanted = category() >= 0 ? category() : m_categoryBox->currentIndex();
    openCategory(wanted);
}

// For changes made to the bank from outside this window. Unsaved edits win: the table is then left
// as it is, without a question. The author's place is kept.
void BrowseWindow::reloadIfUnmodified()
{
    if (category() >= 0 && !isModified())
        load(category(), true);
}

// Reads first and touches the model only on success, so a failed read loses nothing on screen. It
// asks nothing about unsaved changes; callers have to settle those beforehand.
bool BrowseWindow::load(int category, bool keepPosition)
{
    BankOps::Loaded loaded;
    {
        BusyCursor busy;
        loaded = BankOps::load(m_rootDir, category, m_lockTimeoutMs);
    }
    if (!loaded.error.isEmpty()) {
        m_dialogs.message(this, Dialogs::Icon::Warning, TForm1::title(),
                          QStringLiteral("Nie udało się wczytać kategorii %1.\n\n%2").arg(quotedName(category), loaded.error),
                          QMessageBox::Ok);
        // The box shows the category that is loaded, or, when none is, the one to try again.
        QSignalBlocker blocker(m_categoryBox);
        // Signals are blocked because, with nothing loaded, moving the box would run
        // categoryChosen() and try the same unreadable category again.
        m_categoryBox->setCurrentIndex(this->category() >= 0 ? this->category() : category);
        updateState();
        return false;
    }
    if (keepPosition) {
        setQuestionsKeepingPosition(std::move(loaded.questions));
    } else {
        // Another category starts at its first question; the old row and scroll position would
        // mean nothing there.
        m_model->setQuestions(std::move(loaded.questions));
        m_table->scrollToTop();
        m_table->setCurrentIndex(m_model->index(0, QuestionTableModel::QuestionColumn));
    }
    QSignalBlocker blocker(m_categoryBox);
    m_categoryBox->setCurrentIndex(category);
    statusBar()->showMessage(QStringLiteral("Kliknij dwukrotnie komórkę, aby ją poprawić; dobrą odpowiedź "
                                            "wybierz z listy czterech. Zmiany trafią do banku po „Zapisz”."));
    updateState();
    return true;
}

// The index and scroll value are taken before the model is replaced. The index still carries its
// old row and column as plain numbers, and only those are used afterwards. Row 9 becomes row 4 if
// just 5 rows remain. With no current row before, or an empty category now, the result is -1 and
// no row is made current. Scrolling comes last, since setting the current cell may move the view.
void BrowseWindow::setQuestionsKeepingPosition(CategoryQuestions questions)
{
    const QModelIndex current = m_table->currentIndex();
    const int scrolled = m_table->verticalScrollBar()->value();
    m_model->setQuestions(std::move(questions));
    const int row = std::min(current.row(), m_model->rowCount() - 1);
    if (row >= 0)
        m_table->setCurrentIndex(m_model->index(row, std::max(0, current.column())));
    m_table->verticalScrollBar()->setValue(scrolled);
}

// After a refusal the box already shows the new name while the table still holds the old category,
// so it is put back with its signal blocked. If nothing is loaded it stays on the author's choice.
void BrowseWindow::categoryChosen(int index)
{
    if (index == category())
        return;
    if (!openCategory(index)) {
        QSignalBlocker blocker(m_categoryBox);
        m_categoryBox->setCurrentIndex(category() >= 0 ? category() : index);
    }
}

// True means the caller may replace or close the category. An open cell editor is committed first,
// otherwise text still being typed would not count as a change and would be lost without a
// question.
bool BrowseWindow::maybeSave()
{
    m_table->commitEditor();
    if (!isModified())
        return true;
    const QMessageBox::StandardButton answer = m_dialogs.message(
        this, Dialogs::Icon::Question, TForm1::title(),
        QStringLiteral("W kategorii %1 są niezapisane zmiany.\nZapisać je w banku pytań?").arg(quotedName(category())),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    switch (answer) {
    case QMessageBox::Save:
        // A failed save is passed on as a refusal, so the edits remain in the table and the caller
        // stops.
        return save();
    case QMessageBox::Discard:
        discardChanges();
        return true;
    // Covers Cancel and any other way of leaving the box: without a clear answer nothing is thrown
    // away.
    default:
        return false;
    }
}

// The model is given a new set of questions built from the contents it was loaded with, which
// drops edits and deletions together.
void BrowseWindow::discardChanges()
{
    // Back to the files as loaded, without reading them again.
    setQuestionsKeepingPosition(CategoryQuestions(category(), m_model->questions().loadedFiles()));
    updateState();
}

// Returns true when there is nothing to write, so callers can treat it as settled. On false the
// model has not been replaced, and the author can try again with the edits intact.
bool BrowseWindow::save()
{
    m_table->commitEditor();
    if (category() < 0 || !isModified())
        return true;
    const CategoryQuestions &questions = m_model->questions();
    QString error;
    {
        BusyCursor busy;
        error = BankOps::save(m_rootDir, questions, m_lockTimeoutMs);
    }
    if (!error.isEmpty()) {
        m_dialogs.message(this, Dialogs::Icon::Warning, TForm1::title(),
                          QStringLiteral("Nie zapisano zmian w kategorii %1.\n\n%2").arg(quotedName(category()), error),
                          QMessageBox::Ok);
        return false;
    }
    // The files now hold exactly what was shown; it becomes the state the next save checks against.
    std::array<QByteArray, CategoryTable::ListCount> saved;
    // questions refers to the model's own data, so each list's content has to be copied out before
    // setQuestionsKeepingPosition() below replaces that data.
    for (int l = 0; l < CategoryTable::ListCount; ++l)
        saved[l] = questions.fileContent(CategoryTable::List(l));
    const int savedCategory = category();
    setQuestionsKeepingPosition(CategoryQuestions(savedCategory, saved));
    statusBar()->showMessage(QStringLiteral("Zapisano kategorię %1: %2 w banku.")
                                 .arg(quotedName(savedCategory), Counted::questions(m_model->rowCount())));
    return true;
}

// Removes the selected rows from the model only; the files change at the next save. The open
// editor is committed first, while its row still has the same number.
void BrowseWindow::deleteSelected()
{
    m_table->commitEditor();
    // Row ranges, merged and taken from the bottom, so removing one never moves the next.
    QList<QPair<int, int>> ranges;
    for (const QItemSelectionRange &range : m_table->selectionModel()->selection())
        ranges.append({range.top(), range.bottom()});
    if (ranges.isEmpty())
        return;
    std::sort(ranges.begin(), ranges.end());
    // Ranges are inclusive, and touching ones are joined as well as overlapping ones: sorted 2-4,
    // 5-6 and 9-9 become 2-6 and 9-9. The first range is compared with itself, which changes
    // nothing. Row 9 is then removed before rows 2-6, and removed ends at 6.
    QList<QPair<int, int>> merged{ranges.constFirst()};
    for (const auto &range : ranges) {
        if (range.first <= merged.last().second + 1)
            merged.last().second = std::max(merged.last().second, range.second);
        else
            merged.append(range);
    }
    int removed = 0;
    for (auto it = merged.crbegin(); it != merged.crend(); ++it) {
        m_model->removeRows(it->first, it->second - it->first + 1);
        removed += it->second - it->first + 1;
    }
    // Selects the row that moved up into the first gap, or the last row if the gap was at the end:
    // deleting rows 8-9 of 10 selects row 7. An emptied table gives -1 and no selection.
    const int next = std::min(merged.constFirst().first, m_model->rowCount() - 1);
    if (next >= 0)
        m_table->selectRow(next);
    statusBar()->showMessage(QStringLiteral("Usunięto %1. Zmiana trafi do banku po „Zapisz”.")
                                 .arg(Counted::questions(removed)));
}

// Starts a new search and replaces all earlier results. Empty text is the way to end a search: it
// clears the results and hides the pane without reading the bank.
void BrowseWindow::search()
{
    m_table->commitEditor();
    // Outer blanks go and inner runs shrink to one, so "  Ala   ma " is searched as "Ala ma". The
    // text is kept apart from the edit field, because later refreshes must use the term searched
    // for, not what is being typed next.
    m_searchText = m_searchEdit->text().simplified();
    for (auto &hits : m_hits)
        hits.clear();
    m_hitList->clear();
    if (m_searchText.isEmpty()) {
        listHits();
        return;
    }
    BankOps::Found found;
    {
        BusyCursor busy;
        found = BankOps::searchBank(m_rootDir, m_searchText, m_lockTimeoutMs);
    }
    // A category that cannot be read leaves the others' results worth showing, but not silently.
    if (!found.error.isEmpty()) {
        m_dialogs.message(this, Dialogs::Icon::Warning, TForm1::title(),
                          QStringLiteral("Nie udało się przeszukać całego banku pytań.\n\n%1").arg(found.error),
                          QMessageBox::Ok);
    }
    // The shown category is searched as the author has changed it; the others as the bank holds them.
    std::array<bool, CategoryTable::count> hit{};
    // Marks the categories with results, so that only those are loaded below for their question
    // texts.
    for (const BankOps::Hit &h : found.hits)
        hit[h.category] = true;
    for (int c = 0; c < CategoryTable::count; ++c) {
        if (c == category()) {
            // Results from the files are ignored for this category: its unsaved deletions may have
            // shifted the rows, and a jump needs the row numbers of the table.
            setHitsFrom(m_model->questions());
        } else if (hit[c]) {
            const BankOps::Loaded loaded = BankOps::load(m_rootDir, c, m_lockTimeoutMs);
            for (const BankOps::Hit &h : found.hits) {
                if (h.category == c)
                    m_hits[c].append({h.row, loaded.questions.text(h.row, CategoryTable::Question)});
            }
        }
    }
    listHits();
}

// Refreshes one category's results from the given questions and leaves the others alone. It does
// nothing before a search or when no category is loaded; the latter check also keeps a negative
// number from indexing m_hits.
void BrowseWindow::setHitsFrom(const CategoryQuestions &questions)
{
    const int c = questions.category();
    if (m_searchText.isEmpty() || c < 0)
        return;
    QList<Hit> hits;
    for (const BankOps::Hit &h : BankOps::search(questions, m_searchText))
        hits.append({h.row, questions.text(h.row, CategoryTable::Question)});
    // Jumping to a result loads its category: the list stays as it is, where the author is in it.
    if (hits == m_hits[c])
        return;
    m_hits[c] = hits;
    listHits();
}

// Drops results inside the removed range and moves later ones up by its length. After removing
// rows 3-5, a result in row 4 disappears, one in row 8 moves to 5 and one in row 2 stays.
void BrowseWindow::dropRemovedHits(int first, int last)
{
    if (category() < 0 || m_hits[category()].isEmpty())
        return;
    const auto removed = [first, last](qsizetype row) { return row >= first && row <= last; };
    const int count = last - first + 1;
    QList<Hit> &hits = m_hits[category()];
    hits.removeIf([&removed](const Hit &h) { return removed(h.row); });
    for (Hit &h : hits) {
        if (h.row > last)
            h.row -= count;
    }
    // The result the author is on moves with its question, so the list keeps it current.
    if (QTreeWidgetItem *current = m_hitList->currentItem(); current && current->data(0, CategoryRole) == category()) {
        // The list item is corrected before listHits() runs, because that method finds the current
        // result again by the category and row stored on it. An item left with its old row could
        // match a different question.
        const qlonglong row = current->data(0, RowRole).toLongLong();
        if (removed(row))
            m_hitList->setCurrentItem(nullptr);
        else if (row > last)
            current->setData(0, RowRole, row - count);
    }
    listHits();
}

// Rebuilds the whole list from m_hits. Clearing deletes the items, so the current one's category
// and row are copied beforehand and used to find its replacement. Without a current item both are
// -1, which matches no result.
void BrowseWindow::listHits()
{
    QWidget *pane = m_hitList->parentWidget();
    const QTreeWidgetItem *current = m_hitList->currentItem();
    const int currentCategory = current ? current->data(0, CategoryRole).toInt() : -1;
    const qlonglong currentRow = current ? current->data(0, RowRole).toLongLong() : -1;
    const int scrolled = m_hitList->verticalScrollBar()->value();
    m_hitList->clear();
    if (m_searchText.isEmpty()) {
        pane->setVisible(false);
        return;
    }
    pane->setVisible(true);
    qsizetype total = 0;
    QList<QTreeWidgetItem *> items;
    for (int c = 0; c < CategoryTable::count; ++c) {
        // The total grows by the full number of results before any are listed, so it stays right
        // past the limit. The limit applies to the list as a whole: once it is reached, later
        // categories are still counted but add no items.
        total += m_hits[c].size();
        for (const Hit &h : m_hits[c]) {
            if (items.size() >= maxListedHits)
                break;
            auto *item = new QTreeWidgetItem({CategoryTable::displayName(c), QString::number(h.row + 1), h.question});
            item->setData(0, CategoryRole, c);
            item->setData(0, RowRole, qlonglong(h.row));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(2, h.question);
            item->setSizeHint(0, QSize(0, m_table->verticalHeader()->defaultSectionSize()));
            items.append(item);
        }
    }
    m_hitList->addTopLevelItems(items);
    for (QTreeWidgetItem *item : std::as_const(items)) {
        if (item->data(0, CategoryRole).toInt() == currentCategory && item->data(0, RowRole).toLongLong() == currentRow) {
            // Making an item current sends neither the click nor the activation signal, so
            // restoring it does not trigger a jump.
            m_hitList->setCurrentItem(item);
            break;
        }
    }
    m_hitList->verticalScrollBar()->setValue(scrolled);
    QString text;
    if (total == 0)
        text = QStringLiteral("Nie znaleziono „%1” w żadnej kategorii.").arg(m_searchText);
    else
        text = QStringLiteral("„%1”: znaleziono %2. Kliknij wynik, aby przejść do pytania.")
                   .arg(m_searchText, Counted::questions(total));
    // Tells the author that the list is cut short; the number is that of the items really listed.
    if (total > items.size())
        text += QStringLiteral(" Pokazano pierwsze %1.").arg(items.size());
    m_hitLabel->setText(text);
}

// Jumps to the question behind a result, loading its category when needed. A result from the
// category already shown skips openCategory(), so browsing through its results never asks about
// unsaved changes.
void BrowseWindow::showHit(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // Both values are read before openCategory(), because loading can refresh the results, and
    // listHits() then deletes this item.
    const int c = item->data(0, CategoryRole).toInt();
    const qsizetype row = item->data(0, RowRole).toLongLong();
    if (c != category() && !openCategory(c))
        return;
    // The files may have changed since the search, leaving the category shorter than the
    // remembered row; the category then stays open without a jump.
    if (row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(int(row), QuestionTableModel::QuestionColumn);
    // Selects the entire row and drops the earlier selection, so the delete button applies to this
    // question alone.
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_table->setFocus();
}

void BrowseWindow::showRefusedEdit(const QString &reason)
{
    m_dialogs.message(this, Dialogs::Icon::Warning, TForm1::title(),
                      QStringLiteral("Tej zmiany nie można zapisać w banku pytań:\n%1").arg(reason), QMessageBox::Ok);
}

// Works everything out from the model and the selection and keeps no state of its own, so it can
// be called after any change, and more than once.
void BrowseWindow::updateState()
{
    const bool loaded = category() >= 0;
    // Qt shows "[*]" as an asterisk while the window is marked modified and hides it otherwise, so
    // the title needs no second version for unsaved changes.
    setWindowTitle(loaded ? QStringLiteral("%1 – %2[*]").arg(CategoryTable::displayName(category()), title())
                          : title());
    setWindowModified(isModified());
    m_saveButton->setEnabled(isModified());
    // With nothing selected the button is off, though the table's own delete request still reaches
    // deleteSelected(), which returns on an empty selection.
    m_deleteButton->setEnabled(loaded && m_table->selectionModel()->hasSelection());
    if (!loaded)
        m_countLabel->setText(QStringLiteral("Kategoria nie jest wczytana."));
    else
        m_countLabel->setText(QStringLiteral("%1 w kategorii%2").arg(Counted::questions(m_model->rowCount()),
                                                                  isModified() ? QStringLiteral(" (niezapisane zmiany)")
                                                                               : QString()));
}

// Runs for the close button, the window frame and AuthorActions' close() call alike. Ignoring the
// event makes close() return false, which is how the editor's window learns that it must stay open
// too.
void BrowseWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

} // namespace Editor
