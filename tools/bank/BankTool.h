#pragma once

#include <QStringList>

class QTextStream;

// The marbelio-bank program: every command on the product folder it is started in, or the one
// given with --folder. Returns the exit code: 0 when all is well, 1 when a problem was found or
// a change refused, 2 for a wrong call.
namespace BankTool {

int run(const QStringList &arguments, QTextStream &out, QTextStream &err);
QString usage();

}
