#include "reports/report_test.h"

#include "core/records.h"
#include "platform/db/db.h"
#include "reports/graphs/trade_graph.h"
#include "reports/management/monthly_report.h"
#include "reports/management/period_totals_report.h"
#include "reports/management/profit_report.h"
#include "reports/management/trade_list.h"
#include "reports/money/cash_report.h"
#include "reports/trade/slip_report.h"
#include "reports/trade/summary_windows.h"

#include <functional>
#include <map>

namespace {

class ReportNames : public ReportTest {
protected:
    // A sale and a purchase without a staff member, as imports leave them.
    ReportNames() {
        setNow("2024-03-15 12:00:00");
        addSale({{cola, 2}}, {{"scode", 0}});
        addPurchase({{cola, 3}}, {{"scode", 0}});
        db::insert("havemoney", {{"code", "0001"},
                                 {"dealdate", "2024-03-15"},
                                 {"dealtime", "12:00:00"},
                                 {"posno", "01"},
                                 {"scode", 0},
                                 {"ocode", 1},
                                 {"inoutgu", 1},
                                 {"inout10", 5000}});
    }

    static QStringList shownCaptions(const Sheet& sheet) {
        QStringList captions;
        for (const int column : sheet.shownColumns())
            captions << sheet.caption(column);
        return captions;
    }

    // Chooses a mode by the name of its list, or of its buttons without their number.
    static void choose(QWidget& report, const QString& choice, int index) {
        if (auto* list = report.findChild<HCCombo*>(choice))
            list->setListIndex(index);
        else
            control<QRadioButton>(report, choice + '_' + QString::number(index)).setChecked(true);
    }

    // Opens the report on that side and queries it.
    template <class T>
    static std::function<ReportWindow&(TradeKind)> opener() {
        return [](TradeKind kind) -> ReportWindow& {
            auto& report = openReport<T>(kind);
            press(Qt::Key_F5);
            return report;
        };
    }

    const QString cola = addProduct("콜라", 1000);
};

// A report, the list or buttons of its modes, and one mode other than its first.
struct Moded {
    const char* name;
    std::function<ReportWindow&(TradeKind)> open;
    QString choice;
    int mode;
};

TEST_F(ReportNames, EveryReportCaptionsItsColumnsByItsModeAndSideHoweverItWasOpened) {
    const std::initializer_list<Moded> reports{
        {"profit", opener<FrmRPT_profit>(), "cmbSumType", 2},
        {"totals", opener<FrmRPT_total_sum>(), "cmbSumType", 2},
        {"staff", opener<FrmRPT_sale_chrg>(), "cmbSumType", 2},
        {"date", opener<FrmRPT_sale_date>(), "cmbSumType", 4},
        {"customer", opener<FrmRPT_sale_cust>(), "cmbSumType", 2},
        {"pos", opener<FrmRPT_sale_pos>(), "cmbSumType", 2},
        {"product", opener<FrmRPT_sale_prod>(), "cmbSumType", 2},
        {"slips", opener<FrmRPT_sale_ea>(), "optSUMType", 1},
        {"monthly", opener<FrmRPT_sale_month>(), "optSUMType", 2},
        {"graph", opener<FrmRPT_graph>(), "optType", 5},
        {"list", opener<frmRPT_List>(), "cmbBranch", 5},
    };
    for (const Moded& moded : reports) {
        SCOPED_TRACE(moded.name);
        std::map<TradeKind, QStringList> chosen;
        for (const TradeKind kind : {TradeKind::Purchase, TradeKind::Sale}) {
            ReportWindow& report = moded.open(kind);
            choose(report, moded.choice, moded.mode == 0 ? 1 : 0);
            choose(report, moded.choice, moded.mode);
            chosen[kind] = shownCaptions(*report.spList);
            report.close();
        }
        for (const TradeKind kind : {TradeKind::Purchase, TradeKind::Sale, TradeKind::Sale}) {
            ReportWindow& report = moded.open(kind);
            choose(report, moded.choice, moded.mode); // a mode that is not remembered is chosen again
            EXPECT_EQ(shownCaptions(*report.spList), chosen[kind]) << moded.name << ' ' << int(kind);
            report.close();
        }
    }
}

TEST_F(ReportNames, EveryReportNamesADocumentWithoutAStaffMemberAlike) {
    const std::initializer_list<Moded> reports{
        {"list by staff", opener<frmRPT_List>(), "cmbBranch", 5},
        {"list", opener<frmRPT_List>(), "cmbBranch", 1},
        {"by staff", opener<FrmRPT_sale_chrg>(), "cmbSumType", 0},
        {"date's lines", opener<FrmRPT_sale_date>(), "cmbSumType", 0},
        {"date by staff", opener<FrmRPT_sale_date>(), "cmbSumType", 4},
        {"customer by staff", opener<FrmRPT_sale_cust>(), "cmbSumType", 4},
        {"pos by staff", opener<FrmRPT_sale_pos>(), "cmbSumType", 4},
        {"product by staff", opener<FrmRPT_sale_prod>(), "cmbSumType", 4},
        {"profit by staff", opener<FrmRPT_profit>(), "cmbSumType", 4},
        {"monthly by staff", opener<FrmRPT_sale_month>(), "optSUMType", 1},
        {"graph by staff", opener<FrmRPT_graph>(), "optType", 7},
        {"cash", opener<FrmRPT_total_hm>(), "cmbHaveMoney", 0},
    };
    for (const Moded& moded : reports) {
        for (const TradeKind kind : {TradeKind::Sale, TradeKind::Purchase}) {
            ReportWindow& report = moded.open(kind);
            choose(report, moded.choice, moded.mode);
            press(Qt::Key_F5);
            EXPECT_TRUE(shownRows(*report.spList).join('|').split('|').contains("미지정"))
                << moded.name << ' ' << int(kind) << ": " << shownRows(*report.spList).join('\n').toStdString();
            report.close();
        }
    }
}

} // namespace
