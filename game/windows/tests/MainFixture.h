#pragma once

#include "common/bank/CategoryTable.h"
#include "common/bank/Cp1250.h"
#include "common/ui/AppSetup.h"
#include "game/windows/GameApplication.h"
#include "game/windows/GameWindows.h"
#include "game/windows/Unit1.h"
#include "game/windows/Unit7.h"
#include "game/windows/testing/BoardControls.h"
#include "game/windows/tests/ShowBank.h"
#include "game/windows/testing/TestServices.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

namespace Game {

// A product folder in a temporary directory (the game's current directory) holding a small
// bank (ShowBank). Every window of the game is created by the real start-up code over doubles.
class MainFixture
{
public:
    // sound and registry, when given, stand in for the doubles (to make a step fail).
    explicit MainFixture(int questionsPerCategory = 3, SoundPlayer *sound = nullptr, RegistryStore *registry = nullptr)
        : services{s.dialogs, s.modal, sound ? *sound : static_cast<SoundPlayer &>(s.sound), s.shell, s.clock,
                   s.random, registry ? *registry : static_cast<RegistryStore &>(s.registry)}
    {
        AppSetup::useTahoma();
        m_previousDir = QDir::currentPath();
        QDir(dir.path()).mkpath(QStringLiteral("setting/bitmap"));
        ShowBank::make(dir.path(), questionsPerCategory);
        QDir::setCurrent(dir.path());
        game = std::make_unique<GameApplication>(services);
        create();
    }

    ~MainFixture()
    {
        game.reset();
        QDir::setCurrent(m_previousDir);
    }

    void create()
    {
        game->createWindows();
        form1 = game->windows().form1;
        form7 = game->windows().form7;
    }

    static QString line(int category, int list, int index) { return ShowBank::line(category, list, index); }

    QString path(const QString &relative) const { return QDir(dir.path()).filePath(relative); }

    bool write(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QByteArray read(const QString &relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The player-name dialog answers with this name the next time it opens.
    void queueName(const QString &name)
    {
        s.modal.queue(QStringLiteral("TForm7"), [this, name](QDialog *) {
            form7->Edit971->setText(name);
            form7->FlatSpeedButton1Click();
        });
    }

    void newGame(const QString &name = QStringLiteral("Zenon"))
    {
        queueName(name);
        form1->FlatSpeedButton8Click();
    }

    QTemporaryDir dir;
    TestServices s;
    Services services;
    std::unique_ptr<GameApplication> game;
    TForm1 *form1 = nullptr;
    TForm7 *form7 = nullptr;

private:
    QString m_previousDir;
};

} // namespace Game
