/*
 * Declares a modal settings dialog that keeps the run's Settings record by value and gives it out
 * by reference through settings(). Code holding that reference works on the window's own record,
 * so it must not use it after the window is gone. The services and the other windows are held by
 * reference too and have to outlive the dialog.
 */
#pragma once

#include "game/settings/Settings.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace Game {

struct Services;
struct GameWindows;

// The settings window: three pages over the one Settings record of the run.
class TForm9 : public QDialog
{
    Q_OBJECT
public:
    TForm9(Services &services, GameWindows &windows, QWidget *parent = nullptr);

    // Returns the record itself, not a copy: a change made through it is at once what the window's
    // own methods see.
    Settings &settings() { return m_settings; }
    void ustawieniaodczyt();
    void ustawieniazapisz();
    // Shows the window modally on page 0, 1 or 2.
    int showPage(int page);

    void FormActivate();
    void FlatSpeedButton1Click();
    void FlatSpeedButton3Click();
    void FlatSpeedButton4Click();
    void FlatSpeedButton5Click();

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QWidget *TabSheet3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit971 = nullptr;
    QPushButton *FlatSpeedButton3 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Edit972 = nullptr;
    QPushButton *FlatSpeedButton4 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QPushButton *FlatSpeedButton5 = nullptr;
    QPushButton *FlatSpeedButton1 = nullptr;
    QPushButton *FlatSpeedButton2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool choose(QString *field, QLineEdit *edit);
    void showFields();

    Services &m_services;
    GameWindows &m_windows;
    Settings m_settings;
    // Starts at 0, the first of the pages 0 to 2 that showPage takes.
    int m_requestedPage = 0;
};

} // namespace Game
