#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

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

    explicit TForm1(Shell &shell, const QUrl &page = pageAddress(), QWidget *parent = nullptr);

    QWebEngineView *WebBrowser = nullptr;
    QPushButton *Button1 = nullptr;
    QTimer *Timer1 = nullptr;

    void FormShow();
    void WebBrowserDocumentComplete();
    void Timer1Timer();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void centreOnScreen();
    void handOver();

    Shell &m_shell;
    QUrl m_page;
    bool m_shown = false;
    bool m_handedOver = false;
};

} // namespace Launcher
