#pragma once

#include <QString>
#include <QUrl>

// The outside world a program hands work to: the browser and other programs.
class Shell
{
public:
    virtual ~Shell() = default;
    // Opens a web page in the user's browser; the outcome is not reported.
    virtual void openUrl(const QUrl &url) = 0;
    // Starts a program detached, in workingDirectory, asking it to show its window maximised.
    virtual bool startMaximised(const QString &program, const QString &workingDirectory) = 0;
};

class RealShell : public Shell
{
public:
    void openUrl(const QUrl &url) override;
    bool startMaximised(const QString &program, const QString &workingDirectory) override;
};

// The environment variable through which a started game learns it should come up maximised
// (Windows passes the show command itself).
inline constexpr char kShowMaximisedVariable[] = "MARBELIO_SHOW_MAXIMIZED";
