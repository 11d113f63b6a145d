/*
 * Cuts replies at code page 949 byte positions, although QString counts UTF-16 units.
 */
#include "van/reply_text.h"

#include "common/byte_text.h"
#include "platform/text/cp949.h"

QString GetFirstToken(const QString& text, const QString& separator) {
    return text.left(text.indexOf(separator));
}

QString TakeField(QString& rest, int bytes) {
    const QString field = LeftHan(rest, bytes);
    rest.remove(0, text::leftBytes(rest, bytes).size());
    return field;
}

QString ITrim(QString buffer) {
    return buffer.remove(QChar::Null).trimmed();
}

// For "가B", start 3 and length 1 give "B": three bytes hold both characters, two only "가".
QString ExtractByteRange(const QString& text, int start, int length) {
    const QStringView throughEnd = text::leftBytes(text, start - 1 + length);
    return throughEnd.mid(text::leftBytes(text, start - 1).size()).toString();
}
