#include "game/play/Amount.h"

#include <QRegularExpression>

#include <cmath>

// Conversions go through Qt's C-locale number routines, never the C library's, whose decimal
// point follows the process locale that QApplication sets from the environment.
namespace Amount {

namespace {

// Significant digits (no trailing zeros) and decimal exponent of the shortest text that reads
// back as the value rounded to 15 significant digits.
struct Digits
{
    QString digits;
    int exponent = 0;
};

Digits shortestDigits(double magnitude)
{
    QString text = QString::number(magnitude, 'e', 14);
    bool ok = false;
    const double target = text.toDouble(&ok);
    // Near the largest double the 15-digit rounding itself overflows; keep all 15 digits then.
    for (int precision = 1; ok && precision < 15; ++precision) {
        const QString shorter = QString::number(magnitude, 'e', precision - 1);
        bool shorterOk = false;
        if (shorter.toDouble(&shorterOk) == target && shorterOk) {
            text = shorter;
            break;
        }
    }
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    Digits result;
    result.exponent = text.mid(e + 1).toInt();
    for (QChar c : QStringView(text).left(e)) {
        if (c.isDigit())
            result.digits.append(c);
    }
    while (result.digits.size() > 1 && result.digits.endsWith(QLatin1Char('0')))
        result.digits.chop(1);
    return result;
}

} // namespace

QString format(double value, const QLocale &locale)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    const QString separator = locale.decimalPoint();
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const Digits d = shortestDigits(std::fabs(value));
    const QString &digits = d.digits;

    // Decided on the rounded value, so 999999999999999.9 (which rounds to 1E15) is exponent form.
    if (d.exponent >= 15 || d.exponent < -5) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += separator + digits.mid(1);
        return sign + mantissa + QLatin1Char('E') + QString::number(d.exponent);
    }
    if (d.exponent < 0)
        return sign + QLatin1Char('0') + separator + QString(-d.exponent - 1, QLatin1Char('0')) + digits;
    const int integerDigits = d.exponent + 1;
    if (digits.size() <= integerDigits)
        return sign + digits + QString(integerDigits - digits.size(), QLatin1Char('0'));
    return sign + digits.left(integerDigits) + separator + digits.mid(integerDigits);
}

std::optional<double> parse(const QString &text, const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    const QRegularExpression pattern(
        QStringLiteral("^ *([+-]?)([0-9]+)(?:%1([0-9]*))?(?:[eE]([+-]?[0-9]+))? *$")
            .arg(QRegularExpression::escape(separator)));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString number = match.captured(1) + match.captured(2);
    if (!match.captured(3).isEmpty())
        number += QLatin1Char('.') + match.captured(3);
    if (match.hasCaptured(4))
        number += QLatin1Char('e') + match.captured(4);
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    // Underflow reads as zero; overflow is not a number.
    if (!ok && value == 0)
        return 0.0;
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace Amount
