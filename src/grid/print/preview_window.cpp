/*
 * Hosts the page view under a toolbar and feeds it from the shared g_oPrintSpread. Loading applies
 * the stored zoom and then paginates; each toolbar dialog is followed by a new pagination if the
 * window is still loaded. The view reports back through pagesChanged, from which the page label
 * and the paging buttons are refreshed.
 */
#include "grid/print/preview_window.h"

#include "grid/print/page_setup_window.h"
#include "grid/print/print_dialog.h"
#include "grid/print/print_icons.h"
#include "grid/print/print_state.h"
#include "platform/system/error.h"

#include <QLayout>
#include <QScreen>

#include <memory>

namespace {

constexpr QColor darkGridLine(70, 70, 70);

QPushButton* withIcon(QPushButton* button, PrintIcon icon) {
    button->setIcon(printIcon(icon));
    // Removes the shortcut mark from a copy, so "P&revious" gives the tip "Previous" and the
    // button keeps its key.
    button->setToolTip(button->text().remove('&'));
    button->setMinimumWidth(92);
    return button;
}

} // namespace

FrmSPPrint_Preview::FrmSPPrint_Preview() : Window("FrmSPPrint_Preview", "스프레드 인쇄 미리보기", Kind::Sizable) {
    setBody(ui::Column{SetupToolbar(), ui::grow(fpSpreadPreview1)}.spacing(0));
    layout()->setContentsMargins({});
    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);
    fpSpreadPreview1->setFocus();

    // Connected before onLoad paginates, so the first page count already reaches the label and
    // buttons.
    on(fpSpreadPreview1, &PageView::pagesChanged, [this] { UpdatePageCount(); });
    bindKey(Qt::Key_PageDown, btnNext);
    bindKey(Qt::Key_PageUp, btnPrevious);
    bindKey(Qt::Key_Escape, [this] { close(); });
}

void FrmSPPrint_Preview::ApplyPreviewZoom(int zoomIndex) {
    // An index outside the list, such as -1 or 14, leaves the zoom as it was.
    if (zoomIndex >= 0 && zoomIndex < std::ssize(previewZooms()))
        fpSpreadPreview1->setZoom(previewZooms()[zoomIndex]);
}

void FrmSPPrint_Preview::onLoad() {
    // Changes the setup of the shared object, not something kept by this window.
    g_oPrintSpread->setup.gridLineColor = darkGridLine;
    ApplyPreviewZoom(g_nPrintZoomType);
    paginate();
}

ui::Item FrmSPPrint_Preview::SetupToolbar() {
    auto* btnZoom = makeButton("btnZoom", "&Zoom", [this] { fpSpreadPreview1->toggleCloseUp(); });
    auto* btnPrint = makeButton("btnPrint", "&Print", [this] { showDialog(ui::window<FrmSPPrint_PrintDlg>()); });
    auto* btnSetup = makeButton("btnSetup", "&Setup", [this] { showDialog(ui::window<FrmSPPrint_PageSetup>()); });
    return ui::Row{withIcon(btnNext, PrintIcon::Next),
                   withIcon(btnPrevious, PrintIcon::Previous),
                   withIcon(btnZoom, PrintIcon::Zoom),
                   withIcon(btnPrint, PrintIcon::Print),
                   withIcon(btnSetup, PrintIcon::Setup),
                   ui::Space(16),
                   lblPage,
                   ui::Stretch{},
                   withIcon(makeCloseButton("btnClose", "&Close"), PrintIcon::Close)}
        .spacing(6)
        .margin(8);
}

void FrmSPPrint_Preview::UpdatePageCount() {
    const int count = fpSpreadPreview1->pageCount();
    // The view's current page is 1 even without pages, so an empty count must blank the label.
    lblPage->setText(count == 0 ? QString() : QString("Page %1 of %2").arg(currentPage()).arg(count));
    btnNext->setEnabled(fpSpreadPreview1->hasNext());
    btnPrevious->setEnabled(fpSpreadPreview1->hasPrevious());
}

void FrmSPPrint_Preview::paginate() {
    try {
        // Shared with the callback, which keeps the pagination alive as long as the view may ask
        // for pages. The next setPages replaces the callback and so lets go of it.
        const auto pages = std::make_shared<Paginator>(g_oPrintSpread->paginate());
        fpSpreadPreview1->setPages(pages->paperSize(), pages->pageCount(),
                                   [pages](int index) { return pages->page(index); });
    } catch (const Error& error) {
        // Margins that leave no room end here, with the reason shown in place of the pages.
        fpSpreadPreview1->showProblem(error.description());
    }
}

void FrmSPPrint_Preview::showDialog(ui::Window& dialog) {
    dialog.showModal(this);
    // The print dialog closes this window after printing, so there may be nothing left to refresh.
    // Otherwise the dialog may have changed options that alter the pages.
    if (isLoaded())
        paginate();
}
