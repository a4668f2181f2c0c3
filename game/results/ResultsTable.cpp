/*
 * Keeps the results table as two parallel columns of text, names and amounts, where the same index
 * means the same row. The built-in rows apply until loadResults replaces them from files or
 * setColumns from the caller. offer compares a new amount with the rows in order and changes at
 * most one in memory; saveResults has to follow for the change to reach the disk.
 */
#include "game/results/ResultsTable.h"

#include "common/bank/BankFiles.h"
#include "common/bank/Cp1250.h"
#include "common/bank/LineList.h"
#include "game/play/Amount.h"

#include <QSaveFile>

namespace {

// Empty means that the file could not be read, which lets the caller keep its present column. Each
// line is decoded from code page 1250.
std::optional<QStringList> readColumn(const QString &path)
{
    QByteArray content;
    if (!BankFiles::readWhole(path, &content))
        return std::nullopt;
    const LineList lines = LineList::fromFileContent(content);
    QStringList column;
    column.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        column.append(Cp1250::decode(lines.view(i)));
    return column;
}

bool writeColumn(const QString &path, const QStringList &column, QString *error)
{
    QByteArray content;
    // storableName keeps each entry on one line; a line break inside a name would move all later
    // rows away from their amounts.
    for (const QString &line : column) {
        // A character without a byte in the code page is written as '?': the file must stay
        // single-byte text, and a name is not worth losing the whole table for.
        content += Cp1250::encode(ResultsTable::storableName(line));
        content += "\r\n";
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // step leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !BankFiles::syncToDisk(file) || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

ResultsTable::ResultsTable(QString rootDir)
    : m_rootDir(std::move(rootDir))
    , m_names(builtInNames())
    , m_amounts(builtInAmounts())
{
}

QString ResultsTable::namesPath() const
{
    return m_rootDir + QStringLiteral("/setting/name.bob");
}

QString ResultsTable::amountsPath() const
{
    return m_rootDir + QStringLiteral("/setting/money.bob");
}

void ResultsTable::setColumns(const QStringList &names, const QStringList &amounts)
{
    m_names = names;
    m_amounts = amounts;
}

// These twenty names belong by index to the twenty values of builtInAmounts, so rows are added or
// removed in both.
QStringList ResultsTable::builtInNames()
{
    return {
        QStringLiteral("Bartłomiej"), QStringLiteral("Małgorzata"), QStringLiteral("Grzegorz"),
        QStringLiteral("Żaneta"),     QStringLiteral("Łukasz"),     QStringLiteral("Jadwiga"),
        QStringLiteral("Wojciech"),   QStringLiteral("Agnieszka"),  QStringLiteral("Mirosław"),
        QStringLiteral("Bożena"),     QStringLiteral("Przemysław"), QStringLiteral("Elżbieta"),
        QStringLiteral("Krzysztof"),  QStringLiteral("Urszula"),    QStringLiteral("Zdzisław"),
        QStringLiteral("Halina"),     QStringLiteral("Jędrzej"),    QStringLiteral("Dorota"),
        QStringLiteral("Sławomir"),   QStringLiteral("Ewelina"),
    };
}

QStringList ResultsTable::builtInAmounts()
{
    // Rows 5 and 6 are out of order on purpose: the table is never sorted.
    return {
        QStringLiteral("1000"), QStringLiteral("910"), QStringLiteral("850"), QStringLiteral("800"),
        QStringLiteral("770"),  QStringLiteral("778"), QStringLiteral("698"), QStringLiteral("653"),
        QStringLiteral("600"),  QStringLiteral("587"), QStringLiteral("532"), QStringLiteral("500"),
        QStringLiteral("430"),  QStringLiteral("400"), QStringLiteral("360"), QStringLiteral("310"),
        QStringLiteral("280"),  QStringLiteral("250"), QStringLiteral("212"), QStringLiteral("190"),
    };
}

// A run of control characters or Unicode separators becomes one blank, so "A\r\nB" turns into "A
// B". Ordinary blanks are kept as they are.
QString ResultsTable::storableName(const QString &name)
{
    QString kept;
    kept.reserve(name.size());
    bool inRun = false;
    for (const QChar c : name) {
        const bool breaks = c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator;
        if (breaks && !inRun)
            kept.append(u' ');
        else if (!breaks)
            kept.append(c);
        inRun = breaks;
    }
    return kept;
}

// The columns are loaded independently: if one file cannot be read, that column keeps its current
// content.
void ResultsTable::loadResults()
{
    if (auto names = readColumn(namesPath()))
        m_names = *names;
    if (auto amounts = readColumn(amountsPath()))
        m_amounts = *amounts;
}

bool ResultsTable::saveResults(QString *error)
{
    // Names are written first, and if that fails the amounts file is not touched.
    return writeColumn(namesPath(), m_names, error) && writeColumn(amountsPath(), m_amounts, error);
}

std::optional<int> ResultsTable::offer(double amount, const QString &name)
{
    // Going through the text rounds the amount to its shown digits before it is compared.
    return offer(Amount::format(amount), name);
}

// The first row with a smaller amount is overwritten; nothing moves down. With the built-in
// amounts, 775 passes 1000, 910, 850 and 800 and replaces 770 in row 4. An equal amount does not
// replace a row.
std::optional<int> ResultsTable::offer(const QString &amountText, const QString &name)
{
    const auto x = Amount::parse(amountText);
    if (!x)
        return std::nullopt;
    for (int row = 0; row < m_amounts.size(); ++row) {
        const auto v = Amount::parse(m_amounts.at(row));
        // An unreadable amount ends the search, so rows below it are not considered.
        if (!v)
            return std::nullopt;
        if (*x > *v) {
            m_amounts[row] = Amount::format(*x);
            // A names column shorter than the amounts (edited by hand) keeps its length.
            if (row < m_names.size())
                m_names[row] = storableName(name);
            return row;
        }
    }
    return std::nullopt;
}
