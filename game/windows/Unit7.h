#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Game {

struct Services;
struct GameWindows;

// "Gracz": asks the player's name at a new game. It closes only once a name was given; the
// field keeps the last name for the next game.
class TForm7 : public QDialog
{
    Q_OBJECT
public:
    TForm7(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    void FlatSpeedButton1Click();
    void Edit971KeyPress();

    QWidget *Panel1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit971 = nullptr;
    QPushButton *FlatSpeedButton1 = nullptr;

    // A nameless dialog cannot be dismissed.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void FormClose();

    Services &m_services;
    GameWindows &m_windows;
};

} // namespace Game
