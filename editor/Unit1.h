#pragma once

#include "editor/bank/QuestionAppend.h"

#include <QMainWindow>

class Dialogs;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace Editor {

// The question editor's only window: a question, its answers and a category, appended to the bank.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // rootDir is the folder that holds "kategorie.bob" and "setting" (the program's current directory).
    explicit TForm1(Dialogs &dialogs, QString rootDir = QStringLiteral("."), QWidget *parent = nullptr);

    static QString title();
    static QString aboutText();
    // The label of a field as the author sees it, for messages about that field.
    static QString fieldLabel(QuestionAppend::Field field);

    // How long an addition waits for a game that is writing the bank back.
    void setLockTimeout(int ms) { m_lockTimeoutMs = ms; }

    QComboBox *FlatComboBox1;
    QPlainTextEdit *FlatMemo1;
    QLineEdit *odpowiedz1;
    QLineEdit *odpowiedz2;
    QLineEdit *odpowiedz3;
    QLineEdit *odpowiedz4;
    QLineEdit *gracz;
    QComboBox *poprawna;
    QPushButton *FlatSpeedButton1;
    QPushButton *FlatSpeedButton2;
    QPushButton *FlatSpeedButton3;
    // Tells the author that the last question went in; hidden until one has.
    QLabel *addedLabel;
    QMenu *Plik1;
    QMenu *Informacje1;
    QAction *Dodajdobazypyta1;
    QAction *Czy1;
    QAction *Zamknij1;
    QAction *Oprogramie1;

public slots:
    // Fills the category box from "kategorie.bob"; runs once, as the window first appears.
    void FormActivate();
    void dopisz();
    void czysc();
    void FlatSpeedButton1Click() { dopisz(); }
    void FlatSpeedButton2Click() { czysc(); }
    void FlatSpeedButton3Click() { close(); }
    void Oprogramie1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *addLabel(QWidget *parent, const QString &text, QWidget *buddy, int y);
    QString memoText() const;

    Dialogs &m_dialogs;
    QString m_rootDir;
    int m_lockTimeoutMs = 5000;
    bool m_activated = false;
    bool m_centred = false;
};

} // namespace Editor
