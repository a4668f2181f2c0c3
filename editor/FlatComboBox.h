#pragma once

#include <QComboBox>

namespace Editor {

// A drop-down list drawn flat: a red border and a sky-blue box around the arrow.
class FlatComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit FlatComboBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Editor
