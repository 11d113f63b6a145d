/*
 * Shows the printer chooser, the preview and the print dialogs without a real printer.
 * ShopPrinters takes the place of the print system, fillSales makes a report long enough for
 * several pages, and showDialog supplies the printout that the dialogs find through a global
 * pointer. These helpers are locals of each scene, so what they replace lasts only as long as the
 * call.
 */
#include "gallery/scene.h"

#include "grid/design.h"
#include "grid/print/header_footer_window.h"
#include "grid/print/page_setup_window.h"
#include "grid/print/print_dialog.h"
#include "grid/print/print_service.h"
#include "grid/print/printer_chooser.h"
#include "grid/subtotals.h"
#include "grid/totals.h"
#include "platform/print/print_system.h"
#include "platform/settings/store.h"
#include "platform/system/seam.h"

#include <QScopedValueRollback>

namespace {

// The pictures should not depend on the printers of the PC that takes them.
class ShopPrinters : public PrintSystem {
public:
    QStringList printerNames() const override {
        return {"사무실 레이저 프린터", "계산대 영수증 프린터", "라벨 프린터"};
    }
    QString defaultPrinter() const override { return printerNames().first(); }
    // The same A4 portrait page with zero margins for each printer, so page breaks do not vary by
    // PC.
    QPageLayout paper(const QString&) const override { return {QPageSize(QPageSize::A4), QPageLayout::Portrait, {}}; }

private:
    // Drops the job, so printing from a scene reaches no device; the setup below likewise returns
    // no value.
    void send(const PrintJob&, const QString&) override {}
    std::optional<QString> showSetup(QWidget*, const QString&) override { return {}; }

    // Ties the replacement to this object's lifetime: creating a ShopPrinters is enough to put it
    // in force.
    sys::Override<PrintSystem> m_override{*this};
};

const gallery::Scene chooser("FrmPrn_selPRT", [] {
    const ShopPrinters printers;
    ui::window<FrmPrn_selPRT>().InitForm(PrnKind::Receipt);
    gallery::open<FrmPrn_selPRT>();
});

void fillSales(Sheet& sheet) {
    const QStringList products{"감자칩 오리지널", "우리밀 통밀 식빵", "제주 감귤 주스", "바나나맛 우유",
                               "유기농 현미 누룽지"};
    sheet.setColumnCount(7);
    CommonSpreadDesign(sheet);
    sheet.setRow(0, {"일자", "거래처", "상품명", "바코드", "수량", "단가", "금액"});
    // Columns count from 1, so the counter starts there; row 0 above is the header.
    for (int column = 1; const int width : {14, 22, 30, 18, 10, 12, 14})
        sheet.setColumnWidth(column++, width);
    for (const int column : {5, 6, 7}) {
        SetColCurrency(sheet, column);
        // Unit prices in column 6 are formatted but not summed, as their total would mean nothing.
        sheet.setColumnRole(column, {.summed = column != 6});
    }
    for (int line = 0; line < 200; ++line) {
        const int quantity = line * 7 % 12 - 1;
        const int price = 1200 + line % 5 * 850;
        sheet.appendRow({QDate(2025, 3, 1).addDays(line / 6).toString(Qt::ISODate), line % 3 ? "일반고객" : "한빛식당",
                         products[line % 5], QString("88012345%1").arg(10000 + line % 5 * 37), quantity, price,
                         quantity * price});
    }
    sheet.setColumnMerge(1, Merge::Always);
    appendTotals(sheet, 2);
    InsertSubTotal(sheet, {.keyColumn = 1, .labelColumn = 2});
}

void showPreview(const QString& reportKey) {
    const ShopPrinters printers;
    Sheet sheet;
    fillSales(sheet);
    g_oFpPreview.SpreadPreview(sheet, reportKey,
                               {.title = "일자별 매출현황",
                                .headLeft = "우리동네마트",
                                .headCenter = "( 검색기간: 2025-03-01 ~ 2025-04-03 )"});
}

template <class Dialog>
void showDialog() {
    const Sheet sheet;
    GridPrintout printout{.sheet = sheet,
                          .setup = {.header = "/fz\"16\"/fb1/c일자별 매출현황/n/n/fz\"10\"/l우리동네마트/fb0/r/p/n"}};
    // Restores the global pointer on return. It is declared after the printout and so destroyed
    // before it, which keeps the pointer from outliving its target.
    const QScopedValueRollback inProgress(g_oPrintSpread, &printout);
    ui::window<Dialog>().showModal();
}

const gallery::Scene preview("FrmSPPrint_Preview", [] { showPreview("sales"); });
// The zoom setting is stored under the key the preview is then opened with, so the scene with the
// key "sales" keeps its own.
const gallery::Scene fourPages("FrmSPPrint_Preview.four_pages", [] {
    settings::Store(g_sPrintAppName + "_PritSetUp").write("overview", "PrintZoomType", "12");
    showPreview("overview");
});
const gallery::Scene pageSetup("FrmSPPrint_PageSetup", showDialog<FrmSPPrint_PageSetup>);
const gallery::Scene designer("FrmSPPrint_HeaderFooter", showDialog<FrmSPPrint_HeaderFooter>);
const gallery::Scene printDialog("FrmSPPrint_PrintDlg", showDialog<FrmSPPrint_PrintDlg>);

} // namespace
