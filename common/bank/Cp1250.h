#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The one place where text crosses between the files' single-byte code page and the program.
namespace Cp1250 {
QString decode(QByteArrayView bytes);
// Encodes text; *ok is false when a character has no byte in the code page (such text
// must not be written, since it would come back changed).
QByteArray encode(const QString &text, bool *ok = nullptr);
bool canEncode(const QString &text);
bool canEncode(QChar c);
// True for the five bytes the code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98).
bool isUndefinedByte(unsigned char byte);
}
