#include "stawka.h"

#include "AppSetup.h"
#include "GameWindows.h"
#include "Services.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm4::TForm4(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent), m_services(services), m_windows(windows)
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Stawka"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(297, 262);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::skyBlue());
    setPalette(pal);

    auto label = [this](const QString &text, QWidget *parent, int x, int y, int w) {
        auto *l = new QLabel(text, parent);
        l->setGeometry(x, y, w, 18);
        return l;
    };
    Label1 = label(QStringLiteral("Maksymalna stawka :"), this, 16, 12, 140);
    Label4 = label(QString(), this, 160, 12, 120);
    Label2 = label(QStringLiteral("Minimalna stawka     :"), this, 16, 32, 140);
    Label5 = label(QString(), this, 160, 32, 120);

    GroupBox1 = new QGroupBox(QStringLiteral("Stawka"), this);
    GroupBox1->setGeometry(8, 58, 281, 84);
    Label6 = label(QStringLiteral("Podaj stawkę za którą chcesz zagrać "), GroupBox1, 12, 22, 260);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setGeometry(12, 46, 200, 22);
    Edit1->setAccessibleName(Label6->text());
    Label3 = label(QStringLiteral("tyś"), GroupBox1, 218, 48, 40);

    Label7 = label(QStringLiteral("Gwarantowane :"), this, 16, 154, 140);
    Label8 = label(QStringLiteral("0"), this, 160, 154, 120);
    Labefl8 = label(QStringLiteral("Do wygrania      :"), this, 16, 176, 140);
    Label10 = label(QStringLiteral("0"), this, 160, 176, 120);

    FlatSpeedButton2 = new QPushButton(QStringLiteral("&Vabank"), this);
    FlatSpeedButton2->setGeometry(30, 216, 110, 30);
    FlatSpeedButton2->setToolTip(QStringLiteral("Kliknij jeśli chcesz obstawić za maksymalną stawkę"));
    FlatSpeedButton1 = new QPushButton(QStringLiteral("&OK"), this);
    FlatSpeedButton1->setGeometry(157, 216, 110, 30);
    for (QPushButton *button : {FlatSpeedButton1, FlatSpeedButton2})
        button->setAutoDefault(false);
    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm4::FlatSpeedButton1Click);
    connect(FlatSpeedButton2, &QPushButton::clicked, this, &TForm4::FlatSpeedButton2Click);
    Edit1->installEventFilter(this);
}

void TForm4::FormActivate() {}
void TForm4::oblicz() {}
bool TForm4::acceptStake() { return false; }
bool TForm4::FlatSpeedButton2Click() { return acceptStake(); }
bool TForm4::FlatSpeedButton1Click() { return acceptStake(); }
void TForm4::FormClose() {}

void TForm4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm4::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void TForm4::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    return QDialog::eventFilter(watched, event);
}
