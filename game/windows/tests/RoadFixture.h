/*
 * Plays whole questions through the real windows without a user. The constructor writes the bank,
 * makes the windows and loads the questions; the queue methods then leave scripted answers for
 * dialogs that have not opened yet, and a click handler of the main window sets them off.
 * playQuestion joins the steps: keep the category, stake, draw, answer. A script has to be queued
 * before the call that opens its dialog.
 */
#pragma once

#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"
#include "common/ui/AppSetup.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Unit1.h"
#include "game/windows/Unit7.h"
#include "game/windows/kategoria.h"
#include "game/windows/stawka.h"
#include "game/windows/testing/BoardControls.h"
#include "game/windows/tests/ShowBank.h"
#include "game/windows/testing/TestServices.h"
#include "game/windows/twojakategoria.h"
#include "game/windows/ustawienia.h"
#include "game/windows/wyniki.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace Game {

// The game's windows over a small bank (ShowBank) in a temporary folder (the game's current
// directory), with every seam replaced by a double.
class RoadFixture
{
public:
    explicit RoadFixture(int questionsPerCategory = 12)
    {
        AppSetup::useTahoma();
        m_previousDir = QDir::currentPath();
        // The files and the current directory come first, since the bank is looked up there when
        // it is loaded further down.
        ShowBank::make(dir.path(), questionsPerCategory);
        QDir::setCurrent(dir.path());
        // A window is entered in the shared registry as soon as it is made, so the later ones
        // already find form1 there.
        form1 = std::make_unique<TForm1>(s.services, windows);
        windows.form1 = form1.get();
        form2 = std::make_unique<TForm2>(s.services, windows);
        windows.form2 = form2.get();
        form3 = std::make_unique<TForm3>(s.services, windows);
        windows.form3 = form3.get();
        form4 = std::make_unique<TForm4>(s.services, windows);
        windows.form4 = form4.get();
        form6 = std::make_unique<TForm6>(s.services, windows);
        windows.form6 = form6.get();
        form7 = std::make_unique<TForm7>(s.services, windows);
        windows.form7 = form7.get();
        form9 = std::make_unique<TForm9>(s.services, windows);
        windows.form9 = form9.get();
        form1->bank().ladowaniewynikow();
        form1->zlaa();
        // The results window records what each end of a game offered.
        s.modal.always.insert(QStringLiteral("TForm6"),
                              [this](QDialog *) { offered.append({form1->state().account, form1->state().playerName}); });
    }

    ~RoadFixture()
    {
        // The registry is emptied first, so no window can reach through it to one already
        // destroyed. The windows go in reverse order of creation, and the old current directory is
        // back before the temporary folder is removed along with dir.
        windows = GameWindows();
        form9.reset();
        form7.reset();
        form6.reset();
        form4.reset();
        form3.reset();
        form2.reset();
        form1.reset();
        QDir::setCurrent(m_previousDir);
    }

    static QString line(int category, int list, int index) { return ShowBank::line(category, list, index); }

    GameState &state() { return form1->state(); }

    void newGame(const QString &name = QStringLiteral("Zenon"))
    {
        s.modal.queue(QStringLiteral("TForm7"), [this, name](QDialog *) {
            form7->Edit971->setText(name);
            form7->FlatSpeedButton1Click();
        });
        form1->FlatSpeedButton8Click();
    }

    // TForm3: keep the drawn category ("&NIE", or "&OK" once no change is left).
    void queueKeep()
    {
        s.modal.queue(QStringLiteral("TForm3"), [this](QDialog *) {
            if (form3->FlatSpeedButton2->isVisible())
                form3->FlatSpeedButton2Click();
            else
                form3->FlatSpeedButton3Click();
        });
    }

    void queueStake(const QString &typed)
    {
        // typed is captured by value, because the script runs after queueStake has returned.
        s.modal.queue(QStringLiteral("TForm4"), [this, typed](QDialog *) {
            form4->Edit1->setText(typed);
            form4->FlatSpeedButton1Click();
        });
    }

    void queueVabank()
    {
        s.modal.queue(QStringLiteral("TForm4"), [this](QDialog *) { form4->FlatSpeedButton2Click(); });
    }

    // Compares by text, so it works wherever the right answer was placed; -1 when none of the four
    // matches.
    int rightIndex()
    {
        for (int i = 0; i < 4; ++i) {
            if (state().answers[i] == state().correctAnswer)
                return i;
        }
        return -1;
    }

    // Needs a question on the board, with its right answer among the four.
    void answer(bool right)
    {
        const int r = rightIndex();
        // The wrong answer is the next button round: with the right one at 3, (3 + 1) % 4 = 0.
        answerButtons(form1)[right ? r : (r + 1) % 4]->click();
    }

    // Draw, keep the category, stake (the minimum when typed is empty) and answer.
    void playQuestion(bool right, const QString &typed = QString())
    {
        queueKeep();
        // Label13 is read now, before the draw, so the stake is the minimum shown at this point.
        // To try an empty stake, use queueStake directly.
        if (typed.isEmpty())
            queueStake(control<QLabel>(form1, "Label13")->text());
        else
            queueStake(typed);
        form1->FlatSpeedButton5Click();
        answer(right);
    }

    struct Offer
    {
        double account;
        QString name;
    };

    QTemporaryDir dir;
    TestServices s;
    GameWindows windows;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm6> form6;
    std::unique_ptr<TForm7> form7;
    std::unique_ptr<TForm9> form9;
    // In the order the games ended; stays empty until TForm6 is opened through the modal double.
    QList<Offer> offered;

private:
    QString m_previousDir;
};

} // namespace Game
