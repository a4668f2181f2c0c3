#pragma once

#include "game/results/ResultsTable.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace Game {

struct Services;
struct GameWindows;

// The best-results window: four disabled lists side by side, closed by "&OK" or Enter;
// every closing writes the table's files.
class TForm6 : public QDialog
{
    Q_OBJECT
public:
    TForm6(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    ResultsTable &table() { return m_table; }
    void loadResults();
    // Offers the amount under the name, then shows the window modally.
    void wynik(double account, const QString &playerName);
    void showTable();

    void FormActivate();
    void FlatSpeedButton1Click();
    // Refreshes the lists from the table.
    void showRows();

    QWidget *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QListWidget *FlatListBox1 = nullptr;  // names
    QListWidget *FlatListBox2 = nullptr;  // amounts
    QListWidget *FlatListBox3 = nullptr;  // unit
    QListWidget *FlatListBox4 = nullptr;  // places
    QPushButton *FlatSpeedButton1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormClose();

    Services &m_services;
    GameWindows &m_windows;
    ResultsTable m_table;
};

} // namespace Game
