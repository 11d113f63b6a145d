#include "common/byte_text.h"

#include "platform/system/error.h"
#include "platform/text/cp949.h"

namespace {

void require(bool condition) {
    if (!condition)
        throw Error::invalidArgument();
}

bool acceptsWidth(int width, const char* procedure) {
    if (width < 0)
        reportError(Error::invalidArgument(), procedure + QString(" of Class Module CKoreanString"));
    return width >= 0;
}

QString filling(const QString& text, int width, QChar pad) {
    return QString(std::max(0, width - LenHan(text)), pad);
}

} // namespace

int LenHan(const QString& text) {
    return text::byteWidth(text);
}

QString LeftHan(const QString& text, int nBytes, CutHalf cutHalf) {
    require(nBytes >= 0);
    const QString piece = text::leftBytes(text, nBytes).toString();
    const bool halved = piece.size() < text.size() && LenHan(piece) < nBytes;
    return halved && cutHalf == CutHalf::Blank ? piece + ' ' : piece;
}

QString RightHan(const QString& text, int nBytes) {
    require(nBytes >= 0);
    return text::rightBytes(text, nBytes).toString();
}

QString MidHan(const QString& text, int start, int nBytes) {
    require(start >= 1 && nBytes >= 0);
    const QString rest = text.sliced(text::leftBytes(text, start - 1).size());
    return nBytes == 0 ? rest : LeftHan(rest, nBytes, CutHalf::Dropped);
}

QStringList SplitByBytes(const QString& text, int width) {
    require(width > 0);
    QStringList pieces;
    QStringView rest = text;
    do {
        // A character wider than the limit still gets a piece.
        pieces << rest.left(std::max<qsizetype>(1, text::leftBytes(rest, width).size())).toString();
        rest = rest.sliced(pieces.last().size());
    } while (!rest.isEmpty());
    return pieces;
}

QString LPad(const QString& text, int width, QChar pad) {
    return acceptsWidth(width, "LPad") ? filling(text, width, pad) + LeftHan(text, width) : QString();
}

QString rpad(const QString& text, int width, QChar pad) {
    return acceptsWidth(width, "rpad") ? LeftHan(text, width) + filling(text, width, pad) : QString();
}

QString RPad2(const QString& text, int width, QChar pad) {
    return acceptsWidth(width, "RPad2") ? text.leftJustified(width, pad, true) : QString();
}

QString withoutControls(QString text) {
    text.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    return text;
}
