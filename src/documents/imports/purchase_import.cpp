#include "documents/imports/purchase_import.h"

#include "common/byte_text.h"
#include "core/options.h"
#include "documents/slips/slip_store.h"
#include "platform/db/db.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "platform/text/number.h"

#include <cmath>

namespace purchaseImport {
namespace {

constexpr int barcodeBytes = 20;
constexpr int unitBytes = 10;
constexpr int memoBytes = 100;

struct SheetPurchase {
    QDate date;
    QString barcode;
    DocumentLine line; // without its product
};

const QString aboutRow = "Row:%1 ";

QString about(int row, const QString& text) {
    return aboutRow.arg(row) + text;
}

QString cutText(ImportPass& pass, int row, Field field, int bytes, const char* name) {
    return pass.CutToByteLength(pass.text(row, field), bytes, about(row, name));
}

// Nothing when the row ends the pass.
std::optional<SheetPurchase> readRow(ImportPass& pass, int row, QDate month) {
    const auto refuse = [&](const QString& reason) {
        pass.log(reason);
        return std::nullopt;
    };
    const QString day = pass.text(row, Day);
    SheetPurchase read{.date = {month.year(), month.month(), text::isDigits(day) ? day.toInt() : 0},
                       .barcode = pass.text(row, Barcode)};
    if (!read.date.isValid())
        return refuse(about(row, "일자형식이 잘못되었습니다.(" + month.toString("yyyy-MM-") + day + ")"));
    if (LenHan(read.barcode) > barcodeBytes)
        return refuse(QString("%1행의 바코드 길이가 너무 깁니다. 최대 20자까지 가능합니다.").arg(row));
    if (!pass.numbersFit(row, pass.source().fields.numbers))
        return std::nullopt;

    DocumentLine& line = read.line;
    line.name = cutText(pass, row, Name, pass.source().nameBytes, "상품명");
    line.spec = cutText(pass, row, Spec, pass.source().specBytes, "규격");
    line.quantity = pass.number(row, Quantity);
    line.price = pass.number(row, Price);
    line.setAmounts({.supply = pass.number(row, Supply), .vat = pass.number(row, Vat)});
    line.discount = pass.number(row, Discount);

    // These three are checked, but not stored.
    cutText(pass, row, Unit, unitBytes, "단위");
    if (const double flag = std::nearbyint(pass.number(row, VatFlag)); flag != 0 && flag != 1)
        return refuse(about(row, "부가세값이 잘못되었습니다.(0과1만 허용)"));
    cutText(pass, row, Memo, memoBytes, "비고");
    return read;
}

std::optional<db::Row> productWhere(const db::Sql& condition) {
    return db::row("SELECT code, pname, pnorm FROM product" + db::where({condition, {"code <> ?", blankProductCode}}));
}

std::optional<db::Row> productWithBarcode(const QString& barcode) {
    return barcode.isEmpty() ? std::nullopt : productWhere({"bcode1 = ?", barcode});
}

// Gives the line its product, and a name if the sheet has none: the product's, or else the barcode, which the row's
// check has seen to be there.
void identify(DocumentLine& line, const QString& barcode, Recognition recognition) {
    std::optional<db::Row> product;
    if (recognition == Recognition::ByBarcode)
        product = productWithBarcode(barcode);
    else if (recognition == Recognition::ByNameAndSpec && !line.name.isEmpty())
        product = productWhere({"pname = ? AND pnorm = ?", line.name, line.spec});

    if (product)
        line.product = (*product)["code"].text();
    if (!line.name.isEmpty())
        return;
    line.name = product ? (*product)["pname"].text() : barcode;
    if (line.spec.isEmpty() && product)
        line.spec = (*product)["pnorm"].text();
}

void Insert_Trade(const SheetPurchase& purchase, const QString& supplier) {
    const QString slip = insertSlip(TradeKind::Purchase, {.date = text::dateText(purchase.date),
                                                          .time = text::timeText(sys::now().time()),
                                                          .customer = supplier,
                                                          .posNo = g_sPosNo});
    insertSlipLine(TradeKind::Purchase, slip, purchase.line);

    const db::Fields stamp{{"update_chk", sys::now().toString("yyyyMMddHHmmss")}};
    db::update("buy", stamp, {"code = ?", slip});
    db::update("buy_detail", stamp, {"gcode = ?", slip});
}

RowResult writeSlip(ImportPass& pass, int row, const Options& options) {
    std::optional<SheetPurchase> read = readRow(pass, row, options.month);
    if (!read)
        return RowResult::Stop;
    identify(read->line, read->barcode, options.recognition);
    Insert_Trade(*read, options.supplier);
    return RowResult::Written;
}

RowResult renameProduct(ImportPass& pass, int row) {
    const std::optional<db::Row> product = pass.isMapped(RenamedCode)
                                               ? productWhere({"code = ?", pass.text(row, RenamedCode)})
                                               : productWithBarcode(pass.text(row, RenamedBarcode));
    if (!product)
        return RowResult::Passed;

    db::Fields names{{"pname", cutText(pass, row, NewName, pass.source().nameBytes, "상품명")}};
    if (pass.isMapped(NewSpec))
        names.append({"pnorm", cutText(pass, row, NewSpec, pass.source().specBytes, "규격")});
    const auto isStored = [&](const db::Field& name) { return (*product)[name.column].text() == name.value.text(); };
    if (std::ranges::all_of(names, isStored))
        return RowResult::Passed;

    const QString code = (*product)["code"].text();
    db::update("product", names, {"code = ?", code});
    for (const TradeKind kind : {TradeKind::Purchase, TradeKind::Sale})
        db::update(lineTable(kind), names, {"pcode = ?", code});
    return RowResult::Written;
}

} // namespace

RowFields slipFields(const Options& options) {
    // A slip takes its amounts as numbers. The day is checked as a date when the row is read. A line without a name
    // takes its product's, or its barcode; a row with neither would be a line that nobody can tell. Where the barcode's
    // field holds suppliers, the line would be named after its supplier.
    RowFields fields{
        .read = {Day, Barcode, Name, Spec, Quantity, Unit, Price, VatFlag, Supply, Vat, Discount, Memo},
        .numbers = {Quantity, Price, VatFlag, Supply, Vat, Discount},
        .required = {Name},
        .mapped = {Day, Quantity, Price, Supply, Vat, Discount},
        .aboutRow = aboutRow,
    };
    if (!options.supplierInBarcodeField)
        fields.standIns = {{Name, Barcode}};
    if (options.recognition == Recognition::ByBarcode)
        fields.mapped << Barcode;
    return fields;
}

const RowFields& renameFields() {
    // An empty name would wipe the product's from every slip.
    static const RowFields fields{
        .read = {RenamedCode, RenamedBarcode, NewName, NewSpec}, .required = {NewName}, .aboutRow = aboutRow};
    return fields;
}

QList<ImportField> fields() {
    return {{"일자"}, {"바코드"},   {"상품명"}, {"규격"}, {"수량"}, {"단위"},    {"단가"},
            {"V"},    {"공급가액"}, {"부가세"}, {"할인"}, {"비고"}, {"상품분류"}};
}

void check(ImportPass& pass, const Options& options) {
    pass.checkRows([&](int row) { return readRow(pass, row, options.month).has_value(); });
}

bool ImportExl_Trade(ImportPass& pass, const Options& options) {
    const auto write = [&](int row) { return writeSlip(pass, row, options); };
    return pass.writeRows(write, [&](int row) {
        pass.log(about(row, "전표저장중 오류발생"));
        return false;
    });
}

bool ImportExl_PNameOnly(ImportPass& pass) {
    const auto write = [&](int row) { return renameProduct(pass, row); };
    return pass.writeRows(write, [&](int row) {
        pass.log(about(row, "자료저장을 실패하였습니다."));
        return true;
    });
}

} // namespace purchaseImport
