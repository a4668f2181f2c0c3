#pragma once

#include <QValidator>

namespace Game {

// Keeps out of a text field every character that windows-1250 cannot hold, so that nothing
// typed or pasted reaches a file changed, and every control character, which would split a
// line of that file. Pasted text keeps its other characters.
class Cp1250Validator : public QValidator
{
    Q_OBJECT
public:
    explicit Cp1250Validator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
};

} // namespace Game
