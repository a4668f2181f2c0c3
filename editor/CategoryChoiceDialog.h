#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace Editor {

// One category or all of them, for an export or a restore.
class CategoryChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    CategoryChoiceDialog(const QString &name, const QString &title, const QString &question,
                         const QString &acceptText, QWidget *parent = nullptr);

    // category -1 stands for all.
    void addChoice(const QString &text, int category);
    void choose(int category);
    int chosenCategory() const;

    QComboBox *choices;
    QPushButton *acceptButton;
};

} // namespace Editor
