#pragma once

#include "game/windows/RoadDialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace Game {

struct Services;
struct GameWindows;

// "Kategoria": the choice of another category than the drawn one.
class TForm2 : public RoadDialog
{
    Q_OBJECT
public:
    TForm2(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    QLabel *Label3;
    QListWidget *FlatListBox1;
    QPushButton *FlatSpeedButton1;  // OK

    void FormActivate() override;
    void FlatSpeedButton1Click();
    void closeFromStake();

protected:
    void roadKey(QKeyEvent *event) override;

private:
    Services &m_services;
    GameWindows &m_windows;
};

} // namespace Game
