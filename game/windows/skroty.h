#pragma once

#include <QDialog>

class QTextEdit;
class QPushButton;

namespace Game {

struct Services;
struct GameWindows;

// The keyboard-shortcuts window: two fixed columns, actions and keys.
class TForm11 : public QDialog
{
    Q_OBJECT
public:
    TForm11(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    static QStringList actionLines();
    static QStringList keyLines();

    QTextEdit *Memo1 = nullptr;  // actions, right-aligned
    QTextEdit *Memo2 = nullptr;  // keys
    QPushButton *BitBtn1 = nullptr;

private:
    Services &m_services;
    GameWindows &m_windows;
};

} // namespace Game
