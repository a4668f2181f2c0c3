#pragma once

#include "game/bank/QuestionBank.h"
#include "game/play/GameState.h"

#include <QLabel>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QDialog;
class QFrame;
class QGroupBox;
class QListWidget;
class QMenu;
class QTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace Game {

class ScrollingText;
struct Services;
struct GameWindows;

// The main window: the board of the show, its buttons and the commands behind them.
// It owns the game in progress and the question bank; every other window is modal over it.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    TForm1(Services &services, GameWindows &windows, QWidget *parent = nullptr);
    ~TForm1() override;

    Services &services() { return m_services; }
    GameWindows &windows() { return m_windows; }
    GameState &state() { return m_state; }
    QuestionBank &bank() { return m_bank; }

    // The phase decides which game buttons and commands are enabled.
    void setPhase(GamePhase phase);
    GamePhase phase() const { return m_phase; }

    // View operations called by the game flow.
    void ukryj();
    void pokaz();
    void zlaa();
    void czysc();
    // Marks the counter label of state().questionNumber (1..10); other numbers leave it alone.
    void pytanie();
    // Amount labels, category changes and the marquee from the state.
    void showAmounts();
    // Question box and telephone memo from the state; answer captions follow setPhase.
    void showQuestion();
    // The caption of answer button i (0..3) shown in full where it does not fit.
    void setAnswerCaptions(const std::array<QString, 4> &texts);
    static int answerRoom(const QPushButton *button);

    // Operations the road dialogs call; no dialog touches this window's controls.
    // The categories' display names, in the order of the draw.
    QStringList categoryNames() const;
    // The account as the board shows it.
    QString shownAccount() const;
    // The category line above the board: "Kategoria :" followed by the name.
    void showCategory(const QString &name);
    void startCountdown();
    // The typed stake into the state and onto the board, the countdown started; the amount to
    // win once the question is on, or nothing when the stake is refused.
    std::optional<double> bookStake(const QString &typed);
    // The stake dialog closed: the amounts settle and the answers open.
    void startAnswering(double pendingToWin);
    // A new player was named: the player's line and the draw prompt.
    void showPlayer();

    void graj(const QString &file);
    void FormActivate();
    bool activated() const { return m_activated; }
    void podpowiedz();
    void loadCentrePicture();

    // Leaving: confirmation, then the bank, the category names and the results. True: end.
    bool confirmClose();
    void openMakerPage();

    // Buttons of the "Menu" group and the window's own buttons (bodies in Unit1Commands.cpp).
    void FlatSpeedButton8Click();  // new game
    void FlatSpeedButton1Click();  // best results
    void FlatSpeedButton3Click();  // settings
    void FlatSpeedButton2Click();  // leave
    void mxFlatSpeedButton3Click();  // minimise
    void mxFlatSpeedButton1Click();  // close
    void Label15Click();

    // The road of a question (bodies in Unit1Road.cpp).
    void FlatSpeedButton5Click();  // draw
    void odpowiedz1Click();
    void odpowiedz2Click();
    void odpowiedz3Click();
    void odpowiedz4Click();
    void FlatSpeedButton7Click();  // resignation
    void Timer1Timer();
    void pyt();
    void koniec();
    void showCorrectAnswer();
    void losowanie();
    void Zapiszpytanie1Click();
    void endOfGameReset();

    // The dialogs owned by this window give the keyboard back to it when they close.
    void watchDialogs();
    void dialogClosed();

    // The texts the question box shows between questions.
    static QString startPrompt();
    static QString drawPrompt();

signals:
    // The player confirmed leaving and everything was saved: the program ends.
    void left();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The controls, found by object name from outside (tests).
    // Band 1
    QFrame *Panel1 = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label14 = nullptr;
    QPushButton *mxFlatSpeedButton3 = nullptr;
    QPushButton *mxFlatSpeedButton1 = nullptr;
    // Band 2
    QLabel *Label34 = nullptr;
    ScrollingText *label21 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    // Band 3
    QLabel *Label1 = nullptr;
    QTextEdit *FlatMemo1 = nullptr;
    // Band 4
    QLabel *Label11 = nullptr;
    QTextEdit *gracz = nullptr;
    QLabel *Label19 = nullptr;
    QLabel *Label20 = nullptr;
    // Band 5
    QGroupBox *GroupBox3 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label23 = nullptr;
    QLabel *Label35 = nullptr;
    QLabel *Label36 = nullptr;
    QPushButton *odpowiedz1 = nullptr;
    QPushButton *odpowiedz2 = nullptr;
    QPushButton *odpowiedz3 = nullptr;
    QPushButton *odpowiedz4 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Image3 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *Label24 = nullptr;
    QLabel *Label25 = nullptr;
    QLabel *Label26 = nullptr;
    QLabel *Label27 = nullptr;
    QLabel *Label28 = nullptr;
    QLabel *Label29 = nullptr;
    QLabel *Label30 = nullptr;
    QLabel *Label31 = nullptr;
    QLabel *Label32 = nullptr;
    QLabel *Label33 = nullptr;
    // Band 6
    QGroupBox *GroupBox4 = nullptr;
    QPushButton *FlatSpeedButton8 = nullptr;
    QPushButton *FlatSpeedButton5 = nullptr;
    QPushButton *FlatSpeedButton7 = nullptr;
    QPushButton *FlatSpeedButton1 = nullptr;
    QPushButton *FlatSpeedButton3 = nullptr;
    QPushButton *FlatSpeedButton2 = nullptr;
    // Band 7
    QGroupBox *GroupBox5 = nullptr;
    QProgressBar *flatprogressbar1 = nullptr;

    QTimer *Timer1 = nullptr;
    QListWidget *kategorie = nullptr;  // the categories' display names, hidden
    QMenu *contextMenu = nullptr;


    std::array<QPushButton *, 4> answerButtons() const { return {odpowiedz1, odpowiedz2, odpowiedz3, odpowiedz4}; }
    // "Pytanie 1" first.
    std::array<QLabel *, 10> counterLabels() const;

    class DialogWatcher;
    void buildBands();
    // Each button and its key or menu entry run one handler and are enabled in the same phases.
    enum class When { Always, NoGame, AwaitingDraw, InGame, Answering };
    struct CommandState
    {
        QAction *action;
        QPushButton *button;
        When when;
    };
    void buildCommands();
    static bool enabledIn(When when, GamePhase phase);
    void applyCommandStates();
    void showModal(QDialog *dialog);
    void settingsPage(int page);
    void judge(int index);
    void hideCountdown();
    void hoverHint(QWidget *control);

    Services &m_services;
    GameWindows &m_windows;
    GameState m_state;
    QuestionBank m_bank;
    GamePhase m_phase = GamePhase::NoGame;
    std::array<QString, 4> m_answerCaptions;
    bool m_activated = false;
    bool m_closing = false;
    bool m_shownOnce = false;
    bool m_drawHitEmptyCategory = false;
    DialogWatcher *m_dialogWatcher = nullptr;
    std::vector<CommandState> m_commands;
};

} // namespace Game
