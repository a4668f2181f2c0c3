#pragma once

#include "common/bank/Cp1250.h"
#include "common/ui/AppSetup.h"
#include "game/play/Random.h"
#include "game/windows/GameWindows.h"
#include "game/windows/testing/TestServices.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace Game {

// A temporary game folder (with "setting") as the current directory, the doubles of every seam
// and an empty window registry; each test adds the windows it needs.
struct AuxFixture
{
    AuxFixture()
    {
        AppSetup::useTahoma();
        previousDir = QDir::currentPath();
        QDir(dir.path()).mkpath(QStringLiteral("setting"));
        QDir::setCurrent(dir.path());
    }
    ~AuxFixture() { QDir::setCurrent(previousDir); }

    QString path(const QString &relative) const { return QDir(dir.path()).filePath(relative); }

    void write(const QString &relative, const QByteArray &content) const
    {
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray read(const QString &relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A clock tick that makes the next reseeded draw of 0..n-1 come out as wanted.
    static quint64 seedFor(int wanted, int n)
    {
        for (quint64 seed = 1; seed < 100000; ++seed) {
            Random random;
            random.reseed(seed);
            if (random.uniform(n) == wanted)
                return seed;
        }
        return 0;
    }

    QTemporaryDir dir;
    QString previousDir;
    TestServices s;
    GameWindows windows;
};

} // namespace Game
