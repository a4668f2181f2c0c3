/*
 * Command-line front end for the question bank: it turns arguments into one command, runs it on a
 * product folder and reports in Polish. A call passes through parsing, a check of options against
 * the command and a test for the "setting" folder before any command starts. The commands leave
 * the work on the bank to other modules and here only choose the wording, the stream and the exit
 * status. Results go to out, while refusals and errors go to err. The status is 0 for success, 1
 * for a finding or a refused operation and 2 for a wrong call.
 */
#include "tools/bank/BankTool.h"

#include "tools/bank/BankCheck.h"
#include "common/bankops/BankOps.h"
#include "common/bankops/BankSession.h"
#include "common/bankops/Counted.h"
#include "common/bankops/CsvTransfer.h"
#include "common/bankops/Duplicates.h"
#include "common/bankops/PlayedStore.h"
#include "common/bankops/QuestionFields.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace BankTool {

namespace {

// Begins the summary and error messages on both streams. The usage text and the legend under the
// statistics spell the name out themselves, so a change here has to be made there too.
const QString kName = QStringLiteral("marbelio-bank");

// Polish needs three forms: 1 pytanie, 2 pytania, 5 pytań.
using Counted::counted;

// Shortens long text for a one-line message: over 70 characters, it keeps 67 and adds three dots.
QString quoted(const QString &text)
{
    return QStringLiteral("„") + (text.size() > 70 ? text.left(67) + QStringLiteral("...") : text) + QStringLiteral("”");
}

// What the arguments said, before it is known whether they fit together. A non-empty error means
// that parsing stopped early, so the other fields may be incomplete and must not be acted on.
struct Call
{
    QString folder = QStringLiteral(".");
    QString command;
    QStringList positional;
    QString category;
    // Kept apart from the text so that a category given as an empty value, as in "--category=",
    // still counts as given and isn't taken for "no category".
    bool hasCategory = false;
    bool replace = false;
    bool help = false;
    QString error;
};

// Consumes the arguments from the front. Options may stand before or after the command; the first
// word that is no option becomes the command and the later ones its arguments. The program's own
// name must not be in the list, or it would be taken for the command. An option given twice keeps
// its last value.
Call parse(QStringList args)
{
    Call call;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        // Accepts both spellings: "--folder=X" takes what follows the equals sign, "--folder X"
        // takes the next argument off the list, even one that begins with a dash. It returns true
        // in the failing case as well, where call.error carries the result.
        auto value = [&](const QString &option, QString *target) {
            if (arg.startsWith(option + u'=')) {
                *target = arg.mid(option.size() + 1);
                return true;
            }
            if (args.isEmpty()) {
                call.error = QStringLiteral("po %1 brak wartości").arg(option);
                return true;
            }
            *target = args.takeFirst();
            return true;
        };
        if (arg == QStringLiteral("-h") || arg == QStringLiteral("--help")) {
            call.help = true;
        } else if (arg == QStringLiteral("--folder") || arg.startsWith(QStringLiteral("--folder="))) {
            value(QStringLiteral("--folder"), &call.folder);
        } else if (arg == QStringLiteral("--category") || arg.startsWith(QStringLiteral("--category="))) {
            call.hasCategory = value(QStringLiteral("--category"), &call.category);
        } else if (arg == QStringLiteral("--replace")) {
            // A single "-" is not an option, because the next test asks for more than one
            // character; it becomes the command or an argument.
            call.replace = true;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            call.error = QStringLiteral("nieznana opcja %1").arg(arg);
        } else if (call.command.isEmpty()) {
            call.command = arg;
        } else {
            call.positional.append(arg);
        }
        // Stops at the first error so that the message names the argument that caused it, not a
        // later one.
        if (!call.error.isEmpty())
            break;
    }
    return call;
}

// Which options and how many arguments each command takes.
QString checkCall(const Call &call)
{
    // Must agree with the dispatch in run(), whose last branch takes whatever is left as restore.
    // A command added only here would end up there.
    static const QStringList commands{"check", "stats", "duplicates", "export", "import", "restore"};
    if (call.command.isEmpty())
        return QStringLiteral("brak polecenia");
    if (!commands.contains(call.command))
        return QStringLiteral("nieznane polecenie „%1”").arg(call.command);
    // The command is known to be valid from here on, so the remaining tests can speak of what that
    // command accepts. An empty result means the call is in order.
    const bool takesFile = call.command == QStringLiteral("export") || call.command == QStringLiteral("import");
    if (takesFile && call.positional.size() != 1)
        return QStringLiteral("%1 potrzebuje jednej nazwy pliku CSV").arg(call.command);
    if (!takesFile && !call.positional.isEmpty())
        return QStringLiteral("%1 nie przyjmuje argumentu „%2”").arg(call.command, call.positional.constFirst());
    if (call.hasCategory && call.command != QStringLiteral("export") && call.command != QStringLiteral("restore"))
        return QStringLiteral("--category działa tylko z export i restore");
    // Unknown names are refused here, before anything is opened. That is why export and restore
    // can look the name up again without testing for a negative result, which there stands for "no
    // category chosen".
    if (call.hasCategory && BankOps::categoryByName(call.category) < 0) {
        return QStringLiteral("nieznana kategoria „%1”; kategorie: %2")
            .arg(call.category, CategoryTable::displayNames().join(QStringLiteral(", ")));
    }
    if (call.replace && call.command != QStringLiteral("import"))
        return QStringLiteral("--replace działa tylko z import");
    return {};
}

QString place(const Duplicates::Place &p)
{
    return QStringLiteral("%1:%2").arg(CategoryTable::fileName(p.category, CategoryTable::Question)).arg(p.row + 1);
}

// Prints the findings and a summary, and returns 1 as soon as there is one finding. There is no
// err stream because a missing or unreadable file is itself a finding, so the rest of the bank
// still gets checked.
int check(const QString &folder, QTextStream &out)
{
    const BankCheck::Report report = BankCheck::checkProduct(folder);
    for (const BankCheck::Problem &problem : report.problems)
        out << BankCheck::format(problem) << '\n';
    if (report.problems.isEmpty()) {
        out << kName << " check: " << counted(report.files, "plik", "pliki", "plików") << ", "
            << counted(CategoryTable::count, "kategoria", "kategorie", "kategorii") << ", "
            << Counted::questions(report.questions) << ", bez problemów\n";
    } else {
        // The number of files is the number that were read, not the number with problems.
        out << kName << " check: " << counted(report.problems.size(), "problem", "problemy", "problemów")
            << " w " << counted(report.files, "pliku", "plikach", "plikach") << '\n';
    }
    return report.problems.isEmpty() ? 0 : 1;
}

// Every category read in one hold of the lock; the reason when one cannot be read.
QString readAll(const QString &folder, QList<CategoryQuestions> *categories,
                std::array<int, CategoryTable::count> *played = nullptr)
{
    // A single session covers all reads, so the questions and the counts of played ones belong to
    // the same state of the bank.
    BankSession session(folder);
    QString error = session.open(2000);
    if (!error.isEmpty())
        return error;
    // Categories are appended in ascending order, so the position in the list equals the category
    // number; duplicates() indexes by it. After an error the list may be partly filled, and
    // callers then drop it.
    for (int c = 0; c < CategoryTable::count; ++c) {
        CategoryQuestions questions;
        error = session.readCategory(c, &questions);
        if (!error.isEmpty())
            return error;
        categories->append(questions);
        // The played stores are read only on request: stats() needs their sizes, duplicates()
        // doesn't, and so it can't fail because of a store.
        if (played) {
            QList<StoredQuestion> kept;
            error = session.readPlayed(c, &kept);
            if (!error.isEmpty())
                return error;
            (*played)[c] = int(kept.size());
        }
    }
    return {};
}

// Prints a table with one row for each category and a row of totals. It only informs: questions
// without a matching answer are counted, but the status stays 0.
int stats(const QString &folder, QTextStream &out, QTextStream &err)
{
    QList<CategoryQuestions> categories;
    std::array<int, CategoryTable::count> played{};
    const QString error = readAll(folder, &categories, &played);
    if (!error.isEmpty()) {
        err << kName << ": " << error << '\n';
        return 1;
    }
    // Pads the name to 18 characters and each number to 9. Longer text is not cut, it pushes the
    // rest of its row to the right.
    auto row = [&out](const QString &name, const QList<qsizetype> &numbers) {
        out << name.leftJustified(18);
        for (const qsizetype n : numbers)
            out << QString::number(n).rightJustified(9);
        out << '\n';
    };
    out << QStringLiteral("Kategoria").leftJustified(18);
    // Decoded before padding, because "żadna" has five characters but six bytes in UTF-8 and would
    // otherwise be padded one short. The order of the titles must follow the indexes used in the
    // loop below.
    for (const char *title : {"pytania", "A", "B", "C", "D", "żadna", "zagrane"})
        out << QString::fromUtf8(title).rightJustified(9);
    out << '\n';
    // The parentheses matter: they make seven zeros, while braces would make a list of the two
    // numbers 7 and 0.
    QList<qsizetype> total(7, 0);
    for (const CategoryQuestions &questions : categories) {
        // Index 0 is the number of questions, 1 to 4 are the places A to D of the correct answer,
        // 5 is for no match and 6 for played questions. Each question adds to exactly one of 1 to
        // 5, so these five sum to index 0.
        QList<qsizetype> numbers(7, 0);
        numbers[0] = questions.size();
        for (qsizetype r = 0; r < questions.size(); ++r) {
            const int right = questions.correctIndex(r);
            // A correctIndex of 2 goes to index 3, the column of C, and a negative one goes to
            // index 5.
            ++numbers[right < 0 ? 5 : 1 + right];
        }
        numbers[6] = played[questions.category()];
        for (int i = 0; i < 7; ++i)
            total[i] += numbers[i];
        row(CategoryTable::displayName(questions.category()), numbers);
    }
    row(QStringLiteral("Razem"), total);
    out << QStringLiteral("„żadna”: dobra odpowiedź nie jest żadną z czterech (marbelio-bank check pokaże gdzie); "
                          "„zagrane”: pytania usunięte przez grę, do przywrócenia poleceniem restore\n");
    return 0;
}

// Lists pairs of equal or similar questions. Each line begins with the place of the second
// question and refers back to the first.
int duplicates(const QString &folder, QTextStream &out, QTextStream &err)
{
    QList<CategoryQuestions> categories;
    const QString error = readAll(folder, &categories);
    if (!error.isEmpty()) {
        err << kName << ": " << error << '\n';
        return 1;
    }
    int exact = 0;
    int near = 0;
    for (const Duplicates::Pair &pair : Duplicates::find(categories)) {
        // Works because readAll() puts category c at position c.
        const CategoryQuestions &a = categories.at(pair.first.category);
        const CategoryQuestions &b = categories.at(pair.second.category);
        const QString first = a.text(pair.first.row, CategoryTable::Question);
        const QString second = b.text(pair.second.row, CategoryTable::Question);
        out << place(pair.second) << ": ";
        if (pair.exact) {
            ++exact;
            out << "to samo pytanie co " << place(pair.first) << ": " << quoted(second) << '\n';
        } else {
            ++near;
            out << "podobne (" << pair.similarity << "%) do " << place(pair.first) << ": " << quoted(second)
                << " / " << quoted(first) << '\n';
        }
    }
    out << kName << " duplicates: "
        << counted(exact, "pytanie stoi", "pytania stoją", "pytań stoi") << " w dwóch miejscach, "
        << counted(near, "para podobnych", "pary podobnych", "par podobnych") << " do sprawdzenia\n";
    // Only exact repeats count as a problem for the exit status. Similar pairs are left for a
    // person to judge, so a bank with nothing but those gives 0.
    return exact > 0 ? 1 : 0;
}

int exportCsv(const Call &call, QTextStream &out, QTextStream &err)
{
    // Without --category the value is -1, which stands for no single category. With it the result
    // can't be negative, since checkCall() has already looked the name up.
    const int category = call.hasCategory ? BankOps::categoryByName(call.category) : -1;
    const QString file = call.positional.constFirst();
    const CsvTransfer::Exported result = CsvTransfer::exportFile(call.folder, file, category);
    if (!result.error.isEmpty()) {
        err << kName << ": " << result.error << '\n';
        return 1;
    }
    out << kName << " export: zapisano " << Counted::questions(result.questions) << " w "
        << QDir::toNativeSeparators(file) << '\n';
    return 0;
}

// Adds questions from a CSV file or, with --replace, puts them in place of those in the categories
// the file names. The outcome is taken from result.ok(), not from whether anything was printed.
int importCsv(const Call &call, QTextStream &out, QTextStream &err)
{
    const QString file = call.positional.constFirst();
    const CsvTransfer::Imported result = CsvTransfer::importFile(
        call.folder, file, call.replace ? CsvTransfer::Mode::Replace : CsvTransfer::Mode::Add);
    const QString shown = QDir::toNativeSeparators(file);
    // Each bad row is reported with the CSV file's name and its line, all of them in one go, so
    // the file can be corrected in a single pass. A failure that belongs to no row arrives in
    // result.error instead.
    for (const CsvTransfer::Problem &problem : result.problems)
        err << shown << ':' << problem.line << ": " << problem.reason << '\n';
    if (!result.error.isEmpty())
        err << kName << ": " << result.error << '\n';
    if (!result.ok()) {
        // The advice to correct the file is given only when rows were at fault; after any other
        // error it would mislead.
        if (!result.problems.isEmpty()) {
            err << kName << " import: "
                << counted(result.problems.size(), "błędny wiersz", "błędne wiersze", "błędnych wierszy")
                << ", bank bez zmian; popraw plik i zaimportuj go ponownie\n";
        }
        return 1;
    }
    for (int c = 0; c < CategoryTable::count; ++c) {
        if (result.rows[c] > 0)
            out << CategoryTable::displayName(c) << ": " << Counted::questions(result.rows[c]) << '\n';
    }
    // Counts the categories that received questions. Row counts of 3, 0 and 5 give 2, with the
    // zero also left out of the list printed above.
    const int named = int(std::count_if(result.rows.cbegin(), result.rows.cend(), [](int n) { return n > 0; }));
    const QString read = QStringLiteral(" (plik w kodowaniu %1)").arg(result.encoding);
    if (call.replace) {
        out << kName << " import: " << counted(named, "kategoria ma", "kategorie mają", "kategorii ma") << " teraz tylko "
            << Counted::questions(result.total) << " z pliku" << read << '\n';
    } else {
        out << kName << " import: dodano " << Counted::questions(result.total) << read << '\n';
    }
    return 0;
}

// Puts played questions back into the bank, for one category or, without --category, with no such
// limit.
int restore(const Call &call, QTextStream &out, QTextStream &err)
{
    const int category = call.hasCategory ? BankOps::categoryByName(call.category) : -1;
    const PlayedStore::Restored result = PlayedStore::restore(call.folder, category);
    // Printed before the error is looked at, so damaged entries are named whether the restore
    // succeeded or not.
    for (const QString &damaged : result.damaged)
        err << QDir::toNativeSeparators(damaged) << '\n';
    if (!result.error.isEmpty()) {
        err << kName << ": " << result.error << '\n';
        return 1;
    }
    out << kName << " restore: przywrócono " << Counted::questions(result.restored);
    // Mentioned only when some were left out, to explain why fewer came back than the store held.
    if (result.skipped > 0)
        out << " (" << counted(result.skipped, "pominięte", "pominięte", "pominiętych") << ": już są w banku)";
    out << '\n';
    return 0;
}

} // namespace

// Returned as text, not printed, because run() sends it to out when help was asked for and to err
// after a wrong call. The commands, options and exit codes named here have to be kept in step with
// checkCall() and run().
QString usage()
{
    return QStringLiteral(
        "Użycie: marbelio-bank [--folder FOLDER] POLECENIE\n"
        "Pracuje na banku pytań folderu produktu (tego, w którym leżą „setting” i kategorie.bob):\n"
        "bieżącego albo podanego w --folder.\n"
        "\n"
        "Polecenia:\n"
        "  check                               sprawdza pliki banku i kategorie.bob\n"
        "  stats                               pytania w kategoriach, miejsca dobrych odpowiedzi,\n"
        "                                      pytania zagrane i zachowane\n"
        "  duplicates                          to samo pytanie w dwóch miejscach i pytania podobne\n"
        "  export PLIK.csv [--category NAZWA]  zapisuje pytania do pliku CSV (UTF-8, pola rozdziela „;”)\n"
        "  import PLIK.csv [--replace]         dodaje pytania z pliku CSV; z --replace zastępuje nimi\n"
        "                                      pytania kategorii, które plik wymienia\n"
        "  restore [--category NAZWA]          przywraca do banku pytania, które gra usunęła po zagraniu\n"
        "\n"
        "Plik CSV: wiersz nagłówka Kategoria;Pytanie;A;B;C;D;Dobra odpowiedź;Telefon, potem jedno pytanie\n"
        "w wierszu. Dobra odpowiedź to tekst jednej z czterech odpowiedzi albo jej litera A-D. Import\n"
        "czyta „;” i „,”, UTF-8 i windows-1250; zapisuje wszystko albo nic.\n"
        "\n"
        "Kod wyjścia: 0 gdy wszystko w porządku, 1 gdy znaleziono problem albo odmówiono zmiany,\n"
        "2 przy złym wywołaniu.\n");
}

// Runs one command and returns the exit status. Both streams belong to the caller and are flushed
// on every path before returning.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Call call = parse(arguments);
    // Help comes before the test of the folder, so it works from anywhere and needs no command. An
    // error in parsing takes precedence: "--help --unknown" is still a wrong call.
    if (call.help && call.error.isEmpty()) {
        out << usage();
        out.flush();
        return 0;
    }
    // The command is checked only after parsing succeeded. A call cut short by an error could lack
    // its command, and the message would then name the wrong cause.
    const QString wrong = call.error.isEmpty() ? checkCall(call) : call.error;
    if (!wrong.isEmpty()) {
        err << kName << ": " << wrong << "\n\n" << usage();
        err.flush();
        return 2;
    }
    // Catches a start in the wrong folder once for all commands, before any of them reads or
    // writes there.
    if (!QFileInfo(QDir(call.folder).filePath(QStringLiteral("setting"))).isDir()) {
        err << kName << ": " << QDir::toNativeSeparators(call.folder)
            << " nie ma folderu „setting”; uruchom program w folderze produktu (z setting i kategorie.bob) "
               "albo podaj go w --folder\n";
        err.flush();
        return 2;
    }
    int status = 0;
    if (call.command == QStringLiteral("check"))
        status = check(call.folder, out);
    else if (call.command == QStringLiteral("stats"))
        status = stats(call.folder, out, err);
    else if (call.command == QStringLiteral("duplicates"))
        status = duplicates(call.folder, out, err);
    else if (call.command == QStringLiteral("export"))
        status = exportCsv(call, out, err);
    else if (call.command == QStringLiteral("import"))
        status = importCsv(call, out, err);
    else
        status = restore(call, out, err);
    // The stream buffers its output, so a failed write may not show in status() until after the
    // flush. Testing without it could miss the failure.
    out.flush();
    // A report that never reached its reader (a full disk under a redirection) is no success.
    if (out.status() != QTextStream::Ok) {
        err << kName << ": nie udało się wypisać wyniku\n";
        // A status other than 0 is kept, so a failed output doesn't replace what the command
        // itself reported.
        status = status == 0 ? 1 : status;
    }
    err.flush();
    return status;
}

}
