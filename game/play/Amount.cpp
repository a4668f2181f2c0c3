#include "Amount.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Amount {

namespace {

// Digits (without the point) and decimal exponent of the shortest form that reads back as the
// value rounded to 15 significant digits.
struct Digits
{
    QByteArray digits;
    int exponent = 0;
};

Digits shortestDigits(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const double target = std::strtod(buffer, nullptr);
    for (int precision = 1; precision <= 15; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
        if (std::strtod(buffer, nullptr) == target)
            break;
    }
    const QByteArray text(buffer);
    const int e = text.indexOf('e');
    Digits result;
    result.exponent = text.mid(e + 1).toInt();
    for (char c : text.left(e)) {
        if (c >= '0' && c <= '9')
            result.digits.append(c);
    }
    while (result.digits.size() > 1 && result.digits.endsWith('0'))
        result.digits.chop(1);
    return result;
}

} // namespace

QString format(double value, const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const double magnitude = std::fabs(value);
    const Digits d = shortestDigits(magnitude);
    const QString digits = QString::fromLatin1(d.digits);

    if (magnitude >= 1e15 || magnitude < 1e-5) {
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
    const QString separator = QRegularExpression::escape(locale.decimalPoint());
    const QRegularExpression pattern(QStringLiteral("^ *([+-]?[0-9]+(?:%1[0-9]*)?(?:[eE][+-]?[0-9]+)?) *$")
                                         .arg(separator));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString number = match.captured(1);
    number.replace(locale.decimalPoint(), QStringLiteral("."));
    const QByteArray bytes = number.toLatin1();
    char *end = nullptr;
    const double value = std::strtod(bytes.constData(), &end);
    if (end != bytes.constData() + bytes.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace Amount
