/*
 * Sends a run of labels to the printer port as CP949 text: the setup first, then the commands of
 * each label, then those of finish. An Error ends the run where it stands, and `procedure` tells
 * the report which step it was in.
 */
#include "masterdata/labels/thermal_print.h"

#include "common/progress_window.h"
#include "core/options.h"
#include "platform/devices/port.h"
#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/text/cp949.h"
#include "platform/ui/application.h"

namespace {

class PrinterPort {
public:
    void Print_PortOpen() {
        const auto stored = settings::shared().find(labelSettingsSection, thermal::port.key);
        // With nothing stored the number is 1, for COM1; 0 chooses the parallel port.
        const int number = stored ? wholeOptionNumber(*stored) : thermal::port.fallback;
        m_isParallel = number == thermal::parallelPort;
        m_port = m_isParallel ? devices::openParallelPort(1) : devices::openSerialPort(number);
    }

    // The parallel port is written line by line, so each block is followed by an empty one.
    void Print_Barcode(const QString& commands) {
        // finish returns nothing when the last strip was full; without this test the parallel port
        // would still get a bare line end.
        if (!commands.isEmpty())
            m_port->write(text::toCp949(m_isParallel ? commands + "\r\n" : commands));
    }

private:
    std::unique_ptr<devices::Port> m_port;
    bool m_isParallel = false;
};

} // namespace

void Print_Thermal(const QList<Label>& labels, PriceOnLabel price) {
    QString procedure = "Print_PortOpen";
    try {
        const ui::WaitCursor hourglass;
        Progress progress("바코드 인쇄중...", static_cast<int>(labels.size()));
        // Declared inside the try, so it is destroyed before the catch block runs.
        PrinterPort port;
        port.Print_PortOpen();

        procedure = "Print_Barcode";
        ThermalCommands commands(price);
        port.Print_Barcode(ThermalCommands::Print_Setup());
        for (const Label& label : labels) {
            port.Print_Barcode(commands.commandsFor(label));
            progress.step();
        }
        port.Print_Barcode(commands.finish());
    } catch (const Error& error) {
        reportError(error, procedure + " of Form FrmProd_prnbar");
    }
}
