/*
 * Converts between UTF-16 and code page 949 and cuts text to byte widths. Encoding, measuring and
 * cutting rest on the same cached code for each character, so byteWidth() equals the size of what
 * toCp949() gives. The cut texts are views into the caller's text, which must outlive them.
 */
#include "platform/text/cp949.h"

#include <QStringConverter>

#include <vector>

namespace text {

namespace {

constexpr char codecName[] = "windows-949";
constexpr char substitute = '?';

// The bytes of one UTF-16 unit, lead byte high. Asking the converter is slow, so answers are kept.
quint16 codeOf(QChar character) {
    if (character.unicode() < 0x80)
        return character.unicode();
    if (character.isSurrogate())
        return substitute;

    // One entry for each UTF-16 unit. 0 means not asked yet, which is unambiguous because NUL is
    // answered above as ASCII.
    static std::vector<quint16> known(0x10000);
    quint16& code = known[character.unicode()];
    if (code == 0) {
        static QStringEncoder encoder(codecName, QStringConverter::Flag::Stateless);
        // Kept only if it is two bytes that decode to the same character, so a near match becomes
        // "?" too. U+AC00 gives B0 and A1, stored as 0xB0A1.
        const QByteArray bytes = encoder(QString(character));
        code =
            bytes.size() == 2 && fromCp949(bytes) == character ? quint8(bytes[0]) << 8 | quint8(bytes[1]) : substitute;
    }
    return code;
}

// A surrogate pair is one character: its first half carries the width.
int widthOf(QChar character) {
    if (character.isLowSurrogate())
        return 0;
    return codeOf(character) > 0xFF ? 2 : 1;
}

} // namespace

QByteArray toCp949(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar character : text) {
        const int width = widthOf(character);
        if (width == 2)
            bytes += char(codeOf(character) >> 8);
        // The cast keeps the low byte: the trail byte of a pair, or the whole of a single-byte
        // code.
        if (width > 0)
            bytes += char(codeOf(character));
    }
    return bytes;
}

QString fromCp949(QByteArrayView bytes) {
    QStringDecoder decoder(codecName, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

int byteWidth(QStringView text) {
    int width = 0;
    for (const QChar character : text)
        width += widthOf(character);
    return width;
}

QStringView leftBytes(QStringView text, int width) {
    qsizetype count = 0;
    // Two Hangul syllables in 3 bytes leave 1 after the first and -1 after the second, so one is
    // kept. A low surrogate costs 0 and stays with its first half.
    while (count < text.size() && (width -= widthOf(text[count])) >= 0)
        ++count;
    return text.first(count);
}

QStringView rightBytes(QStringView text, int width) {
    qsizetype start = text.size();
    while (start > 0 && (width -= widthOf(text[start - 1])) >= 0)
        --start;
    // Going backwards, the second half of a pair is taken at no cost even when the first no longer
    // fits; it is dropped here so that no half remains.
    if (start < text.size() && text[start].isLowSurrogate())
        ++start;
    return text.sliced(start);
}

QString untilNul(const QString& text) {
    const qsizetype end = text.indexOf(QChar::Null);
    return end < 0 ? text : text.first(end);
}

} // namespace text
