/*
 * Sends the drawn pages to the chosen printer as one job. The choice is kept as a name and looked
 * up at each use, so a printer that has since been removed gives way to the default.
 */
#include "platform/print/printer.h"

#include "platform/print/print_system.h"
#include "platform/system/program.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

std::vector<PrintPage> cutIntoSheets(const std::vector<PrintPage>& pages, const QPageLayout& paper) {
    std::vector<PrintPage> sheets;
    for (const PrintPage& page : pages)
        std::ranges::move(page.cutIntoSheets(paper.paintRect(QPageLayout::Inch).height()), std::back_inserter(sheets));
    return sheets;
}

} // namespace

QString Printer::deviceName() const {
    return printSystem().installedOrDefault(m_selected);
}

void Printer::select(const QString& name) {
    if (printSystem().printerNames().contains(name))
        m_selected = name;
}

void Printer::endDocument() {
    const QString device = deviceName();
    // The pages are taken and `continuous` is reset before printing, so a failed print leaves
    // neither to the next document.
    std::vector<PrintPage> pages = takePages();
    if (std::exchange(continuous, false))
        pages = cutIntoSheets(pages, printSystem().paper(device));

    // The page function only borrows `pages`, so it must not be called after print returns.
    printSystem().print({.title = g_sAppName,
                         .copies = copies,
                         .pageCount = static_cast<int>(pages.size()),
                         .page = [&](int index) { return pages[index]; }},
                        device);
}

Printer& printer() {
    static Printer instance;
    return instance;
}
