// Plain text encodings of the slow log and the settings export. They hide nothing.
#pragma once

#include <QString>

// Base64 of single-byte text. Anything else is reported and gives "".
QString EncodeStr(const QString& text);
QString DecodeStr(const QString& base64);

// Four hexadecimal digits a character. The byte order is that of the files already written, so a few rare
// characters do not come back unchanged.
QString StrToHexCode(const QString& text);
QString HexCodeToStr(const QString& hex);
