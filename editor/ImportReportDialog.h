#pragma once

#include "common/bankops/CsvTransfer.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace Editor {

// Every bad row of a refused import, one a line ("wiersz N: powód"), in a list that scrolls and
// can be copied, however many there are.
class ImportReportDialog : public QDialog
{
    Q_OBJECT

public:
    ImportReportDialog(const QString &fileName, const QList<CsvTransfer::Problem> &problems, QWidget *parent = nullptr);

    static QString problemLine(const CsvTransfer::Problem &problem);

    QLabel *summary;
    QPlainTextEdit *problemList;
};

} // namespace Editor
