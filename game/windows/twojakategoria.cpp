#include "twojakategoria.h"

#include "AppSetup.h"
#include "GameWindows.h"
#include "Services.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

TForm3::TForm3(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent), m_services(services), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Twoja kategoria"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(311, 173);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::skyBlue());
    setPalette(pal);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(8, 4, 295, 124);

    Image1 = new QLabel(GroupBox1);
    Image1->setGeometry(10, 14, 64, 64);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/images/book.png")));

    Label3 = new QLabel(QStringLiteral("Twoja kategoria to :"), GroupBox1);
    Label3->setGeometry(84, 14, 200, 18);
    Label1 = new QLabel(GroupBox1);
    Label1->setGeometry(84, 34, 205, 20);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(QStringLiteral("Czy chcesz zmienić kategorię ?"), GroupBox1);
    Label2->setGeometry(84, 66, 205, 18);
    Label4 = new QLabel(QStringLiteral("Masz jeszcze "), GroupBox1);
    Label4->setGeometry(84, 90, 72, 18);
    Label5 = new QLabel(GroupBox1);
    Label5->setGeometry(156, 90, 14, 18);
    Label6 = new QLabel(QStringLiteral("zmiany"), GroupBox1);
    Label6->setGeometry(172, 90, 60, 18);

    FlatSpeedButton1 = new QPushButton(QStringLiteral("&TAK"), this);
    FlatSpeedButton1->setGeometry(56, 136, 90, 28);
    FlatSpeedButton2 = new QPushButton(QStringLiteral("&NIE"), this);
    FlatSpeedButton2->setGeometry(165, 136, 90, 28);
    FlatSpeedButton3 = new QPushButton(QStringLiteral("&OK"), this);
    FlatSpeedButton3->setGeometry(110, 136, 90, 28);
    for (QPushButton *button : {FlatSpeedButton1, FlatSpeedButton2, FlatSpeedButton3})
        button->setAutoDefault(false);

    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm3::FlatSpeedButton1Click);
    connect(FlatSpeedButton2, &QPushButton::clicked, this, &TForm3::FlatSpeedButton2Click);
    connect(FlatSpeedButton3, &QPushButton::clicked, this, &TForm3::FlatSpeedButton3Click);
}

void TForm3::FormActivate() {}
void TForm3::FlatSpeedButton1Click() {}
void TForm3::FlatSpeedButton2Click() { openStake(); }
void TForm3::FlatSpeedButton3Click() { openStake(); }
void TForm3::openStake() {}
void TForm3::closeFromStake() { done(QDialog::Accepted); }

void TForm3::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void TForm3::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
