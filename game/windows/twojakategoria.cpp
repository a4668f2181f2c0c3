/*
 * Shows the drawn category and leads the player on to the stake, or first to the choice of another
 * category. The draw passes the name through announce, and FormActivate then reads the game state
 * of form1 to decide between the TAK/NIE pair and a single OK. NIE, OK and the keys for them all
 * end in openStake, which runs form4 on top of this dialog. The dialog stays open until
 * closeFromStake is called.
 */
#include "game/windows/twojakategoria.h"

#include "common/ui/ModalRunner.h"
#include "game/play/CategoryDraw.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Services.h"
#include "game/windows/Unit1.h"
#include "game/windows/WindowDrag.h"
#include "game/windows/WindowLook.h"
#include "game/windows/kategoria.h"
#include "game/windows/stawka.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace Game {

TForm3::TForm3(Services &services, GameWindows &windows, QWidget *parent)
    : RoadDialog("TForm3", QStringLiteral("Twoja kategoria"), QSize(311, 173), parent)
    , m_services(services)
    , m_windows(windows)
{

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(8, 4, 295, 124);

    Image1 = new QLabel(GroupBox1);
    Image1->setGeometry(10, 16, 64, 64);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/images/book.png")));

    Label3 = new QLabel(QStringLiteral("Twoja kategoria to :"), GroupBox1);
    Label3->setGeometry(84, 14, 205, 18);
    Label1 = new QLabel(GroupBox1);
    Label1->setGeometry(84, 34, 205, 22);
    Label1->setFont(WindowLook::tahoma(15, true));
    Label2 = new QLabel(QStringLiteral("Czy chcesz zmienić kategorię ?"), GroupBox1);
    Label2->setGeometry(84, 68, 205, 18);
    // Label4, Label5 and Label6 form one sentence, of which only the bold number changes. Their
    // positions depend on each other: 84 + 66 = 150, where the number starts.
    Label4 = new QLabel(QStringLiteral("Masz jeszcze "), GroupBox1);
    Label4->setGeometry(84, 92, 66, 18);
    Label5 = new QLabel(GroupBox1);
    Label5->setGeometry(150, 92, 12, 18);
    Label5->setFont(WindowLook::tahoma(11, true));
    Label6 = new QLabel(QStringLiteral("zmiany"), GroupBox1);
    Label6->setGeometry(164, 92, 60, 18);

    FlatSpeedButton1 = new QPushButton(QStringLiteral("&TAK"), this);
    FlatSpeedButton1->setGeometry(56, 136, 90, 28);
    FlatSpeedButton2 = new QPushButton(QStringLiteral("&NIE"), this);
    FlatSpeedButton2->setGeometry(165, 136, 90, 28);
    // OK lies across the other two buttons (x 110 to 200, against 56 to 146 and 165 to 255), so it
    // must not be visible together with them.
    FlatSpeedButton3 = new QPushButton(QStringLiteral("&OK"), this);
    FlatSpeedButton3->setGeometry(110, 136, 90, 28);
    // Without auto-default a focused button does not take Enter as a click. Enter is left to
    // roadKey, which keeps the category even if TAK has the focus.
    for (QPushButton *button : {FlatSpeedButton1, FlatSpeedButton2, FlatSpeedButton3}) {
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
    }
    FlatSpeedButton3->setIcon(QIcon(QStringLiteral(":/images/ok.png")));

    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm3::FlatSpeedButton1Click);
    connect(FlatSpeedButton2, &QPushButton::clicked, this, &TForm3::FlatSpeedButton2Click);
    connect(FlatSpeedButton3, &QPushButton::clicked, this, &TForm3::FlatSpeedButton3Click);

    WindowDrag::shared().bind(GroupBox1);
}

void TForm3::announce(const QString &categoryName)
{
    // FormActivate does not touch the name, so it has to be announced separately.
    drawnCategoryName = categoryName;
    Label1->setText(categoryName);
}

void TForm3::FormActivate()
{
    // Without form1 there is no offer, and only OK is shown.
    const bool offered = m_windows.form1 && CategoryDraw::changeOffered(m_windows.form1->state());
    FlatSpeedButton1->setVisible(offered);
    FlatSpeedButton2->setVisible(offered);
    FlatSpeedButton3->setVisible(!offered);
    for (QLabel *label : {Label2, Label4, Label5, Label6})
        label->setVisible(offered);
    // A true offer implies that form1 exists, so no second null check is needed. With 2 changes
    // left the line reads "Masz jeszcze 2 zmiany".
    if (offered)
        Label5->setText(QString::number(m_windows.form1->state().categoryChangesLeft));
    (offered ? FlatSpeedButton2 : FlatSpeedButton3)->setFocus();
}

void TForm3::FlatSpeedButton1Click()
{
    // Runs on top of this dialog, which is still open when form2 closes.
    if (m_windows.form2)
        m_services.modal.exec(m_windows.form2);
}

void TForm3::FlatSpeedButton2Click()
{
    openStake();
}

void TForm3::FlatSpeedButton3Click()
{
    openStake();
}

void TForm3::openStake()
{
    if (m_windows.form4)
        m_services.modal.exec(m_windows.form4);
}

void TForm3::closeFromStake()
{
    // Ends this dialog with Accepted. If the stake closes without calling this, the player is back
    // at the category.
    done(QDialog::Accepted);
}

// Only the dialog's own keys: Enter and a lower-case n keep the category, t changes it while a
// change is offered. The stake is the only way out.
void TForm3::roadKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openStake();
        return;
    }
    // The comparison is by typed text, so a capital N or T does nothing. Any other key is dropped
    // here as well.
    const QString text = event->text();
    if (text == QLatin1String("n"))
        openStake();
    else if (text == QLatin1String("t") && FlatSpeedButton1->isVisible())
        FlatSpeedButton1Click();
}

} // namespace Game
