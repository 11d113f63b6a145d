// Code 128 symbols (ISO/IEC 15417) as module patterns: '1' is a bar module, '0' a space module.
#pragma once

#include <QString>

// The 11 modules of a symbol value from 0 to 105; empty for any other value.
QString Code128Pattern(int value);

// Code set B holds the characters 32 to 127 only.
bool canEncodeCode128(const QString& text);

// Start B, the text, the check character, stop and one space module; empty when the text cannot be encoded.
QString EncodeCode128(const QString& text);
