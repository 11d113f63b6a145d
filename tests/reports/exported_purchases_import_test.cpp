// The purchases that 건별 매입현황 exports come back as they were through the purchase import.
#include "controls/dates/period_box.h"
#include "documents/imports/import_test.h"
#include "documents/imports/purchase_import.h"
#include "documents/imports/purchase_import_window.h"
#include "grid/excel_export.h"
#include "reports/trade/slip_report.h"
#include "support/drivers.h"

namespace {

class ExportedPurchasesImport : public ImportTest {
protected:
    // The slips' own codes are left out because the import books new slips. Product name and date
    // together order the test's three lines without a tie.
    static QStringList purchaseLines() {
        return rowsOf("SELECT dealdate, ccode, pcode, pname, pnorm, qty, price, d.tprice, d.tax, d.total FROM buy"
                      " JOIN buy_detail AS d ON d.gcode = buy.code AND d.code <> '0000' ORDER BY pname, dealdate");
    }

    // The lines of February and March, with their subtotals and total.
    QString exportedLines() {
        // The side and the period are set before F5 fills the sheet, since the export writes what
        // the sheet holds at that moment.
        auto& report = ui::window<FrmRPT_sale_ea>();
        report.InitForm(TradeKind::Purchase);
        report.findChild<HCTerm*>("hmDate")->setPeriod({{2024, 2, 1}, {2024, 3, 31}});
        openWindow<FrmRPT_sale_ea>();
        press(Qt::Key_F5);
        const QString path = ExportToExcelFile(
            *report.spList, {.ask = false, .openAfterwards = false, .baseName = "lines", .folder = scratchPath({})});
        report.close();
        return path;
    }

    // Columns count from 1. A missing caption gives 0 and a failure that does not stop the test,
    // so later failures may only follow from this one.
    static int columnCaptioned(ImportWindow& window, const QString& caption) {
        const Sheet& sheet = control<Sheet>(window, "spList");
        for (int column = 1; column <= sheet.columnCount(); ++column) {
            if (sheet.caption(column) == caption)
                return column;
        }
        ADD_FAILURE() << "No column " << caption.toStdString();
        return 0;
    }
};

TEST_F(ExportedPurchasesImport, EachLineComesBackAsASlipOfItsDateAndSupplier) {
    const QString first = addSupplier("한빛상사");
    const QString second = addSupplier("대한유통");
    const QString chips = addProduct("감자칩", 1500, {{"pnorm", "90g"}});
    const QString ice = addProduct("얼음", 2000, {{"pnorm", "3kg"}});
    addPurchase({{chips, 3, 1000}, {ice, 2, 1500}}, {{"ccode", first}, {"dealdate", "2024-02-20"}});
    addPurchase({{chips, 5, 1100}}, {{"ccode", second}, {"dealdate", "2024-03-05"}});
    // Read before the tables are emptied, as the only copy to compare with.
    const QStringList purchased = purchaseLines();
    const QString exported = exportedLines();
    // Products and suppliers stay on file, since the import has to recognise them by what the
    // sheet shows.
    db::exec("DELETE FROM buy_detail");
    db::exec("DELETE FROM buy");

    auto& window = openWindow<FrmTool_BatchSale>();
    click(window, "chkShowCName");
    prompts.expectFile(exported);
    click(window, "btnGetXLSFile");
    // Columns are chosen by caption, so the test does not depend on their order in the exported
    // sheet.
    select(window, "cmbColumn_1", columnCaptioned(window, "고객명"));
    select(window, QString("cmbColumn_%1").arg(purchaseImport::Price), columnCaptioned(window, "매입단가"));
    select(window, QString("cmbColumn_%1").arg(purchaseImport::Supply), columnCaptioned(window, "매입가액"));
    select(window, "cboProdCmpType", static_cast<int>(purchaseImport::Recognition::ByNameAndSpec));
    // The prompts are listed in the order in which the import raises them. The sheet has five
    // rows: three lines, and two without a usable date.
    prompts.expectYes("백업필수!!");
    prompts.expectYes("자료검사도중"); // of the subtotals and the total
    prompts.expectMessage("3건의 자료를 가져오기 하였습니다. 2건의 자료는 가져오지 않았습니다.");
    click(window, "btnImport");

    EXPECT_EQ(purchaseLines(), purchased);
    // The subtotal's date cell is empty and the total's holds its caption, so each is turned down
    // with a message of its own.
    EXPECT_TRUE(logOf(window).contains("일자 값이 없어 가져오지 않습니다.\n")) << logOf(window).toStdString();
    EXPECT_TRUE(logOf(window).contains("일자 값이 날짜가 아니어서 가져오지 않습니다.([합 계])"));
}

} // namespace
