/*
 * Adds partial formats up and turns a value into the text that a style shows. Layers have to be
 * overlaid from the lowest to the highest, because a given field replaces the one below while an
 * absent one leaves it alone.
 */
#include "platform/sheet/cell_format.h"

#include "platform/text/number.h"

namespace {

template <typename T>
void take(std::optional<T>& lower, const std::optional<T>& upper) {
    if (upper)
        lower = upper;
}

} // namespace

void CellFormat::overlay(const CellFormat& upper) {
    take(type, upper.type);
    take(decimals, upper.decimals);
    take(separators, upper.separators);
    take(redNegatives, upper.redNegatives);
    take(alignment, upper.alignment);
    take(back, upper.back);
    take(fore, upper.fore);
    take(fontSize, upper.fontSize);
    take(bold, upper.bold);
    take(locked, upper.locked);
}

QFont CellStyle::font(QFont base) const {
    base.setPointSizeF(fontSize);
    base.setBold(bold);
    return base;
}

QString CellStyle::numberPattern() const {
    const QString whole = separators ? QStringLiteral("#,##0") : QStringLiteral("0");
    return decimals > 0 ? whole + '.' + QString(decimals, '0') : whole;
}

QString CellStyle::display(const CellValue& value) const {
    // A value that is no number keeps its own text even in a numeric style. A percentage is scaled
    // before it is formatted: 0.125 with one decimal gives "12.5%".
    const std::optional<double> number = isNumeric() ? value.wholeTextAsNumber() : std::nullopt;
    if (!number)
        return value.text();
    if (type == CellType::Percent)
        return text::formatNumber(*number * 100, numberPattern()) + '%';
    return text::formatNumber(*number, numberPattern());
}
