/*
 * Keeps each print job as a document of pages, whose marks a test can read back as text or paint
 * into an image or a PDF. send() paints nothing itself: it asks the job for its pages and stores
 * them with the printer's name and the paper.
 */
#include "support/fake_print_system.h"

#include "platform/print/printer.h"
#include "platform/system/error.h"

#include <QPainter>

#include <map>
#include <stdexcept>

QStringList PrintedDocument::texts(int pageIndex) const {
    QStringList found;
    for (const TextMark& mark : marks<TextMark>(pageIndex))
        found << mark.text;
    return found;
}

QStringList PrintedDocument::lines(int pageIndex) const {
    // Heights are rounded to a thousandth of an inch so that tiny differences do not split a line:
    // 1.0002 and 1.0004 both become 1000.
    constexpr double stepsPerInch = 1000;
    std::map<int, QMultiMap<double, QString>> byHeight;
    for (const TextMark& mark : marks<TextMark>(pageIndex))
        byHeight[qRound(mark.topLeft.y() * stepsPerInch)].insert(mark.topLeft.x(), mark.text);

    QStringList found;
    for (const auto& [height, line] : byHeight)
        found << line.values().join(' ');
    return found;
}

TextMark PrintedDocument::find(const QString& text, int pageIndex) const {
    for (const TextMark& mark : marks<TextMark>(pageIndex)) {
        if (mark.text == text)
            return mark;
    }
    throw std::runtime_error("Not printed: " + text.toStdString());
}

QImage PrintedDocument::picture(int dotsPerInch, int pageIndex) const {
    QImage image(paper.fullRectPixels(dotsPerInch).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.at(pageIndex).paint(painter, dotsPerInch);
    return image;
}

void PrintedDocument::savePdf(const QString& path) const {
    const PrintJob job{.orientation = paper.orientation(),
                       .pageCount = static_cast<int>(pages.size()),
                       .page = [this](int index) { return pages[index]; }};
    writePdf(job, paper.pageSize(), path);
}

FakePrintSystem::FakePrintSystem() {
    // The program's printer outlives a single fake, so without this a test would start with what
    // the one before it had set.
    printer() = Printer();
}

void FakePrintSystem::send(const PrintJob& job, const QString& printerName) {
    // Throws before anything is stored, so a failed job leaves no document in `printed`.
    if (fails)
        throw Error(Error::DeviceIo, "용지가 걸렸습니다.");
    PrintedDocument document{.printer = printerName, .paper = {paperSize, job.orientation, {}}};
    // Copies come as whole sets: two copies of three pages ask for pages 0, 1, 2, 0, 1, 2.
    for (int sheet = 0; sheet < job.copies * job.pageCount; ++sheet)
        document.pages.push_back(job.page(sheet % job.pageCount));
    printed.push_back(std::move(document));
}
