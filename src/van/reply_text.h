// Cutting up the texts that come back from the VAN companies. Bytes are those of code page 949.
#pragma once

#include <QString>

// The text before the first separator, or all of it.
QString GetFirstToken(const QString& text, const QString& separator);

// Takes the first bytes off `rest`. A character that the cut would split stays there and leaves a blank in the field.
QString TakeField(QString& rest, int bytes);

// Without its NULs and the blanks around it.
QString ITrim(QString buffer);

// The characters whose last byte lies in the range; `start` counts from 1.
QString ExtractByteRange(const QString& text, int start, int length);
