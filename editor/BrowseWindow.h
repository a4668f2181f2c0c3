#pragma once

#include "common/bankops/BankOps.h"

#include <QMainWindow>

#include <array>

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QuestionTableModel;

namespace Editor {

class QuestionTableView;

// One category's questions in a table, to find, fix and delete them; saved as one group of the
// category's seven files. What it does to the bank is done by common/bankops.
class BrowseWindow : public QMainWindow
{
    Q_OBJECT

public:
    // rootDir is the product folder ("." as the program runs).
    explicit BrowseWindow(Dialogs &dialogs, QString rootDir = QStringLiteral("."), QWidget *parent = nullptr);

    static QString title();
    // At most this many search results are listed; the label gives the whole count.
    static constexpr int maxListedHits = 1000;

    // How long loading and saving wait for a game that is writing the bank back.
    void setLockTimeout(int ms) { m_lockTimeoutMs = ms; }

    // Shows the category (first asking about the shown one's unsaved changes); false when the
    // author stayed, or the category could not be read and the shown one stays.
    bool openCategory(int category);
    int category() const;
    bool isModified() const;
    QuestionTableModel *model() const { return m_model; }

    // Zapisz / Odrzuć / Anuluj for unsaved changes; true when the category may be left.
    bool maybeSave();
    // After an import or a restore changed the bank: shows it, unless the author has changes.
    void reloadIfUnmodified();

public slots:
    bool save();
    void deleteSelected();
    void search();
    void reload();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Hit
    {
        qsizetype row = -1;
        QString question;

        bool operator==(const Hit &) const = default;
    };

    bool load(int category, bool keepPosition);
    void setQuestionsKeepingPosition(CategoryQuestions questions);
    void discardChanges();
    void categoryChosen(int index);
    void showHit(QTreeWidgetItem *item);
    void setHitsFrom(const CategoryQuestions &questions);
    void dropRemovedHits(int first, int last);
    void listHits();
    void showRefusedEdit(const QString &reason);
    void updateState();

    Dialogs &m_dialogs;
    QString m_rootDir;
    int m_lockTimeoutMs = 5000;

    QuestionTableModel *m_model;
    QComboBox *m_categoryBox;
    QPushButton *m_reloadButton;
    QLineEdit *m_searchEdit;
    QPushButton *m_searchButton;
    QuestionTableView *m_table;
    QLabel *m_hitLabel;
    QTreeWidget *m_hitList;
    QPushButton *m_deleteButton;
    QLabel *m_countLabel;
    QPushButton *m_saveButton;
    QPushButton *m_closeButton;

    QString m_searchText;  // the search the hits are for; empty when none was made
    std::array<QList<Hit>, CategoryTable::count> m_hits;
};

} // namespace Editor
