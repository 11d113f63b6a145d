/*
 * Builds the starting schema out of short lists of column names. The column helpers turn each list
 * into SQL definitions, the two table functions join these into CREATE TABLE statements and run
 * them, and createBaseTables() goes through the groups of tables before it adds the seed rows.
 * Indexes are a separate, later pass, because several of them name tables and columns that the
 * definitions here do not contain.
 */
#include "core/schema/tables.h"

#include "core/records.h"
#include "core/session.h"
#include "platform/db/db.h"

namespace schema {
namespace {

// In the pattern, @ stands for the column's name.
db::Sql declare(const char* names, const QString& pattern) {
    // With the names "name grade" and the pattern "@ TEXT" this gives "name TEXT" and "grade
    // TEXT". Both go into the SQL as raw text, so they must come from the program itself and not
    // from input.
    QList<db::Sql> columns;
    // The split keeps empty parts, so names must be parted by exactly one blank: a second blank
    // would produce a definition without a name.
    for (const QString& name : QString(names).split(' '))
        columns << db::Sql::raw(QString(pattern).replace('@', name));
    return db::join(columns);
}

void createMasterTables() {
    // An INTEGER PRIMARY KEY is SQLite's own row number, so an insert that leaves the code out is
    // given one. The keyed tables below have no such number, and their codes must come from the
    // caller.
    createTable("office", {"code INTEGER PRIMARY KEY",
                           texts("tname sname sno zipcode address upta jongmok telno1 telno2 faxno hno bigo")});
    // ocode stands in a call of its own because a default applies to all names of one call. Staff
    // belong to the head office unless told otherwise, while ocode in customer starts at 0.
    createTable("staff",
                {"code INTEGER PRIMARY KEY", integers("ocode", headOfficeCode), texts("name grade id passwd"),
                 integers("auth"), texts("joindate leavedate telno hno sno zipcode address bigo"), integers("hidden")});
    // chk: 0 supplier, 1 customer. taxmode: a VatMode as text.
    createKeyedTable("customer", "code",
                     {codes("code", 6), integers("ocode"),
                      texts("tname cname sno sname dname card upta jongmok zipcode address"),
                      texts("telno1 telno2 telno3 telno4 faxno hno bigo"), reals("basicprice nowprice mpoint"),
                      texts("dealdate taxmode"), integers("chk hidden")});
    createKeyedTable("gproduct", "code", {codes("code", 4), integers("ocode"), texts("name")});
    // hidden: 1 when its stock is managed. bstock, fstock, nstock: the opening, proper and running stock.
    createKeyedTable("product", "code",
                     {codes("code", 6), texts("code2"), codes("gcode", 4), texts("bcode1 bcode2 pname pnorm pdany"),
                      reals("pices bprice sprice"), integers("taxmode"), reals("bstock fstock nstock"),
                      integers("hidden"), texts("idate mdate"), reals("mpoint sale"), texts("bigo")});
}

void createDocumentTables() {
    // tprice: the supply value. sale: the discount. mpoint_p, mpoint_m: the points earned and used.
    const db::Sql heading = db::join({codes("code", 12), integers("ocode scode"), texts("posno dealdate dealtime")});
    // Sales, purchases and held sales share this header, so a column added here appears in all
    // three tables.
    const db::Sql header = db::join({heading, codes("ccode", 6), reals("tprice tax sale total"), texts("bigo")});
    const db::Sql tenders =
        db::join({reals("mpoint_p mpoint_m cash_price card_price"), texts("card_num"), reals("coupon credit")});
    // In a line, gcode is the code of the document it belongs to, hence the 12 characters of the
    // header's code, and code tells the lines of one document apart. In product the same name is a
    // class code of 4 characters.
    const db::Sql line = db::join({codes("gcode", 12), codes("code", 4), codes("pcode", 6), texts("pname pnorm pdany"),
                                   reals("price boxqty qty tprice tax total")});

    for (const char* table : {"sale", "buy"})
        createKeyedTable(table, "code", {header, tenders});
    for (const char* table : {"sale_detail", "buy_detail"})
        createKeyedTable(table, "gcode, code", {line, reals("sale mpoint")});

    // Held sales, until the patch moves them into sale.
    createKeyedTable("reserve", "code", {header});
    // A held sale's lines carry a bcode that the lines of a finished sale lack, so the two tables
    // cannot be copied into each other column by column.
    createKeyedTable("reserve_detail", "gcode, code", {line, texts("bcode"), reals("sale mpoint")});

    // chg: 1 once converted into a slip.
    createKeyedTable("orders", "code",
                     {codes("code", 12), integers("ordtype"), integers("ocode", headOfficeCode), integers("scode"),
                      texts("orddate ordtime deldate"), codes("ccode", 6), reals("tprice tax sale total"),
                      texts("bigo"), integers("chg")});
    createKeyedTable("orders_detail", "gcode, code", {line, integers("ordtype chg")});

    // Money slips. gu: 1 in, 0 out. total: the balance after the slip.
    createTable("inout_price", {"code INTEGER PRIMARY KEY", integers("ocode scode"), texts("dealdate"),
                                codes("ccode", 6), integers("gu"), reals("tprice sale total"), texts("bigo")});
    // Stock adjustments.
    createTable("jego", {"code INTEGER PRIMARY KEY AUTOINCREMENT", integers("ocode scode"), texts("dealdate"),
                         codes("pcode", 6), reals("qty"), texts("bigo")});
    // The cash desk. inout1 to 8 and 13 count notes and coins, 9 is any other amount and 10 the total.
    createKeyedTable("havemoney", "code",
                     {heading, reals("inout1 inout2 inout3 inout4 inout5 inout6 inout7 inout8 inout9 inout10 inout13"),
                      texts("bigo"), integers("inoutgu")});
}

void createAdministrationTables() {
    // Neither this table nor priv_menu has a key, so the database itself does not refuse a second
    // row for the same code and office.
    createTable("options", {texts("code"), integers("ocode", headOfficeCode), texts("detail")});
    createKeyedTable("menu", "menuid", {texts("menuid menuname bigo")});
    createTable("priv_menu", {texts("menuid"), integers("scode ocode")});
    createTable("userlog", {integers("ucode"), texts("logdate logtime bigo")});
}

// Nothing writes these any more.
void createRetiredTables() {
    for (const char* table : {"card", "coupon"})
        createTable(table, {"code INTEGER PRIMARY KEY", integers("ocode")});
    createTable("dbversion", {"code INTEGER PRIMARY KEY"});
    createKeyedTable("product_m", "code",
                     {texts("code code2 bcode name norm classcode ccode"), reals("packqnt"), integers("bmanage")});
    createKeyedTable("product_d", "pcode, ocode",
                     {texts("pcode"), integers("ocode"), reals("saleprice buyprice safeqnt")});
    createKeyedTable("pclass", "code", {texts("code fullpath")});
    createTable("invn_real", {integers("ocode"), texts("pcode"), reals("qnt")});
}

// Needs the tables for offices, staff and customers. The rows have fixed codes because other code
// refers to them by constants; columns left out take the defaults of their table.
void insertSeedRows() {
    db::insert("office", {{"code", 0}, {"tname", "전체"}});
    db::insert("office", {{"code", headOfficeCode}, {"tname", "본점"}});
    // Authority::Both opens the sale screen as well as the back office. The office is left out,
    // since it defaults to the head office in this table.
    db::insert("staff", {{"code", adminStaffCode}, {"name", "관리자"}, {"id", "CHIEF"}, {"auth", Authority::Both}});
    // The office and chk are spelled out because their defaults are 0, which would mean another
    // office and a supplier.
    db::insert("customer", {{"code", walkInCustomerCode},
                            {"ocode", headOfficeCode},
                            {"tname", "일반고객"},
                            {"cname", "일반고객"},
                            {"taxmode", VatMode::Included},
                            {"chk", TradeKind::Sale}});
}

} // namespace

// NOCASE belongs to the column, so it also governs keys and indexes: "ab1" and "AB1" collide in a
// primary key. SQLite folds just the 26 ASCII letters this way.
db::Sql texts(const char* names) {
    return declare(names, "@ TEXT COLLATE NOCASE NOT NULL DEFAULT ''");
}

// codes("code", 6) gives a column with the constraint code_length, which accepts 6 characters and
// refuses 7. The default and the length are filled in before declare() replaces each @, so a
// default must contain neither @ nor a quote.
db::Sql codes(const char* names, int length, const char* defaultValue) {
    return declare(names,
                   QString("@ TEXT COLLATE NOCASE NOT NULL DEFAULT '%1' CONSTRAINT @_length CHECK (length(@) <= %2)")
                       .arg(defaultValue)
                       .arg(length));
}

// The one default goes to every name in the list; columns with different defaults need separate
// calls.
db::Sql integers(const char* names, int defaultValue) {
    return declare(names, QString("@ INTEGER NOT NULL DEFAULT %1").arg(defaultValue));
}

db::Sql reals(const char* names) {
    return declare(names, "@ REAL NOT NULL DEFAULT 0");
}

// An existing table keeps the columns it has, even when the list here has grown. A changed column
// therefore reaches existing databases through a patch step and not through this definition.
void createTable(const char* name, const QList<db::Sql>& columns) {
    db::exec("CREATE TABLE IF NOT EXISTS " + db::Sql(name) + " (" + db::join(columns) + ")");
}

// WITHOUT ROWID makes the primary key the storage itself and requires that there is one. For the
// key "gcode, code", a search by gcode alone reads one connected stretch, whereas a search by code
// alone cannot use the key's order.
void createKeyedTable(const char* name, const char* key, const QList<db::Sql>& columns) {
    db::exec("CREATE TABLE IF NOT EXISTS " + db::Sql(name) + " (" + db::join(columns) + ", PRIMARY KEY (" + key +
             ")) WITHOUT ROWID");
}

// The seed rows come last, as they go into tables made by the first step. No transaction is begun
// here, unlike in createIndexes().
void createBaseTables() {
    createMasterTables();
    createDocumentTables();
    createAdministrationTables();
    createRetiredTables();
    insertSeedRows();
}

// Run this after the steps that add now_state and tables such as invn_base, since an index on a
// missing column or table fails. The two indexes by moment serve queries that write the expression
// exactly as here, dealdate || '-' || dealtime. sale_unfinished holds just the rows in state 1 or
// 2, so a query profits when its own condition implies one of these.
void createIndexes() {
    // No index starts with ocode or, for all rows, with now_state: the engine keeps no statistics here, and would
    // prefer such an index to a range of dates or codes although nearly every row has the same value.
    static const char* const indexes[] = {
        "product_by_barcode1 ON product (bcode1)",
        "product_by_barcode2 ON product (bcode2)",
        "product_by_class ON product (gcode)",
        "product_by_name ON product (pname)",
        "customer_by_card ON customer (card)",
        "sale_by_date ON sale (dealdate)",
        "sale_by_moment ON sale (dealdate || '-' || dealtime)",
        "sale_by_customer ON sale (ccode, ocode, now_state)",
        "sale_unfinished ON sale (now_state) WHERE now_state = 1 OR now_state = 2",
        "sale_detail_by_product ON sale_detail (pcode, now_state, qty)",
        "buy_by_date ON buy (dealdate)",
        "buy_by_moment ON buy (dealdate || '-' || dealtime)",
        "buy_by_customer ON buy (ccode)",
        "buy_detail_by_product ON buy_detail (pcode, qty)",
        "orders_by_date ON orders (orddate)",
        "inout_price_by_date ON inout_price (dealdate)",
        "inout_price_by_customer ON inout_price (ccode)",
        "jego_by_product ON jego (pcode)",
        "invn_base_by_product ON invn_base (c_product)",
        "cust_base_by_customer ON cust_base (c_customer)",
        "special_price_by_product ON special_price (c_product)",
        "special_price_by_customer ON special_price (c_customer)",
        "vanindata_by_sale ON vanindata (fcode)",
        "vanoutdata_by_sale ON vanoutdata (fcode)",
    };
    // One transaction for the whole list spares a separate commit for each index.
    db::Transaction transaction;
    for (const char* index : indexes)
        db::exec("CREATE INDEX IF NOT EXISTS " + db::Sql(index));
    transaction.commit();
}

} // namespace schema
