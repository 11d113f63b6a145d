/*
 * Prints through Qt's printers and remembers, while the program runs, the devices that the user
 * set up in the print dialog. The public calls that print or show the dialog first resolve the
 * given name to an installed printer or the default, and only then enter the private virtual
 * steps, which therefore get no empty name. Printing and asking for the paper open the device in
 * the same way, so a choice made in the dialog counts for both.
 */
#include "platform/print/print_system.h"

#include "platform/system/error.h"
#include "platform/system/seam.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <map>
#include <memory>

namespace {

class InstalledPrinters final : public PrintSystem {
public:
    QStringList printerNames() const override { return QPrinterInfo::availablePrinterNames(); }

    QString defaultPrinter() const override {
        const QString name = QPrinterInfo::defaultPrinterName();
        // An empty list gives an empty string here, which callers take to mean that there is no
        // printer.
        return name.isEmpty() ? printerNames().value(0) : name;
    }

    QPageLayout paper(const QString& printerName) const override {
        if (!printerNames().contains(printerName))
            return {QPageSize(QPageSize::A4), QPageLayout::Portrait, {}};
        const std::shared_ptr<QPrinter> device = open(printerName);
        orient(*device, QPageLayout::Portrait, PageOrigin::PrintableArea);
        return device->pageLayout();
    }

private:
    void send(const PrintJob& job, const QString& printerName) override {
        const std::shared_ptr<QPrinter> device = open(printerName);
        orient(*device, job.orientation, job.origin);
        device->setDocName(job.title);
        device->setCopyCount(1); // the job repeats its pages, which every printer can do
        paintJob(job, *device);
    }

    std::optional<QString> showSetup(QWidget* parent, const QString& printerName) override {
        const std::shared_ptr<QPrinter> device = open(printerName);
        QPrintDialog dialog(device.get(), parent);
        dialog.setWindowTitle("프린터 설정");
        dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // The user may have picked another printer in the dialog, and the device then bears that
        // name. Without erasing the old entry, the old name would go on leading to a device that
        // prints elsewhere.
        m_setUpByUser.erase(printerName);
        m_setUpByUser[device->printerName()] = device;
        return device->printerName();
    }

    std::shared_ptr<QPrinter> open(const QString& name) const {
        // Hands out the kept device itself, not a copy, so what one job sets on it is still there
        // for the next.
        if (const auto known = m_setUpByUser.find(name); known != m_setUpByUser.end())
            return known->second;
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        const auto device = std::make_shared<QPrinter>(info, QPrinter::HighResolution);
        device->setPageSize(info.defaultPageSize()); // Qt starts with A4, even on a receipt roll
        return device;
    }

    static void orient(QPrinter& device, QPageLayout::Orientation orientation, PageOrigin origin) {
        // Set for every job, since a kept device still has the last job's values. The layout is
        // read after the page is turned, so that the margins fit the new orientation.
        device.setPageOrientation(orientation);
        const QPageLayout layout = device.pageLayout();
        device.setPageMargins(layout.minimumMargins(), layout.units());
        device.setFullPage(origin == PageOrigin::PaperEdge);
    }

    std::map<QString, std::shared_ptr<QPrinter>> m_setUpByUser;
};

} // namespace

QString PrintSystem::installedOrDefault(const QString& name) const {
    return printerNames().contains(name) ? name : defaultPrinter();
}

void PrintSystem::print(const PrintJob& job, const QString& printerName) {
    // A job without pages ends quietly, even when there is no printer to ask for.
    if (job.pageCount > 0)
        send(job, requirePrinter(printerName));
}

std::optional<QString> PrintSystem::setUpPrinter(QWidget* parent, const QString& printerName) {
    return showSetup(parent, requirePrinter(printerName));
}

QString PrintSystem::requirePrinter(const QString& name) const {
    const QString installed = installedOrDefault(name);
    if (installed.isEmpty())
        throw Error(Error::DeviceUnavailable, "설치된 프린터가 없습니다. 프린터를 설치한 뒤 다시 인쇄하세요.");
    return installed;
}

PrintSystem& printSystem() {
    // Never destroyed: its devices must not be closed after Qt has gone.
    static auto* const installed = new InstalledPrinters;
    return sys::Override<PrintSystem>::valueOr(*installed);
}
