#pragma once

#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>

#include <functional>

class QPushButton;
class QTimer;
class QWebEngineView;
class Shell;

namespace Launcher {

// The launcher's only window: shows the maker's page as a banner, then hands over to the game.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // The page on the maker's host, completed with a scheme as a browser would complete it.
    static QUrl pageAddress(const QString &host = QStringLiteral(MARBELIO_MAKER_HOST));
    // The game program, relative to the current directory.
    static QString gameProgram();
    // The page shown when the maker's page cannot be: shipped beside the program (the product
    // folder), or installed with the launcher; its picture comes from dataDir, the folder the
    // game starts in. Only ever a local file, so nothing from the network can stand in for it.
    static QUrl offlinePage(const QString &programDir, const QString &dataDir);
    // For the running launcher, in its current folder.
    static QUrl offlinePage();
    // Starts the game in the launcher's own folder, as the hand-over does.
    static void startGame(Shell &shell);

    explicit TForm1(Shell &shell, const QUrl &page = pageAddress(), const QUrl &offline = offlinePage(),
                    QWidget *parent = nullptr);

    QWebEngineView *WebBrowser = nullptr;
    QPushButton *Button1 = nullptr;
    QTimer *Timer1 = nullptr;
    // Runs from the first load until the browser says it has begun; a browser that never does
    // cannot show anything, and the player is not kept waiting for it.
    QTimer *LoadWatch = nullptr;

    // Where a line about a browser that gave up goes; standard error unless a test listens.
    void setReport(std::function<void(const QString &)> report) { m_report = std::move(report); }
    bool showsOfflinePage() const { return m_offlineShown; }

    void FormShow();
    void WebBrowserLoadFinished(bool ok);
    void WebBrowserDocumentComplete();
    void WebBrowserRenderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode);
    void LoadWatchTimer();
    void Timer1Timer();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void centreOnScreen();
    void showOfflinePage();
    void giveUp(const QString &why);
    void handOver();

    Shell &m_shell;
    QUrl m_page;
    QUrl m_offline;
    std::function<void(const QString &)> m_report;
    bool m_shown = false;
    bool m_offlineShown = false;
    bool m_handedOver = false;
};

} // namespace Launcher
