/*
 * Brings a shop's database up to the present structure and creates the file of a new, empty shop.
 * ChkDBpatch reads the stored version, and ChkDBpatch_SUB runs the steps from that index on,
 * stopping at the first that gives false. The version is stored last, after the steps and the
 * indexes, so an upgrade that stops halfway starts again from the old number. The work goes
 * through the shared connection g_oConn, which createEmptyShop exchanges for a draft file while it
 * runs the same check there.
 */
#include "core/schema/patch.h"

#include "common/messages.h"
#include "common/progress_window.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/options.h"
#include "core/schema/alter.h"
#include "core/schema/tables.h"
#include "core/session.h"
#include "core/trades.h"
#include "platform/db/errors.h"
#include "platform/db/page_log.h"
#include "platform/settings/store.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <utility>

// Any step may run again after an interruption, so each skips what is done, and whatever moves rows is one
// transaction. A step gives false once it has shown its failure.

using namespace schema;

namespace {

const char* const versionOption = "DB버전";

void forEachWithProgress(const db::Recordset& rows, const std::function<void(const db::Row&)>& work) {
    // With no rows there is no progress window either, as when a step is repeated.
    if (rows.isEmpty())
        return;
    Progress progress("DB 업그레이드중...", rows.size());
    for (const db::Row& row : rows) {
        work(row);
        progress.step();
    }
}

bool createVanTables() {
    const db::Sql key = db::join({"code INTEGER PRIMARY KEY AUTOINCREMENT", integers("ocode"), texts("fcode")});
    return execTogether([&] {
        createTable("vanindata", {key, texts("cashcard sno danno cardgu cardno yearmon"), reals("price vat"),
                                  texts("allot agreeno agreedate passwd dealdate dealtime")});
        createTable(
            "vanoutdata",
            {key,
             texts(
                 "response buycom buyiino agreedate agreeweek unino agreeno outcom memno memcom account tradeno dealdate dealtime")});
    });
}

bool addSecondAddressLine() {
    return AddColumnIfMissing("office", texts("address2"));
}

bool addPointRate() {
    return AddColumnIfMissing("product", reals("mpointper"));
}

void moveHeldSale(const db::Row& held) {
    const QString oldCode = held["code"].text();
    // The sale gets a new code that carries on the first six characters of the old one. It is
    // asked for just before the insert, so that sales already moved are taken into account.
    const QString code = GetNextCode("sale", "code", 10, oldCode.left(6));
    // The same list serves INSERT and SELECT, which keeps the columns paired; the values that
    // change are added at the end of both.
    const db::Sql header = "ocode, scode, posno, dealdate, dealtime, ccode, tprice, tax, sale, total, bigo";
    const db::Sql line = "code, pcode, pname, pnorm, pdany, price, qty, tprice, tax, sale, mpoint, total";
    db::exec("INSERT INTO sale (" + header + ", code, now_state) SELECT " + header +
             db::Sql(", ?, ? FROM reserve WHERE code = ?", code, SaleState::Held, oldCode));
    db::exec("INSERT INTO sale_detail (" + line + ", gcode) SELECT " + line +
             db::Sql(", ? FROM reserve_detail WHERE gcode = ?", code, oldCode));
}

bool moveHeldSales() {
    // The column must be there before the move, which stores Held in it. Copying and dropping
    // share one transaction, so a held sale is neither lost nor moved twice, and a repeated run
    // finds no table reserve and moves nothing.
    return AddColumnIfMissing("sale", integers("now_state")) && execTogether([] {
               if (DBChkExistence("reserve"))
                   forEachWithProgress(db::query("SELECT code FROM reserve"), moveHeldSale);
               db::exec("DROP TABLE IF EXISTS reserve_detail");
               db::exec("DROP TABLE IF EXISTS reserve");
           });
}

bool addMarkerLines() {
    return AddColumnIfMissing("sale_detail", integers("now_state")) && execTogether([] {
               // The class comes before the blank product, whose gcode names it. OR IGNORE keeps a
               // class or product that the shop already has under that code.
               db::exec({"INSERT OR IGNORE INTO gproduct (code, ocode, name) VALUES (?, ?, '기본대분류')",
                         defaultClassCode, headOfficeCode});
               db::exec(
                   {"INSERT OR IGNORE INTO product (code, gcode) VALUES (?, ?)", blankProductCode, defaultClassCode});
               for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
                   // The documents that have their marker line already; only the others get one,
                   // so a repeated run adds no second.
                   const db::Sql marked =
                       "SELECT gcode FROM " + lineTable(kind) + db::Sql(" WHERE code = ?", markerLineCode);
                   forEachWithProgress(
                       db::query("SELECT code FROM " + headerTable(kind) + " WHERE code NOT IN (" + marked + ")"),
                       [kind](const db::Row& document) { InsertDummyDetail(kind, document["code"].text()); });
               }
           });
}

bool addChangeStamps() {
    // The result of AddColumnIfMissing is not looked at, because a failure inside the transaction
    // is thrown and undoes the whole list.
    return execTogether([] {
        for (const char* table :
             {"buy",           "buy_detail",  "card",    "coupon", "customer",    "dbversion", "gproduct",
              "havemoney",     "inout_price", "jego",    "menu",   "office",      "options",   "orders",
              "orders_detail", "priv_menu",   "product", "sale",   "sale_detail", "staff"})
            AddColumnIfMissing(table, texts("update_chk"));
    });
}

// Ties the table's column c_office, c_product or c_customer to the table of that name.
bool linkTo(const db::Sql& table, std::initializer_list<const char*> parents) {
    return std::ranges::all_of(parents, [&](const db::Sql& parent) {
        // For the table invn_base and the parent office this makes the constraint
        // fk_invn_base_office on the column c_office. The first refusal or failure ends the chain.
        return EnsureForeignKey("fk_" + table + "_" + parent, parent, table, "c_" + parent);
    });
}

bool createOpeningFigures() {
    // Existing figures were not kept by office, so they are entered under the head office.
    const db::Sql office = integers("c_office", headOfficeCode);
    const auto create = [&] {
        createKeyedTable("invn_base", "c_office, c_product",
                         {office, codes("c_product", 6, "000000"), reals("qnt"), texts("update_chk")});
        createKeyedTable("cust_base", "c_office, c_customer",
                         {office, codes("c_customer", 6, "000000"), reals("balance point"), texts("update_chk")});
    };
    const auto fill = [] {
        // The stock in product.bstock becomes the opening quantity. OR IGNORE leaves a figure that
        // is already there as it is, so repeating the step does not overwrite it. The blank
        // product gets no row.
        db::exec({"INSERT OR IGNORE INTO invn_base (c_office, c_product, qnt, update_chk)"
                  " SELECT ?, code, bstock, ? FROM product WHERE code <> ?",
                  headOfficeCode, changeStamp(), blankProductCode});
        // Likewise basicprice becomes the opening balance and mpoint the opening points, without
        // the walk-in customer.
        db::exec({"INSERT OR IGNORE INTO cust_base (c_office, c_customer, balance, point, update_chk)"
                  " SELECT ?, code, basicprice, mpoint, ? FROM customer WHERE code <> ?",
                  headOfficeCode, changeStamp(), walkInCustomerCode});
    };
    // The keys are added before the rows, so on a first run the tables are rebuilt while empty and
    // no question about orphaned rows comes up. Each row filled in afterwards is checked against
    // its parents.
    return execTogether(create) && linkTo("invn_base", {"office", "product"}) &&
           linkTo("cust_base", {"office", "customer"}) && execTogether(fill);
}

bool createSpecialPrices() {
    const auto create = [] {
        // The three key columns together allow one price for a product and customer in an office.
        createKeyedTable("special_price", "c_office, c_product, c_customer",
                         {integers("c_office", headOfficeCode), codes("c_product c_customer", 6, "000000"),
                          texts("sdate edate"), integers("divide"), reals("price"), texts("update_chk")});
    };
    return execTogether(create) && linkTo("special_price", {"office", "product", "customer"});
}

bool keyOptionsByOffice() {
    const auto rebuild = [] {
        // Both tables are made from this one list, which is what lets SELECT * copy the rows back
        // in the right order.
        const QList<db::Sql> columns{texts("code"), integers("ocode", headOfficeCode), texts("detail update_chk")};
        // The rows go by way of a second table because the new key can only be given when options
        // is created. A repeated run does the same again and loses nothing.
        createKeyedTable("options_temp", "code, ocode", columns);
        // Of two rows for one code and office, the first is the one that was being read.
        db::exec(
            "INSERT OR IGNORE INTO options_temp SELECT code, ocode, ifnull(detail, ''), ifnull(update_chk, '') FROM options");
        db::exec("DROP TABLE options");
        createKeyedTable("options", "code, ocode", columns);
        db::exec("INSERT INTO options SELECT * FROM options_temp");
        db::exec("DROP TABLE options_temp");
    };
    // The key comes last, so that rows of an office that is gone are deleted only if the user agrees.
    return execTogether(rebuild) && EnsureForeignKey("fk_options_office", "office", "options", "ocode");
}

bool addHiddenProductFlag() {
    return AddColumnIfMissing("product", integers("hidden2"));
}

// The step at index N brings a database from version N to N + 1.
constexpr std::array<bool (*)(), currentSchemaVersion> steps{
    createVanTables, addSecondAddressLine, addPointRate,        moveHeldSales,      addMarkerLines,
    addChangeStamps, createOpeningFigures, createSpecialPrices, keyOptionsByOffice, addHiddenProductFlag};

// Read without GetOption: a failure must not pass for version 0.
int storedSchemaVersion() {
    // No row, or a NULL in it, counts as version 0, so all the steps run; a text that is no number
    // throws.
    const db::Value stored =
        db::value({"SELECT detail FROM options WHERE code = ? AND ocode = ?", versionOption, headOfficeCode});
    const int version = stored.isNull() ? 0 : wholeOptionNumber(stored.text());
    // A number outside 16 bits, such as 40000, is an error and not merely a newer version. A small
    // negative one passes and is raised to 0 in ChkDBpatch_SUB.
    if (!std::in_range<qint16>(version))
        throw Error::overflow();
    return version;
}

void warnOfNewerVersion() {
    MsgWarn(FormatMsg(
        "데이터베이스 구조의 버전이 비정상적입니다.\r\n\r\n관리자에게 문의바랍니다.\r\n\r\n문의전화: %0\r\n\r\n제콘Soft",
        {settings::own().read("Config", "SupportPhone")}));
}

} // namespace

bool ChkDBpatch() {
    try {
        const int version = storedSchemaVersion();
        // A newer database brings only a warning: the result is still true and nothing is changed.
        if (version > currentSchemaVersion)
            warnOfNewerVersion();
        if (version >= currentSchemaVersion)
            return true;
        // Each part runs only if the one before it succeeded, so the new version is never stored
        // after a refused or failed step.
        return ChkDBpatch_SUB(version) && execTogether(createIndexes) &&
               SaveOption(versionOption, QString::number(currentSchemaVersion), OptionScope::Common);
    } catch (const Error& error) {
        // Lets createEmptyShop receive the error, as it runs this inside its own transaction;
        // otherwise the error is shown here.
        rethrowInTransaction();
        reportError(error, "ChkDBpatch of Module modMain_dbPatch");
        return false;
    }
}

bool ChkDBpatch_SUB(int storedVersion) {
    // Version 8 starts at keyOptionsByOffice, the step at index 8. The clamp keeps the start
    // inside the array; a version at or above the present one runs no step and gives true.
    return std::all_of(steps.begin() + std::clamp(storedVersion, 0, currentSchemaVersion), steps.end(),
                       [](auto step) { return step(); });
}

void createEmptyShop(const QString& file, const QString& password) {
    // Made under another name, so that a crash never leaves half a database where a shop is expected.
    const QString draft = file + ".new";
    const auto removeDraft = [&] {
        QFile::remove(draft);
        QFile::remove(db::pageLogOf(draft)); // it is only the draft's
    };
    // Clears what a crashed attempt may have left behind, since the draft has to start empty.
    removeDraft();
    // Also runs when something below throws. After a successful rename nothing is left under the
    // draft's name.
    const auto removeDraftLater = qScopeGuard(removeDraft);
    {
        // The draft is opened before the exchange, so if that fails g_oConn still holds the
        // previous connection.
        db::Connection previous = std::exchange(g_oConn, db::Connection(draft, password, db::Access::Create));
        // Declared before the transaction and therefore run after its end: a rollback still finds
        // the draft's connection in g_oConn. The previous connection is back before the rename
        // below.
        const auto restore = qScopeGuard([&] { g_oConn = std::move(previous); });
        db::Transaction transaction; // inside it every failure is thrown
        createBaseTables();
        // The result is not needed here, as a failure inside the transaction arrives as an
        // exception and skips the commit.
        ChkDBpatch();
        transaction.commit();
    }
    // QFile::rename does not replace an existing file, so a shop already at that path is kept and
    // the error is thrown instead.
    if (!QFile::rename(draft, file))
        throw Error(db::errors::general, "DB 파일을 만들 수 없습니다: " + file);
}
