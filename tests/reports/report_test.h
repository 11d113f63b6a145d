// Opens and reads reports.
#pragma once

#include "reports/frame/report_window.h"
#include "support/sheet_drivers.h"
#include "support/shop_test.h"

class ReportTest : public ShopTest {
protected:
    // For March 2024, not yet queried.
    template <class T>
    static T& openReport(TradeKind kind = TradeKind::Sale) {
        T& report = ui::window<T>();
        report.InitForm(kind);
        if (auto* period = report.template findChild<HCTerm*>("hmDate"))
            period->setPeriod({{2024, 3, 1}, {2024, 3, 31}});
        return openWindow<T>();
    }

    // The shown cells of each row, joined by "|".
    static QStringList shownRows(const Sheet& sheet) {
        QStringList rows;
        for (const int row : sheet.shownRows()) {
            QStringList cells;
            for (const int column : sheet.shownColumns())
                cells << sheet.displayText(row, column);
            rows << cells.join('|');
        }
        return rows;
    }

    // What the total row holds under that caption.
    static double total(const Sheet& sheet, const QString& caption) {
        EXPECT_EQ(sheet.rowKind(sheet.rowCount()), RowKind::GrandTotal);
        for (int column = 1; column <= sheet.columnCount(); ++column) {
            if (sheet.caption(column) == caption)
                return sheet.number(sheet.rowCount(), column);
        }
        ADD_FAILURE() << "No column " << caption;
        return 0;
    }
};
