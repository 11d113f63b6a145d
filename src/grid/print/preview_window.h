// Shows the pages of the grid being printed, and leads to the page setup and the print dialog.
#pragma once

#include "grid/print/page_view.h"
#include "platform/ui/window.h"

class FrmSPPrint_Preview : public ui::Window {
public:
    FrmSPPrint_Preview();

    // An index into previewZooms().
    void ApplyPreviewZoom(int zoomIndex);
    int currentPage() const { return fpSpreadPreview1->currentPage(); }

    // Set by the print dialog.
    bool m_bPrintedOK = false;

private:
    void onLoad() override;
    ui::Item SetupToolbar();
    void UpdatePageCount();
    void paginate();
    void showDialog(ui::Window& dialog);

    PageView* fpSpreadPreview1 = make<PageView>("fpSpreadPreview1");
    QPushButton* btnNext = makeButton("btnNext", "&Next", [this] { fpSpreadPreview1->showNext(); });
    QPushButton* btnPrevious = makeButton("btnPrevious", "P&revious", [this] { fpSpreadPreview1->showPrevious(); });
    QLabel* lblPage = make<QLabel>("lblPage");
};
