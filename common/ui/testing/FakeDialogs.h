/*
 * Stands in for the dialogs without blocking: requests are recorded in order, then a reply is
 * taken from the front of the matching queue. A test fills the queues before the code under test
 * asks, and reads the records afterwards. Open and save requests share one record list but have
 * separate queues.
 */
#pragma once

#include "common/ui/Dialogs.h"

#include <QList>
#include <QQueue>

// Records every message box and answers from a queue (default: the first button offered).
class FakeDialogs : public Dialogs
{
public:
    struct Shown
    {
        Icon icon;
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    QList<Shown> shown;
    QQueue<QMessageBox::StandardButton> answers;
    QQueue<QStringList> openAnswers;  // empty entry: cancelled
    QQueue<QString> saveAnswers;      // empty entry: cancelled
    QList<FileRequest> fileRequests;

    QMessageBox::StandardButton message(QWidget *, Icon icon, const QString &caption, const QString &text,
                                        QMessageBox::StandardButtons buttons) override
    {
        shown.append({icon, caption, text, buttons});
        if (!answers.isEmpty())
            return answers.dequeue();
        // The lowest set bit counts as first: for Save (0x800), Cancel (0x400000) and Discard
        // (0x800000) the answer is Save, whatever order the caller wrote them in.
        for (int bit = 1; bit != 0; bit <<= 1) {
            if (buttons & bit)
                return static_cast<QMessageBox::StandardButton>(bit);
        }
        return QMessageBox::NoButton;
    }

    QStringList openFiles(QWidget *, const FileRequest &request) override
    {
        fileRequests.append(request);
        // A queue that has run out also answers as cancelled.
        return openAnswers.isEmpty() ? QStringList() : openAnswers.dequeue();
    }

    QString saveFile(QWidget *, const FileRequest &request) override
    {
        fileRequests.append(request);
        return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
    }

    QStringList texts() const
    {
        QStringList result;
        for (const auto &s : shown)
            result.append(s.text);
        return result;
    }
};
