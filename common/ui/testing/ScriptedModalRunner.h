#pragma once

#include "common/ui/ModalRunner.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

// Shows a dialog (so its show-time handlers run), runs the script queued for its objectName
// (clicks, typing, nested dialogs), then hides it and returns its result. Never blocks.
class ScriptedModalRunner : public ModalRunner
{
public:
    using Script = std::function<void(QDialog *)>;

    QHash<QString, QQueue<Script>> scripts;  // by objectName, used in order
    QHash<QString, Script> always;           // by objectName, when no queued script is left
    QList<QString> opened;                   // objectNames, in the order shown

    void queue(const QString &name, Script script) { scripts[name].enqueue(std::move(script)); }

    int exec(QDialog *dialog) override
    {
        const QString name = dialog->objectName();
        opened.append(name);
        dialog->setResult(0);
        dialog->show();
        Script script;
        if (scripts.contains(name) && !scripts[name].isEmpty())
            script = scripts[name].dequeue();
        else if (always.contains(name))
            script = always.value(name);
        if (script)
            script(dialog);
        const int result = dialog->result();
        dialog->hide();
        return result;
    }
};
