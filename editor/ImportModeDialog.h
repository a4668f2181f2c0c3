#pragma once

#include "common/bankops/CsvTransfer.h"

#include <QDialog>

class QRadioButton;

namespace Editor {

// Asks how a CSV file's questions go into the bank: added, or replacing the categories it names.
class ImportModeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImportModeDialog(const QString &fileName, QWidget *parent = nullptr);

    CsvTransfer::Mode mode() const;

    QRadioButton *addButton;
    QRadioButton *replaceButton;
};

} // namespace Editor
