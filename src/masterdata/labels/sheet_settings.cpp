/*
 * Keeps the settings of label sheets and works out where each cell lies on the paper. The current
 * format starts as an entry of the built-in list, takes its sizes from the settings if it is the
 * user's own, and last has the margins added. Reading the fields first stores a standard label if
 * none of these settings exist yet.
 */
#include "masterdata/labels/sheet_settings.h"

#include "masterdata/labels/label.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"

#include <algorithm>

namespace {

constexpr char formatKey[] = "CUSTOM_용지";
constexpr int standardFormat = 1;
constexpr std::array fieldKeys{"기타출력1", "기타출력2", "기타출력3", "기타출력4"};
constexpr char layoutKey[] = "기타출력5";

const LabelFields standardFields{{"상품명", "금액", "바코드", " "}, LabelLayout::AboveAndBelow};

// The limits apply before the conversion, so a typed -3 becomes 0 and 70000 becomes 32767 instead
// of overflowing.
int wholeCount(double typed) {
    constexpr double most = 32767;
    return text::toInt(std::clamp(typed, 0.0, most));
}

void InitDefaults() {
    const auto isStored = [](const char* key) {
        return settings::shared().find(labelSettingsSection, key).has_value();
    };
    // One stored key is enough to leave everything alone; otherwise a partly stored setup would be
    // overwritten.
    if (isStored(formatKey) || isStored(layoutKey) || std::ranges::any_of(fieldKeys, isStored))
        return;
    saveLabelFields(standardFields);
    saveChosenSheetFormat(standardFormat);
}

} // namespace

int SheetFormat::cellCount() const {
    return wholeCount(cells);
}

QRectF SheetFormat::cell(int index) const {
    // At least one column, since a custom format may say 0 and the index is divided by this.
    const int perRow = std::max(wholeCount(columns), 1);
    const int row = index / perRow;
    // On the 4 by 10 paper with 40 by 23 labels, index 5 is row 1, column 1: left is 7 + 50 = 57
    // and top is 13 + 27.6 = 40.6.
    return {left + (width + gapAcross) * (index % perRow), top + (length + gapDown) * row, width, length};
}

const QList<SheetFormat>& sheetFormats() {
    static const QList<SheetFormat> formats{
        {"사용자설정"},
        {"레이테크(Latech) LPT-2116 (4 * 10) 40칸", 40, 23, 10, 4.6, 4, 40, 13, 7},
        {"레이테크(Latech) LPT-2128 (5 * 14) 70칸", 35, 16, 5.5, 3.1, 5, 70, 15, 3},
        {"레이테크(Latech) LPT-3040 (4 * 10) 40칸", 40, 22, 10, 4.9, 4, 40, 14, 7},
        {"레이테크(Latech) LPT-3065 (5 * 13) 65칸", 32, 16, 8.8, 5.1, 5, 65, 9, 5},
    };
    return formats;
}

SheetFormat currentSheetFormat() {
    const int number = chosenSheetFormat();
    if (number < 0 || number >= sheetFormats().size())
        return {};
    // A copy, so the margins added below do not pile up in the shared list with each call.
    SheetFormat format = sheetFormats()[number];
    if (number == customSheetFormat) {
        for (const SheetMeasure& measure : customMeasures)
            format.*measure.member = readSheetMeasure(measure.key, measure.fallback);
    }
    // Margins are offsets and may be negative: -1.5 turns a top of 13 into 11.5.
    for (const SheetMeasure& margin : sheetMargins)
        format.*margin.member += readSheetMeasure(margin.key);
    return format;
}

double readSheetMeasure(const char* key, double fallback) {
    const auto stored = settings::shared().find(labelSettingsSection, key);
    return stored ? text::leadingNumber(*stored) : fallback;
}

int chosenSheetFormat() {
    return settings::shared().readInt(labelSettingsSection, formatKey, standardFormat);
}

void saveChosenSheetFormat(int number) {
    settings::shared().write(labelSettingsSection, formatKey, number);
}

LabelFields ReadLabelFields() {
    InitDefaults();
    const settings::Store store = settings::shared();
    LabelFields fields;
    for (size_t slot = 0; slot < fieldKeys.size(); ++slot)
        fields.names[slot] = store.read(labelSettingsSection, fieldKeys[slot], standardFields.names[slot]);
    // This fallback counts only when other label settings are stored without a layout, as
    // otherwise the defaults were just written. The number is not checked; in FieldBoxes an
    // unknown one is placed like the layout that starts in the top row.
    fields.layout = static_cast<LabelLayout>(
        store.readInt(labelSettingsSection, layoutKey, static_cast<int>(LabelLayout::OneLineAbove)));
    return fields;
}

void saveLabelFields(const LabelFields& fields) {
    const settings::Store store = settings::shared();
    // Trimming stores the blank choice, a single space, as empty text.
    for (size_t slot = 0; slot < fieldKeys.size(); ++slot)
        store.write(labelSettingsSection, fieldKeys[slot], fields.names[slot].trimmed());
    store.write(labelSettingsSection, layoutKey, static_cast<int>(fields.layout));
}
