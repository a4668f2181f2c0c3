#include "common/ui/AppSetup.h"
#include "common/ui/Shell.h"
#include "launcher/BrowserEngine.h"
#include "launcher/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

using namespace Launcher;

namespace {

// Stands in for the system shell: each hand-over leaves one entry in starts, so the tests can
// count hand-overs and see what would have been run and where.
class RecordingShell : public Shell
{
public:
    struct Start
    {
        QString program;
        QString workingDirectory;
    };
    QList<Start> starts;

    void openUrl(const QUrl &) override {}
    bool startMaximised(const QString &program, const QString &workingDirectory) override
    {
        starts.append({program, workingDirectory});
        // Reports failure, but startGame ignores the result, so the form closes just as it would
        // after a successful start.
        return false;
    }
};

// Serves every request with the page registered for its path (404 otherwise), on loopback only.
class PageServer : public QObject
{
public:
    // Keyed by the path as it stands in the request line, with its leading slash, such as
    // "/plikacz.html".
    QHash<QString, QByteArray> pages;
    // Paths in the order their requests were completed, including those answered with 404.
    QStringList requested;

    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    // Usable only after listen(), which lets the system choose the port.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }

    PageServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it returns null.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                // The socket deletes itself once the connection is down; until then the server
                // object is its parent.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    // Collects a request until its headers are complete, then answers it and closes the
    // connection. The bytes may come in several pieces, so each socket has its own buffer in
    // m_pending.
    void answer(QTcpSocket *socket)
    {
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        // The blank line ends the headers; without it the rest is still on its way and the next
        // readyRead comes back here.
        if (!request.contains("\r\n\r\n"))
            return;
        // The path is the second word: "GET /plikacz.html HTTP/1.1" gives "/plikacz.html". It is
        // taken before the buffer is removed, because request refers into m_pending and is invalid
        // after that.
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        m_pending.remove(socket);
        requested.append(path);
        const bool found = pages.contains(path);
        const QByteArray body = found ? pages.value(path) : QByteArray("not here");
        QByteArray response = found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
        response += "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        socket->write(response);
        // Closes only after the written response has gone out.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

// Larger than the window both ways, with a border on the body: scroll bars and border show unless styled.
const QByteArray kWidePage =
    "<!DOCTYPE html><html><head><title>banner</title></head>"
    "<body style=\"border: 6px solid red; margin: 0\">"
    "<div style=\"width: 3000px; height: 2000px; background: #ace\">Marbelio</div></body></html>";

// An address on loopback where nothing listens.
QUrl deadAddress()
{
    // Listening without a port number makes the system pick a free one. Closing the server gives
    // it up again, so a connection to that port is refused.
    QTcpServer reserve;
    reserve.listen(QHostAddress::LocalHost);
    const quint16 port = reserve.serverPort();
    reserve.close();
    return TForm1::pageAddress(QStringLiteral("127.0.0.1:%1").arg(port));
}

// Turns the asynchronous runJavaScript into a plain call: the event loop runs until the callback
// has stored its value, for at most 20 seconds.
QVariant evaluate(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    // The text returned on a timeout matches none of the expected states, so the comparison fails
    // and shows it.
    if (!QTest::qWaitFor([&] { return done; }, 20000))
        return QStringLiteral("<no answer>");
    return result;
}

// What a player would see of the body: overflow both ways, its border, and whether scroll bars take room.
QString bannerState(QWebEnginePage *page)
{
    // The inner size includes scroll bars and the client size does not, so the sum is the room
    // they take. With bars 15 pixels thick in both directions it would be 15 + 15 = 30; a styled
    // page gives "hidden hidden none bars=0".
    return evaluate(page, QStringLiteral(
                              "(function () { var s = getComputedStyle(document.body);"
                              " var bars = window.innerWidth - document.documentElement.clientWidth"
                              "          + window.innerHeight - document.documentElement.clientHeight;"
                              " return s.overflowX + ' ' + s.overflowY + ' ' + s.borderTopStyle"
                              "        + ' bars=' + bars; })()"))
        .toString();
}

// The build's page, beside the launcher in the product folder.
const QUrl kOfflinePage = TForm1::offlinePage(QStringLiteral(PRODUCT_DIR), QStringLiteral(PRODUCT_DIR));

// What the offline page shows: its words, and whether its picture came.
QString offlineState(QWebEngineView *view, const QUrl &page = kOfflinePage)
{
    // The form adds the time left as a fragment, say "#27000", which differs from run to run. The
    // query with the data folder stays in the comparison. On another page the address itself is
    // returned, so a failed comparison shows where the view really is.
    if (view->url().adjusted(QUrl::RemoveFragment) != page)
        return view->url().toString();
    // Runs of white space become single spaces, so line breaks in the page's layout do not matter.
    // A picture that failed to load can be complete as well, but then its natural width is 0.
    return evaluate(view->page(), QStringLiteral(
                                      "document.readyState + ' | ' + document.body.innerText.replace(/\\s+/g, ' ')"
                                      " + ' | ' + (document.images[0].complete && document.images[0].naturalWidth > 0)"))
        .toString();
}

// The three parts joined by offlineState: the document's state, its visible words and whether the
// picture has loaded.
const QString kOfflineShown =
    QStringLiteral("complete | Nie udało się wczytać strony Gra Marbelio uruchomi się za chwilę. | true");

// The browser's page process dies as if the system had ended it.
bool killRenderer(QWebEnginePage *page)
{
    // Zero means that the page has no process yet. It must not reach kill(), where 0 and negative
    // numbers address whole process groups, the test's own among them.
    const qint64 pid = page->renderProcessPid();
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    const bool killed = process && TerminateProcess(process, 1);
    if (process)
        CloseHandle(process);
    return killed;
#else
    return ::kill(pid_t(pid), SIGKILL) == 0;
#endif
}

// Waits up to 60 seconds for the next load to finish, whether it succeeds or not. The spy exists
// only from this call on, so a load that finished earlier is not seen.
bool waitForLoad(QWebEngineView *view, bool *ok = nullptr)
{
    QSignalSpy spy(view, &QWebEngineView::loadFinished);
    if (!spy.wait(60000))
        return false;
    // The first signal's only argument says whether the load succeeded; the return value here says
    // only that one finished.
    if (ok)
        *ok = spy.first().first().toBool();
    return true;
}

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppSetup::registerTahoma(); }

    // Checks the fixed look of the window before it is shown and its position afterwards.
    void window()
    {
        RecordingShell shell;
        TForm1 form(shell, deadAddress());

        QCOMPARE(form.objectName(), QStringLiteral("TForm1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Uruchamianie ...."));
        QCOMPARE(form.windowType(), Qt::Tool);
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes are what setFixedSize leaves behind.
        QCOMPARE(form.minimumSize(), QSize(771, 101));
        QCOMPARE(form.maximumSize(), QSize(771, 101));

        QCOMPARE(form.WebBrowser->geometry(), QRect(-32, -16, 833, 161));
        QCOMPARE(form.Button1->text(), QStringLiteral("Kliknij aby uruchomic grę"));
        QCOMPARE(form.Button1->geometry(), QRect(296, 168, 217, 33));
        // The button starts at y = 168 in a client area 101 high, so it stays out of sight until
        // the window grows.
        QVERIFY(!form.rect().intersects(form.Button1->geometry()));
        QCOMPARE(form.Timer1->interval(), 28000);
        QVERIFY(form.Timer1->isActive());

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect screen = form.screen()->availableGeometry();
        // Halving odd sizes may shift a centre by one pixel, hence the tolerance.
        QVERIFY(qAbs(form.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(form.frameGeometry().center().y() - screen.center().y()) <= 1);
        // Lets the load come to its end before the form goes; how it ends does not matter here.
        waitForLoad(form.WebBrowser);
    }

    // A host without a scheme gets http, also when it carries a port, while a scheme already given
    // is kept.
    void pageAddress_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("address");
        QTest::newRow("bare host") << "www.example.com" << "http://www.example.com/plikacz.html";
        QTest::newRow("host and port") << "127.0.0.1:8080" << "http://127.0.0.1:8080/plikacz.html";
        QTest::newRow("with a scheme") << "https://example.org" << "https://example.org/plikacz.html";
    }

    void pageAddress()
    {
        QFETCH(QString, host);
        QFETCH(QString, address);
        QCOMPARE(TForm1::pageAddress(host).toString(), address);
    }

    void defaultAddressIsTheMakersPage()
    {
        const QUrl address = TForm1::pageAddress();
        // Both sides are completed the same way, so the configured host may be written with or
        // without a scheme.
        QCOMPARE(address.host(), QUrl::fromUserInput(QStringLiteral(MARBELIO_MAKER_HOST)).host());
        QCOMPARE(address.path(), QStringLiteral("/plikacz.html"));
        QVERIFY(!address.scheme().isEmpty());
    }

    // Every completed load is styled, not only the first page.
    void pageShowsAsBanner()
    {
        PageServer server;
        server.pages.insert(QStringLiteral("/plikacz.html"), kWidePage);
        server.pages.insert(QStringLiteral("/second.html"), kWidePage);
        QVERIFY(server.listen());

        RecordingShell shell;
        TForm1 form(shell, TForm1::pageAddress(server.host()));
        form.show();
        bool ok = false;
        QVERIFY(waitForLoad(form.WebBrowser, &ok));
        QVERIFY(ok);
        // Only the first request is fixed; what the browser may ask for later is left open.
        QCOMPARE(server.requested.value(0), QStringLiteral("/plikacz.html"));
        // The banner script runs asynchronously after loadFinished, so the style is polled for.
        // Unstyled, the page is larger than the view in both directions and has a solid border.
        QTRY_COMPARE_WITH_TIMEOUT(bannerState(form.WebBrowser->page()),
                                  QStringLiteral("hidden hidden none bars=0"), 20000);

        // The second load bypasses the form's own methods and still has to be styled, through the
        // form's connection to loadFinished.
        form.WebBrowser->load(QUrl(QStringLiteral("http://%1/second.html").arg(server.host())));
        QVERIFY(waitForLoad(form.WebBrowser, &ok));
        QVERIFY(ok);
        QTRY_COMPARE_WITH_TIMEOUT(bannerState(form.WebBrowser->page()),
                                  QStringLiteral("hidden hidden none bars=0"), 20000);
        // A page that loads well does not start the game; that is left to the button and the
        // timer.
        QVERIFY(shell.starts.isEmpty());
    }

    // With nothing answering at the address, the game is still handed over exactly once.
    void handOver_data()
    {
        // The column grows tells whether the way taken enlarges the window first: the timer's slot
        // does, a click hands over directly.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("grows");
        QTest::newRow("timer") << "timer" << true;
        QTest::newRow("timer firing by itself") << "running timer" << true;
        QTest::newRow("button") << "button" << false;
    }

    void handOver()
    {
        QFETCH(QString, how);
        QFETCH(bool, grows);

        RecordingShell shell;
        TForm1 form(shell, deadAddress());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Starts as true, so that the check for false proves the failed load was really reported.
        bool ok = true;
        QVERIFY(waitForLoad(form.WebBrowser, &ok));
        QVERIFY(!ok);
        QVERIFY(shell.starts.isEmpty());
        // The timer sets the outer height to 240. With a frame 30 pixels high the client area
        // becomes 210, enough for the button that ends at 168 + 33 = 201.
        const int height = grows ? 240 : form.frameGeometry().height();

        if (how == QLatin1String("timer")) {
            form.Timer1Timer();
        } else if (how == QLatin1String("running timer")) {
            // Restarts the form's own timer with interval 0, so the slot is reached through the
            // timeout connection and not by a direct call.
            form.Timer1->start(0);
            QTRY_COMPARE(shell.starts.size(), 1);
        } else {
            // The event is sent to the button itself, so it arrives although the button lies below
            // the client area.
            QTest::mouseClick(form.Button1, Qt::LeftButton);
        }

        QCOMPARE(shell.starts.size(), 1);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.frameGeometry().height(), height);
        QCOMPARE(form.width(), 771);

        QVERIFY(!form.Timer1->isActive());
        // A late timeout must do nothing: neither a second start nor a change of height, since the
        // slot returns before resizing once the game is handed over.
        form.Timer1Timer();
        QCOMPARE(shell.starts.size(), 1);
        QCOMPARE(form.frameGeometry().height(), height);

        const QString here = QDir::currentPath();
        QCOMPARE(shell.starts.first().workingDirectory, here);
        QCOMPARE(shell.starts.first().program, QDir(here).absoluteFilePath(TForm1::gameProgram()));
    }

    // The launcher is its only window: handing over ends the program's event loop.
    // However the maker's page fails, the shipped page takes its place and the hand-over stays.
    void offlinePageOnFailure_data()
    {
        // Three ways to lose the page: a refused connection, an answer of 404 that still carries a
        // body, and a process that dies after a good load.
        QTest::addColumn<QString>("failure");
        QTest::newRow("nothing listens") << "dead";
        QTest::newRow("page not found") << "404";
        QTest::newRow("page process dies") << "renderer";
    }

    void offlinePageOnFailure()
    {
        QFETCH(QString, failure);
        PageServer server;
        server.pages.insert(QStringLiteral("/plikacz.html"), kWidePage);
        QVERIFY(server.listen());
        // The renderer case gets the page that exists, because its failure is caused only after
        // that page has loaded.
        const QUrl page = failure == QLatin1String("dead")  ? deadAddress()
                          : failure == QLatin1String("404") ? QUrl(QStringLiteral("http://%1/nothing.html").arg(server.host()))
                                                            : TForm1::pageAddress(server.host());
        RecordingShell shell;
        QStringList reported;
        TForm1 form(shell, page, kOfflinePage);
        form.setReport([&](const QString &line) { reported.append(line); });
        form.show();
        if (failure == QLatin1String("renderer")) {
            bool ok = false;
            QVERIFY(waitForLoad(form.WebBrowser, &ok));
            QVERIFY(ok);
            QVERIFY(!form.showsOfflinePage());
            // The page must have a living process before it can be killed; killRenderer refuses a
            // pid of 0.
            QTRY_VERIFY_WITH_TIMEOUT(form.WebBrowser->page()->renderProcessPid() > 0, 20000);
            QVERIFY(killRenderer(form.WebBrowser->page()));
        }

        QTRY_COMPARE_WITH_TIMEOUT(offlineState(form.WebBrowser), kOfflineShown, 60000);
        QVERIFY(form.WebBrowser->url().isLocalFile());
        // The first failure only swaps the page. A line is reported only when the form gives up on
        // the browser.
        QVERIFY(reported.isEmpty());
        QVERIFY(shell.starts.isEmpty());
        QVERIFY(form.Timer1->isActive());
        form.Timer1Timer();
        QCOMPARE(shell.starts.size(), 1);
    }

    // Installed, the page lies with the launcher, apart from the game's data; its picture still
    // comes from the folder the game starts in, whatever that folder is called.
    void offlinePageWhereverItLies_data()
    {
        // The last row's name holds characters with a meaning of their own in an address: "#"
        // begins a fragment, "?" a query and "%" an escape. They are encoded once in the file
        // address and again in the query, so "#" travels as "%2523".
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("dataName");  // empty: the product folder
        QTest::newRow("product folder") << false << "";
        QTest::newRow("installed") << true << "";
        QTest::newRow("installed, a folder name to be encoded") << true << "gra Józefa #1 ?50%";
    }

    void offlinePageWhereverItLies()
    {
        QFETCH(bool, installed);
        QFETCH(QString, dataName);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString product = QStringLiteral(PRODUCT_DIR);
        QString programDir = product;
        QString expected = QStringLiteral(OFFLINE_PAGE_PATH);
        if (installed) {
            // From usr/bin the path "/../share/marbelio-launcher/offline.html" cleans up to
            // usr/share/marbelio-launcher/offline.html under the same root. No page lies beside
            // the program there, so the installed one is chosen.
            programDir = root.filePath(QStringLiteral("usr/bin"));
            expected = root.filePath(QStringLiteral("usr/share/marbelio-launcher/offline.html"));
            QVERIFY(QDir().mkpath(programDir));
            QVERIFY(QDir().mkpath(QFileInfo(expected).path()));
            QVERIFY(QFile::copy(QStringLiteral(OFFLINE_PAGE_PATH), expected));
        }
        QString dataDir = product;
        if (!dataName.isEmpty()) {
            dataDir = root.filePath(dataName);
            QVERIFY(QDir().mkpath(dataDir + QStringLiteral("/setting/bitmap")));
            // The data folder gets nothing but the picture, so a picture that loads must have come
            // through the data query.
            QVERIFY(QFile::copy(product + QStringLiteral("/setting/bitmap/corvane.bmp"),
                                dataDir + QStringLiteral("/setting/bitmap/corvane.bmp")));
        }

        const QUrl page = TForm1::offlinePage(programDir, dataDir);
        // The local file name leaves out the query, so only the choice of page is compared here.
        QCOMPARE(page.toLocalFile(), expected);
        RecordingShell shell;
        TForm1 form(shell, deadAddress(), page);
        form.show();
        QTRY_COMPARE_WITH_TIMEOUT(offlineState(form.WebBrowser, page), kOfflineShown, 60000);
    }

    // A browser that cannot show even the shipped page, or never begins a load, does not keep the
    // player waiting: one line says why and the game starts at once.
    void brokenBrowserStartsTheGameAtOnce_data()
    {
        // Both rows end in giveUp, one through the death of the page process and the other through
        // the LoadWatch timer.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("why");
        QTest::newRow("page process dies on the offline page") << "renderer" << "przestała działać";
        QTest::newRow("no load ever starts") << "no load" << "nie zaczęła wczytywać";
    }

    void brokenBrowserStartsTheGameAtOnce()
    {
        QFETCH(QString, failure);
        QFETCH(QString, why);
        RecordingShell shell;
        QStringList reported;
        TForm1 form(shell, deadAddress(), kOfflinePage);
        form.setReport([&](const QString &line) { reported.append(line); });
        if (failure == QLatin1String("renderer")) {
            form.show();
            QTRY_COMPARE_WITH_TIMEOUT(offlineState(form.WebBrowser), kOfflineShown, 60000);
            // The offline page is already up, so this death leaves nothing else to show and the
            // form hands over instead of loading again.
            QVERIFY(killRenderer(form.WebBrowser->page()));
            QTRY_COMPARE_WITH_TIMEOUT(shell.starts.size(), 1, 20000);
        } else {
            // Never shown, so nothing is loaded: the watch runs out as it would over a dead engine.
            form.LoadWatch->start(0);
            QTRY_COMPARE(shell.starts.size(), 1);
        }
        QCOMPARE(reported.size(), 1);
        // The line is the reason followed by the common ending, so both ends of the message are
        // checked.
        QVERIFY2(reported[0].contains(why) && reported[0].endsWith(QStringLiteral("; gra startuje od razu")),
                 qPrintable(reported[0]));
        QVERIFY(!form.isVisible());
        QVERIFY(!form.Timer1->isActive());
        form.Timer1Timer();
        QCOMPARE(shell.starts.size(), 1);
    }

    // The override column picks a path: empty leaves the variable unset, "present" names a file
    // that is created and "missing" names one that is not. The last row has an installed helper
    // and must fail all the same, because an override is the only place searched.
    void whyTheEngineCannotStart_data()
    {
        QTest::addColumn<bool>("root");
        QTest::addColumn<bool>("sandboxOff");
        QTest::addColumn<QString>("override");  // "", "missing" or "present"
        QTest::addColumn<bool>("helperInstalled");
        QTest::addColumn<QString>("why");  // a part of the reason; empty: it can start
        QTest::newRow("a player") << false << false << "" << true << "";
        QTest::newRow("root with the sandbox") << true << false << "" << true << "koncie root";
        QTest::newRow("root without the sandbox") << true << true << "" << true << "";
        QTest::newRow("no helper") << false << false << "" << false << "brak programu pomocniczego";
        QTest::newRow("helper given elsewhere") << false << false << "present" << false << "";
        QTest::newRow("helper given where it is not") << false << false << "missing" << true
                                                      << "brak programu pomocniczego";
    }

    void whyTheEngineCannotStart()
    {
        QFETCH(bool, root);
        QFETCH(bool, sandboxOff);
        QFETCH(QString, override);
        QFETCH(bool, helperInstalled);
        QFETCH(QString, why);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString installed = dir.filePath(QStringLiteral("libexec/helper"));
        const QString given = dir.filePath(QStringLiteral("elsewhere/helper"));
        // A folder of the helper's name is no helper.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin/helper"))));
        // Both parent folders are always made, but each file only if its flag is set, so a missing
        // helper means a missing file and not a missing folder.
        for (const auto &[path, present] : {std::pair{installed, helperInstalled}, std::pair{given, override == "present"}}) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            if (present) {
                // Opening for writing creates an empty file, which is enough because only its
                // being an ordinary file is checked.
                QFile helper(path);
                QVERIFY(helper.open(QIODevice::WriteOnly));
            }
        }

        BrowserEngine::Environment environment;
        environment.root = root;
        environment.sandboxOff = sandboxOff;
        environment.helperOverride = override.isEmpty() ? QString() : given;
        // The folder of the helper's name comes first, so the search has to pass over it to reach
        // the installed file.
        environment.helperPlaces = {dir.filePath(QStringLiteral("bin/helper")), installed};
        const QString reason = BrowserEngine::whyItCannotStart(environment);
        if (why.isEmpty()) {
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
            return;
        }
        QVERIFY2(reason.contains(why), qPrintable(reason));
        QVERIFY(!reason.contains(u'\n'));
        // With an override the message must name that path and leave out the places that were not
        // searched.
        if (!override.isEmpty())
            QVERIFY2(reason.contains(QDir::toNativeSeparators(given)) && !reason.contains(QDir::toNativeSeparators(installed)),
                     qPrintable(reason));
    }

    // The program itself, where the engine would end it before any window: it says why in one line
    // and starts the game.
    void programStartsTheGameWithoutABrowser_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("why");
        QTest::newRow("no helper") << "helper" << "brak programu pomocniczego";
        QTest::newRow("root with the sandbox") << "root" << "koncie root";
    }

    // Runs the built launcher in a temporary product folder under conditions in which the engine
    // cannot start. It must end normally with code 0, print one line of its own and leave the game
    // running or done.
    void programStartsTheGameWithoutABrowser()
    {
        QFETCH(QString, cause);
        QFETCH(QString, why);
#ifdef Q_OS_LINUX
        // The real user id is asked, as BrowserEngine::current does.
        if (cause == QLatin1String("root") && ::getuid() != 0)
            QSKIP("only root meets the engine's refusal");
#else
        if (cause == QLatin1String("root"))
            QSKIP("the engine refuses root on Linux only");
#endif
        QTemporaryDir product;
        QVERIFY(product.isValid());
        const QString productDir = QDir(product.path()).canonicalPath();
        QVERIFY(QDir(productDir).mkpath(QStringLiteral("setting")));
        const QString game = QDir(productDir).filePath(TForm1::gameProgram());
        QVERIFY(QFile::copy(QStringLiteral(STANDIN_GAME_PATH), game));
        QVERIFY(QFile::setPermissions(game, QFile::permissions(game) | QFile::ExeOwner));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child process needs no display this way.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The helper case points the override at a file that does not exist. The root case removes
        // the variable whose mere presence would count as the sandbox being off.
        if (cause == QLatin1String("helper"))
            environment.insert(QStringLiteral("QTWEBENGINEPROCESS_PATH"), QDir(productDir).filePath(QStringLiteral("none")));
        else
            environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
        QProcess launcher;
        launcher.setProcessEnvironment(environment);
        launcher.setWorkingDirectory(productDir);
        launcher.start(QStringLiteral(LAUNCHER_PROGRAM_PATH), {});
        QVERIFY(launcher.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(launcher.readAllStandardError());
        QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
        QVERIFY2(launcher.exitCode() == 0, qPrintable(errors));

        QStringList lines;
        // Qt and the system may write to standard error as well, so only lines with the launcher's
        // prefix are counted.
        for (const QString &line : errors.split(u'\n')) {
            if (line.startsWith(QStringLiteral("marbelio-launcher: ")))
                lines.append(line);
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(why) && lines[0].endsWith(QStringLiteral("; gra startuje od razu")), qPrintable(lines[0]));

        QFile report(QDir(productDir).filePath(QStringLiteral("standin-report.txt")));
        // The launcher has already ended and the game is a process of its own, so its report may
        // come later.
        QTRY_VERIFY_WITH_TIMEOUT(report.exists(), 20000);
    }

    void programEnds_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("timer") << false;
        QTest::newRow("button") << true;
    }

    // Runs the real event loop and expects the hand-over to end it. Closing the form is enough
    // because the form sets WA_QuitOnClose, which Qt leaves off for tool windows.
    void programEnds()
    {
        QFETCH(bool, byButton);

        RecordingShell shell;
        TForm1 form(shell, deadAddress());
        form.show();
        bool leftRunning = false;
        // Fires as soon as the loop is running, since a hand-over before exec() would come too
        // early to end it.
        QTimer::singleShot(0, &form, [&] { byButton ? form.Button1->click() : form.Timer1Timer(); });
        // Ends a loop that would otherwise hang the test; the flag tells this way out from the
        // proper one.
        QTimer::singleShot(60000, qApp, [&] {
            leftRunning = true;
            QCoreApplication::quit();
        });
        QApplication::exec();
        QVERIFY(!leftRunning);
        QCOMPARE(shell.starts.size(), 1);
    }

    // The real shell: the game runs in the launcher's directory, asked to show maximised;
    // without a game the launcher ends all the same.
    void startsTheGame_data()
    {
        QTest::addColumn<bool>("gamePresent");
        QTest::newRow("game present") << true;
        QTest::newRow("game missing") << false;
    }

    void startsTheGame()
    {
        QFETCH(bool, gamePresent);

        QTemporaryDir product;
        QVERIFY(product.isValid());
        // The game reports its directory with symbolic links resolved, so the expected path is
        // resolved too before the two are compared.
        const QString productDir = QDir(product.path()).canonicalPath();
        if (gamePresent) {
            QVERIFY(QDir(productDir).mkpath(QStringLiteral("setting")));
            const QString game = QDir(productDir).filePath(TForm1::gameProgram());
            QVERIFY(QFile::copy(QStringLiteral(STANDIN_GAME_PATH), game));
            QVERIFY(QFile::setPermissions(game, QFile::permissions(game) | QFile::ExeOwner));
        }

        const QString previous = QDir::currentPath();
        // The form reads the current directory when it hands over, so the change must come before
        // Timer1Timer. That call starts the game before it returns, so the old directory can be
        // restored right after it.
        QVERIFY(QDir::setCurrent(productDir));
        RealShell shell;
        TForm1 form(shell, deadAddress());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Timer1Timer();
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(!form.isVisible());

        // Without a game the closed window is all there is to check.
        if (!gamePresent)
            return;
        QFile report(QDir(productDir).filePath(QStringLiteral("standin-report.txt")));
        QTRY_VERIFY_WITH_TIMEOUT(report.exists(), 20000);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), productDir);
#ifndef Q_OS_WIN
        // The second line is the value of MARBELIO_SHOW_MAXIMIZED as the game found it, checked
        // everywhere but on Windows.
        QCOMPARE(lines.value(1), QStringLiteral("1"));
#endif
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the test class is declared in a source file and not in a header.
QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
