#pragma once

#include <QString>

#include <array>

// Appending one question to a category's seven bank files, all of them or none.
namespace QuestionAppend {

// The six text fields, in the order the window checks them.
enum Field { Answer1, Answer2, Answer3, Answer4, Phone, Question, FieldCount };

struct NewQuestion
{
    QString category;  // the category box's text
    QString questionText;
    std::array<QString, 4> answers;
    QString phoneAnswer;
    int correct = 0;  // which of the four answers is right, 0 to 3

    const QString &field(Field f) const;
};

enum class Status {
    Added,
    EmptyField,       // field: the first empty one (nothing but blanks counts as empty)
    UnstorableField,  // field and characters: what the code page cannot hold
    RefusedField,     // field and error: why the bank cannot take it (too long, a control character)
    SameAnswers,      // field and sameAs: the right answer and another answer of the same text
    BankBusy,         // another program holds the bank lock
    FileError,        // error: the system's text, naming the file
};

struct Result
{
    Status status = Status::Added;
    Field field = FieldCount;
    Field sameAs = FieldCount;
    QString characters;
    QString error;
    qsizetype questionCount = 0;  // Added: the category's questions, the new one included
};

// A field's text as one line: every line break becomes a blank.
QString oneLine(const QString &text);

// Under the bank lock, reads the seven files and replaces them together with one line more each.
// rootDir holds "setting"; waits up to lockTimeoutMs for a writer that holds the bank.
Result append(const QString &rootDir, const NewQuestion &question, int lockTimeoutMs = 5000);

}
