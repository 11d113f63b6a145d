// A document on its way to a printer, and its PDF form.
#pragma once

#include "platform/print/print_page.h"

#include <QPageLayout>
#include <QPageSize>

#include <functional>

class QPagedPaintDevice;

// Where the positions on a page count from.
enum class PageOrigin { PrintableArea, PaperEdge };

struct PrintJob {
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    PageOrigin origin = PageOrigin::PrintableArea;
    int copies = 1;
    int pageCount = 0;
    // Gives the page of an index from 0. Long lists make each page only when it is asked for.
    std::function<PrintPage(int)> page;
};

// Draws every copy of every page on a device whose page layout is set. Throws when the device fails.
void paintJob(const PrintJob& job, QPagedPaintDevice& device);

void writePdf(const PrintJob& job, const QPageSize& paper, const QString& path);
