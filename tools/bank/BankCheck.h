#pragma once

#include "common/bank/FieldRules.h"

#include <QList>
#include <QString>
#include <QStringList>

// Checks a product folder's question bank and kategorie.bob for everything that would make
// the game show a broken question or change the files when it writes them back.
namespace BankCheck {

enum class Kind {
    MissingFile,
    NoQuestions,           // a category whose every list is empty
    LineCount,             // a list longer or shorter than the category's question list
    EmptyField,
    DuplicateQuestion,
    LongLine,              // more bytes than a bank line may hold
    UndefinedByte,         // a byte the code page does not define
    LoneCr,
    LoneLf,
    NoFinalLineEnd,
    CorrectMatchesNone,
    CorrectMatchesSeveral,
    CategoryName,          // kategorie.bob differs from the category table
    QuestionInTwoCategories,
    PlayedStore,           // a store of played questions with a question cut short or unsound
    ControlCharacter,      // a tab, NUL or another control character inside a line
};

struct Problem
{
    QString file;   // relative to the product folder, "/" separated
    int line = 0;   // 1-based; 0 when the problem concerns the whole file
    Kind kind = Kind::MissingFile;
    QString reason;
};

struct Report
{
    QList<Problem> problems;  // in file order (category table order), then line order
    int files = 0;            // files that were read
    int questions = 0;        // lines of the question lists
};

inline constexpr int maxLineBytes = FieldRules::maxLineBytes;

Report checkProduct(const QString &productDir);

// "file:line: reason"
QString format(const Problem &problem);
QString kindName(Kind kind);


}
