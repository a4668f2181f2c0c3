#pragma once

#include <QString>

// A number with its noun in the Polish form it takes: 1 pytanie, 2 pytania, 5 pytań, 22 pytania.
namespace Counted {

inline QString counted(qsizetype n, const char *one, const char *few, const char *many)
{
    const qsizetype tens = n % 100;
    const char *form = n == 1 ? one : (n % 10 >= 2 && n % 10 <= 4 && (tens < 12 || tens > 14)) ? few : many;
    return QString::number(n) + u' ' + QString::fromUtf8(form);
}

inline QString questions(qsizetype n)
{
    return counted(n, "pytanie", "pytania", "pytań");
}

}
