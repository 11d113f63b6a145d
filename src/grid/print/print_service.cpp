/*
 * Turns a grid report into a print job and shows it in the preview window or prints it at once.
 * SpreadPreview keeps the job on its own stack and publishes it through g_oPrintSpread while the
 * call lasts. The globals for scaling and for the settings section must be set before
 * ApplyPrintSetup, which reads the stored options through them. printList takes a missing title
 * and the section's name from the sheet's window.
 */
#include "grid/print/print_service.h"

#include "common/messages.h"
#include "grid/print/preview_window.h"
#include "grid/print/print_codes.h"
#include "grid/print/print_state.h"
#include "grid/print/try_printing.h"
#include "platform/sheet/sheet.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "platform/ui/application.h"

#include <QScopedValueRollback>

namespace {

// Slot 1 is the title's, 2 and 4 the heading's, 3 the page number's and 5 the date's.
QString fontBlock(int titleSize) {
    const std::pair<int, bool> fonts[] = {{titleSize, true}, {10, true}, {10, false}, {10, true}, {9, false}};
    QString block;
    // With a title size of 16 the first round writes size 16, bold 1 and slot 1.
    for (int slot = 1; const auto& [size, bold] : fonts)
        block += QString("/fn\"굴림체\"/fz\"%1\"/fb%2/fu0/fs%3").arg(size).arg(bold).arg(slot++);
    return block;
}

QString headerOf(const GridReport& report) {
    return fontBlock(report.titleFontSize) + "/c/f1" + escapePrintCodes(report.title) + "/n/n/f2/l" +
           escapePrintCodes(report.headLeft) + "/f4/c" + escapePrintCodes(report.headCenter) + "/n";
}

QString footerOf(const GridReport& report) {
    const QString fonts = fontBlock(report.titleFontSize);
    QString footer;
    // The text is escaped before its line breaks become /n codes, or those would be escaped with
    // it.
    if (!report.footText.isEmpty())
        footer = fonts + "/n/n/f2/l" + escapePrintCodes(report.footText).remove('\r').replace('\n', "/n");
    if (!report.pageLine)
        return footer;

    footer += fonts + (report.showsPageNumber ? "/n/f3/lPage: /p///pc" : "/n") + "/f5/c";
    if (report.showsDate)
        footer += "출력일:" + escapePrintCodes(text::dateText(sys::today()));
    return footer;
}

void ApplyPrintSetup(const GridReport& report) {
    PrintSetup& setup = g_oPrintSpread->setup;
    setup = {.margins = report.margins, .orientation = report.orientation, .header = headerOf(report)};
    loadPageSetup(setup);
    // Built before the loop, which copies it into the setup when the Footer option is on; until
    // then the setup's footer is empty.
    g_sPrintFooter = footerOf(report);
    for (int index = 0; index < printOptionCount; ++index)
        applyPrintOption(PrintOption(index), storedPrintOption(PrintOption(index)));
}

} // namespace

void cFpPreview::SetAppName(const QString& sName) {
    g_sPrintAppName = sName;
}

bool cFpPreview::SpreadPreview(const Sheet& sheet, const QString& sRegKey, const GridReport& report) {
    if (g_sPrintAppName.isEmpty())
        MsgPlain("사용 프로그램이 설정되지 않았습니다.");

    GridPrintout printout{.sheet = sheet, .title = report.title};
    // Puts the former pointer back however the call ends, since the printout dies with this
    // function.
    const QScopedValueRollback inProgress(g_oPrintSpread, &printout);
    g_nPrintScaling = report.offersFitToPage ? 1 : 0;
    g_sPrintRegKey = sRegKey;
    ApplyPrintSetup(report);

    if (report.skipPreview) {
        return tryPrinting([&] {
            // Destroyed before tryPrinting shows its message, because a failure unwinds this
            // lambda first.
            const ui::WaitCursor wait;
            printout.print();
        });
    }
    auto& preview = ui::window<FrmSPPrint_Preview>();
    preview.showModal();
    return preview.m_bPrintedOK;
}

bool printList(const Sheet& sheet, GridReport report) {
    const QWidget* window = ui::Window::of(&sheet);
    // A sheet without such a window lends its own object name and caption instead.
    if (!window)
        window = &sheet;
    if (report.title.isEmpty())
        report.title = window->windowTitle();
    return g_oFpPreview.SpreadPreview(sheet, window->objectName(), report);
}
