#include "game/windows/Cp1250Validator.h"

#include "common/bank/Cp1250.h"

#include <algorithm>

namespace Game {

Cp1250Validator::Cp1250Validator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State Cp1250Validator::validate(QString &input, int &pos) const
{
    const auto breaksLine = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    if (Cp1250::canEncode(input) && std::none_of(input.cbegin(), input.cend(), breaksLine))
        return Acceptable;
    QString kept;
    int keptPos = 0;
    bool inRun = false;
    for (int i = 0; i < input.size(); ++i) {
        // A character outside the basic plane is two code units and never encodable.
        const bool pair = input.at(i).isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
        const bool control = !pair && breaksLine(input.at(i));
        // A pasted line break or tab becomes one blank: "Jan<newline>Kowalski" reads "Jan Kowalski".
        const bool good = control ? !inRun
                                  : !pair && !input.at(i).isSurrogate() && Cp1250::canEncode(input.at(i));
        if (good) {
            kept.append(control ? QChar(u' ') : input.at(i));
            if (i < pos)
                ++keptPos;
        }
        inRun = control;
        i += pair ? 1 : 0;
    }
    input = kept;
    pos = keptPos;
    return Acceptable;
}

} // namespace Game
