#pragma once

class QDialog;

// Shows a window modally. Real: QDialog::exec(). A test double runs a script inside instead.
class ModalRunner
{
public:
    virtual ~ModalRunner() = default;
    virtual int exec(QDialog *dialog) = 0;
};

class RealModalRunner : public ModalRunner
{
public:
    int exec(QDialog *dialog) override;
};
