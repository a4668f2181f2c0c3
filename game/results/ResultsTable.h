#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The twenty best results: names and amounts in two parallel columns, kept as text.
// Rows are replaced in place and never re-sorted.
class ResultsTable
{
public:
    static constexpr int builtInRowCount = 20;

    // rootDir is the folder that holds "setting" (the game's current directory).
    explicit ResultsTable(QString rootDir = QStringLiteral("."));

    void setRootDir(const QString &rootDir) { m_rootDir = rootDir; }
    QString rootDir() const { return m_rootDir; }
    QString namesPath() const;
    QString amountsPath() const;

    const QStringList &names() const { return m_names; }
    const QStringList &amounts() const { return m_amounts; }
    void setColumns(const QStringList &names, const QStringList &amounts);

    static QStringList builtInNames();
    // The name as a row of the names file can hold it: a line break or another control
    // character would split the row and put every name below beside the wrong amount, so each
    // run of them becomes one blank.
    static QString storableName(const QString &name);
    static QStringList builtInAmounts();

    // Each file that can be read replaces its whole column; a file that cannot be read leaves
    // its column as it was and does not stop the other.
    void loadResults();
    // Names first, then amounts, each replaced crash-safely; when the names file fails the
    // amounts file is not written. On failure *error holds the system's text.
    bool saveResults(QString *error = nullptr);

    // Replaces the first row from the top whose amount is smaller than the offered one.
    // Returns the replaced row (0-based), or nullopt when nothing changed (no smaller row,
    // or a non-number met on the way).
    std::optional<int> offer(double amount, const QString &name);
    std::optional<int> offer(const QString &amountText, const QString &name);

private:
    QString m_rootDir;
    QStringList m_names;
    QStringList m_amounts;
};
