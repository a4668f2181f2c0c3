// Loads the bank, deletes the first question of four categories and writes the bank back; the
// crash tests kill it part-way. Without an argument it works as the game does: on the current
// folder, with the bank's relative names.
#include "common/bank/CategoryTable.h"
#include "game/bank/QuestionBank.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QuestionBank bank = argc < 2 ? QuestionBank() : QuestionBank(QString::fromLocal8Bit(argv[1]));
    if (!bank.ladowaniewynikow())
        return 3;
    for (int c : {0, 7, 8, 14})
        bank.removeRecord(c, 0);
    return bank.zapisywaniewynikow() ? 0 : 1;
}
