#include "launcher/Unit1.h"

#include "common/ui/AppSetup.h"
#include "common/product/ProductFolder.h"
#include "common/ui/Shell.h"
#include "launcher/BrowserEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace Launcher {

namespace {
constexpr int kClientWidth = 771;
constexpr int kClientHeight = 101;
constexpr int kHeightAtHandOver = 240;  // outer height
constexpr int kDelayMs = 28000;
constexpr int kLoadWatchMs = 10000;
const char kOfflinePage[] = "launcher/offline.html";
// Installed, the page belongs to the launcher's own package, not to the game's shared data.
const char kInstalledOfflinePage[] = "/../share/marbelio-launcher/offline.html";

// Without scroll bars and the body's border the page reads as a banner cut by the window.
const char kBannerScript[] =
    "(function () {"
    "  var body = document.body;"
    "  if (!body) return;"
    "  body.style.overflowX = 'hidden';"
    "  body.style.overflowY = 'hidden';"
    "  body.style.borderStyle = 'none';"
    "})();";
}

QUrl TForm1::pageAddress(const QString &host)
{
    // A plain QUrl of an address without a scheme is a relative path: the browser would load nothing.
    return QUrl::fromUserInput(host + QStringLiteral("/plikacz.html"));
}

QString TForm1::gameProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral("setting/marbelio.exe");
#else
    return QStringLiteral("setting/marbelio");
#endif
}

QUrl TForm1::offlinePage()
{
    return offlinePage(QCoreApplication::applicationDirPath(), QDir::currentPath());
}

QUrl TForm1::offlinePage(const QString &programDir, const QString &dataDir)
{
    const QString beside = QDir(programDir).filePath(QLatin1String(kOfflinePage));
    const QString installed = QDir::cleanPath(programDir + QLatin1String(kInstalledOfflinePage));
    QUrl page = QUrl::fromLocalFile(QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed);
    // The page lies apart from the game's data once installed: it is told where the picture is.
    const QUrl data = QUrl::fromLocalFile(QDir(dataDir).absolutePath() + QLatin1Char('/'));
    page.setQuery(QStringLiteral("data=")
                  + QString::fromLatin1(QUrl::toPercentEncoding(data.toString(QUrl::FullyEncoded))));
    return page;
}

void TForm1::startGame(Shell &shell)
{
    // The game finds its files relative to its current directory: it gets the launcher's own.
    // A player's own folder holds no program: the installed game is started in it.
    const QString directory = QDir::currentPath();
    shell.startMaximised(ProductFolder::gameProgram(directory, QCoreApplication::applicationDirPath()), directory);
}

TForm1::TForm1(Shell &shell, const QUrl &page, const QUrl &offline, QWidget *parent)
    : QWidget(parent), m_shell(shell), m_page(page), m_offline(offline), m_report(BrowserEngine::report)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Uruchamianie ...."));
    // A title bar without buttons; a tool window gets no taskbar button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Qt lets no tool window end the program; this one is the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(kClientWidth, kClientHeight);

    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    QPalette background = palette();
    background.setColor(QPalette::Window, Colors::skyBlue());
    setPalette(background);
    setAutoFillBackground(true);

    // Larger than the client area so that the page's left and top margins fall outside it.
    WebBrowser = new QWebEngineView(this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setGeometry(-32, -16, 833, 161);
    // A failed load shows the offline page, not the engine's own page of the error.
    WebBrowser->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(WebBrowser, &QWebEngineView::loadStarted, this, [this] { LoadWatch->stop(); });
    connect(WebBrowser, &QWebEngineView::loadFinished, this, &TForm1::WebBrowserLoadFinished);
    connect(WebBrowser->page(), &QWebEnginePage::renderProcessTerminated, this,
            &TForm1::WebBrowserRenderProcessTerminated);

    // Below the client area until the window grows to its hand-over height.
    Button1 = new QPushButton(QStringLiteral("Kliknij aby uruchomic grę"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(296, 168, 217, 33);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setTabOrder(WebBrowser, Button1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kDelayMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();

    LoadWatch = new QTimer(this);
    LoadWatch->setObjectName(QStringLiteral("LoadWatch"));
    LoadWatch->setSingleShot(true);
    LoadWatch->setInterval(kLoadWatchMs);
    connect(LoadWatch, &QTimer::timeout, this, &TForm1::LoadWatchTimer);
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        centreOnScreen();
        FormShow();
    }
}

void TForm1::centreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole window, frame included, is centred where the frame is already known.
    QRect outer = frameGeometry();
    outer.moveCenter(screen->availableGeometry().center());
    move(outer.topLeft());
}

void TForm1::FormShow()
{
    LoadWatch->start();
    WebBrowser->load(m_page);
}

void TForm1::WebBrowserLoadFinished(bool ok)
{
    if (ok)
        WebBrowserDocumentComplete();
    else if (!m_offlineShown)
        showOfflinePage();
    // A failure of the offline page itself (a broken product folder) leaves the window as it is:
    // the hand-over still comes.
}

void TForm1::showOfflinePage()
{
    m_offlineShown = true;
    if (!m_offline.isLocalFile())
        return;
    // The page's gauge runs out with the time left until the hand-over.
    QUrl page = m_offline;
    page.setFragment(QString::number(Timer1->remainingTime()));
    WebBrowser->load(page);
}

void TForm1::WebBrowserRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    if (status == QWebEnginePage::NormalTerminationStatus || m_handedOver)
        return;
    if (!m_offlineShown) {
        showOfflinePage();
        return;
    }
    giveUp(QStringLiteral("przeglądarka stron przestała działać (kod wyjścia %1)").arg(exitCode));
}

void TForm1::LoadWatchTimer()
{
    giveUp(QStringLiteral("przeglądarka stron nie zaczęła wczytywać strony"));
}

void TForm1::giveUp(const QString &why)
{
    if (m_handedOver)
        return;
    m_report(why + QStringLiteral("; gra startuje od razu"));
    handOver();
}

void TForm1::WebBrowserDocumentComplete()
{
    // A page without a body is left as it is.
    WebBrowser->page()->runJavaScript(QString::fromLatin1(kBannerScript), QWebEngineScript::ApplicationWorld);
}

void TForm1::Timer1Timer()
{
    if (m_handedOver)
        return;
    const int frameHeight = frameGeometry().height() - height();
    setFixedHeight(kHeightAtHandOver - frameHeight);
    handOver();
}

void TForm1::Button1Click()
{
    handOver();
}

void TForm1::handOver()
{
    if (m_handedOver)
        return;
    m_handedOver = true;
    Timer1->stop();
    LoadWatch->stop();
    startGame(m_shell);
    close();
}

} // namespace Launcher
