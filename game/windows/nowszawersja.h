#pragma once

#include <QDialog>

class QTextEdit;
class QPushButton;

namespace Game {

struct Services;
struct GameWindows;

// The newer-version window: a fixed notice and a button to the maker's web page.
class TForm10 : public QDialog
{
    Q_OBJECT
public:
    TForm10(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    static QStringList noticeLines();
    void SpeedButton1Click();

    QTextEdit *Memo1 = nullptr;
    QPushButton *SpeedButton1 = nullptr;

private:
    Services &m_services;
    GameWindows &m_windows;
};

} // namespace Game
