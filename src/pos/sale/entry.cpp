/*
 * Reads typed and scanned texts. The scale label is the strictest case: readScaleLabel needs
 * thirteen digits, the shop's prefix as tested by isScaleItem and a right check digit before it
 * takes item and amount apart.
 */
#include "pos/sale/entry.h"

#include "core/options.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "pos/sale/refusal.h"
#include "pos/settings/till_settings.h"

#include <QRegularExpression>

namespace {

constexpr int barcodeLength = 13;
constexpr int itemLength = 7;
constexpr int amountLength = 5;

bool isThirteenDigits(const QString& text) {
    return text.size() == barcodeLength && text::isDigits(text);
}

} // namespace

EntryMode startingEntryMode() {
    return EntryMode(settings::own().readPosition(tillSection, "검색필드", int(EntryMode::Member) + 1));
}

std::optional<double> shortQuantity(const QString& text) {
    if (text.size() > numberOption(option::quantityDigits))
        return std::nullopt;
    return text::parseNumber(text);
}

bool typedPriceIsPercent() {
    return GetOption("단가변경구분", "0") == "1";
}

double changedPrice(double price, double typed) {
    if (!typedPriceIsPercent())
        return typed;
    if (typed < 0 || typed > 100)
        throw Refusal("할인율은 0 이상 100 이하여야 합니다.");
    // 10 percent off 5,000 gives 5,000 * 90 / 100 = 4,500.
    return price * (100 - typed) / 100;
}

bool isCardTrack(const QString& text) {
    static const QRegularExpression numberAndExpiry("[0-9]{14}=[0-9]{4}");
    return text.contains(numberAndExpiry);
}

bool hasWrongCheckDigit(const QString& barcode) {
    if (!isThirteenDigits(barcode))
        return false;
    int sum = 0;
    // The weights run 1, 3, 1, 3 from the left with the check digit included, so 4006381333931
    // sums to 90 and is right.
    for (int i = 0; i < barcodeLength; ++i)
        sum += barcode[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    return sum % 10 != 0;
}

std::optional<ScaleLabel> readScaleLabel(const QString& barcode) {
    const QString item = barcode.left(itemLength);
    if (!isThirteenDigits(barcode) || !isScaleItem(item) || hasWrongCheckDigit(barcode))
        return std::nullopt;
    // Characters 0 to 6 are the item and 7 to 11 the amount: 01250 gives 1250.
    return ScaleLabel{item, text::leadingNumber(barcode.mid(itemLength, amountLength))};
}

bool isScaleItem(const QString& productBarcode) {
    // Every text starts with an empty prefix, so without the first test all seven-character
    // barcodes would count as scale items.
    return !g_sEBalanceCode.isEmpty() && productBarcode.size() == itemLength &&
           productBarcode.startsWith(g_sEBalanceCode);
}
