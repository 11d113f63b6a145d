#include "common/codecs.h"

#include "platform/system/error.h"
#include "platform/text/cp949.h"

#include <QRegularExpression>
#include <QtEndian>

QString EncodeStr(const QString& text) {
    const QByteArray bytes = text::toCp949(text);
    if (bytes.size() > text.size()) {
        reportError(Error::overflow(), "EncodeStr");
        return {};
    }
    return QString::fromLatin1(bytes.toBase64());
}

QString DecodeStr(const QString& base64) {
    static const QRegularExpression foreign("[^A-Za-z0-9+/=]");
    if (base64.contains(foreign)) {
        reportError(Error::overflow(), "DecodeStr");
        return {};
    }
    return QString::fromLatin1(QByteArray::fromBase64(base64.first(base64.size() / 4 * 4).toLatin1()));
}

QString StrToHexCode(const QString& text) {
    QString hex;
    hex.reserve(text.size() * 4);
    for (const QChar character : text) {
        const quint16 code = character.unicode();
        const bool highByteFirst = code >= 0x10 && code <= 0xFF;
        hex += QString::number(highByteFirst ? code : qbswap(code), 16).rightJustified(4, u'0');
    }
    return hex.toUpper();
}

QString HexCodeToStr(const QString& hex) {
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
        const quint16 group = QStringView(hex).sliced(i, 4).toUShort(nullptr, 16);
        const bool printableAscii = group >= u' ' && group <= u'~' && group != u'`';
        if (group == 0x0D0A)
            text += "\r\n";
        else
            text += QChar(printableAscii ? group : qbswap(group));
    }
    return text;
}
