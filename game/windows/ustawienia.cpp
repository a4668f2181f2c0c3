/*
 * Edits the general settings: two switches, two sound files and a picture. showPage remembers the
 * wanted tab and runs the dialog; its show event then selects the tab and reads the settings from
 * the registry into m_settings. The check boxes and file choosers change that record in memory,
 * and only OK or Enter writes it back. Cancelling leaves the registry alone, and the next opening
 * reads it again, which drops the unsaved changes.
 */
#include "game/windows/ustawienia.h"

#include "common/ui/Dialogs.h"
#include "common/ui/ModalRunner.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Services.h"
#include "game/windows/WindowLook.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>

namespace Game {

namespace {

const QString kFilter = QStringLiteral(
    "Plik wav (*.wav);;Plik mp3 (*.mp3);;Plik JPG (*.jpg);;Plik bitmapy (*.bmp);;Wszystkie pliki (*)");
// Has to match the last entry of kFilter exactly, as it names the filter selected at the start.
const QString kAllFiles = QStringLiteral("Wszystkie pliki (*)");

// A label over a disabled path field with its chooser button at the right.
void pathRow(QWidget *page, int top, const QString &caption, QLabel **label, QLineEdit **edit,
             QPushButton **chooser, const QString &editName, const QString &chooserName)
{
    *label = new QLabel(caption, page);
    (*label)->setGeometry(16, top, 300, 18);
    *edit = new QLineEdit(page);
    (*edit)->setObjectName(editName);
    (*edit)->setGeometry(16, top + 20, 420, 24);
    (*edit)->setEnabled(false);
    // Disabled so only the chooser changes it, yet the path must stay readable.
    QPalette readable = (*edit)->palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    (*edit)->setPalette(readable);
    (*edit)->setAccessibleName(caption);
    (*label)->setBuddy(*edit);
    *chooser = new QPushButton(QIcon(QStringLiteral(":/images/folder.png")), QString(), page);
    (*chooser)->setObjectName(chooserName);
    (*chooser)->setGeometry(440, top + 20, 28, 24);
    (*chooser)->setAutoDefault(false);
    (*chooser)->setToolTip(QStringLiteral("Wybierz plik"));
    (*chooser)->setAccessibleName(QStringLiteral("Wybierz plik: %1").arg(caption));
}

} // namespace

// Builds all controls first and fills them last. Until the dialog is shown they hold the defaults
// of m_settings, not the stored values.
TForm9::TForm9(Services &services, GameWindows &windows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
    , m_windows(windows)
{
    setObjectName(QStringLiteral("TForm9"));
    setWindowTitle(QStringLiteral("Ustawienia ogólne"));
    setFixedSize(498, 286);
    setFont(WindowLook::tahoma(11));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 8, 482, 226);
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->setUsesScrollButtons(false);
    PageControl1->tabBar()->setAttribute(Qt::WA_Hover);

    // The pages are created without a parent; addTab hands them to the tab widget, which then owns
    // them.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    CheckBox1 = new QCheckBox(QStringLiteral("Po dziesiątym pytaniu graj dalej"), TabSheet1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(16, 18, 440, 22);
    CheckBox2 = new QCheckBox(QStringLiteral("Kasuj pytania aby nie powtarzały się powtórnie"), TabSheet1);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(16, 48, 440, 22);
    Label3 = new QLabel(QStringLiteral("Aby nowe ustawienia zostały uaktywnione poprawnie, zrestartuj grę"), TabSheet1);
    Label3->setGeometry(16, 160, 450, 20);
    PageControl1->addTab(TabSheet1, QStringLiteral("Ogólne    "));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    // A row takes 44 pixels, a label and then a field of 24 starting 20 lower, so this one ends at
    // 60 and the next can start at 76.
    pathRow(TabSheet2, 16, QStringLiteral("Wygrana"), &Label1, &Edit971, &FlatSpeedButton3,
            QStringLiteral("Edit971"), QStringLiteral("FlatSpeedButton3"));
    pathRow(TabSheet2, 76, QStringLiteral("Przegrana"), &Label2, &Edit972, &FlatSpeedButton4,
            QStringLiteral("Edit972"), QStringLiteral("FlatSpeedButton4"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Dźwięki    "));

    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    pathRow(TabSheet3, 16, QStringLiteral("Obrazek na środku"), &Label7, &Edit5, &FlatSpeedButton5,
            QStringLiteral("Edit5"), QStringLiteral("FlatSpeedButton5"));
    // The order of the addTab calls gives the page numbers that showPage accepts: 0 for general, 1
    // for sounds, 2 for appearance.
    PageControl1->addTab(TabSheet3, QStringLiteral("Wygląd    "));

    FlatSpeedButton1 = new QPushButton(QIcon(QStringLiteral(":/images/ok.png")), QStringLiteral("&OK"), this);
    FlatSpeedButton1->setObjectName(QStringLiteral("FlatSpeedButton1"));
    // Both buttons are placed from the right edge of the 498 pixel window: OK from 282 to 382,
    // Anuluj from 390 to 490, with 8 pixels between them and at the margin.
    FlatSpeedButton1->setGeometry(498 - 8 - 2 * 100 - 8, 246, 100, 30);
    FlatSpeedButton1->setAutoDefault(false);
    FlatSpeedButton2 = new QPushButton(QIcon(QStringLiteral(":/images/cancel.png")), QStringLiteral("&Anuluj"), this);
    FlatSpeedButton2->setObjectName(QStringLiteral("FlatSpeedButton2"));
    FlatSpeedButton2->setGeometry(498 - 8 - 100, 246, 100, 30);
    FlatSpeedButton2->setAutoDefault(false);

    connect(FlatSpeedButton1, &QPushButton::clicked, this, &TForm9::FlatSpeedButton1Click);
    // Goes straight to reject, so nothing is written. The changed record stays in m_settings until
    // FormActivate reads it again.
    connect(FlatSpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
    connect(FlatSpeedButton3, &QPushButton::clicked, this, &TForm9::FlatSpeedButton3Click);
    connect(FlatSpeedButton4, &QPushButton::clicked, this, &TForm9::FlatSpeedButton4Click);
    connect(FlatSpeedButton5, &QPushButton::clicked, this, &TForm9::FlatSpeedButton5Click);
    // The record follows the boxes at once; the window only stores it on "&OK".
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { m_settings.grajdalej = on; });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { m_settings.kasujpytania = on; });

    showFields();
}

// The leading :: in the body is needed: without it the name would find this method and not the
// free function that reads the record.
void TForm9::ustawieniaodczyt()
{
    ::ustawieniaodczyt(m_settings, m_services.registry);
    showFields();
}

// Writes the whole record, not just the fields that changed.
void TForm9::ustawieniazapisz()
{
    ::ustawieniazapisz(m_settings, m_services.registry);
}

int TForm9::showPage(int page)
{
    // Numbers out of range go to the nearest page: -1 opens page 0 and 7 opens page 2. It is only
    // stored here, since FormActivate applies it once the dialog is shown.
    m_requestedPage = qBound(0, page, 2);
    return m_services.modal.exec(this);
}

void TForm9::FormActivate()
{
    PageControl1->setCurrentIndex(m_requestedPage);
    // Replaces the record and then the controls, so changes from a cancelled session do not come
    // back.
    ustawieniaodczyt();
}

void TForm9::FlatSpeedButton1Click()
{
    // Stored before accept, so the new values are already written when showPage returns to its
    // caller.
    ustawieniazapisz();
    accept();
}

void TForm9::FlatSpeedButton3Click()
{
    // The record field and the edit must be passed as a matching pair, because choose updates both
    // and cannot tell if they belong together.
    choose(&m_settings.wygrana, Edit971);
}

void TForm9::FlatSpeedButton4Click()
{
    choose(&m_settings.przegrana, Edit972);
}

void TForm9::FlatSpeedButton5Click()
{
    choose(&m_settings.srodek, Edit5);
}

// Returns false and leaves the field and the edit as they were if no file was picked. A picked
// path changes only the record in memory until OK stores it.
bool TForm9::choose(QString *field, QLineEdit *edit)
{
    Dialogs::FileRequest request;
    request.caption = QStringLiteral("Wybierz plik");
    request.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.filter = kFilter;
    request.selectedFilter = kAllFiles;
    // The user may mark several files, but only the first of them is used.
    request.multiple = true;
    request.showHidden = true;
    const QStringList files = m_services.dialogs.openFiles(this, request);
    if (files.isEmpty())
        return false;
    *field = files.first();
    edit->setText(*field);
    // Shows the beginning of a path that is too long for the field, not its end.
    edit->setCursorPosition(0);
    return true;
}

void TForm9::showFields()
{
    // Setting a box would fire toggled and run the handlers meant for the user's clicks. The
    // blockers hold until this method returns.
    const QSignalBlocker block1(CheckBox1);
    const QSignalBlocker block2(CheckBox2);
    CheckBox1->setChecked(m_settings.grajdalej);
    CheckBox2->setChecked(m_settings.kasujpytania);
    Edit971->setText(m_settings.wygrana);
    Edit972->setText(m_settings.przegrana);
    Edit5->setText(m_settings.srodek);
    for (QLineEdit *edit : {Edit971, Edit972, Edit5})
        edit->setCursorPosition(0);
}

void TForm9::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Reading the settings again then would throw away unsaved changes and switch the
    // tab.
    if (!event->spontaneous()) {
        WindowLook::centreOnScreen(this);
        FormActivate();
    }
}

void TForm9::keyPressEvent(QKeyEvent *event)
{
    // Enter stores and closes wherever the focus is, even on Anuluj, because neither button is
    // auto-default. Other keys go to QDialog, where Escape rejects.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        FlatSpeedButton1Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace Game
