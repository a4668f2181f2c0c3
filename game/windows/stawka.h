#pragma once

#include "game/windows/RoadDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Game {

struct Services;
struct GameWindows;

// "Stawka": the stake of the coming question. Left only through an accepted stake.
class TForm4 : public RoadDialog
{
    Q_OBJECT
public:
    TForm4(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label4;   // maximal stake
    QLabel *Label2;
    QLabel *Label5;   // minimal stake
    QLabel *Label7;
    QLabel *Label8;   // guaranteed preview
    QLabel *Labefl8;
    QLabel *Label10;  // to-win preview
    QGroupBox *GroupBox1;
    QLabel *Label6;
    QLineEdit *Edit1;
    QLabel *Label3;
    QPushButton *FlatSpeedButton2;  // Vabank
    QPushButton *FlatSpeedButton1;  // OK

    void FormActivate() override;
    void oblicz();
    // True when the stake was accepted and the dialog closed.
    bool acceptStake();
    bool FlatSpeedButton2Click();  // Vabank
    bool FlatSpeedButton1Click();  // OK

protected:
    void roadKey(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormClose();

    Services &m_services;
    GameWindows &m_windows;
    double m_pendingToWin = 0;
};

} // namespace Game
