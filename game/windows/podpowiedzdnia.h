#pragma once

#include "game/windows/WindowDrag.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QTextEdit;
class QPushButton;
class QWidget;

namespace Game {

struct Services;
struct GameWindows;

// The tip of the day: a random first tip, then the file's lines in order.
class TForm13 : public QDialog
{
    Q_OBJECT
public:
    TForm13(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    // The folder that holds "setting" (the game's current directory unless a test says otherwise).
    void setRootDir(const QString &rootDir) { m_rootDir = rootDir; }

    void FormActivate();
    void FlatSpeedButton2Click();
    void FlatSpeedButton1Click();
    void FormClose();

    QWidget *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QTextEdit *richedit1 = nullptr;
    QPushButton *FlatSpeedButton2 = nullptr;
    QPushButton *FlatSpeedButton1 = nullptr;
    QCheckBox *nie = nullptr;
    QStringList rich;  // the tip list
    int tipCounter = 0;
    WindowDrag drag;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Services &m_services;
    GameWindows &m_windows;
    QString m_rootDir = QStringLiteral(".");
};

} // namespace Game
