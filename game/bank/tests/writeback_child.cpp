// Loads the bank under the folder given, deletes the first question of four categories and
// writes the bank back; the crash test kills it part-way.
#include "CategoryTable.h"
#include "QuestionBank.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QuestionBank bank(QString::fromLocal8Bit(argv[1]));
    if (!bank.ladowaniewynikow())
        return 3;
    for (int c : {0, 7, 8, 14})
        bank.removeRecord(c, 0);
    return bank.zapisywaniewynikow() ? 0 : 1;
}
