/*
 * Plays a short scripted game over one damaged copy of the product folder per row of the damage
 * table. Dialogs, sound, clock and chance come from test services, while the registry is a real
 * file in a temporary configuration folder. Handlers for modal windows are queued before the step
 * that opens them, and each handler acts as the player in its window. When the game object is
 * gone, the error boxes and the files are compared with what the row expects.
 */
#include "tests/faults/BrokenFolders.h"

#include "common/ui/AppSetup.h"
#include "game/settings/UserRegistry.h"
#include "game/windows/GameApplication.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Unit1.h"
#include "game/windows/Unit7.h"
#include "game/windows/start.h"
#include "game/windows/stawka.h"
#include "game/windows/testing/BoardControls.h"
#include "game/windows/testing/TestServices.h"
#include "game/windows/twojakategoria.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>

using namespace Game;

// The whole game over a damaged product folder: it starts, plays a question and is left with
// Yes, showing only the error boxes the damage calls for and losing nothing it did not touch.
class TestBrokenFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppSetup::registerTahoma(); }

    void gameSurvives_data()
    {
        QTest::addColumn<int>("row");
        const auto table = BrokenFolders::damages();
        for (int i = 0; i < table.size(); ++i)
            QTest::newRow(qPrintable(table[i].name)) << i;
    }

    void gameSurvives()
    {
        QFETCH(int, row);
        const BrokenFolders::Damage damage = BrokenFolders::damages().at(row);
        QTemporaryDir dir;
        const QString root = dir.filePath("product");
        const QString config = dir.filePath("config");
        QVERIFY(BrokenFolders::copyTree(qEnvironmentVariable("MARBELIO_SOURCE_DIR") + "/data/product", root));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        damage.apply(root, config);
        const auto before = BrokenFolders::snapshot(root);

        TestServices s;
        FileRegistryStore registry(FileRegistryStore::defaultPath());
        // Makes sure the run cannot write to the settings of whoever starts the test.
        QVERIFY(registry.filePath().startsWith(config));
        Services services{s.dialogs, s.modal, s.sound, s.shell, s.clock, s.random, registry};
        const QString previousDir = QDir::currentPath();
        QDir::setCurrent(root);
        {
            // The inner block destroys the game while the product folder is still current, and
            // before the files are compared.
            GameApplication game(services);
            // Ticks the start window's timer by hand, ten times, instead of waiting for real time
            // to pass.
            s.modal.queue("TForm12", [&game](QDialog *) {
                for (int tick = 0; tick < 10; ++tick)
                    game.windows().form12->Timer1Timer();
            });
            game.start(Qt::WindowNoState);
            TForm1 *main = game.windows().form1;
            QTRY_VERIFY(main->activated());

            // One question: a new game, the drawn category kept, the smallest stake, an answer.
            GameWindows &w = game.windows();
            s.modal.queue("TForm7", [&w](QDialog *) {
                w.form7->Edit971->setText(QStringLiteral("Zenon"));
                w.form7->FlatSpeedButton1Click();
            });
            main->FlatSpeedButton8Click();
            s.modal.queue("TForm3", [&w](QDialog *) {
                if (w.form3->FlatSpeedButton2->isVisible())
                    w.form3->FlatSpeedButton2Click();
                else
                    w.form3->FlatSpeedButton3Click();
            });
            s.modal.queue("TForm4", [&w, main](QDialog *) {
                // The stake is copied from the main window's label, so it suits whichever question
                // was drawn.
                w.form4->Edit1->setText(control<QLabel>(main, "Label13")->text());
                w.form4->FlatSpeedButton1Click();
            });
            main->FlatSpeedButton5Click();
            QVERIFY(s.modal.opened.contains("TForm4"));
            // Matters most for the 10 MB line: the text shown must stay bounded however long the
            // question is.
            QVERIFY(control<QTextEdit>(main, "FlatMemo1")->toPlainText().size() <= 4094);
            // The first answer is taken whether right or wrong, so a wrong-answer box may appear;
            // it is filtered out below.
            QPushButton *answer = answerButtons(main)[0];
            if (answer->isEnabled())
                answer->click();

            // The count before closing is the index of the next box: with 1 box shown so far, the
            // confirmation is shown[1]. The answer is queued first, since close() asks at once.
            const int shownBefore = s.dialogs.shown.size();
            s.dialogs.answers.enqueue(QMessageBox::Yes);
            main->close();
            QVERIFY(s.dialogs.shown.size() > shownBefore);
            QCOMPARE(s.dialogs.shown[shownBefore].caption, QStringLiteral("Konieczne potwierdzenie"));
            QVERIFY(!main->isVisible());
        }
        QDir::setCurrent(previousDir);

        // The game's own boxes (a wrong answer, the confirmation) are no errors.
        QStringList errors;
        for (const auto &box : s.dialogs.shown) {
            if (box.icon == Dialogs::Icon::Error && box.caption != QStringLiteral("Zła odpowiedź !!!"))
                errors.append(box.text);
        }
        // Order and number count too: the same error shown twice fails against a single expected
        // entry.
        QCOMPARE(errors, damage.gameErrors);

        // Nothing the damage did not touch was lost: the bank and the category list as they
        // were, the results still twenty rows each.
        const auto after = BrokenFolders::snapshot(root);
        // Results files are left out because the game rewrites them; their rows are counted below
        // instead.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (damage.touched.contains(it.key()) || it.key().startsWith("setting/name.bob")
                || it.key().startsWith("setting/money.bob"))
                continue;
            QVERIFY2(after.value(it.key(), "<missing>") == it.value(), qPrintable(it.key()));
        }
        // Holds for the emptied setting folder as well. A file that was not written reads as empty
        // here, giving 0 rows and a failure.
        if (!damage.touched.contains("setting/name.bob")) {
            QCOMPARE(after.value("setting/name.bob").count("\r\n"), 20);
            QCOMPARE(after.value("setting/money.bob").count("\r\n"), 20);
        }
        QVERIFY(QFile::exists(registry.filePath()));
    }
};

QTEST_MAIN(TestBrokenFolders)
#include "tst_brokenfolders.moc"
