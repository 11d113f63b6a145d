/*
 * Gives each test a database of its own and rows to work on. The constructor copies an empty shop
 * built once per process, opens it as g_oConn and logs in; the destructor closes it and resets
 * state that outlives the fixture. Single rows are merged with defaults and stored through addRow,
 * while sales and purchases share addDocument, which needs its products stored beforehand. Default
 * office and staff codes come from the session at the time of the call.
 */
#include "support/shop_test.h"

#include "core/calls.h"
#include "core/codes.h"
#include "core/login/login.h"
#include "core/schema/patch.h"
#include "core/stock.h"
#include "core/trades.h"
#include "core/vat.h"
#include "platform/db/errors.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/date.h"

#include <QFile>

namespace {

// A password of this form is taken as the key itself, which saves the slow derivation at every opening.
const QString quickPassword = "x'" + QString(64, 'a') + "'";

// Builds the empty shop at the first call and gives the same path afterwards. The static folder
// lasts until the process ends, and each test works on a copy, so the file stays empty.
QString emptyShopFile() {
    static const QTemporaryDir folder;
    const QString file = folder.filePath("empty.mdb");
    if (!QFile::exists(file))
        createEmptyShop(file, quickPassword);
    return file;
}

// Ignores case and takes the first match. A column that is present but null comes back as null,
// not as `otherwise`.
db::Value valueOf(const db::Fields& fields, const char* column, const db::Value& otherwise = {}) {
    for (const db::Field& field : fields) {
        if (qstricmp(field.column, column) == 0)
            return field.value;
    }
    return otherwise;
}

// Appends a default only where its column is absent or null, so the caller's values win: tname A
// with the defaults code 5 and tname B gives tname A, code 5.
db::Fields withDefaults(db::Fields fields, const db::Fields& defaults) {
    for (const db::Field& field : defaults) {
        if (valueOf(fields, field.column).isNull())
            fields << field;
    }
    return fields;
}

db::Value addRow(const db::Sql& table, const db::Fields& fields, const db::Fields& defaults) {
    const db::Fields row = withDefaults(fields, defaults);
    db::insert(table, row);
    return valueOf(row, "code");
}

} // namespace

// The order matters: the file must be in place before the connection opens it, and the login needs
// that connection.
ShopTest::ShopTest() {
    g_sDBPath = sys::programPath("DBS");
    g_sDBFile = g_sDBPath + "/dbMain.mdb";
    g_sDBPassword = quickPassword;
    settings::own().write("Config", "DBPassword", quickPassword);
    settings::own().write("환경설정", "OpenSeeIDPort1", 0); // or the main window would open this machine's COM1
    sys::makeFolder(g_sDBPath);
    QFile::copy(emptyShopFile(), g_sDBFile);
    g_oConn = db::Connection(g_sDBFile, g_sDBPassword, db::Access::InUse);
    db::exec("PRAGMA synchronous = OFF");
    logInAs(adminStaffCode);
}

// The call lists and the office code belong to the whole process, so what one test left there
// would reach the next.
ShopTest::~ShopTest() {
    g_oConn.close();
    receivedCalls().setStringList({});
    standbyCalls().setStringList({});
    g_nOfficeCode = headOfficeCode;
}

int ShopTest::addOffice(const QString& name, const db::Fields& fields) {
    return addRow("office", fields, {{"code", GetMaxPlus1("office", "code")}, {"tname", name}}).integer();
}

int ShopTest::addStaff(const QString& id, const db::Fields& fields) {
    return addRow("staff", fields,
                  {{"code", GetMaxPlus1("staff", "code")},
                   {"id", id},
                   {"name", id},
                   {"ocode", g_nOfficeCode},
                   {"auth", Authority::Both}})
        .integer();
}

QString ShopTest::addProductClass(const QString& name, const db::Fields& fields) {
    return addRow("gproduct", fields,
                  {{"code", GetMaxNumericCode("gproduct", "code", 4)}, {"name", name}, {"ocode", g_nOfficeCode}})
        .text();
}

QString ShopTest::addProduct(const QString& name, double price, const db::Fields& fields) {
    return addRow("product", fields,
                  {{"code", GetMaxNumericCode("product", "code", 6)},
                   {"gcode", defaultClassCode},
                   {"pname", name},
                   {"sprice", price},
                   {"taxmode", 1},
                   {"hidden", 1}})
        .text();
}

QString ShopTest::addCustomer(const QString& name, const db::Fields& fields) {
    return addRow("customer", fields,
                  {{"code", GetMaxNumericCode("customer", "code", 6)},
                   {"ocode", g_nOfficeCode},
                   {"tname", name},
                   {"cname", name},
                   {"taxmode", VatMode::Included},
                   {"chk", TradeKind::Sale}})
        .text();
}

// This chk goes in ahead of addCustomer's defaults, so the sale kind there finds the column taken.
// A chk in `fields` still beats both.
QString ShopTest::addSupplier(const QString& name, const db::Fields& fields) {
    return addCustomer(name, withDefaults(fields, {{"chk", TradeKind::Purchase}}));
}

QString ShopTest::addSale(const QList<Line>& lines, const db::Fields& header) {
    return addDocument(TradeKind::Sale, lines, header);
}

QString ShopTest::addPurchase(const QList<Line>& lines, const db::Fields& header) {
    return addDocument(TradeKind::Purchase, lines, header);
}

// Stores the lines first and the header last, because the header's sums and tender are worked out
// from the lines.
QString ShopTest::addDocument(TradeKind kind, const QList<Line>& lines, const db::Fields& header) {
    const db::Fields heading = withDefaults(header, {{"ocode", g_nOfficeCode},
                                                     {"scode", g_nStaffCode},
                                                     {"posno", g_sPosNo},
                                                     {"dealdate", sys::today()},
                                                     {"dealtime", sys::now().time()},
                                                     {"ccode", walkInCustomerCode}});
    const auto given = [&](const char* column) { return valueOf(heading, column); };
    const QString code =
        valueOf(header, "code", nextTradeCode(kind, text::parseDate(given("dealdate").text()), given("posno").text()))
            .text();

    InsertDummyDetail(kind, code);
    for (const Line& line : lines) {
        const db::Row product = db::query({"SELECT * FROM product WHERE code = ?", line.product})[0];
        const double price = line.price.value_or(product[kind == TradeKind::Sale ? "sprice" : "bprice"].number());
        const VatSplit split = SplitVAT(given("ccode").text(), line.product, line.quantity, price);
        addRow(lineTable(kind), line.fields,
               {{"gcode", code},
                {"code", nextLineCode(lineTable(kind), code)},
                {"pcode", line.product},
                {"pname", product["pname"]},
                {"pnorm", product["pnorm"]},
                {"pdany", product["pdany"]},
                {"price", price},
                {"qty", line.quantity},
                {"tprice", split.supply},
                {"tax", split.vat},
                {"total", split.total()}});
        UpdateStock(kind, line.product, line.product, 0, line.quantity);
    }

    // Read back from the table, not added up in the loop, so that amounts replaced through
    // line.fields count too.
    const db::Row sums = db::query("SELECT sum(tprice), sum(tax), sum(total), sum(mpoint) FROM " + lineTable(kind) +
                                   db::Sql(" WHERE gcode = ?", code))[0];
    // What the header's deductions and tenders leave of the total: 3000 with a coupon of 500 and a
    // card_price of 1000 leaves 1500.
    double unpaid = sums[2].number();
    for (const char* column : {"sale", "mpoint_m", "coupon", "cash_price", "card_price"})
        unpaid -= given(column).number();
    // A tender counts as named even at 0, and the rest then goes to credit, as the 1500 above.
    // With only the coupon named, the remaining 2500 becomes cash_price. A credit given in the
    // header stays as it is, since withDefaults does not replace it.
    const bool namesTender =
        !given("cash_price").isNull() || !given("card_price").isNull() || !given("credit").isNull();
    addRow(headerTable(kind), heading,
           {{"code", code},
            {"tprice", sums[0]},
            {"tax", sums[1]},
            {"total", sums[2]},
            {"mpoint_p", sums[3]},
            {namesTender ? "credit" : "cash_price", unpaid}});
    return code;
}

// A failed login is recorded against the test but does not stop it.
void ShopTest::logInAs(int staffCode) {
    EXPECT_TRUE(GetLoginUserInfo(staffCode));
}

// The new office's code replaces the default ocode, and after the login later rows fall to the
// branch.
void ShopTest::logInAtNewBranch() {
    logInAs(addStaff("BRANCH", {{"ocode", addOffice("지점")}}));
}

double ShopTest::runningStock(const QString& productCode) {
    return db::value({"SELECT nstock FROM product WHERE code = ?", productCode}).number();
}

QStringList ShopTest::rowsOf(const db::Sql& sql) {
    return rowsOf(db::query(sql));
}

QStringList ShopTest::rowsOf(const db::Recordset& rows) {
    QStringList lines;
    for (const db::Row& row : rows) {
        QStringList fields;
        for (int column = 0; column < rows.columnCount(); ++column)
            fields << row[column].text();
        lines << fields.join('|');
    }
    return lines;
}

QStringList ShopTest::rowsOf(const std::vector<db::Row>& rows, const QStringList& fields) {
    QStringList lines;
    for (const db::Row& row : rows) {
        QStringList texts;
        for (const QString& field : fields)
            texts << row[field].text();
        lines << texts.join('|');
    }
    return lines;
}

// The countdown is the hook's own copy of `spared` and moves only at matching statements. With 1
// spared, the first match runs and the second throws, as does every later one until stopFailing.
// The match is case-sensitive.
void ShopTest::failStatements(const QString& fragment, int spared) {
    g_oConn.beforeEachStatement([fragment, spared](const db::Sql& sql) mutable {
        if (sql.text().contains(fragment) && spared-- <= 0)
            throw Error(db::errors::general, statementFailure);
    });
}

void ShopTest::stopFailing() {
    g_oConn.beforeEachStatement({});
}
