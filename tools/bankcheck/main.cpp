/*
 * Passes the command line to BankCheck::run and exits with its result.
 */
#include "tools/bankcheck/BankCheck.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program's own name.
    return BankCheck::run(app.arguments().mid(1), out, err);
}
