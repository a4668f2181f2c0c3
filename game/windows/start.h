#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

namespace Game {

class ScrollingCredits;
struct Services;
struct GameWindows;

// The start-up splash: loads the question bank as it becomes active, then closes itself when
// its gauge, fed by the timer, reaches 100.
class TForm12 : public QDialog
{
    Q_OBJECT
public:
    TForm12(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    void FormActivate();
    void Timer1Timer();

    QLabel *Image1 = nullptr;
    ScrollingCredits *ScrollingCredits1 = nullptr;
    QProgressBar *progress = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Services &m_services;
    GameWindows &m_windows;
    bool m_loaded = false;
};

} // namespace Game
