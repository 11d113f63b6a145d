#include "platform/print/code128.h"

#include <algorithm>
#include <array>

namespace {

constexpr int firstCharacter = 32;
constexpr int lastCharacter = 127;
constexpr int startB = 104;
constexpr int checkModulus = 103;

// For each value, the widths in modules of bar, space, bar, space, bar, space.
// clang-format off
constexpr std::array<int, 106> elementWidths{
    212222, 222122, 222221, 121223, 121322, 131222, 122213, 122312, 132212, 221213,
    221312, 231212, 112232, 122132, 122231, 113222, 123122, 123221, 223211, 221132,
    221231, 213212, 223112, 312131, 311222, 321122, 321221, 312212, 322112, 322211,
    212123, 212321, 232121, 111323, 131123, 131321, 112313, 132113, 132311, 211313,
    231113, 231311, 112133, 112331, 132131, 113123, 113321, 133121, 313121, 211331,
    231131, 213113, 213311, 213131, 311123, 311321, 331121, 312113, 312311, 332111,
    314111, 221411, 431111, 111224, 111422, 121124, 121421, 141122, 141221, 112214,
    112412, 122114, 122411, 142112, 142211, 241211, 221114, 413111, 241112, 134111,
    111242, 121142, 121241, 114212, 124112, 124211, 411212, 421112, 421211, 212141,
    214121, 412121, 111143, 111341, 131141, 114113, 114311, 411113, 411311, 113141,
    114131, 311141, 411131, 211412, 211214, 211232,
};
// clang-format on
constexpr int stopAndSpaceWidths = 23311121;

QString modulesOf(int widths) {
    QString modules;
    bool isBar = true;
    for (const QChar width : QString::number(widths)) {
        modules += QString(width.digitValue(), isBar ? u'1' : u'0');
        isBar = !isBar;
    }
    return modules;
}

} // namespace

QString Code128Pattern(int value) {
    return value >= 0 && value < std::ssize(elementWidths) ? modulesOf(elementWidths[value]) : QString();
}

bool canEncodeCode128(const QString& text) {
    return std::ranges::all_of(text,
                               [](QChar c) { return c.unicode() >= firstCharacter && c.unicode() <= lastCharacter; });
}

QString EncodeCode128(const QString& text) {
    if (!canEncodeCode128(text))
        return {};

    QString pattern = Code128Pattern(startB);
    qsizetype checkSum = startB;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int value = text[i].unicode() - firstCharacter;
        pattern += Code128Pattern(value);
        checkSum += value * (i + 1);
    }
    return pattern + Code128Pattern(checkSum % checkModulus) + modulesOf(stopAndSpaceWidths);
}
