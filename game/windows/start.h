#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

namespace Game {

class ScrollingCredits;
struct Services;
struct GameWindows;

// The start-up splash: loads the question bank once its first frame is on screen, then closes
// itself when its gauge, fed by the timer from the moment it shows, reaches 100.
class TForm12 : public QDialog
{
    Q_OBJECT
public:
    TForm12(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    void FormActivate();
    void Timer1Timer();
    // Runs once, after the first frame and before the bank is read: what start-up left for later.
    void setBeforeLoading(std::function<void()> prepare) { m_beforeLoading = std::move(prepare); }

    QLabel *Image1 = nullptr;
    ScrollingCredits *ScrollingCredits1 = nullptr;
    QProgressBar *progress = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Services &m_services;
    GameWindows &m_windows;
    std::function<void()> m_beforeLoading;
    bool m_loaded = false;
    bool m_loadQueued = false;
};

} // namespace Game
