// Code page 949, the encoding of everything byte-oriented: devices, card messages, INI files.
#pragma once

#include <QByteArray>
#include <QString>

namespace text {

// A character that the code page lacks becomes one "?".
QByteArray toCp949(QStringView text);
QString fromCp949(QByteArrayView bytes);

// The length in code page 949: 1 for an ASCII character, 2 for a Hangul syllable.
int byteWidth(QStringView text);

// The longest run of whole characters at that end of the text which fits in `width` bytes.
QStringView leftBytes(QStringView text, int width);
QStringView rightBytes(QStringView text, int width);

// The text before its first NUL.
QString untilNul(const QString& text);

} // namespace text
