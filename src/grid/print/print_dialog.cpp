/*
 * Builds the dialog and turns its choices into print calls on the shared g_oPrintSpread. Options
 * and the number of copies are stored as soon as they change, while the range is read only when
 * printing starts. Printing runs inside tryPrinting; on success both this dialog and the preview
 * close, otherwise both stay open.
 */
#include "grid/print/print_dialog.h"

#include "grid/print/page_setup_window.h"
#include "grid/print/preview_window.h"
#include "grid/print/try_printing.h"
#include "platform/sheet/sheet.h"
#include "platform/text/number.h"
#include "platform/ui/application.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

#include <QCheckBox>

#include <algorithm>

namespace {

constexpr int mostDigits = 4;
// In the order of PrintOption, because the index is cast to it.
constexpr const char* optionCaptions[printOptionCount] = {"열 헤더", "행 헤더", "그리드 라인", "테두리", "데이터셀만",
                                                          "색상",    "그림자",  "페이지 맞춤", "꼬릿말"};

int numberIn(const QLineEdit* box) {
    // Text that is not a number counts as 1.
    return text::toInt(text::parseNumber(box->text()).value_or(1));
}

} // namespace

FrmSPPrint_PrintDlg::FrmSPPrint_PrintDlg() : Window("FrmSPPrint_PrintDlg", "Print") {
    auto* pageSetup =
        makeButton("Command1", "세부설정", [this] { ui::window<FrmSPPrint_PageSetup>().showModal(this); });
    auto* printerSetup =
        makeButton("Command4", "프린터 설정", [this] { tryPrinting([this] { setUpGridPrinter(this); }); });
    auto* print = ui::pictured(makeButton("Command2", "인쇄", [this] { printAndClose(); }), "print");
    auto* cancel = ui::pictured(makeCloseButton("Command3", "닫기"), "close");
    m_all->setChecked(true);
    // Needed once by hand: m_pages starts unchecked, so no toggled signal would disable the boxes.
    enablePageBoxes(false);

    using namespace ui;
    setBody(Column{
        Row{Group("인쇄 범위", Column{m_all, m_selection, m_currentPage, Row{m_pages, m_firstPage, "to", m_lastPage}}),
            Group("인쇄 옵션", makeOptionBoxes())},
        Row{caption("인쇄 매수"), txtCopies, Stretch{}}, Row{pageSetup, printerSetup, Stretch{}, print, cancel}});

    on(m_pages, &QRadioButton::toggled, [this](bool chosen) { enablePageBoxes(chosen); });
    // Listens to textChanged, not textEdited, so that the "1" put in by makeNumberBox is stored as
    // well.
    on(txtCopies, &QLineEdit::textChanged, [this] { storeCopies(txtCopies->text()); });
    setDefaultButton(print);
    bindKey(Qt::Key_Escape, cancel);
}

QLineEdit* FrmSPPrint_PrintDlg::makeNumberBox(const QString& name, const QString& text) {
    auto* box = ui::sized(make<QLineEdit>(name, text), 56);
    box->setMaxLength(mostDigits);
    box->setAlignment(Qt::AlignRight);
    // The signal comes from typing only, so the setText below does not call this again.
    on(box, &QLineEdit::textEdited, [box] {
        if (text::parseNumber(box->text()))
            return;
        box->setText("1");
        box->selectAll(); // so that emptying the box and typing 2 does not give 12
    });
    return box;
}

ui::Item FrmSPPrint_PrintDlg::makeOptionBoxes() {
    QList<ui::Item> boxes;
    for (int index = 0; index < printOptionCount; ++index) {
        // The index also names the box and picks its caption, so a skipped option leaves a gap in
        // the numbers instead of shifting the rest.
        const auto option = PrintOption(index);
        if (option == PrintOption::DataCellsOnly) // always off
            continue;
        auto* box = make<QCheckBox>(QString("Check1_%1").arg(index), optionCaptions[index]);
        // Set before the handler is connected, so showing the stored state does not apply and
        // store it again.
        box->setChecked(storedPrintOption(option));
        box->setEnabled(option != PrintOption::FitToPage || g_nPrintScaling != 0);
        // Captures the option by value, since the handler outlives the loop.
        on(box, &QCheckBox::toggled, [option](bool ticked) {
            applyPrintOption(option, ticked);
            storePrintOption(option, ticked);
        });
        boxes << box;
    }
    return ui::Grid(2, boxes, 8);
}

void FrmSPPrint_PrintDlg::enablePageBoxes(bool enabled) {
    m_firstPage->setEnabled(enabled);
    m_lastPage->setEnabled(enabled);
    if (enabled)
        m_firstPage->setFocus(Qt::TabFocusReason);
}

PrintRange FrmSPPrint_PrintDlg::chosenRange() const {
    // A selection sets only the block and the page choices set only page numbers; with "all" the
    // range stays at its defaults.
    if (m_selection->isChecked())
        return {.block = g_oPrintSpread->sheet.selection()};
    if (m_pages->isChecked())
        return {.firstPage = numberIn(m_firstPage), .lastPage = numberIn(m_lastPage)};
    if (m_currentPage->isChecked()) {
        // An option changed here may have left fewer pages than the preview shows.
        const int page =
            std::min(ui::window<FrmSPPrint_Preview>().currentPage(), g_oPrintSpread->paginate().pageCount());
        return {.firstPage = page, .lastPage = page};
    }
    return {};
}

void FrmSPPrint_PrintDlg::PrintSpread() {
    const ui::WaitCursor wait;
    const PrintRange range = chosenRange();
    // Each copy is a print call of its own, so the whole range is finished before the next copy
    // begins.
    for (int copy = 0; copy < numberIn(txtCopies); ++copy) {
        g_oPrintSpread->print(range);
        // Set after each copy, so it stays true when a later one fails.
        ui::window<FrmSPPrint_Preview>().m_bPrintedOK = true;
    }
}

void FrmSPPrint_PrintDlg::printAndClose() {
    // A failure leaves the choices on screen for another attempt.
    if (!tryPrinting([this] { PrintSpread(); }))
        return;
    close();
    ui::window<FrmSPPrint_Preview>().close();
}
