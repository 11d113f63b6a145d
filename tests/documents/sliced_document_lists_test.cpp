// The document, reservation and opening-stock lists, read in short statements, give what one statement gives, in
// its order, and see a document committed between two statements whole or not at all.
#include "core/codes.h"
#include "core/stock.h"
#include "documents/reservations/reservation_store.h"
#include "documents/slips/slip_query.h"
#include "documents/stock/opening_stock.h"
#include "platform/db/db.h"
#include "support/shop_test.h"
#include "support/slicing.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The code must stay first, since the check of the order cuts it off the front of each row.
const QStringList slipFields{"code", "dealdate", "dealtime", "posno",  "tname", "cnt",   "supply",
                             "vat",  "total",    "collect",  "unpaid", "bigo",  "ccode", "returned"};

// The tests read the same list in one slice and in many through readWith and compare row by row,
// so a lost, doubled or misplaced row shows. Where something is committed meanwhile, a hook in the
// gap between two slices does it.
class SlicedDocumentListsTest : public ShopTest {
protected:
    // Three days of slips, so that slices a day wide cut between them. Two slips have codes of another day than
    // their date, so that the order of codes is not that of dates.
    SlicedDocumentListsTest() {
        // Each day gets three ordinary slips of either kind, and two sales that the plain list
        // leaves out, one returned and one held. A slip without item lines must be listed all the
        // same, which a list built from detail rows would miss.
        for (int day = 0; day < 3; ++day) {
            const QString date = dayOf(day);
            for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
                addDocument(kind, {{cola, 2}, {cider, 1}}, {{"dealdate", date}, {"ccode", member}});
                addDocument(kind, {{cider, 3}}, {{"dealdate", date}, {"bigo", "배달"}});
                addDocument(kind, {}, {{"dealdate", date}, {"ccode", member}}); // no item lines
            }
            addSale({{cola, 1}}, {{"dealdate", date}, {"now_state", SaleState::Returned}});
            addSale({{cola, 1}}, {{"dealdate", date}, {"now_state", SaleState::Held}});
        }
        // The slip dated on the first day bears a code of the last day, and the other way round.
        // Slices simply joined in the order of dates would put both in the wrong place.
        for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
            addDocument(kind, {{cola, 5}},
                        {{"dealdate", dayOf(0)}, {"code", nextTradeCode(kind, sys::today(), "09")}, {"posno", "09"}});
            addDocument(kind, {{cider, 5}},
                        {{"dealdate", dayOf(2)}, {"code", nextTradeCode(kind, first(), "08")}, {"posno", "08"}});
        }
    }

    static QDate first() { return sys::today().addDays(-2); }
    static QString dayOf(int day) { return first().addDays(day).toString(Qt::ISODate); }
    static QString addDocument(TradeKind kind, const QList<Line>& lines, const db::Fields& header) {
        return kind == TradeKind::Sale ? addSale(lines, header) : addPurchase(lines, header);
    }

    // These members are initialised before the constructor's body runs, although they are declared
    // below it, so the slips above can use them.
    const QString cola = addProduct("콜라", 1100);
    const QString cider = addProduct("사이다", 900);
    const QString member = addCustomer("김민준");
};

TEST_F(SlicedDocumentListsTest, SlipsComeAsFromOneStatementInTheOrderOfCodes) {
    const Period all{first(), sys::today()};
    // The cases vary what each slice has to respect: returned slips, a customer, a word, the width
    // of the period. The last period ends before it begins, and there too both ways of reading
    // must agree.
    const std::pair<TradeKind, SlipFilter> cases[]{
        {TradeKind::Sale, {.period = all}},
        {TradeKind::Sale, {.period = all, .withReturned = true}},
        {TradeKind::Sale, {.period = {first().addDays(1), sys::today()}, .customer = member}},
        {TradeKind::Sale, {.period = all, .word = "배달"}},
        {TradeKind::Purchase, {.period = all}},
        {TradeKind::Purchase, {.period = {first(), first()}}},
        {TradeKind::Purchase, {.period = {sys::today(), first()}}},
    };
    for (const auto& [kind, filter] : cases) {
        const QStringList whole = rowsOf(readWith(oneSlice(), [&] { return readSlipList(kind, filter); }), slipFields);
        EXPECT_EQ(rowsOf(readWith(eachStep(), [&] { return readSlipList(kind, filter); }), slipFields), whole);
        QStringList codes;
        // Two equal readings do not prove the order, as both could be wrong alike. The codes are
        // therefore also compared with a sorted copy of themselves.
        for (const QString& row : whole)
            codes << row.section('|', 0, 0);
        QStringList inOrder = codes;
        std::ranges::sort(inOrder);
        EXPECT_EQ(codes, inOrder);
    }
    // Both slips with a code of another day are in the middle of the three days, in the order of their codes.
    const QStringList listed =
        rowsOf(readWith(eachStep(), [&] { return readSlipList(TradeKind::Sale, {.period = all}); }),
               {"posno", "cnt", "dealdate"});
    EXPECT_EQ(listed.filter("08|").size() + listed.filter("09|").size(), 2);
    // Three ordinary sales on each of three days and the two with a code of another day make 11,
    // so the returned and held ones are absent.
    EXPECT_EQ(listed.size(), 3 * 3 + 2);
}

TEST_F(SlicedDocumentListsTest, ASlipCommittedBetweenSlicesIsListedWholeOrNotAtAll) {
    const SlipFilter filter{.period = {first(), sys::today()}};
    // Read once for both rounds, which is why each round has to delete its slip again.
    const QStringList before =
        rowsOf(readWith(oneSlice(), [&] { return readSlipList(TradeKind::Purchase, filter); }), slipFields);
    // Day 0 has been read by the first gap, so a slip added to it is missed; day 2 is still ahead,
    // so its slip is seen.
    for (const int day : {0, 2}) {
        QString slip;
        db::Slicing slicing = eachStep();
        // Runs in each gap between slices. The code kept in slip limits it to one purchase and
        // later names the rows to delete.
        slicing.betweenSlices = [&] {
            if (slip.isEmpty())
                slip = addPurchase({{cola, 1}, {cider, 4}}, {{"dealdate", dayOf(day)}});
        };
        const QStringList seen =
            rowsOf(readWith(slicing, [&] { return readSlipList(TradeKind::Purchase, filter); }), slipFields);
        const QStringList after =
            rowsOf(readWith(oneSlice(), [&] { return readSlipList(TradeKind::Purchase, filter); }), slipFields);
        // The list must equal one of the two complete ones. A slip shown with one of its two items
        // would match neither.
        EXPECT_EQ(seen, day == 0 ? before : after) << day;
        db::exec({"DELETE FROM buy_detail WHERE gcode = ?", slip});
        db::exec({"DELETE FROM buy WHERE code = ?", slip});
    }
}

TEST_F(SlicedDocumentListsTest, ReservationsComeAsFromOneStatementInTheOrderOfCodes) {
    // Codes that begin with another day than their date, and one that is converted.
    const struct {
        const char* code;
        int day;
        int converted;
    } reservations[]{{"250101019999", 2, 0}, {"250101010001", 0, 0}, {"991231010001", 0, 1},
                     {"250101010002", 1, 0}, {"000101010001", 2, 0}, {"250101010003", 1, 1}};
    // In the order of codes the days run 2, 0, 1, 1, 2, 0, so rows left in the order of dates or
    // of insertion would not match.
    for (const auto& [code, day, converted] : reservations) {
        db::insert("orders", {{"code", code},
                              {"ordtype", TradeKind::Purchase},
                              {"orddate", dayOf(day)},
                              {"ccode", member},
                              {"chg", converted}});
        // A reservation gets one line more than its day number, so cnt runs from 1 to 3 and a
        // count taken from another day's reservation shows.
        for (int line = 1; line <= day + 1; ++line)
            db::insert("orders_detail",
                       {{"gcode", code}, {"code", QString::number(line).rightJustified(4, '0')}, {"pcode", cola}});
    }
    const QStringList fields{"code", "orddate", "cname", "cnt", "chg"};
    for (const bool withConverted : {false, true}) {
        // The second period is the middle day alone. It holds 250101010002 and, when converted
        // ones are asked for, 250101010003 as well.
        for (const Period& period : {Period{first(), sys::today()}, Period{first().addDays(1), first().addDays(1)}}) {
            const ReservationFilter filter{TradeKind::Purchase, period, {}, withConverted};
            const QStringList whole = rowsOf(readWith(oneSlice(), [&] { return readReservationList(filter); }), fields);
            EXPECT_EQ(rowsOf(readWith(eachStep(), [&] { return readReservationList(filter); }), fields), whole);
            // Plain SQL serves as the yardstick, so a mistake shared by both ways of reading would
            // still show. The condition ordtype = 0 picks the purchases inserted above, and
            // converted ones drop out unless they are asked for.
            const db::Sql oneStatement =
                db::Sql(
                    "SELECT t.code, t.orddate, c.cname, (SELECT count(*) FROM orders_detail WHERE gcode = t.code), t.chg FROM orders AS t LEFT JOIN customer AS c ON c.code = t.ccode WHERE t.orddate BETWEEN ? AND ? AND t.ordtype = 0",
                    period.first, period.last) +
                (withConverted ? "" : " AND t.chg = 0") + " ORDER BY t.code";
            EXPECT_EQ(whole, rowsOf(oneStatement));
        }
    }
}

TEST_F(SlicedDocumentListsTest, AReservationCommittedBetweenSlicesIsListedWholeOrNotAtAll) {
    const ReservationFilter filter{TradeKind::Sale, {first(), sys::today()}, {}, true};
    const QStringList fields{"code", "orddate", "cname", "cnt"};
    const auto list = [&] { return readReservationList(filter); };
    for (const int day : {0, 2}) {
        // Gives 250101000001 for day 0 and 250101020001 for day 2.
        const QString code = QString("2501010%1%2").arg(day).arg("0001");
        bool added = false;
        db::Slicing slicing = eachStep();
        slicing.betweenSlices = [&] {
            // exchange returns the old value, false at first and true from then on, so one
            // reservation is added however many gaps there are.
            if (!std::exchange(added, true)) {
                db::Transaction transaction;
                db::insert("orders", {{"code", code}, {"ordtype", TradeKind::Sale}, {"orddate", dayOf(day)}});
                for (const char* line : {"0001", "0002", "0003"})
                    db::insert("orders_detail", {{"gcode", code}, {"code", line}, {"pcode", cola}});
                transaction.commit();
            }
        };
        // The order of the three readings matters: the second one adds the reservation, so the
        // list without it has to be read first.
        const QStringList before = rowsOf(readWith(oneSlice(), list), fields);
        const QStringList seen = rowsOf(readWith(slicing, list), fields);
        const QStringList after = rowsOf(readWith(oneSlice(), list), fields);
        // Makes sure that the reservation really was added before seen is judged. The name between
        // the bars is empty because no ccode was given, and 3 is the number of lines.
        ASSERT_EQ(after.filter(code), QStringList{code + '|' + dayOf(day) + "||3"});
        EXPECT_EQ(seen, day == 0 ? before : after) << day;
        db::exec({"DELETE FROM orders_detail WHERE gcode = ?", code});
        db::exec({"DELETE FROM orders WHERE code = ?", code});
    }
}

TEST_F(SlicedDocumentListsTest, DateTextsAtTheEdgesOfAPeriodAreListedAsOneStatementListsThem) {
    // As an import or an outside program may store them: a first day and a text just before it, last days followed
    // by a space, a day that February has not, and the last day of all.
    int number = 0;
    // Dates are compared as text. "2025-12-31 " sorts after "2025-12-31", so a period ending on
    // that day leaves it out while a longer one takes it in. Slices that each run from one whole
    // day to another would lose it in the gap before 2026-01-01, and "2026-02-30" in the gap
    // before 2026-03-01.
    for (const char* date :
         {"2025-12-01", "2025-11-30 ", "2025-12-31 ", "2026-02-28 ", "2026-02-30", "2026-03-01", "9999-12-31"}) {
        for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase})
            addDocument(kind, {{cola, 1}}, {{"dealdate", date}});
        // The codes run from 251201000001 to 251201000007 in the order of insertion, which is not
        // the order of the dates.
        db::insert("orders", {{"code", QString("251201%1").arg(++number, 6, 10, QChar('0'))},
                              {"ordtype", TradeKind::Purchase},
                              {"orddate", date}});
    }
    // Each statement must state the same conditions as the filter beside it. Sales are read
    // without returned slips, hence now_state = 0; reservations are read with converted ones,
    // hence no condition on chg.
    const struct {
        const char* list;
        std::function<std::vector<db::Row>(const Period& period)> read;
        const char* oneStatement; // over the period's first and last day
    } lists[]{
        {"sales slips", [](const Period& period) { return readSlipList(TradeKind::Sale, {.period = period}); },
         "SELECT b.code FROM sale AS b JOIN customer AS c ON c.code = b.ccode"
         " WHERE b.dealdate BETWEEN ? AND ? AND b.now_state = 0 ORDER BY b.code"},
        {"purchase slips", [](const Period& period) { return readSlipList(TradeKind::Purchase, {.period = period}); },
         "SELECT b.code FROM buy AS b JOIN customer AS c ON c.code = b.ccode"
         " WHERE b.dealdate BETWEEN ? AND ? ORDER BY b.code"},
        {"reservations",
         [](const Period& period) { return readReservationList({TradeKind::Purchase, period, {}, true}); },
         "SELECT code FROM orders WHERE orddate BETWEEN ? AND ? AND ordtype = 0 ORDER BY code"},
    };
    // Of the seven dates above, the February period takes none, 2026-02-28 to 2026-03-01 takes
    // three and 2025-11-30 to 2026-03-01 takes six. The last period ends on a day that no
    // four-digit year follows, so the end of a slice cannot be written there as the start of the
    // next day.
    const Period periods[]{
        {QDate(2025, 12, 1), QDate(2025, 12, 31)}, {QDate(2025, 12, 31), QDate(2025, 12, 31)},
        {QDate(2026, 2, 1), QDate(2026, 2, 28)},   {QDate(2025, 11, 30), QDate(2026, 3, 1)},
        {QDate(2026, 2, 28), QDate(2026, 3, 1)},   {QDate(9999, 12, 30), QDate(9999, 12, 31)},
    };
    for (const auto& [list, read, oneStatement] : lists) {
        for (const Period& period : periods) {
            const QStringList listed = rowsOf(db::Sql(oneStatement, period.first, period.last));
            // Both widths are held against the plain statement rather than against each other, and
            // a mismatch names the width by its fixedSteps.
            for (const db::Slicing& slicing : {eachStep(), oneSlice()})
                EXPECT_EQ(rowsOf(readWith(slicing, [&] { return read(period); }), {"code"}), listed)
                    << list << ' ' << period.first.toString(Qt::ISODate).toStdString() << " - "
                    << period.last.toString(Qt::ISODate).toStdString() << " by " << slicing.fixedSteps;
        }
    }
}

TEST_F(SlicedDocumentListsTest, OpeningStockComesInTheOrderOfOneSortedStatement) {
    // Names and sizes that differ in case only, so that the codes decide.
    for (const char* name : {"b", "A", "a", "B", "콜라", "a", "Z"})
        addProduct(name, 1000, {{"pnorm", QString(name).toUpper() == name ? "L" : "l"}});
    SaveInvnBase(cola, 7);
    const QStringList fields{"code", "pname", "pnorm", "qnt"};
    // Products without a row in invn_base count as 0. That needs the office condition in the join:
    // placed in WHERE, it would drop them from the list.
    const QStringList sorted = rowsOf(db::Sql(
        "SELECT p.code, p.pname, p.pnorm, ifnull(b.qnt, 0) FROM product AS p LEFT JOIN invn_base AS b ON b.c_product = p.code AND b.c_office = ? WHERE p.hidden = 1 ORDER BY p.pname, p.pnorm, p.code",
        g_nOfficeCode));
    // Slices go by code but the list goes by name, so rows of different slices have to be merged.
    // The width of 3 tries this between the two extremes.
    for (const db::Slicing& slicing : {eachStep(), db::Slicing{.fixedSteps = 3}, oneSlice()})
        EXPECT_EQ(rowsOf(readWith(slicing, [&] { return readOpeningStock(g_nOfficeCode, {}, {}); }), fields), sorted);
}

TEST_F(SlicedDocumentListsTest, AProductAddedBetweenSlicesHasOpeningStockOnlyWhereItsCodeIsStillToBeRead) {
    // With the fixture's two products these make four, so that there are several codes to slice.
    for (const char* name : {"우유", "식빵"})
        addProduct(name, 1000);
    // Says nothing of slices itself; each readWith below runs it under its own slicing.
    const auto list = [] { return rowsOf(readOpeningStock(g_nOfficeCode, {}, {}), {"code", "pname"}); };
    // A code below every other is read already; the next code lies in the last slice.
    for (const bool early : {true, false}) {
        QString added;
        db::Slicing slicing = eachStep();
        slicing.betweenSlices = [&] {
            // The code returned by the first call keeps later gaps from adding another product,
            // and also serves the deletion below.
            if (added.isEmpty())
                added = addProduct("라면", 900, early ? db::Fields{{"code", "0"}} : db::Fields{});
        };
        const QStringList before = readWith(oneSlice(), list);
        const QStringList seen = readWith(slicing, list);
        const QStringList after = readWith(oneSlice(), list);
        ASSERT_EQ(after.filter("라면"), QStringList{added + "|라면"});
        EXPECT_EQ(seen, early ? before : after) << early;
        // Without this the second round would start with 라면 already listed and find it twice
        // afterwards.
        db::exec({"DELETE FROM product WHERE code = ?", added});
    }
}

} // namespace
