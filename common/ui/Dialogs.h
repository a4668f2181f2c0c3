#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Message boxes and file dialogs: the windows ask through this so tests can answer for the player.
class Dialogs
{
public:
    enum class Icon { None, Information, Warning, Error, Question };

    struct FileRequest
    {
        QString caption;
        QString directory;
        QString filter;           // Qt form: "Plik tekstowy (*.txt);;Wszystkie pliki (*)"
        QString selectedFilter;   // empty: the first entry
        bool multiple = false;    // open only
        bool showHidden = false;  // open only
    };

    virtual ~Dialogs() = default;

    virtual QMessageBox::StandardButton message(QWidget *parent, Icon icon, const QString &caption,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok) = 0;
    // Empty list: cancelled.
    virtual QStringList openFiles(QWidget *parent, const FileRequest &request) = 0;
    // Empty: cancelled. Overwriting an existing file is confirmed by the dialog.
    virtual QString saveFile(QWidget *parent, const FileRequest &request) = 0;
};

class RealDialogs : public Dialogs
{
public:
    QMessageBox::StandardButton message(QWidget *parent, Icon icon, const QString &caption, const QString &text,
                                        QMessageBox::StandardButtons buttons) override;
    QStringList openFiles(QWidget *parent, const FileRequest &request) override;
    QString saveFile(QWidget *parent, const FileRequest &request) override;
};
