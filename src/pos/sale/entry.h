// What a text typed or scanned into the entry line means.
#pragma once

#include <QString>

#include <optional>

// The numbers are those of the setting "검색필드".
enum class EntryMode { Barcode = 0, ProductName = 1, Member = 2 };

// The mode in which every entry starts on this PC.
EntryMode startingEntryMode();

// The number, when the text is one and no longer than the option "수량자리수" lets a quantity be.
std::optional<double> shortQuantity(const QString& text);

// The new unit price for a typed number, which is a discount in percent if the shop says so. May throw a Refusal.
double changedPrice(double price, double typed);
bool typedPriceIsPercent();

// What a card reader types for a payment card.
bool isCardTrack(const QString& text);

// Thirteen digits that do not end in their check digit.
bool hasWrongCheckDigit(const QString& barcode);

// The label of the shop's scale: its prefix, five digits for the item, five for the amount and the check digit.
struct ScaleLabel {
    QString itemBarcode; // the prefix and the item number
    double amount = 0;
};

// Nothing for any other barcode, or a wrong check digit.
std::optional<ScaleLabel> readScaleLabel(const QString& barcode);
// Whether a product with this barcode is sold by the scale.
bool isScaleItem(const QString& productBarcode);
