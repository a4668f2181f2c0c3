/*
 * Runs tables of values through Amount::format and Amount::parse, then checks that the two agree
 * with each other. Each _data slot fills the rows for the slot of the same name, which Qt Test
 * calls once per row and which fetches the columns by name. The last slot changes the C library's
 * numeric locale to show that only the QLocale argument counts.
 */
#include "game/play/Amount.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

class TestAmount : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void parse_data();
    void parse();
    void roundTrip_data();
    void roundTrip();
    void ignoresProcessLocale();
};

// Both locales are fixed here and passed explicitly, so the expected separators do not depend on
// the default locale of the machine.
static const QLocale english(QLocale::English, QLocale::UnitedStates);
static const QLocale polish(QLocale::Polish, QLocale::Poland);

void TestAmount::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0 << english << "0";
    // Negative zero equals zero but carries a sign bit; the player must not see "-0".
    QTest::newRow("negative zero") << -0.0 << english << "0";
    QTest::newRow("whole") << 2.0 << english << "2";
    QTest::newRow("thousand, no grouping") << 1000.0 << polish << "1000";
    QTest::newRow("million, no grouping") << 1234567.0 << english << "1234567";
    QTest::newRow("half, point") << 2.5 << english << "2.5";
    QTest::newRow("half, comma") << 2.5 << polish << "2,5";
    QTest::newRow("negative fraction") << -0.75 << polish << "-0,75";
    // The double sum is 0.30000000000000004; rounding to fifteen significant digits gives 0.3.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << english << "0.3";
    QTest::newRow("sum of fractions") << 4.7 - 2.5 << polish << "2,2";
    QTest::newRow("fifteen digits kept") << 123456789012.345 << english << "123456789012.345";
    // This is the next double after 1, and its difference lies beyond the fifteenth digit.
    QTest::newRow("sixteenth digit rounded") << 1.0000000000000002 << english << "1";
    QTest::newRow("third") << 1.0 / 3 << english << "0.333333333333333";
    QTest::newRow("two thirds, comma") << 2.0 / 3 << polish << "0,666666666666667";
    QTest::newRow("just below 1e15") << 999999999999999.0 << english << "999999999999999";
    QTest::newRow("1e15 is exponent form") << 1e15 << english << "1E15";
    // Rounding to fifteen digits carries this value up to 1E15, so the form has to be chosen after
    // rounding, not from the raw value.
    QTest::newRow("rounds up into exponent form") << 999999999999999.9 << english << "1E15";
    QTest::newRow("large with fraction") << 1.5e20 << polish << "1,5E20";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << english << "1.79769313486232E308";
    // The plain form reaches down to 0.00001, further than C's %g, which switches to an exponent
    // below 0.0001.
    QTest::newRow("0.00001 plain") << 0.00001 << english << "0.00001";
    QTest::newRow("0.00001 comma") << 0.000012 << polish << "0,000012";
    QTest::newRow("below 0.00001") << 0.000001 << english << "1E-6";
    QTest::newRow("small with fraction") << -2.5e-7 << polish << "-2,5E-7";
    // Infinities and NaN have a text but no way back: parse_data lists "INF", "inf" and "nan" as
    // refused.
    QTest::newRow("infinity") << inf << english << "INF";
    QTest::newRow("minus infinity") << -inf << english << "-INF";
    QTest::newRow("not a number") << std::nan("") << english << "NAN";
}

void TestAmount::format()
{
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(Amount::format(value, locale), expected);
}

void TestAmount::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << "2" << english << true << 2.0;
    QTest::newRow("blanks around") << "  12  " << english << true << 12.0;
    QTest::newRow("plus sign") << "+3" << english << true << 3.0;
    QTest::newRow("minus sign") << "-3" << english << true << -3.0;
    QTest::newRow("point in English") << "2.5" << english << true << 2.5;
    QTest::newRow("comma in Polish") << "2,5" << polish << true << 2.5;
    // Digits are needed before the separator but not after it: "2," is read as 2, while ".5" is
    // refused below.
    QTest::newRow("separator without fraction") << "2," << polish << true << 2.0;
    QTest::newRow("exponent") << "1E3" << english << true << 1000.0;
    QTest::newRow("lower-case exponent with sign") << "25e-1" << english << true << 2.5;
    QTest::newRow("fraction and exponent, comma") << "1,5E2" << polish << true << 150.0;
    // 1e-400 is smaller than the smallest double and counts as a valid zero, whereas 1e400 is too
    // large and is refused.
    QTest::newRow("underflow reads as zero") << "1e-400" << english << true << 0.0;
    QTest::newRow("leading zeros") << "007" << english << true << 7.0;

    // From here on the value column is only a filler, because parse() compares it for valid rows
    // alone.
    QTest::newRow("empty") << "" << english << false << 0.0;
    QTest::newRow("blanks only") << "   " << english << false << 0.0;
    QTest::newRow("letters") << "abc" << english << false << 0.0;
    QTest::newRow("number then letters") << "12abc" << english << false << 0.0;
    // The other locale's separator is an error; skipping it would turn 2.5 into 25.
    QTest::newRow("point in Polish") << "2.5" << polish << false << 0.0;
    QTest::newRow("comma in English") << "2,5" << english << false << 0.0;
    QTest::newRow("grouping") << "1 000" << english << false << 0.0;
    QTest::newRow("no leading digit") << ".5" << english << false << 0.0;
    QTest::newRow("sign only") << "-" << english << false << 0.0;
    QTest::newRow("two signs") << "+-2" << english << false << 0.0;
    QTest::newRow("blank after sign") << "- 2" << english << false << 0.0;
    QTest::newRow("exponent without digits") << "2e" << english << false << 0.0;
    QTest::newRow("tab is not a blank") << "\t2" << english << false << 0.0;
    QTest::newRow("inf") << "inf" << english << false << 0.0;
    QTest::newRow("INF as formatted") << "INF" << english << false << 0.0;
    QTest::newRow("nan") << "nan" << english << false << 0.0;
    QTest::newRow("overflow") << "1e400" << english << false << 0.0;
    // Four hundred nines overflow a double without any exponent in the text.
    QTest::newRow("overflow by digits") << QString(400, QLatin1Char('9')) << english << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << english << false << 0.0;
    // U+0662 is a Unicode digit with the value 2, yet only the digits 0 to 9 are accepted.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0662") << english << false << 0.0;
}

void TestAmount::parse()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<double> parsed = Amount::parse(text, locale);
    // A failed QCOMPARE leaves the function, so the optional is not dereferenced below when a
    // value was expected but is absent.
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestAmount::roundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << 12.0;
    QTest::newRow("fraction") << 2.5;
    QTest::newRow("negative") << -1234.125;
    // This row and the next are shown with an exponent, so parse has to read the E form that
    // format writes.
    QTest::newRow("large") << 3.25e18;
    QTest::newRow("small") << 7.5e-9;
    QTest::newRow("fifteen digits") << 98765.4321098765;
}

// Amounts read back from their labels must be the amounts shown.
void TestAmount::roundTrip()
{
    QFETCH(double, value);
    for (const QLocale &locale : {english, polish}) {
        const QString text = Amount::format(value, locale);
        const std::optional<double> parsed = Amount::parse(text, locale);
        QVERIFY2(parsed.has_value(), qPrintable(text));
        // Texts are compared instead of doubles, since digits beyond the fifteenth may be lost in
        // format without changing what is shown.
        QCOMPARE(Amount::format(*parsed, locale), text);
    }
}

// The application sets the C library's locale from the environment; a comma there must not
// change what is shown or read.
void TestAmount::ignoresProcessLocale()
{
    // Systems spell the same locale differently, and setlocale returns null for one that is not
    // installed; the first name that works is used.
    const char *names[] = {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    const char *set = nullptr;
    for (const char *name : names) {
        if ((set = std::setlocale(LC_NUMERIC, name)))
            break;
    }
    // Without a decimal comma in the C locale the checks below would pass without proving
    // anything.
    if (!set)
        QSKIP("no locale with a decimal comma is installed");
    QCOMPARE(Amount::format(2.5, english), QStringLiteral("2.5"));
    QCOMPARE(Amount::parse(QStringLiteral("2.5"), english), std::optional<double>(2.5));
    QCOMPARE(Amount::format(1.0 / 3, polish), QStringLiteral("0,333333333333333"));
    // setlocale acts on the whole process, so the numeric category is put back to "C" for whatever
    // runs afterwards.
    std::setlocale(LC_NUMERIC, "C");
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc output is included
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestAmount)
#include "tst_amount.moc"
