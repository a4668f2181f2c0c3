#pragma once

#include "game/windows/RoadDialog.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace Game {

struct Services;
struct GameWindows;

// "Twoja kategoria": announces the drawn category and offers a change while changes are left.
// It never closes itself; the accepted stake closes it.
class TForm3 : public RoadDialog
{
    Q_OBJECT
public:
    TForm3(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    QGroupBox *GroupBox1;
    QLabel *Image1;
    QLabel *Label3;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QPushButton *FlatSpeedButton1;  // TAK
    QPushButton *FlatSpeedButton2;  // NIE
    QPushButton *FlatSpeedButton3;  // OK

    // Set by the draw only; a change of category leaves it as drawn.
    QString drawnCategoryName;
    void announce(const QString &categoryName);

    void FormActivate() override;
    void FlatSpeedButton1Click();
    void FlatSpeedButton2Click();
    void FlatSpeedButton3Click();
    // The stake dialog asks this dialog to close once the stake is accepted.
    void closeFromStake();

protected:
    void roadKey(QKeyEvent *event) override;

private:
    void openStake();

    Services &m_services;
    GameWindows &m_windows;
};

} // namespace Game
