/*
 * Checks the filter that keeps a text field to what code page 1250 can hold. The table calls
 * validate() directly with a text and a caret position, both of which it may rewrite; the last
 * test drives a real line edit by keys and by insert(). The verdict is Acceptable for all rows:
 * unwanted characters are removed or turned into blanks, not refused.
 */
#include "game/windows/Cp1250Validator.h"

#include <QLineEdit>
#include <QTest>

using namespace Game;

class TestCp1250Validator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void typingAndPasting();
};

void TestCp1250Validator::validate_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptPos");

    QTest::newRow("Polish letters stay") << "Zażółć gęślą jaźń" << 5 << "Zażółć gęślą jaźń" << 5;
    QTest::newRow("blanks only") << "   " << 3 << "   " << 3;
    QTest::newRow("empty") << "" << 0 << "" << 0;
    QTest::newRow("euro sign is in the code page") << "5 €" << 3 << "5 €" << 3;
    QTest::newRow("Cyrillic removed") << "AЖB" << 2 << "AB" << 1;
    // The emoji takes two UTF-16 units, so the caret at 3 + 2 = 5 falls back to 3.
    QTest::newRow("emoji removed, caret after it") << "Ola😀" << 5 << "Ola" << 3;
    QTest::newRow("emoji removed, caret before it") << "O😀la" << 1 << "Ola" << 1;
    QTest::newRow("CJK removed") << "漢字Jan" << 5 << "Jan" << 3;
    QTest::newRow("line break becomes a blank") << "Jan\nKowalski" << 12 << "Jan Kowalski" << 12;
    // The pair gives one blank, so 13 units become 12 and the caret at the end moves with them.
    QTest::newRow("CR LF is one blank") << "Jan\r\nKowalski" << 13 << "Jan Kowalski" << 12;
    QTest::newRow("tab becomes a blank") << "Jan\tK" << 1 << "Jan K" << 1;
    // The length is given because the NUL would otherwise end the string after A.
    QTest::newRow("NUL and escape") << QString::fromUtf8("A\0B\x1b", 4) << 4 << "A B " << 4;
    QTest::newRow("Unicode line separator") << QStringLiteral("A\u2028B") << 3 << "A B" << 3;
}

void TestCp1250Validator::validate()
{
    QFETCH(QString, input);
    QFETCH(int, pos);
    QFETCH(QString, kept);
    QFETCH(int, keptPos);
    Cp1250Validator validator;
    // validate() changes input and pos in place, so both are compared after the call.
    QCOMPARE(validator.validate(input, pos), QValidator::Acceptable);
    QCOMPARE(input, kept);
    QCOMPARE(pos, keptPos);
}

void TestCp1250Validator::typingAndPasting()
{
    QLineEdit edit;
    edit.setValidator(new Cp1250Validator(&edit));
    // Typed keys: a Polish letter goes in, a Cyrillic one does not.
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QStringLiteral("Ł"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QStringLiteral("Ж"), Qt::NoModifier);
    QTest::keyClicks(&edit, QStringLiteral("ucja"));
    QCOMPARE(edit.text(), QStringLiteral("Łucja"));
    edit.insert(QStringLiteral("Ж😀!"));
    QCOMPARE(edit.text(), QStringLiteral("Łucja!"));
    // Łucja makes 5, and the one character kept from the insertion puts the caret at 6.
    QCOMPARE(edit.cursorPosition(), 6);
}

QTEST_MAIN(TestCp1250Validator)
#include "tst_cp1250validator.moc"
