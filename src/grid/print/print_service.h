// Previews and prints any grid. A list window needs one call:
//
//     printList(*spList, {.title = "품목 리스트", .headLeft = g_sAppName, .headCenter = "( 전체상품 )"});
#pragma once

#include "grid/print/print_setup.h"

#include <QPageLayout>
#include <QString>

class Sheet;

// Texts print as they stand. Orientation and margins hold until the user stores a page setup for the report.
struct GridReport {
    QString title;
    QString headLeft;
    QString headCenter;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    PageMargins margins;
    bool pageLine = true; // the footer's last line, with the page number and the date
    bool offersFitToPage = true;
    QString footText;
    bool skipPreview = false; // prints one copy of all pages at once
    int titleFontSize = 16;
    bool showsPageNumber = true;
    bool showsDate = true;
};

class cFpPreview {
public:
    // Names the application that the page setups are stored under; at first the program's title.
    void SetAppName(const QString& sName);

    // `sRegKey` names the report's page setup. True when the grid was printed.
    bool SpreadPreview(const Sheet& sheet, const QString& sRegKey, const GridReport& report);
};

inline cFpPreview g_oFpPreview;

// SpreadPreview under the name of the sheet's window, whose caption serves when the report has no title.
bool printList(const Sheet& sheet, GridReport report = {});
