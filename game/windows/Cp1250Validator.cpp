#include "game/windows/Cp1250Validator.h"

#include "common/bank/Cp1250.h"

namespace Game {

Cp1250Validator::Cp1250Validator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State Cp1250Validator::validate(QString &input, int &pos) const
{
    if (Cp1250::canEncode(input))
        return Acceptable;
    QString kept;
    int keptPos = 0;
    for (int i = 0; i < input.size(); ++i) {
        // A character outside the basic plane is two code units and never encodable.
        const bool pair = input.at(i).isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
        const bool good = !pair && !input.at(i).isSurrogate() && Cp1250::canEncode(input.at(i));
        const int width = pair ? 2 : 1;
        if (good) {
            kept.append(input.at(i));
            if (i < pos)
                ++keptPos;
        }
        i += width - 1;
    }
    input = kept;
    pos = keptPos;
    return Acceptable;
}

} // namespace Game
