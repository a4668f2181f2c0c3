#pragma once

#include "Clock.h"
#include "Random.h"
#include "Services.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "testing/FakeDialogs.h"
#include "testing/MemoryRegistryStore.h"
#include "testing/ScriptedModalRunner.h"

#include <QStringList>
#include <QUrl>

class FakeSoundPlayer : public SoundPlayer
{
public:
    QStringList played;
    void play(const QString &file) override { played.append(file); }
};

class FakeShell : public Shell
{
public:
    QList<QUrl> opened;
    QStringList started;
    void openUrl(const QUrl &url) override { opened.append(url); }
    bool startMaximised(const QString &program, const QString &) override
    {
        started.append(program);
        return true;
    }
};

// Time stands still unless a test moves it; sleeps are only counted.
class FakeClock : public Clock
{
public:
    quint64 now = 1;
    int sleeps = 0;
    quint64 ticks() override { return now++; }
    void sleepMs(int) override { ++sleeps; }
};

// Every seam of the game's windows, as doubles.
struct TestServices
{
    FakeDialogs dialogs;
    ScriptedModalRunner modal;
    FakeSoundPlayer sound;
    FakeShell shell;
    FakeClock clock;
    Random random;
    MemoryRegistryStore registry;
    Services services{dialogs, modal, sound, shell, clock, random, registry};
};
