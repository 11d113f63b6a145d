/*
 * Paints a job onto any paged device, going through the whole run of pages once per copy; the PDF
 * form differs only in the device it sets up.
 */
#include "platform/print/print_job.h"

#include "platform/system/error.h"

#include <QPainter>
#include <QPdfWriter>

namespace {

void require(bool succeeded) {
    if (!succeeded)
        throw Error(Error::DeviceIo, "인쇄하지 못했습니다. 프린터의 전원과 연결을 확인하세요.");
}

} // namespace

void paintJob(const PrintJob& job, QPagedPaintDevice& device) {
    QPainter painter;
    require(painter.begin(&device));
    for (int sheet = 0; sheet < job.copies * job.pageCount; ++sheet) {
        // The device starts on its first sheet. With 2 copies of 3 pages, sheet 4 is index 1 of
        // the second copy.
        require(sheet == 0 || device.newPage());
        job.page(sheet % job.pageCount).paint(painter, device.logicalDpiX());
    }
    require(painter.end());
}

void writePdf(const PrintJob& job, const QPageSize& paper, const QString& path) {
    QPdfWriter pdf(path);
    pdf.setTitle(job.title);
    pdf.setPageLayout(QPageLayout(paper, job.orientation, {}));
    paintJob(job, pdf);
}
