/*
 * Drives the editor's form over one damaged copy of the product folder per row of the damage
 * table. The test copies the data, damages it, takes a snapshot, fills in the form and clicks the
 * button that adds the question. A second snapshot then shows what the click changed. Where adding
 * is possible, the files of the chosen category may grow at their end; otherwise an error box is
 * expected and no file may differ.
 */
#include "tests/faults/BrokenFolders.h"

#include "common/ui/AppSetup.h"
#include "common/ui/testing/FakeDialogs.h"
#include "editor/Unit1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Editor;

// The question editor over a damaged product folder: it adds a question to "Zoologia" (or,
// where the bank is gone, says so) and changes nothing else.
class TestBrokenEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppSetup::registerTahoma(); }

    void editorAdds_data()
    {
        QTest::addColumn<int>("row");
        const auto table = BrokenFolders::damages();
        for (int i = 0; i < table.size(); ++i)
            QTest::newRow(qPrintable(table[i].name)) << i;
    }

    void editorAdds()
    {
        QFETCH(int, row);
        const BrokenFolders::Damage damage = BrokenFolders::damages().at(row);
        QTemporaryDir dir;
        const QString root = dir.filePath("product");
        QVERIFY(BrokenFolders::copyTree(qEnvironmentVariable("MARBELIO_SOURCE_DIR") + "/data/product", root));
        // Set before the form exists, so that settings are looked up in the temporary folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
        damage.apply(root, dir.filePath("config"));
        // Taken after the damage, so the damaged bytes themselves must survive.
        const auto before = BrokenFolders::snapshot(root);

        FakeDialogs dialogs;
        const QString previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root));
        // Also runs when a check returns early. The form is declared later and so is destroyed
        // first, while the product folder is still current.
        auto restore = qScopeGuard([&] { QDir::setCurrent(previousDir); });
        TForm1 form(dialogs);
        form.setLockTimeout(0);
        form.show();
        const int zoologia = form.FlatComboBox1->findText(QStringLiteral("Zoologia"));
        QVERIFY(zoologia >= 0);
        form.FlatComboBox1->setCurrentIndex(zoologia);
        form.FlatMemo1->setPlainText(QStringLiteral("Który ssak składa jaja?"));
        form.odpowiedz1->setText(QStringLiteral("Kret"));
        form.odpowiedz2->setText(QStringLiteral("Dziobak"));
        form.odpowiedz3->setText(QStringLiteral("Żubr"));
        form.odpowiedz4->setText(QStringLiteral("Łoś"));
        form.gracz->setText(QStringLiteral("Chyba dziobak"));
        form.poprawna->setCurrentIndex(1);
        form.FlatSpeedButton1->click();

        const auto after = BrokenFolders::snapshot(root);
        QStringList zoologiaFiles;
        for (int l = 0; l < CategoryTable::ListCount; ++l)
            zoologiaFiles.append(CategoryTable::fileName(0, CategoryTable::List(l)));
        if (damage.editorAdds) {
            QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join('\n')));
            const QByteArray question = BrokenFolders::read(QDir(root).filePath(zoologiaFiles.first()));
            // The file holds single-byte Polish letters: F3 is "ó", B3 is "ł". The literal is
            // split because the "ad" after \xb3 would be read as more hex digits.
            QVERIFY(question.endsWith("Kt\xf3ry ssak sk\xb3" "ada jaja?\r\n"));
        } else {
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(dialogs.shown.first().icon, Dialogs::Icon::Error);
            // The typed question stays in the form after the failure, so the user's text is not
            // lost.
            QCOMPARE(form.FlatMemo1->toPlainText(), QStringLiteral("Który ssak składa jaja?"));
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QByteArray now = after.value(it.key(), "<missing>");
            // Old content must remain as a prefix, with one row more: 10 line ends become 11.
            // Damaged files are excused from the count, as their last row may lack its line end.
            if (damage.editorAdds && zoologiaFiles.contains(it.key()))
                QVERIFY2(now.startsWith(it.value())
                             && (damage.touched.contains(it.key())
                                 || now.count("\r\n") == it.value().count("\r\n") + 1),
                         qPrintable(it.key()));
            else
                QVERIFY2(now == it.value(), qPrintable(it.key()));
        }
    }
};

QTEST_MAIN(TestBrokenEditor)
#include "tst_brokeneditor.moc"
