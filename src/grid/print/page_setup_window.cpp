/*
 * Edits margins, orientation and preview zoom of the grid being printed. Loading copies the shared
 * setup into the controls, and only OK copies them back, stores the setup and updates an open
 * preview. Margin boxes use an input mask, so their values are read with the blanks filled in.
 */
#include "grid/print/page_setup_window.h"

#include "grid/print/header_footer_window.h"
#include "grid/print/preview_window.h"
#include "grid/print/print_icons.h"
#include "grid/print/print_state.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

namespace {

// text() would leave the blanks out and shift digits: "0._5" would become 0.5, while this gives
// 0.05.
QString filledText(const QLineEdit* box) {
    return box->displayText().replace('_', '0');
}

double inchesIn(const QLineEdit* box) {
    return text::leadingNumber(filledText(box));
}

} // namespace

FrmSPPrint_PageSetup::FrmSPPrint_PageSetup() : Window("FrmSPPrint_PageSetup", "Setup") {
    for (const auto& [button, icon] :
         {std::pair{m_portrait, PrintIcon::Portrait}, {m_landscape, PrintIcon::Landscape}}) {
        button->setIcon(printIcon(icon));
        button->setIconSize({32, 32});
    }
    // The list's order matters, because g_nPrintZoomType is an index into it.
    for (const PreviewZoom& zoom : previewZooms())
        m_zoom->addItem(zoom.caption);
    m_zoom->setMaxVisibleItems(m_zoom->count());
    // That window writes into the same setup by itself, so Cancel here does not undo its changes.
    auto* design =
        makeButton("Command1", "머릿말/꼬릿말 변경", [this] { ui::window<FrmSPPrint_HeaderFooter>().showModal(this); });
    auto* ok = makeButton("Command2_0", "OK", [this] { accept(); });
    auto* cancel = makeCloseButton("Command2_1", "Cancel");

    using namespace ui;
    setBody(Column{Group("여백 설정 (inch) - 페이지 맞춤시 적용안됨",
                         Form{{"Left:", m_left, "Right:", m_right}, {"Top:", m_top, "Bottom:", m_bottom}}),
                   Group("출력 방향 - 페이지 맞춤시 적용안됨", Row{m_portrait, m_landscape}),
                   Group("미리보기 확대 설정", Form{{"Zoom:", m_zoom}}), Group("머릿말/꼬릿말 설정", design),
                   ButtonRow{pictured(ok, "confirm"), pictured(cancel, "close")}});
    setDefaultButton(ok);
    bindKey(Qt::Key_Escape, cancel);
}

void FrmSPPrint_PageSetup::onLoad() {
    const PrintSetup& setup = g_oPrintSpread->setup;
    const auto [left, right, top, bottom] = setup.margins;
    for (const auto& [box, inches] : {std::pair{m_left, left}, {m_right, right}, {m_top, top}, {m_bottom, bottom}}) {
        box->setText(text::formatNumber(inches, u"0.00"));
        box->setCursorPosition(0);
        // Disabled boxes are still filled, because accept() reads them regardless and writes their
        // values back.
        box->setDisabled(setup.fitToPage);
    }
    (setup.orientation == QPageLayout::Landscape ? m_landscape : m_portrait)->setChecked(true);
    m_portrait->setDisabled(setup.fitToPage);
    m_landscape->setDisabled(setup.fitToPage);
    m_zoom->setCurrentIndex(g_nPrintZoomType);
}

QLineEdit* FrmSPPrint_PageSetup::makeMarginBox(const QString& name) {
    auto* box = ui::sized(make<QLineEdit>(name), 80);
    // One digit before the point and two after it allow 0.00 to 9.99.
    box->setInputMask("0.00;_");
    box->setAlignment(Qt::AlignRight);
    ui::onFocusIn(box, [box] { box->setCursorPosition(0); });
    ui::onFocusOut(box, [box] { box->setText(filledText(box)); });
    return box;
}

void FrmSPPrint_PageSetup::accept() {
    g_nPrintZoomType = m_zoom->currentIndex();
    // The preview need not be open; the zoom is then only remembered.
    if (auto* preview = ui::loaded<FrmSPPrint_Preview>())
        preview->ApplyPreviewZoom(g_nPrintZoomType);

    PrintSetup& setup = g_oPrintSpread->setup;
    // Enter can press OK while a margin box still has the focus and its blanks. inchesIn fills
    // them itself, so this does not depend on the focus-out handler.
    setup.margins = {inchesIn(m_left), inchesIn(m_right), inchesIn(m_top), inchesIn(m_bottom)};
    setup.orientation = m_portrait->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape;
    storePageSetup(setup);
    close();
}
