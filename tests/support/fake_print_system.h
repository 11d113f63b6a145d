// Printers that record what was printed where.
#pragma once

#include "platform/print/print_system.h"

#include <vector>

struct PrintedDocument {
    QString printer;
    QPageLayout paper;
    // One for each sheet, so every copy is there.
    std::vector<PrintPage> pages;

    // In the order they were drawn.
    template <class Mark>
    std::vector<Mark> marks(int pageIndex = 0) const {
        std::vector<Mark> found;
        for (const PrintMark& mark : pages.at(pageIndex).marks) {
            if (const auto* wanted = std::get_if<Mark>(&mark))
                found.push_back(*wanted);
        }
        return found;
    }

    QStringList texts(int pageIndex = 0) const;
    // From the top down; the texts at one height are joined by a blank, from left to right.
    QStringList lines(int pageIndex = 0) const;
    // The first mark with exactly that text; throws when there is none.
    TextMark find(const QString& text, int pageIndex = 0) const;

    QImage picture(int dotsPerInch, int pageIndex = 0) const;
    void savePdf(const QString& path) const;
};

class FakePrintSystem : public PrintSystem {
public:
    // Also gives the program's printer a fresh start.
    FakePrintSystem();

    QStringList printerNames() const override { return installed; }
    QString defaultPrinter() const override { return installed.value(0); }
    QPageLayout paper(const QString&) const override { return {paperSize, QPageLayout::Portrait, {}}; }

    // The first is the system's default.
    QStringList installed{"Office", "Receipt", "Label"};
    QPageSize paperSize{QPageSize::A4};
    bool fails = false;
    // What the user picks in the printer set-up; nothing cancels it.
    std::optional<QString> setupChoice;
    std::vector<PrintedDocument> printed;

private:
    void send(const PrintJob& job, const QString& printerName) override;
    std::optional<QString> showSetup(QWidget*, const QString&) override { return setupChoice; }
};
