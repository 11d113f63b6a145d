/*
 * Formats two lines for the customer display and writes them to a serial port. DisplayerInit()
 * stores the setup, and DisplayerShow() builds the bytes through outputOf() and bytesOf(), opening
 * the port when first needed. The setup, the port and the failure flag live in the one `display`
 * object, so the helpers depend on the latest DisplayerInit().
 */
#include "pos/devices/customer_display.h"

#include "common/byte_text.h"
#include "controls/pos/message_box.h"
#include "core/options.h"
#include "platform/devices/port.h"
#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/text/cp949.h"
#include "pos/settings/till_settings.h"

#include <algorithm>

namespace {

constexpr char cursorHome = 11;
constexpr char clearScreen = 12;
constexpr int widestLine = 80;

struct Display {
    DisplaySetup setup;
    std::unique_ptr<devices::Port> port;
    bool reportedDead = false;
} display;

int widthOf(const QString& text) {
    return display.setup.countsBytes ? LenHan(text) : int(text.size());
}

QString fitted(const QString& text, int width) {
    return display.setup.countsBytes ? rpad(text, width) : RPad2(text, width);
}

// A product's name may carry an escape or a form feed, which the display would obey.
QByteArray bytesOf(const DisplayLine& line) {
    const QString text = withoutControls(line.text);
    const QString value = withoutControls(line.value);
    // Keeps a stored width from being negative or above 80 before it is used for padding.
    const int width = std::clamp(display.setup.width, 0, widestLine);
    // Centres by leading spaces: at width 32, a text of 10 gets 11 before it, and fitted() fills
    // the rest.
    if (value.isEmpty())
        return text::toCp949(fitted(QString(std::max(0, width - widthOf(text)) / 2, ' ') + text, width));
    // The label gives way to the value.
    const int labelWidth = width - widthOf(value) - 1;
    // At width 32, a value of 6 leaves 25 for the label and 1 for the space. A value of 32 makes
    // labelWidth -1 and takes the whole line.
    return text::toCp949(labelWidth < 0 ? fitted(value, width) : fitted(text, labelWidth) + ' ' + value);
}

QByteArray outputOf(const DisplayLine& first, const DisplayLine& second) {
    const bool both = display.setup.lines != 1;
    switch (display.setup.kind) {
    case DisplayKind::Basic:
        // No line break separates the lines here: the second follows at once, so the first must
        // fill its full width.
        return cursorHome + bytesOf(first) + (both ? bytesOf(second) : QByteArray());
    case DisplayKind::Cdp2532:
        return clearScreen + bytesOf(first) + (both ? QByteArray("\n\r" + bytesOf(second)) : QByteArray());
    }
    // Reached for a stored kind outside the enum; the empty result makes DisplayerShow() return
    // before it opens a port.
    return {};
}

} // namespace

DisplaySetup storedDisplaySetup() {
    return {.port = numberOption(option::displayPort),
            .width = g_nDispCharLen,
            .lines = g_nDispLine,
            .countsBytes = g_nDispHanByte != 0,
            .kind = static_cast<DisplayKind>(settings::own().readInt("Config", "DISPLAY_KIND"))};
}

void DisplayerInit(const DisplaySetup& setup) {
    // Replacing the whole object drops the old port and clears reportedDead, so a failure under
    // the new setup is reported again.
    display = {.setup = setup};
}

void DisplayerShow(const DisplayLine& first, const DisplayLine& second) {
    if (display.setup.port <= 0)
        return;
    const QByteArray output = outputOf(first, second);
    if (output.isEmpty())
        return;
    try {
        if (!display.port)
            display.port = devices::openSerialPort(display.setup.port);
        display.port->write(output);
        display.reportedDead = false;
    } catch (const Error& error) {
        // Dropping the port makes the next output open it afresh. The flag is set by the first
        // failure and cleared by a successful write, so a run of failures shows one message.
        display.port.reset();
        if (!std::exchange(display.reportedDead, true))
            PosMsgInfo("고객표시기를 사용할 수 없습니다.\r\n" + error.description());
    }
}
