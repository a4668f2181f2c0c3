#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The amount text form: how amounts are shown, stored and read back.
namespace Amount {
// Shortest form with up to 15 significant digits, no grouping, the locale's decimal separator,
// exponent form only at 1e15 and above or below 1e-5.
QString format(double value, const QLocale &locale = QLocale());
// Optional blanks, sign, digits with the locale's separator, optional exponent, optional blanks.
// Anything else, or a value that overflows, is not a number.
std::optional<double> parse(const QString &text, const QLocale &locale = QLocale());
}
