/*
 * Turns the rows of a sheet into stored products. A check run and a write run share the same row
 * reader, so a row too bad to write is met before anything is saved. The reader gives a product
 * with its class still as a name; the writer then decides by code whether to skip, insert or
 * overwrite, and looks up or makes the class just before saving. The name for the default class is
 * settled once, before the first row is written, because writing can rename that class.
 */
#include "documents/imports/product_import.h"

#include "common/byte_text.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "masterdata/products/class_store.h"
#include "masterdata/products/product_store.h"
#include "platform/db/db.h"
#include "platform/system/clock.h"

#include <cmath>

namespace productImport {
namespace {

// The barcode, class and unit limits are fixed here, while those of name and spec come with the
// pass's source.
constexpr int barcodeBytes = 20;
constexpr int classBytes = 40;
constexpr int unitBytes = 10;

// The class stays a name because finding its code may create the class, which the check pass must
// not do.
struct SheetProduct {
    Product product; // without its class code
    QString className;
};

QString notOursText(const QString& code) {
    return notOursProductText + " 코드:" + code;
}

// Nothing when the row ends the run.
std::optional<SheetProduct> readRow(ImportPass& pass, int row) {
    // Numbers are tested first, so the conversions below only meet cells that passed.
    if (!pass.numbersFit(row, pass.source().fields.numbers))
        return std::nullopt;
    // Shortens a cell to its byte limit; the row and the field's name go along to tell the user
    // which cell is meant.
    const auto cut = [&](Field field, int bytes, const char* name) {
        return pass.CutToByteLength(pass.text(row, field), bytes, pass.aboutRow(row) + name);
    };
    SheetProduct read;
    Product& product = read.product;
    product.name = cut(Name, pass.source().nameBytes, "상품명");
    product.spec = cut(Spec, pass.source().specBytes, "규격");
    product.barcode = cut(Barcode, barcodeBytes, "바코드");
    read.className = cut(Class, classBytes, "소분류");
    product.unit = cut(Unit, unitBytes, "단위");
    product.code = pass.text(row, Code);
    product.memo = pass.text(row, Memo);
    product.buyPrice = pass.number(row, BuyPrice);
    product.salePrice = pass.number(row, SalePrice);
    product.openingStock = pass.number(row, OpeningStock);
    product.properStock = pass.number(row, ProperStock);
    product.piecesPerBox = pass.number(row, PiecesPerBox);
    product.points = pass.number(row, Points);
    const QString tax = pass.text(row, Taxed);
    // Any other text counts as taxed, an empty cell included.
    product.taxed = tax != "0" && tax != "면세";
    // As a product added by hand, unless the sheet says otherwise.
    product.stockManaged = !pass.holds(row, StockManaged) || std::nearbyint(pass.number(row, StockManaged)) >= 1;

    // A long code stops the run instead of being cut, since a shortened code could be that of
    // another product.
    if (LenHan(product.code) <= productCodeLength)
        return read;
    pass.log(QString("%1행의 코드 길이가 너무 길어 가져오기 작업이 중단됩니다.(최대 6자)").arg(row));
    return std::nullopt;
}

// While the default class is still called just "대분류", the sheet's first class takes it over.
QString nameForDefaultClass(const ImportPass& pass) {
    // Once the default class has a name of its own, the empty result keeps every class in the
    // sheet away from it.
    if (productClassName(defaultClassCode) != "대분류")
        return {};
    QString first;
    // Goes through all rows even after a name is found, because "기본 소분류" in a later row still
    // cancels the takeover. Cells "", "음료", "과자" give "음료".
    for (int row = pass.source().firstRow; row <= pass.source().lastRow; ++row) {
        const QString name = pass.text(row, Class);
        if (name == "기본 소분류")
            return {};
        if (first.isEmpty())
            first = name;
    }
    // Cut to the same 40 bytes as the class in readRow, or classCodeFor would not see the two as
    // equal.
    return LeftHan(first, classBytes).trimmed();
}

// The class of that name in any office, made now if there is none.
QString classCodeFor(const QString& name, const QString& defaultClassName) {
    if (name.isEmpty())
        return defaultClassCode;
    QString code = db::value({"SELECT code FROM gproduct WHERE name = ?", name}).text();
    if (code.isEmpty()) {
        // The sheet's first class gets the default code, so saving it renames the default class;
        // another name goes in with an empty code, for a new class.
        code = name == defaultClassName ? defaultClassCode : QString();
        SaveProductClass(code, name);
    }
    return code;
}

// Unlike the editor, this does not refuse a barcode that is taken: the user has been warned of duplicates.
void insert(const ImportPass& pass, const Product& product) {
    // The opening stock is also the current stock of a new product.
    db::insert("product",
               productFields(product) +
                   db::Fields{{"nstock", product.openingStock}, {"idate", sys::today()}, {"mdate", sys::today()}});
    if (pass.isMapped(OpeningStock)) {
        // Adds one row for each office but 0, all with the full quantity: an opening stock of 10
        // and three such offices give three rows of 10.
        db::exec({"INSERT INTO invn_base (c_office, c_product, qnt) SELECT code, ?, ? FROM office WHERE code <> 0",
                  product.code, product.openingStock});
    }
}

// The column of each field that a row can write over a stored product's; the code is what finds the product.
const QHash<int, QByteArray>& overwrittenColumns() {
    // The names must match the columns that productFields gives, as overwrite finds the sheet's
    // field by them.
    static const QHash<int, QByteArray> columns{
        {Name, "pname"},          {Spec, "pnorm"},         {Barcode, "bcode1"},      {Class, "gcode"},
        {BuyPrice, "bprice"},     {SalePrice, "sprice"},   {OpeningStock, "bstock"}, {Memo, "bigo"},
        {Unit, "pdany"},          {Taxed, "taxmode"},      {ProperStock, "fstock"},  {Points, "mpoint"},
        {StockManaged, "hidden"}, {PiecesPerBox, "pices"},
    };
    return columns;
}

// Filters the full field list down to what the row really holds. A row with only a name and a sale
// price writes update_chk, pname and sprice, and passes no opening stock.
ProductSave overwrite(const ImportPass& pass, int row, const Product& product) {
    db::Fields fields{{"update_chk", changeStamp()}};
    for (const db::Field& field : productFields(product)) {
        // A column outside the table gives -1, which is no Field, so it is left as stored.
        const int source = overwrittenColumns().key(field.column, -1);
        if (pass.source().fields.overwrites.contains(source) && pass.holds(row, source))
            fields << field;
    }
    return updateProductColumns(product.code, fields,
                                pass.holds(row, OpeningStock) ? std::optional(product.openingStock) : std::nullopt);
}

// A row without a code always becomes a new product, so importing such a sheet twice doubles it. A
// code repeated within the sheet finds the product its first row made and follows sameCode. The
// blank product is passed over even when overwriting.
RowResult writeRow(ImportPass& pass, int row, SameCode sameCode, const QString& defaultClassName) {
    std::optional<SheetProduct> read = readRow(pass, row);
    if (!read)
        return RowResult::Stop;

    Product& product = read->product;
    const bool exists = !product.code.isEmpty() && isProductCodeTaken(product.code);
    if (exists && (sameCode == SameCode::Skip || product.code == blankProductCode)) {
        pass.log("존재하는 상품코드 입니다. 코드:" + product.code);
        return RowResult::Passed;
    }
    if (exists && !mayChangeProduct(product.code)) { // before the row's class is made
        pass.log(notOursText(product.code));
        return RowResult::Passed;
    }
    if (product.code.isEmpty())
        product.code = nextProductCode();
    // An empty class cell gives the default code; that counts for a new product, while overwrite
    // leaves the stored class alone.
    product.classCode = classCodeFor(read->className, defaultClassName);
    if (!exists) {
        insert(pass, product);
    } else if (overwrite(pass, row, product) != ProductSave::Saved) {
        pass.log(notOursText(product.code)); // the store's own refusal, which the check above foresees
        return RowResult::Passed;
    }
    return RowResult::Written;
}

} // namespace

// Built once and shared by the passes and the window. The overwrites come from the column table,
// so a field added there can be overwritten and gets its bold label too.
const RowFields& rowFields() {
    static const RowFields fields{
        .read = {Name, Spec, Barcode, Class, BuyPrice, SalePrice, OpeningStock, Memo, Unit, Taxed, ProperStock, Points,
                 Code, StockManaged, PiecesPerBox},
        .numbers = {BuyPrice, SalePrice, OpeningStock, ProperStock, Points, StockManaged, PiecesPerBox},
        // "0" or 면세 is tax-free and the rest taxed, as the cell's hint says: a typed FALSE would be so without a
        // word.
        .choices = {{Taxed, {"0", "1", "면세", "과세"}}},
        .required = {Name},
        .overwrites = overwrittenColumns().keys(),
    };
    return fields;
}

// A title's position is its Field value: "부가세" is at index 9, which is Taxed. A new field must
// take the same place in both lists.
QList<ImportField> fields() {
    return {{"상품명"},   {"규격"},
            {"바코드"},   {"대분류명"},
            {"매입가"},   {"매출가"},
            {"기초재고"}, {"비고"},
            {"단위"},     {"부가세", "(0=면세,1=과세)"},
            {"적정재고"}, {"마일리지"},
            {"상품코드"}, {"재고관리", "(0=관리안함,1=관리함)"},
            {"내품수량"}};
}

// Runs the writer's own reader and drops the product, so both passes stop at the same limits.
void check(ImportPass& pass) {
    pass.checkRows([&](int row) { return readRow(pass, row).has_value(); });
}

bool ImportExl_Product(ImportPass& pass, SameCode sameCode) {
    // Must come before writeRows: the first saved row may rename the default class, and the answer
    // would then be empty.
    const QString defaultClassName = nameForDefaultClass(pass);
    const auto write = [&](int row) { return writeRow(pass, row, sameCode, defaultClassName); };
    return pass.writeRows(write, [&](int row) {
        pass.log(pass.aboutRow(row) + "자료저장을 실패하였습니다.");
        MsgInfo(phrase::notSaved);
        return true;
    });
}

} // namespace productImport
