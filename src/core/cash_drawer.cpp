#include "core/cash_drawer.h"

#include "platform/devices/port.h"
#include "platform/settings/store.h"
#include "platform/system/error.h"
#include "platform/text/number.h"

namespace {

constexpr char pulse[] = "\x1B\x70\x30\x5A\x5A"; // ESC p: first connector, 180 ms on, 180 ms off

int drawerPortNumber() {
    const QString number = settings::own().read("환경설정", "DRAWPORT", "1");
    if (!text::isDigits(number))
        throw Error(Error::InvalidArgument, "금전함 포트 번호가 올바르지 않습니다: " + number);
    return text::leadingInt(number);
}

} // namespace

void OpenCashDrawer() {
    trap("cmdOpenCashDrawer_Click of Form FrmTrade",
         [] { devices::openParallelPort(drawerPortNumber())->write(pulse); });
}
