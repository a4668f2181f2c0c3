/*
 * Builds the main window's buttons, shortcuts and context menu from one table. A row ties a
 * handler to an optional button, an optional action and the phases in which it may run.
 * buildCommands() makes the wiring once and keeps the button and action pointers in m_commands;
 * applyCommandStates() then walks that list and asks enabledIn() about the current m_phase. The
 * short handlers below mostly pass control to another window and skip windows that are null.
 */
#include "game/windows/Unit1.h"

#include "common/ui/ModalRunner.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Services.h"
#include "game/windows/Unit7.h"
#include "game/windows/WindowLook.h"
#include "game/windows/about.h"
#include "game/windows/nowszawersja.h"
#include "game/windows/skroty.h"
#include "game/windows/ustawienia.h"
#include "game/windows/wyniki.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace Game {

// The main window's commands: each button and its key or menu entry run one handler and are
// enabled in the same phases.

namespace {

// Says which menu receives a row's action. The rows marked None have a null action too, so they
// never reach a menu.
enum class Place { None, Game, Settings, Help };

}

// Maps a row's rule to a yes or no for one phase. InGame means everything but NoGame, so
// resignation stays enabled in AwaitingDraw, Drawing and Answering alike. Always leaves the switch
// and reaches the final return, as would a value without a case.
bool TForm1::enabledIn(When when, GamePhase phase)
{
    switch (when) {
    case When::NoGame:
        return phase == GamePhase::NoGame;
    case When::AwaitingDraw:
        return phase == GamePhase::AwaitingDraw;
    case When::InGame:
        return phase != GamePhase::NoGame;
    case When::Answering:
        return phase == GamePhase::Answering;
    case When::Always:
        break;
    }
    return true;
}

// Needs the buttons to exist already: the rows name members, and their pointers are read and
// copied here. A later replacement of a button would leave the old pointer in m_commands.
void TForm1::buildCommands()
{
    struct Command
        {
        const char *action;  // object name of the key and menu entry; none for a button alone
        const char *text;
        QList<QKeySequence> keys;
        Place place;
        bool separatorBefore;
        QPushButton *TForm1::*button;  // none for a menu entry alone
        // A plain function pointer, so the lambdas in the table must not capture; they get the
        // window as an argument. Being written inside a member function, they may still use
        // private members such as m_windows.
        void (*run)(TForm1 &);
        When when;
    };
    using B = QPushButton *TForm1::*;
    const B none = nullptr;
    const Command table[] = {
        {"Rozpocznijnowgr1", "&Rozpocznij nową grę", {QKeySequence(Qt::Key_R)}, Place::Game, false,
         &TForm1::FlatSpeedButton8, [](TForm1 &w) { w.FlatSpeedButton8Click(); }, When::NoGame},
        {"Losowanie1", "&Losowanie", {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)}, Place::Game, false,
         &TForm1::FlatSpeedButton5, [](TForm1 &w) { w.FlatSpeedButton5Click(); }, When::AwaitingDraw},
        {"Rezygnacja1", "R&ezygnacja", {QKeySequence(Qt::Key_Escape)}, Place::Game, false,
         &TForm1::FlatSpeedButton7, [](TForm1 &w) { w.FlatSpeedButton7Click(); }, When::InGame},
        {"OdpowiedA1", "Odpowiedź &A", {QKeySequence(Qt::Key_A)}, Place::Game, true,
         &TForm1::odpowiedz1, [](TForm1 &w) { w.odpowiedz1Click(); }, When::Answering},
        {"OdpowiedB1", "Odpowiedź &B", {QKeySequence(Qt::Key_B)}, Place::Game, false,
         &TForm1::odpowiedz2, [](TForm1 &w) { w.odpowiedz2Click(); }, When::Answering},
        {"OdpowiedC1", "Odpowiedź &C", {QKeySequence(Qt::Key_C)}, Place::Game, false,
         &TForm1::odpowiedz3, [](TForm1 &w) { w.odpowiedz3Click(); }, When::Answering},
        {"OdpowiedD1", "Odpowiedź &D", {QKeySequence(Qt::Key_D)}, Place::Game, false,
         &TForm1::odpowiedz4, [](TForm1 &w) { w.odpowiedz4Click(); }, When::Answering},
        {"abelawynikw1", "&Tabela wyników", {QKeySequence(Qt::CTRL | Qt::Key_T)}, Place::Game, true,
         &TForm1::FlatSpeedButton1, [](TForm1 &w) { w.FlatSpeedButton1Click(); }, When::Always},
        {"Zapiszpytanie1", "Zapi&sz pytanie", {QKeySequence(Qt::CTRL | Qt::Key_S)}, Place::Game, false,
         none, [](TForm1 &w) { w.Zapiszpytanie1Click(); }, When::Always},
        {"Oglne1", "&Ogólne", {QKeySequence(Qt::CTRL | Qt::Key_P)}, Place::Settings, false,
         &TForm1::FlatSpeedButton3, [](TForm1 &w) { w.FlatSpeedButton3Click(); }, When::Always},
        {"Dwiki1", "&Dźwięki", {QKeySequence(Qt::CTRL | Qt::Key_R)}, Place::Settings, false,
         none, [](TForm1 &w) { w.settingsPage(1); }, When::Always},
        {"Wygld1", "&Wygląd", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, Place::Settings, false,
         none, [](TForm1 &w) { w.settingsPage(2); }, When::Always},
        {"Skrtyklawiszowe1", "&Skróty klawiszowe", {QKeySequence(Qt::Key_F1)}, Place::Help, false,
         none, [](TForm1 &w) { w.showModal(w.m_windows.form11); }, When::Always},
        {"Sprawdczyistniejenowszawersja1", "Sprawdź czy istnieje &nowsza wersja", {}, Place::Help, false,
         none, [](TForm1 &w) { w.showModal(w.m_windows.form10); }, When::Always},
        {"Stronainternetowa1", "Strona &internetowa", {}, Place::Help, false,
         none, [](TForm1 &w) { w.openMakerPage(); }, When::Always},
        {"Oprogramie1", "&O programie", {}, Place::Help, false,
         none, [](TForm1 &w) { w.Label15Click(); }, When::Always},
        {"Zakoczgr1", "&Zakończ grę", {QKeySequence(Qt::ALT | Qt::Key_F4)}, Place::Game, true,
         &TForm1::FlatSpeedButton2, [](TForm1 &w) { w.FlatSpeedButton2Click(); }, When::Always},
        {"Koniecgry1", "&Koniec gry", {}, Place::Game, false,
         none, [](TForm1 &w) { w.close(); }, When::Always},
        {nullptr, nullptr, {}, Place::None, false,
         &TForm1::mxFlatSpeedButton3, [](TForm1 &w) { w.mxFlatSpeedButton3Click(); }, When::Always},
        {nullptr, nullptr, {}, Place::None, false,
         &TForm1::mxFlatSpeedButton1, [](TForm1 &w) { w.mxFlatSpeedButton1Click(); }, When::Always},
    };

    contextMenu = new QMenu(this);
    contextMenu->setObjectName(QStringLiteral("contextMenu"));
    contextMenu->setFont(WindowLook::tahoma(11));
    QMenu *settings = nullptr;
    QMenu *help = nullptr;
    // Creates a submenu when its first row arrives, so the row order also places the submenus.
    // Here "Ustawienia" and "Pomoc" land after "Zapisz pytanie" and before the separator of
    // "Zakończ grę", whose row comes after theirs.
    auto menuFor = [&](Place place) {
        if (place == Place::Settings && !settings) {
            settings = contextMenu->addMenu(QStringLiteral("&Ustawienia"));
            settings->setObjectName(QStringLiteral("Ustawienia1"));
        } else if (place == Place::Help && !help) {
            help = contextMenu->addMenu(QStringLiteral("&Pomoc"));
            help->setObjectName(QStringLiteral("Pomoc1"));
        }
        return place == Place::Settings ? settings : place == Place::Help ? help : contextMenu;
    };

    for (const Command &command : table) {
        // A null member pointer must not be applied to this, hence the test before the button is
        // read.
        CommandState state{nullptr, command.button ? this->*command.button : nullptr, command.when};
        // Copied because the connections outlive the local table; capturing the row by reference
        // would leave them dangling.
        auto run = command.run;
        if (state.button)
            connect(state.button, &QPushButton::clicked, this, [this, run] { run(*this); });
        if (command.action) {
            state.action = new QAction(QString::fromUtf8(command.text), this);
            state.action->setObjectName(QLatin1String(command.action));
            state.action->setShortcuts(command.keys);
            state.action->setShortcutContext(Qt::WindowShortcut);
            connect(state.action, &QAction::triggered, this, [this, run] { run(*this); });
            // Adding the action to the window as well as the menu lets its shortcut work while the
            // menu is closed. Disabling the action also silences its keys, so A to D do nothing
            // outside Answering.
            addAction(state.action);
            QMenu *menu = menuFor(command.place);
            if (command.separatorBefore)
                menu->addSeparator();
            menu->addAction(state.action);
        }
        m_commands.push_back(state);
    }
    // Refreshes the states just before the menu opens; the direct call below sets them for the
    // buttons and keys from the start.
    connect(contextMenu, &QMenu::aboutToShow, this, &TForm1::applyCommandStates);
    applyCommandStates();
}

// Brings each button and action in line with m_phase. In AwaitingDraw, for example, the draw and
// resignation are enabled, while a new game and the four answers are disabled. Either pointer may
// be null, since some rows have only a button and others only a menu entry.
void TForm1::applyCommandStates()
{
    for (const CommandState &command : m_commands) {
        const bool enabled = enabledIn(command.when, m_phase);
        if (command.button)
            command.button->setEnabled(enabled);
        if (command.action)
            command.action->setEnabled(enabled);
    }
}

void TForm1::showModal(QDialog *dialog)
{
    if (dialog)
        m_services.modal.exec(dialog);
}

// Starts a game only after the name dialog ends with Accepted; otherwise the phase is left as it
// was, though the question box is already cleared. Without a form7 the name step is skipped and
// the game starts at once.
void TForm1::FlatSpeedButton8Click()
{
    ukryj();
    FlatMemo1->clear();
    if (m_windows.form7 && m_services.modal.exec(m_windows.form7) != QDialog::Accepted)
        return;
    m_state.firstStakeDone = false;
    czysc();
    setPhase(GamePhase::AwaitingDraw);
}

void TForm1::FlatSpeedButton1Click()
{
    if (m_windows.form6)
        m_windows.form6->showTable();
}

void TForm1::FlatSpeedButton3Click()
{
    settingsPage(0);
}

void TForm1::FlatSpeedButton2Click()
{
    close();
}

void TForm1::mxFlatSpeedButton3Click()
{
    showMinimized();
}

void TForm1::mxFlatSpeedButton1Click()
{
    close();
}

void TForm1::Label15Click()
{
    showModal(m_windows.form8);
}

// Opens the settings window on a page by index: 0 for "Ogólne", 1 for "Dźwięki" and 2 for
// "Wygląd", as the command table and FlatSpeedButton3Click() pass them.
void TForm1::settingsPage(int page)
{
    if (m_windows.form9)
        m_windows.form9->showPage(page);
}

} // namespace Game
