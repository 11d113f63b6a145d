/*
 * Supplies the hostile texts and damages good data by the numbers of a seeded generator. damaged()
 * first overwrites a few bytes through scratched(), then in half of the cases also changes the
 * structure. The data must not be empty, since below() divides by its limit.
 */
#include "bad_input/hostile.h"

const QStringList& hostileTexts() {
    static const QStringList texts{
        R"('"; DELETE FROM product; -- %_[\ <b>&%1 ../)",
        QString("\x01\x1b\x7f\t가\r\n") + QChar::Null + "end",
        QString("😀👩‍🍳") + QChar(0xD83D), // and half of a third
        QString("가A").repeated(5000),
        QString(308, '9'), // twice this is infinite
        "-99999999999",    // a fair amount, but no int
        "2147483647",
        "999999999999999",
        "-1e308",
        "nan",
    };
    return texts;
}

std::string describe(const QString& text) {
    return text.left(16).toUtf8().toPercentEncoding(" '\";").toStdString() + " (" + std::to_string(text.size()) + ")";
}

QByteArray Fuzzer::scratched(QByteArray bytes) {
    constexpr char extremes[] = {'\0', '\x7f', '\x80', '\xff'};
    // One to four bytes, though two may hit the same place.
    for (qsizetype left = 1 + below(4); left > 0; --left) {
        const char byte = below(2) ? extremes[below(4)] : char(below(256));
        bytes[below(bytes.size())] = byte;
    }
    return bytes;
}

QByteArray Fuzzer::damaged(QByteArray bytes) {
    bytes = scratched(bytes);
    const qsizetype at = below(bytes.size());
    const qsizetype length = 1 + below(64);
    // Cases 0 to 3 may change the length; 4 to 7 keep it, so that damage also gets past checks of
    // size.
    switch (below(8)) {
    case 0:
        return bytes.left(at);
    case 1:
        return bytes.remove(at, length);
    case 2:
        return bytes.insert(at, bytes.mid(at, length));
    case 3:
        return bytes.insert(at, hostileText().toUtf8());
    default:
        return bytes;
    }
}
