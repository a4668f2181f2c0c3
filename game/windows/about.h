#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

namespace Game {

class ScrollingCredits;
struct Services;
struct GameWindows;

// The about window: the product, the maker's credits and the current number of questions.
class TForm8 : public QDialog
{
    Q_OBJECT
public:
    TForm8(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    void FormActivate();
    void Image1Click();
    void FlatSpeedButton1Click();

    QWidget *Panel1 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QPushButton *Image1 = nullptr;  // the product picture, clickable
    ScrollingCredits *ScrollingCredits1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QTextEdit *RichEdit1 = nullptr;
    QPushButton *flatSpeedButton1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Services &m_services;
    GameWindows &m_windows;
};

} // namespace Game
