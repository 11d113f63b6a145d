/*
 * Checks how times typed into the reports' boxes bound a period. The fixture places sales and
 * purchases on both sides of the limits, and typedBounds pairs each typed text with the exact
 * moments it should mean. What a window shows is compared with summed, a single SQL statement
 * given those moments. The last tests turn to texts that are no time, first in the window and then
 * in the filter beneath it.
 */
#include "reports/report_test.h"

#include "core/records.h"
#include "platform/db/db.h"
#include "reports/management/trade_list.h"
#include "reports/trade/summary_windows.h"

namespace {

class TypedTimes : public ReportTest {
protected:
    // A sale and a purchase at each of these moments of two days, each of its own amount, so that a sum tells which
    // were counted.
    TypedTimes() {
        double price = 100;
        for (const char* day : {"2024-03-14", "2024-03-15"}) {
            for (const char* time : {"00:00:00", "01:02:00", "01:22:59", "01:23:00", "09:29:59", "09:30:00", "09:30:59",
                                     "12:00:59", "12:01:00", "23:59:59"}) {
                setNow(QString(day) + ' ' + time);
                // The price runs on through both days and both kinds: 200 and 201 at the first
                // moment, 301 and 302 at the next, so no two documents are alike in amount.
                addSale({{cola, 1, price += 100}});
                addPurchase({{cola, 1, price += 1}});
            }
        }
    }

    // What one statement sums of the lines of documents from `from` to `to` ('YYYY-MM-DD HH:MM:SS').
    static double summed(TradeKind kind, const QString& from, const QString& to) {
        return db::value(
                   "SELECT total(t.tprice + t.tax) FROM " + headerTable(kind) + " AS p JOIN " + lineTable(kind) +
                   db::Sql(" AS t ON t.gcode = p.code WHERE p.dealdate || ' ' || p.dealtime BETWEEN ? AND ?", from, to))
            .number();
    }

    // Types the times into the report's boxes, leaves each with Tab, and queries.
    static void query(QWidget& report, const QString& from, const QString& to) {
        for (const auto& [name, time] : {std::pair{"txtTime_0", from}, {"txtTime_1", to}}) {
            fill(report, name, time);
            // A box checks its text when the focus leaves it, so a valid time has to let Tab
            // through.
            control<QWidget>(report, name).setFocus();
            type("\t");
            EXPECT_NE(focusedName(), name) << time;
        }
        press(Qt::Key_F5);
    }

    static double listTotal(const frmRPT_List& list, TradeKind kind) {
        const QString caption = kind == TradeKind::Sale ? "판매합계" : "매입합계";
        for (int column = 1; column <= list.spList->columnCount(); ++column) {
            if (list.spList->caption(column) == caption)
                return list.spSum->number(1, column);
        }
        ADD_FAILURE() << "No column " << caption;
        return 0;
    }

    const QString cola = addProduct("콜라", 1000);
};

// Typed times, and the first and the last moment that they bound.
struct Bounds {
    QString from, to, first, last;
};
// A time without seconds covers its whole minute: 12 as an end reaches 12:00:59. With seconds it
// is exact, so 9:30:1 starts at 09:30:01. Three digits are one for the hour and two for the
// minute, and an empty box leaves that end of the day open.
const std::initializer_list<Bounds> typedBounds{
    {"930", "12", "09:30:00", "12:00:59"},      {"123", "930", "01:23:00", "09:30:59"},
    {"1:02", "", "01:02:00", "23:59:59"},       {"", "0123", "00:00:00", "01:23:59"},
    {"00:00", "23:59", "00:00:00", "23:59:59"}, {"9:30:1", "12:00:59", "09:30:01", "12:00:59"},
};

TEST_F(TypedTimes, TheListsOfSalesAndPurchasesSumWhatOneStatementSumsOverADayAndTwo) {
    for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
        auto& list = openReport<frmRPT_List>(kind);
        for (const QString first : {"2024-03-14", "2024-03-15"}) {
            // The period ends on the 15th either way and covers two days or one. Over two days the
            // first time bounds only the first day and the second only the last: with 930 to 12, a
            // sale at 23:59:59 on the 14th counts.
            control<HCTerm>(list, "hmDate").setPeriod({QDate::fromString(first, Qt::ISODate), {2024, 3, 15}});
            for (const Bounds& bounds : typedBounds) {
                query(list, bounds.from, bounds.to);
                EXPECT_EQ(listTotal(list, kind), summed(kind, first + ' ' + bounds.first, "2024-03-15 " + bounds.last))
                    << int(kind) << ' ' << first << ' ' << bounds.from << " - " << bounds.to;
            }
        }
        list.close();
    }
}

TEST_F(TypedTimes, EveryReportReadsItsTimeBoxesAsTheListDoes) {
    auto& report = openReport<FrmRPT_sale_date>();
    control<HCTerm>(report, "hmDate").setPeriod({{2024, 3, 14}, {2024, 3, 15}});
    for (const Bounds& bounds : typedBounds) {
        query(report, bounds.from, bounds.to);
        EXPECT_EQ(total(*report.spList, "합계액"),
                  summed(TradeKind::Sale, "2024-03-14 " + bounds.first, "2024-03-15 " + bounds.last))
            << bounds.from << " - " << bounds.to;
    }
}

TEST_F(TypedTimes, ATimeBoxRefusesWhatIsNoTimeAsTyped) {
    auto& list = openReport<frmRPT_List>();
    query(list, "930", "12");
    const double shown = listTotal(list, TradeKind::Sale);
    // An hour of 24, a minute of 60, five digits and an empty part between colons.
    for (const QString typed : {"24", "1260", "12345", "1::02"}) {
        fill(list, "txtTime_1", typed);
        control<QWidget>(list, "txtTime_1").setFocus();
        prompts.expectMessage('[' + typed + "]는 시간형식이 아닙니다.");
        type("\t");
        EXPECT_EQ(focusedName(), "txtTime_1") << typed;
        prompts.expectMessage('[' + typed + "]는 시간형식이 아닙니다.");
        // F5 refuses the text as well, and does so before reading: the list keeps the total of the
        // last valid query.
        press(Qt::Key_F5);
        EXPECT_EQ(listTotal(list, TradeKind::Sale), shown) << typed;
    }
}

TEST_F(TypedTimes, AFilterWithATimeThatIsNoTimeIsRefusedBeforeItIsRead) {
    for (const QString typed : {"930x", "24:00"}) {
        const ReportFilter period{"2024-03-14", "2024-03-15", typed};
        // The filter checks its times itself, without a window in front of it: 930x is not read as
        // 930, and 24:00 is past the last minute of a day.
        EXPECT_THROW(periodCondition(period), Error) << typed;
    }
}

} // namespace
