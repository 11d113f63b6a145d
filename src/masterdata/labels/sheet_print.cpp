/*
 * Draws labels cell by cell on sheets, in millimetres. The fields, the paper and the text size are
 * read once for the whole print, and each label then only replaces the code and the texts of one
 * drawing record. Several copies of a label take successive cells, which is why the printer's own
 * copy count is held at 1. A label whose barcode cannot be encoded takes no cell and is handed
 * back to the caller.
 */
#include "masterdata/labels/sheet_print.h"

#include "common/field_values.h"
#include "core/money.h"
#include "masterdata/labels/sheet_settings.h"
#include "platform/print/code128.h"
#include "platform/print/printer.h"

#include <QComboBox>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

enum class FieldKind { None, Name, Barcode, Price };
using FieldKinds = std::array<FieldKind, 4>;

FieldKind LabelFieldKind(const QString& name) {
    if (name == "상품명")
        return FieldKind::Name;
    if (name == "바코드" || name == "수량")
        return FieldKind::Barcode;
    return name == "금액" ? FieldKind::Price : FieldKind::None;
}

// A field that was chosen twice prints only in its first place.
FieldKinds kindsOf(const LabelFields& fields) {
    FieldKinds kinds{};
    for (size_t slot = 0; slot < kinds.size(); ++slot) {
        const FieldKind kind = LabelFieldKind(fields.names[slot]);
        // The list starts out full of None, so an unknown or blank name is never counted as new
        // and its slot stays None.
        if (std::ranges::count(kinds, kind) == 0)
            kinds[slot] = kind;
    }
    return kinds;
}

QString FormatLabelField(FieldKind kind, const Label& label) {
    switch (kind) {
    case FieldKind::Name:
        return JoinNameNorm(label.name, label.spec.trimmed());
    case FieldKind::Barcode:
        return label.barcode;
    case FieldKind::Price:
        return "₩" + moneyText(label.price);
    case FieldKind::None:
        break;
    }
    return {};
}

} // namespace

QList<Label> PrintBarCodeSheet(const QList<Label>& labels, int startCell) {
    const LabelFields fields = ReadLabelFields();
    const FieldKinds kinds = kindsOf(fields);
    const SheetFormat format = currentSheetFormat();
    BarCodeLabel drawn{.layout = fields.layout, .largeText = largeLabelText.read()};

    Printer& surface = printer();
    // The unit and copy count belong to the shared printer; both are put back when the function
    // ends, also by a throw.
    const QScopedValueRollback inMillimeters(surface.unit, PrintUnit::Millimeters);
    const QScopedValueRollback once(surface.copies, 1);
    surface.discardPage();

    QList<Label> skipped;
    // Counted from 0 here, so start cell 5 is index 4. Only the first sheet starts there; later
    // sheets start at 0.
    int cell = startCell - 1;
    for (const Label& label : labels) {
        if (!canEncodeCode128(label.barcode)) {
            skipped << label;
            continue;
        }
        drawn.code = label.barcode;
        std::ranges::transform(kinds, drawn.texts.begin(),
                               [&](FieldKind kind) { return FormatLabelField(kind, label); });
        for (int copy = 0; copy < label.copies; ++copy) {
            DrawBarCodeLabel(surface, format.cell(cell), drawn);
            // Not a test for equality, because the start cell may lie past the last cell of the
            // paper, or the paper may have no cells; the page then turns after each label.
            if (++cell >= format.cellCount()) {
                surface.newPage();
                cell = 0;
            }
        }
    }
    // When every label was skipped nothing was drawn, so no document is sent.
    if (skipped.size() < labels.size())
        surface.endDocument();
    return skipped;
}

void FillStartPosList(QComboBox* list) {
    const int cells = currentSheetFormat().cellCount();
    if (list->count() == cells)
        return;
    list->clear();
    for (int cell = 1; cell <= cells; ++cell)
        list->addItem(QString::number(cell));
    list->setCurrentIndex(0);
}
