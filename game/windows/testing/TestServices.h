/*
 * Supplies recording doubles for what the game's windows reach outside themselves, so a test can
 * run them without real sound, a browser or waiting, and then read what was asked for.
 * TestServices owns the doubles and bundles them into the Services that the windows take.
 */
#pragma once

#include "common/ui/Shell.h"
#include "common/ui/SoundPlayer.h"
#include "common/ui/testing/FakeDialogs.h"
#include "common/ui/testing/ScriptedModalRunner.h"
#include "game/play/Clock.h"
#include "game/play/Random.h"
#include "game/settings/testing/MemoryRegistryStore.h"
#include "game/windows/Services.h"

#include <QStringList>
#include <QUrl>

namespace Game {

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
    // A read gives the current value and then moves it on by one: from the start 1, 2, 3.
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
    // Declared last, because members are built in order and this one is made from those above.
    Services services{dialogs, modal, sound, shell, clock, random, registry};
};

} // namespace Game
