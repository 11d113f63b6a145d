// A Qt printer plug-in with one printer, which writes each job as 001.pdf, 002.pdf, … into the folder
// $PDF_PRINTER_TRAY.
#include <private/qprintengine_pdf_p.h>
#include <qpa/qplatformprintdevice.h>
#include <qpa/qplatformprintersupport.h>
#include <qpa/qplatformprintplugin.h>

#include <QDir>

namespace {

// Serves as id and as name, so that the device, the engine and the list of printers agree.
const QString printerName = "PDF";

class Device : public QPlatformPrintDevice {
public:
    // The base class takes the id alone, so the name to show is set apart.
    Device() : QPlatformPrintDevice(printerName) { m_name = printerName; }

    bool isValid() const override { return true; }
    bool isDefault() const override { return true; }
    QPageSize defaultPageSize() const override { return QPageSize(QPageSize::A4); }
};

class Engine : public QPdfPrintEngine {
public:
    explicit Engine(QPrinter::PrinterMode mode) : QPdfPrintEngine(mode) { setProperty(PPK_PrinterName, printerName); }

    bool begin(QPaintDevice* device) override {
        const QDir tray(qEnvironmentVariable("PDF_PRINTER_TRAY"), "*.pdf");
        // With 001.pdf and 002.pdf in the tray the next job becomes 003.pdf. Earlier jobs have to
        // stay there, as the number comes from their count. The name is set before the base class
        // begins, because that opens the file.
        setProperty(PPK_OutputFileName, tray.filePath(QString("%1.pdf").arg(tray.count() + 1, 3, 10, QChar('0'))));
        return QPdfPrintEngine::begin(device);
    }
};

class Printers : public QPlatformPrinterSupport {
public:
    QPrintEngine* createNativePrintEngine(QPrinter::PrinterMode mode, const QString&) override {
        return new Engine(mode);
    }
    QPaintEngine* createPaintEngine(QPrintEngine* engine, QPrinter::PrinterMode) override {
        // One object is both print engine and paint engine. The cast goes by way of Engine, the
        // type that createNativePrintEngine() made, because the two bases are unrelated.
        return static_cast<Engine*>(engine);
    }
    QPrintDevice createPrintDevice(const QString&) override {
        // The QPrintDevice returned takes ownership of the new Device.
        return QPlatformPrinterSupport::createPrintDevice(new Device);
    }
    QStringList availablePrintDeviceIds() const override { return {printerName}; }
    QString defaultPrintDeviceId() const override { return printerName; }
};

} // namespace

class PdfPrinterPlugin : public QPlatformPrinterSupportPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformPrinterSupportFactoryInterface_iid FILE "pdf_printer.json")

public:
    QPlatformPrinterSupport* create(const QString&) override { return new Printers; }
};

#include "pdf_printer.moc"
