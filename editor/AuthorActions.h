#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class Dialogs;
class ModalRunner;
class QAction;

namespace Editor {

class BrowseWindow;
class TForm1;

// What the editor's "Plik" menu offers beyond adding a question: the browse window, CSV export
// and import, and putting played questions back. Owned by the editor's window.
class AuthorActions : public QObject
{
    Q_OBJECT

public:
    AuthorActions(TForm1 *form, Dialogs &dialogs, QString rootDir);
    ~AuthorActions() override;

    // The modal dialogs (import mode and report, category choice) are shown through it; tests
    // script them.
    void setModalRunner(ModalRunner &runner) { m_modal = &runner; }
    // How long each operation waits for a game that is writing the bank back.
    void setLockTimeout(int ms);

    // Null until the author first opens it.
    BrowseWindow *browseWindow() const;

    QAction *browseAction;
    QAction *exportAction;
    QAction *importAction;
    QAction *restoreAction;

public slots:
    void browse();
    void exportCsv();
    void importCsv();
    void restorePlayed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int formCategory() const;
    // Unsaved changes in the browse window are settled first: the bank is about to change.
    bool browseSettled();
    void bankChanged();

    TForm1 *m_form;
    Dialogs &m_dialogs;
    QString m_rootDir;
    std::unique_ptr<ModalRunner> m_realModal;
    ModalRunner *m_modal;
    int m_lockTimeoutMs = 5000;
    QPointer<BrowseWindow> m_browse;
    QString m_csvFolder;
};

} // namespace Editor
