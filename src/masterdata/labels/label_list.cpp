/*
 * Collects products in a grid, each with a number of labels, and sends them to a page printer or a
 * thermal label printer. A name or barcode typed in the name column is looked up when the edit
 * ends, and the result fills that row or, from the last row, as many new rows as were picked.
 * Printing reads the grid again and keeps no list of its own, so whatever the user changed in a
 * cell is what prints. The last row is the entry row, which printing and deletion leave out.
 */
#include "masterdata/labels/label_list.h"

#include "common/file_trouble.h"
#include "common/focus.h"
#include "common/input_mode.h"
#include "common/messages.h"
#include "common/stored_tick.h"
#include "controls/form_style.h"
#include "core/connection.h"
#include "core/lookups.h"
#include "core/rights.h"
#include "core/session.h"
#include "grid/columns.h"
#include "grid/design.h"
#include "grid/editing.h"
#include "grid/print/printer_chooser.h"
#include "grid/print/try_printing.h"
#include "masterdata/labels/older_products.h"
#include "masterdata/labels/sheet_print.h"
#include "masterdata/labels/sheet_setup_window.h"
#include "masterdata/labels/thermal_print.h"
#include "masterdata/labels/thermal_setup_window.h"
#include "masterdata/products/product_lookup.h"
#include "platform/print/printer.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "platform/ui/application.h"

#include <QLayout>
#include <QScopeGuard>

#include <algorithm>

using namespace ui;

namespace {

// Grid columns count from 1 and follow the order given to setColumns; showProduct fills a row in
// this same order, so the three must change together.
enum { Code = 1, Name, Spec, Barcode, Price, Copies };
// These are both the places in the printer list and the numbers kept in the settings, so
// reordering them would change what a stored choice means.
enum { PagePrinter, ThermalPrinter };

// Also keeps a barcode that was scanned into the wrong cell from being taken for a number of labels.
constexpr int mostCopies = 32767;

constexpr char section[] = "Config_Form";
constexpr char printerKindKey[] = "바코드인쇄_프린터종류";

// Names at most ten products and counts the rest: with 13 skipped, ten are listed and the last
// line says 3 more.
void reportSkipped(const QList<Label>& skipped) {
    constexpr int mostNamed = 10;
    QStringList lines{"바코드에 인쇄할 수 없는 문자가 있어 다음 상품은 인쇄하지 않았습니다.", ""};
    for (const Label& label : skipped.mid(0, mostNamed))
        lines << label.name + " : " + label.barcode;
    if (skipped.size() > mostNamed)
        lines << QString("외 %1건").arg(skipped.size() - mostNamed);
    MsgWarn(lines.join("\r\n"));
}

} // namespace

FrmProd_prnbar::FrmProd_prnbar() : Window("FrmProd_prnbar", "바코드 인쇄", Kind::MdiChild) {
    resize(600, 580);
    InitList();
    cmbPrinter->AutoShowItem = cmbStartPos->AutoShowItem = false;

    QPushButton* btnPrint = makeButton("btnPrint", "인쇄 F7", [this] { print(); });
    QPushButton* btnRecDel = makeButton("btnRecDel", "지움 F4", [this] { deleteLine(); });
    bindKey(Qt::Key_F7, btnPrint);
    bindKey(Qt::Key_F4, btnRecDel);
    setBody(Column{
        card(Column{
            Row{"프린터종류:", cmbPrinter, Stretch{}, chkPrnPrice, lblLabelPos, sized(cmbStartPos, 64)},
            Row{makeButton("btnSetup", "인쇄설정", [this] { setUp(); }),
                makeButton("btnPrinter", "프린터선택", [this] { chooseDocumentPrinter(PrnKind::PlainA4, this); }),
                Stretch{}, btnPrint, btnRecDel, makeCloseButton()}}),
        grow(spList),
    });
    layout()->setContentsMargins(6, 6, 6, 6);
}

void FrmProd_prnbar::InitList() {
    setColumns(*spList, {
                            {"코드", 7, ColumnKind::Code, {}, Locked},
                            {"상품명", 14.62, ColumnKind::Text, {}, Stretched},
                            {"규격", 10.87},
                            {"바코드", 15},
                            {"단가", 9, ColumnKind::Price},
                            {"매수", 6, ColumnKind::Quantity},
                        });
    CommonSpreadDesign(*spList, {.locked = false});
    SetColNumber(*spList, Copies, 0);
    SetHanMode(true, spList);
    // The grid starts with one empty row, so there is an entry row before anything is typed.
    spList->setActiveCell(spList->appendRow(), Name);
    on(spList, &Sheet::leavingCell, [this](CellMove& move) { redirectEnter(move); });
    on(spList, &Sheet::editEnded, [this](const CellEdit& edit) { finishEdit(edit); });
}

void FrmProd_prnbar::onLoad() {
    InitFormStyle(this);
    StoredTick{.key = "바코드인쇄_단가인쇄", .section = section}.keepIn(chkPrnPrice);
    // A stored number other than 0 selects the thermal printer.
    cmbPrinter->setListIndex(settings::own().readInt(section, printerKindKey) == PagePrinter ? PagePrinter
                                                                                             : ThermalPrinter);
    // Called directly because the handler is connected only afterwards; that order also keeps
    // restoring the choice from writing it back to the settings.
    showPrinterKind();
    on(cmbPrinter, &HCCombo::Click, [this] {
        showPrinterKind();
        rememberSetting(settings::own(), section, printerKindKey, cmbPrinter->ListIndex());
    });
    FillStartPosList(cmbStartPos);
    spList->setFocus();
}

// Enter goes straight to the number of labels, or to the barcode of a name that is no product.
void FrmProd_prnbar::redirectEnter(const CellMove& move) {
    const auto [row, column] = move.from;
    // An Enter that already leads to another row is let through, as is a move by mouse or another
    // key.
    if (!move.byEnter || move.to.row != row)
        return;
    const bool needsBarcode = column == Name && spList->text(row, Code).trimmed().isEmpty();
    spList->setActiveCell(row, needsBarcode ? Barcode : Copies);
}

void FrmProd_prnbar::finishEdit(const CellEdit& edit) {
    // Enter on an empty name opens the lookup although nothing changed. An unchanged name that has
    // text is not looked up again, which would overwrite the row's price and number of labels.
    if (edit.column == Name && (edit.changed || (edit.byEnter && spList->text(edit.row, Name).isEmpty())))
        enterProducts(edit.row);
    else if (edit.changed && edit.row == spList->rowCount())
        spList->appendRow();
}

// A scanned barcode is tried first and gives one product without asking. Otherwise the entry row
// accepts several products, while a filled row accepts one, since it is replaced in place.
void FrmProd_prnbar::enterProducts(int row) {
    const QString typed = spList->text(row, Name);
    const bool isEntryRow = row == spList->rowCount();
    QList<PickedProduct> products;
    // The row gets the barcode made from what was typed, not one read from the product that was
    // found.
    if (const auto scanned = GetProdByBarCode(typed))
        products.append({scanned->code, scanned->name, scanned->spec, 0, ConvBarCode(typed), scanned->salePrice});
    else if (isEntryRow)
        products = lookupProducts(typed, OfferNew::Yes);
    else if (const auto picked = LookupProduct(typed, OfferNew::Yes))
        products << *picked;

    // Comes before the check for an empty result, so that the grid has the focus whether or not a
    // product was picked.
    SafeSetFocus(spList);
    if (products.isEmpty())
        return spList->setActiveCell(row, Name);

    const Sheet::Batch batch(*spList);
    for (const PickedProduct& product : products) {
        // A pick with the blank code leaves the typed name standing, yet the entry row still moves
        // on, so that name becomes a row of its own for which the user enters a barcode.
        if (product.code != blankProductCode)
            showProduct(row, product);
        // Each product used up the entry row, so the next one goes into the row just added: three
        // products picked in row 5 fill rows 5 to 7 and leave row 8 for entry.
        if (isEntryRow)
            row = spList->appendRow();
    }
}

// Writes all six cells, so picking another product in a filled row also sets its number of labels
// back to the default of 1.
void FrmProd_prnbar::showProduct(int row, const PickedProduct& product, double copies) {
    spList->setRow(row, {product.code, product.name, product.spec, product.barcode, product.salePrice, copies});
}

// Fills the entry row and then appends a new one, in that order, so the last row is empty again. A
// code that the query does not find adds nothing.
void FrmProd_prnbar::AddRowData(const QString& PCode, double fQnt, bool bPrintPCode2, double fEndPrice) {
    const std::optional<db::Row> found = rowsOrNone(olderProductQuery(PCode)).first();
    if (!found)
        return;
    const db::Row& product = *found;
    showProduct(spList->rowCount(),
                {.code = product["code"].text(),
                 .name = product["name"].text(),
                 .spec = product["norm"].text(),
                 .barcode = product[bPrintPCode2 ? "code2" : "bcode"].text(),
                 .salePrice = fEndPrice != 0 ? fEndPrice : product["saleprice"].number()},
                fQnt);
    spList->appendRow();
}

void FrmProd_prnbar::deleteLine() {
    if (spList->activeRow() == spList->rowCount())
        return MsgInfo("먼저 지울라인에 커서를 두고 처리하세요.");
    if (askAboutActiveRow(*spList,
                          "현재 줄을 지우시겠습니까?\r\n화면에서만 지워질뿐 상품자료가 삭제되지는 않습니다.")) {
        DeleteSpreadRow(*spList, {.notify = false});
        spList->appendRow();
    }
    SafeSetFocus(spList);
}

bool FrmProd_prnbar::printsSheets() const {
    return cmbPrinter->ListIndex() == PagePrinter;
}

// The price tick belongs to thermal labels only; on sheets the price is one of the fields chosen
// in the sheet settings. The start position makes sense only where a sheet has several cells.
void FrmProd_prnbar::showPrinterKind() {
    chkPrnPrice->setHidden(printsSheets());
    lblLabelPos->setHidden(!printsSheets());
    cmbStartPos->setHidden(!printsSheets());
}

QList<Label> FrmProd_prnbar::printableLabels() const {
    QList<Label> labels;
    // Stops short of the last row, which is the entry row.
    for (int row = 1; row < spList->rowCount(); ++row) {
        const Label label{spList->text(row, Name),         spList->text(row, Spec),
                          spList->text(row, Barcode),      spList->number(row, Price),
                          spList->displayText(row, Price), text::leadingInt(spList->text(row, Copies))};
        // Rows without a barcode or with no positive number of labels are left out without a
        // message; print() speaks up only when nothing remains.
        if (label.copies > 0 && !label.barcode.isEmpty())
            labels << label;
    }
    return labels;
}

void FrmProd_prnbar::print() {
    const QList<Label> labels = printableLabels();
    if (labels.isEmpty())
        return MsgInfo("인쇄할 자료가 없거나, 바코드가 입력되지 않았습니다.");
    // Taking the maximum needs at least one label, which the check above ensures. The message
    // names the product with the largest number, so the user can find the row.
    if (const Label largest = std::ranges::max(labels, {}, &Label::copies); largest.copies > mostCopies)
        return MsgInfo(QString("매수는 %1장까지 인쇄할 수 있습니다.\r\n").arg(mostCopies) + largest.name);
    if (!MsgYesNo("정말 인쇄하시겠습니까?", {}, DefaultButton::Second))
        return;

    if (printsSheets())
        printSheets(labels);
    else
        Print_Thermal(labels, chkPrnPrice->isChecked() ? PriceOnLabel::Yes : PriceOnLabel::No);
}

void FrmProd_prnbar::printSheets(const QList<Label>& labels) {
    // Declared outside the printing step so that the report comes after the cursor and the printer
    // are restored. If printing throws, the list stays empty and nothing is reported as skipped.
    QList<Label> skipped;
    tryPrinting([&] {
        const WaitCursor hourglass;
        // The chosen printer is shared by the program. The guard notes its name before the change
        // and selects it again on every way out, also when printing throws.
        const auto restore = qScopeGuard([before = printer().deviceName()] { printer().select(before); });
        printer().select(documentPrinter(PrnKind::PlainA4));
        // The list counts from 0 and cells from 1, so index 4 starts at cell 5; with nothing
        // selected, index -1 gives cell 1.
        skipped = PrintBarCodeSheet(labels, std::max(cmbStartPos->ListIndex() + 1, 1));
    });
    if (!skipped.isEmpty())
        reportSkipped(skipped);
}

void FrmProd_prnbar::setUp() {
    if (!PassAuthority("FrmBarcodeSetup", "바코드 인쇄설정"))
        return;
    if (!printsSheets())
        return ui::window<FrmBarcodeSetup>().showModal(this);
    ui::window<frmBarCodePrintSet>().showModal(this);
    // The paper may have changed in that window, and with it the number of cells to start from.
    FillStartPosList(cmbStartPos);
}
