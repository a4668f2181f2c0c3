/*
 * Blocks in the dialog's own event loop until it is closed.
 */
#include "common/ui/ModalRunner.h"

#include <QDialog>

int RealModalRunner::exec(QDialog *dialog)
{
    return dialog->exec();
}
