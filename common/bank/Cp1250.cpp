#include "common/bank/Cp1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Cp1250 {

namespace {
constexpr char kName[] = "windows-1250";
}

bool isUndefinedByte(unsigned char byte)
{
    return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

QString decode(QByteArrayView bytes)
{
    QStringDecoder decoder(kName);
    return decoder.decode(bytes);
}

QByteArray encode(const QString &text, bool *ok)
{
    QStringEncoder encoder(kName);
    QByteArray bytes = encoder.encode(text);
    if (ok) {
        // Characters without a byte come out as a substitute, so a round trip shows them.
        *ok = !encoder.hasError() && decode(bytes) == text;
    }
    return bytes;
}

bool canEncode(const QString &text)
{
    bool ok = false;
    encode(text, &ok);
    return ok;
}

bool canEncode(QChar c)
{
    return canEncode(QString(c));
}

} // namespace Cp1250
