#include "documents/imports/purchase_import.h"

#include "common/byte_text.h"
#include "core/options.h"
#include "core/query_builders.h"
#include "documents/slips/slip_store.h"
#include "masterdata/products/product_store.h"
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
    QString memo;
    DocumentLine line; // without its product
};

const QString aboutRow = "Row:%1 ";

QString about(int row, const QString& text) {
    return aboutRow.arg(row) + text;
}

QString cutText(ImportPass& pass, int row, Field field, int bytes, const char* name) {
    return pass.CutToByteLength(pass.text(row, field), bytes, about(row, name));
}

QString barcodeOf(const ImportPass& pass, int row, const Options& options) {
    return options.supplierInBarcodeField ? QString() : pass.text(row, Barcode);
}

// Nothing when the row ends the pass.
std::optional<SheetPurchase> readRow(ImportPass& pass, int row, const Options& options) {
    const QDate month = options.month;
    const auto refuse = [&](const QString& reason) {
        pass.log(reason);
        return std::nullopt;
    };
    // The row's check has seen a day or a date there.
    const QString day = pass.text(row, Day);
    SheetPurchase read{.date = sheetDate(day, month).value_or(QDate()), .barcode = barcodeOf(pass, row, options)};
    if (!read.date.isValid()) {
        const QString joined = text::isDigits(day) ? month.toString("yyyy-MM-") + day : day;
        return refuse(about(row, "일자형식이 잘못되었습니다.(" + joined + ")"));
    }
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

    line.unit = cutText(pass, row, Unit, unitBytes, "단위");
    // Checked, but not stored: the line's VAT is the one in the field 부가세.
    if (const double flag = std::nearbyint(pass.number(row, VatFlag)); flag != 0 && flag != 1)
        return refuse(about(row, "부가세값이 잘못되었습니다.(0과1만 허용)"));
    read.memo = cutText(pass, row, Memo, memoBytes, "비고");
    return read;
}

std::optional<db::Row> productWhere(const db::Sql& condition) {
    return db::row("SELECT code, pname, pnorm, pdany FROM product" +
                   db::where({condition, {"code <> ?", blankProductCode}}));
}

std::optional<db::Row> productWithBarcode(const QString& barcode) {
    return barcode.isEmpty() ? std::nullopt : productWhere({"bcode1 = ?", barcode});
}

std::optional<db::Row> productWithCode(const QString& code) {
    return productWhere({"code = ?", code});
}

// A supplier of the office's list by its trade name; of two of one name, the first by code.
QString supplierNamed(const QString& name) {
    return db::value("SELECT code FROM customer AS c" +
                     db::where({{"c.code <> ? AND c.chk = ? AND c.tname = ?", walkInCustomerCode,
                                 static_cast<int>(TradeKind::Purchase), name},
                                commonOrOwnOffice("c.ocode")}) +
                     " ORDER BY c.code LIMIT 1")
        .text();
}

// Whether the name and spec that the row gives, if any, are its product's.
bool namesProduct(const DocumentLine& line) {
    const auto sameAs = [](const char* condition, const QString& text) {
        return text.isEmpty() ? db::Sql() : db::Sql(condition, text);
    };
    return productWhere(
               db::allOf({{"code = ?", line.product}, sameAs("pname = ?", line.name), sameAs("pnorm = ?", line.spec)}))
        .has_value();
}

// Gives the line its product, and a name if the sheet has none: the product's, or else the barcode, which the row's
// check has seen to be there. A unit that the sheet leaves empty is the product's. False when the product found is not
// the one that the row names: without a barcode, its name and spec must be the product's, or a mistyped code would
// buy another product.
bool identify(DocumentLine& line, const QString& barcode, const QString& code, Recognition recognition) {
    std::optional<db::Row> product;
    if (recognition == Recognition::ByBarcode)
        product = productWithBarcode(barcode);
    else if (recognition == Recognition::ByCode && !code.isEmpty())
        product = productWithCode(code); // the row's check has seen it on file
    else if (recognition == Recognition::ByNameAndSpec && !line.name.isEmpty())
        product = productWhere({"pname = ? AND pnorm = ?", line.name, line.spec});

    if (!product) {
        if (line.name.isEmpty())
            line.name = barcode;
        return true;
    }
    line.product = (*product)["code"].text();
    if (barcode.isEmpty() && !namesProduct(line))
        return false;
    if (line.unit.isEmpty())
        line.unit = (*product)["pdany"].text();
    if (!line.name.isEmpty())
        return true;
    line.name = (*product)["pname"].text();
    if (line.spec.isEmpty())
        line.spec = (*product)["pnorm"].text();
    return true;
}

void Insert_Trade(const SheetPurchase& purchase, const QString& supplier) {
    const QString slip = insertSlip(TradeKind::Purchase, {.date = text::dateText(purchase.date),
                                                          .time = text::timeText(sys::now().time()),
                                                          .customer = supplier,
                                                          .posNo = g_sPosNo,
                                                          .memo = purchase.memo});
    insertSlipLine(TradeKind::Purchase, slip, purchase.line);

    const db::Fields stamp{{"update_chk", sys::now().toString("yyyyMMddHHmmss")}};
    db::update("buy", stamp, {"code = ?", slip});
    db::update("buy_detail", stamp, {"gcode = ?", slip});
}

RowResult writeSlip(ImportPass& pass, int row, const Options& options) {
    std::optional<SheetPurchase> read = readRow(pass, row, options);
    if (!read)
        return RowResult::Stop;
    DocumentLine& line = read->line;
    if (!identify(line, read->barcode, pass.text(row, Code), options.recognition)) {
        pass.log(
            about(row, "존재하는 코드와 상품명/규격이 다릅니다." + line.product + " " + line.name + " " + line.spec));
        return RowResult::Stop;
    }
    Insert_Trade(*read, options.supplierInBarcodeField ? supplierNamed(pass.text(row, Barcode)) : options.supplier);
    return RowResult::Written;
}

RowResult renameProduct(ImportPass& pass, int row) {
    // The row's check has seen the product on file, in this transaction.
    const std::optional<db::Row> product =
        pass.isMapped(Code) ? productWithCode(pass.text(row, Code)) : productWithBarcode(pass.text(row, Barcode));
    if (!product)
        return RowResult::Passed;
    db::Fields names{{"pname", cutText(pass, row, Name, pass.source().nameBytes, "상품명")}};
    if (pass.holds(row, Spec))
        names.append({"pnorm", cutText(pass, row, Spec, pass.source().specBytes, "규격")});
    const auto isStored = [&](const db::Field& name) { return (*product)[name.column].text() == name.value.text(); };
    if (std::ranges::all_of(names, isStored))
        return RowResult::Passed;

    const QString code = (*product)["code"].text();
    if (updateProductColumns(code, names) != ProductSave::Saved) {
        pass.log(about(row, notOursProductText + " 코드:" + code));
        return RowResult::Passed;
    }
    for (const TradeKind kind : {TradeKind::Purchase, TradeKind::Sale})
        db::update(lineTable(kind), names, {"pcode = ?", code});
    return RowResult::Written;
}

} // namespace

RowFields slipFields(const Options& options) {
    // A slip takes its amounts as numbers, and its day or date; the day is checked as a date of the month when the
    // row is read. A line without a name takes its product's, or its barcode; a row with neither would be a line
    // that nobody can tell. Where the barcode's field holds suppliers, the line would be named after its supplier.
    RowFields fields{
        .read = {Day, Barcode, Name, Spec, Quantity, Unit, Price, VatFlag, Supply, Vat, Discount, Memo, Code},
        .numbers = {Quantity, Price, VatFlag, Supply, Vat, Discount},
        .dates = {Day},
        .required = {Day, Name},
        .mapped = {Quantity, Price, Supply, Vat},
        .aboutRow = aboutRow,
    };
    if (options.supplierInBarcodeField) {
        fields.required << Barcode;
        fields.onFile[Barcode] = [](const QString& name) { return !supplierNamed(name).isEmpty(); };
    } else if (options.recognition != Recognition::ByCode) {
        fields.standIns = {{Name, Barcode}};
    }
    if (options.recognition == Recognition::ByBarcode)
        fields.mapped << Barcode;
    if (options.recognition == Recognition::ByCode) {
        fields.mapped << Code;
        fields.standIns = {{Name, Code}};
        fields.onFile[Code] = [](const QString& code) { return productWithCode(code).has_value(); };
    }
    return fields;
}

RowFields renameFields(Field key) {
    // An empty name would wipe the product's from every slip.
    RowFields fields{.read = {key, Name, Spec}, .required = {key, Name}, .aboutRow = aboutRow};
    fields.onFile[key] = [key](const QString& cell) {
        return (key == Code ? productWithCode(cell) : productWithBarcode(cell)).has_value();
    };
    return fields;
}

QList<ImportField> fields() {
    return {{"일자"}, {"바코드"},   {"상품명"}, {"규격"}, {"수량"}, {"단위"},     {"단가"},
            {"V"},    {"공급가액"}, {"부가세"}, {"할인"}, {"비고"}, {"상품분류"}, {"상품코드"}};
}

void check(ImportPass& pass, const Options& options) {
    pass.checkRows([&](int row) { return readRow(pass, row, options).has_value(); });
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
