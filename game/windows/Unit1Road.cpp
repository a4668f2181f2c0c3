#include "game/windows/Unit1.h"

#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"
#include "common/ui/Dialogs.h"
#include "common/ui/ModalRunner.h"
#include "game/bank/QuestionDraw.h"
#include "game/play/Answering.h"
#include "game/play/CategoryDraw.h"
#include "game/play/Clock.h"
#include "game/play/RoadTexts.h"
#include "game/play/Stake.h"
#include "game/settings/Settings.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Services.h"
#include "game/windows/twojakategoria.h"
#include "game/windows/ustawienia.h"
#include "game/windows/wyniki.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>

#include <stdexcept>

namespace Game {

// The road of a question on the main window: draw, answers, resignation, countdown, ends.

namespace {

// Settings count as they are at the moment of use.
Settings currentSettings(GameWindows &windows)
{
    return windows.form9 ? windows.form9->settings() : Settings();
}

void offerResult(TForm1 &window)
{
    if (window.windows().form6)
        window.windows().form6->wynik(window.state().account, window.state().playerName);
}

}

void TForm1::hideCountdown()
{
    Label19->hide();
    Label20->hide();
    Timer1->stop();
}

void TForm1::judge(int index)
{
    const Settings settings = currentSettings(m_windows);
    Dialogs &dialogs = m_services.dialogs;
    if (Answering::isRightAnswer(m_state.answers[index], m_state.correctAnswer)) {
        Answering::rightAnswer(m_state);
        showAmounts();
        setPhase(GamePhase::AwaitingDraw);
        showQuestion();
        Label14->setText(RoadTexts::categoryCaption());
        hideCountdown();
        graj(settings.wygrana);
        dialogs.message(this, Dialogs::Icon::Information, RoadTexts::rightAnswerCaption(),
                        RoadTexts::rightAnswerText(), QMessageBox::Ok);
        ukryj();
        pyt();
        return;
    }
    graj(settings.przegrana);
    dialogs.message(this, Dialogs::Icon::Error, RoadTexts::wrongAnswerCaption(), RoadTexts::wrongAnswerText(),
                    QMessageBox::Ok);
    ukryj();
    showCorrectAnswer();
    offerResult(*this);
    endOfGameReset();
    zlaa();
}

void TForm1::FlatSpeedButton5Click()
{
    TForm3 *form3 = m_windows.form3;
    try {
        for (int i = 0; i <= 100; ++i) {
            m_services.clock.sleepMs(10);
            flatprogressbar1->setValue(i);
            flatprogressbar1->repaint();
        }
        flatprogressbar1->setValue(0);
        const QStringList names = categoryNames();
        const int count = names.isEmpty() ? CategoryTable::count : int(names.size());
        CategoryDraw::losowaniekate(m_state, m_services.random, m_services.clock, count);
        setPhase(GamePhase::Drawing);
        const QString name = m_state.categoryIndex < names.size() ? names.at(m_state.categoryIndex)
                                                                  : CategoryTable::displayName(m_state.categoryIndex);
        if (!form3)
            throw std::runtime_error("no category dialog");
        form3->announce(name);
    } catch (...) {
        flatprogressbar1->setValue(0);
        m_services.dialogs.message(this, Dialogs::Icon::Error, RoadTexts::unknownErrorCaption(),
                                   RoadTexts::unknownErrorText(), QMessageBox::Ok);
        // The player may draw again rather than be left with resignation as the only way on.
        setPhase(GamePhase::AwaitingDraw);
        return;
    }
    m_services.modal.exec(form3);
    // The dialogs had the keyboard; the answer keys belong to this window again.
    activateWindow();
}

void TForm1::odpowiedz1Click()
{
    judge(0);
}

void TForm1::odpowiedz2Click()
{
    judge(1);
}

void TForm1::odpowiedz3Click()
{
    judge(2);
}

void TForm1::odpowiedz4Click()
{
    judge(3);
}

void TForm1::FlatSpeedButton7Click()
{
    if (m_services.dialogs.message(this, Dialogs::Icon::Question, RoadTexts::resignCaption(),
                                   RoadTexts::resignText(), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    offerResult(*this);
    endOfGameReset();
    zlaa();
}

void TForm1::Timer1Timer()
{
    const bool ended = Answering::phoneTick(m_state);
    Label19->setText(QString::number(ended ? 0 : m_state.phoneSecondsLeft));
    for (QWidget *control : std::initializer_list<QWidget *>{Label19, Label20, gracz, Label11})
        control->show();
    if (!ended)
        return;
    gracz->setPlainText(m_state.phoneAnswer);
    gracz->hide();
    Label11->hide();
    hideCountdown();
}

void TForm1::pyt()
{
    if (!Answering::endsAfterRightAnswer(m_state, currentSettings(m_windows).grajdalej))
        return;
    m_services.dialogs.message(this, Dialogs::Icon::Information, RoadTexts::tenthQuestionCaption(),
                               RoadTexts::tenthQuestionText(), QMessageBox::Ok);
    koniec();
}

void TForm1::koniec()
{
    offerResult(*this);
    endOfGameReset();
}

void TForm1::showCorrectAnswer()
{
    m_services.dialogs.message(this, Dialogs::Icon::Information, RoadTexts::correctAnswerCaption(),
                               RoadTexts::correctAnswerText(m_state.correctAnswer), QMessageBox::Ok);
}

void TForm1::losowanie()
{
    try {
        m_drawHitEmptyCategory = m_bank.questionCount(m_state.categoryIndex) == 0;
        if (!QuestionDraw::losowanie(m_state, m_bank, m_services.random, m_services.clock,
                                     currentSettings(m_windows).kasujpytania))
            return;
        // A line past the bank's 4,094 characters comes only from a damaged file; laying out
        // megabytes of one line would freeze the window, so the question and the hint are cut.
        constexpr qsizetype longestLine = 4094;
        m_state.questionText.truncate(longestLine);
        m_state.phoneAnswer.truncate(longestLine);
        showQuestion();
        setAnswerCaptions(m_state.answers);
    } catch (...) {
        // The draw ends silently; what it already set stays.
    }
}

void TForm1::Zapiszpytanie1Click()
{
    // The raw text: toPlainText() would turn a no-break space into a blank.
    QString text = FlatMemo1->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    if (text.isEmpty()) {
        m_services.dialogs.message(this, Dialogs::Icon::Information, RoadTexts::noQuestionCaption(),
                                   RoadTexts::noQuestionText(), QMessageBox::Ok);
        return;
    }
    Dialogs::FileRequest request;
    request.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents folder that does not exist would be taken for a file name.
    if (!QDir(request.directory).exists())
        request.directory = QDir::homePath();
    request.filter = QStringLiteral("Plik tekstowy (*.txt);;Wszystkie pliki (*)");
    const QString path = m_services.dialogs.saveFile(this, request);
    if (path.isEmpty())
        return;

    const QString caption = QApplication::applicationName().isEmpty() ? QStringLiteral("Marbelio v1.0")
                                                                       : QApplication::applicationName();
    // The box shows only what the bank's encoding holds; anything else would be written changed.
    if (!Cp1250::canEncode(text)) {
        m_services.dialogs.message(this, Dialogs::Icon::Error, caption,
                                   QStringLiteral("Nie można zapisać pytania: zawiera znaki spoza kodowania windows-1250."),
                                   QMessageBox::Ok);
        return;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // flush() first: commit() does not notice that writing out the buffer failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(Cp1250::encode(text)) < 0 || !file.flush() || !file.commit()) {
        m_services.dialogs.message(this, Dialogs::Icon::Error, caption,
                                   QStringLiteral("Nie można zapisać pliku \"%1\".\n%2")
                                       .arg(QDir::toNativeSeparators(path), file.errorString()),
                                   QMessageBox::Ok);
    }
}

std::optional<double> TForm1::bookStake(const QString &typed)
{
    const std::optional<double> toWin = Stake::acceptStake(m_state, typed);
    if (!toWin)
        return toWin;
    pytanie();
    showAmounts();
    Label6->repaint();
    showCategory(CategoryTable::displayName(m_state.categoryIndex));
    startCountdown();
    return toWin;
}

void TForm1::startAnswering(double pendingToWin)
{
    Stake::closeStake(m_state, pendingToWin);
    showAmounts();
    setPhase(GamePhase::Answering);
    pokaz();
    // The board would show an empty question without a word; the player learns why, and that
    // the empty question counts any answer as right.
    if (m_drawHitEmptyCategory) {
        m_drawHitEmptyCategory = false;
        m_services.dialogs.message(this, Dialogs::Icon::Information, RoadTexts::emptyCategoryCaption(),
                                   RoadTexts::emptyCategoryText(CategoryTable::displayName(m_state.categoryIndex)),
                                   QMessageBox::Ok);
    }
}

void TForm1::endOfGameReset()
{
    Answering::endOfGameReset(m_state);
    czysc();
    setPhase(GamePhase::NoGame);
    showQuestion();
    showAmounts();
    Label14->setText(RoadTexts::categoryCaption());
    hideCountdown();
}

} // namespace Game
