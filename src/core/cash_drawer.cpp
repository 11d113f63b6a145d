/*
 * Looks up the port and writes the pulse inside one trap(), so a bad setting is reported in the
 * same way as a failing port.
 */
#include "core/cash_drawer.h"

#include "core/options.h"
#include "platform/devices/port.h"
#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/text/number.h"

namespace {

constexpr char pulse[] = "\x1B\x70\x30\x5A\x5A"; // ESC p: first connector, 180 ms on, 180 ms off

int drawerPortNumber() {
    const NumberOption& port = option::drawerPort;
    const QString number = storedOption(port.store, port.code, port.defaultText());
    // No value means that the option does not accept the stored text, which the message then
    // quotes.
    const std::optional<double> value = port.valueOf(number);
    if (!value)
        throw Error(Error::InvalidArgument, "금전함 포트 번호가 올바르지 않습니다: " + number);
    return int(*value);
}

} // namespace

void OpenCashDrawer() {
    trap("cmdOpenCashDrawer_Click of Form FrmTrade",
         [] { devices::openParallelPort(drawerPortNumber())->write(pulse); });
}
