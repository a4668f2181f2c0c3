#include "kategoria.h"

#include "AppSetup.h"
#include "GameWindows.h"
#include "Services.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TForm2::TForm2(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent), m_services(services), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Kategoria"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(369, 267);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::skyBlue());
    setPalette(pal);

    Label3 = new QLabel(QStringLiteral("Wybierz kategorię :"), this);
    Label3->setGeometry(16, 10, 300, 18);
    FlatListBox1 = new QListWidget(this);
    FlatListBox1->setGeometry(16, 32, 337, 186);
    FlatListBox1->setAccessibleName(Label3->text());
    FlatSpeedButton1 = new QPushButton(QStringLiteral("&OK"), this);
    FlatSpeedButton1->setGeometry(139, 228, 90, 28);
    FlatSpeedButton1->setAutoDefault(false);
    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm2::FlatSpeedButton1Click);
}

void TForm2::FormActivate() {}
void TForm2::FlatSpeedButton1Click() {}
void TForm2::closeFromStake() { done(QDialog::Accepted); }

void TForm2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void TForm2::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
