/*
 * Keeps the driver's 800 × 600 and 1024 × 768 modes by width, as ListDisplayModes last found them,
 * for ChangeDisplayMode to set, which does nothing until that list has been read.
 */
#include "core/display_mode.h"

#include "common/messages.h"
#include "platform/devices/display.h"

#include <map>

using devices::DisplayDriver;
using devices::DisplayMode;

namespace {

bool canChangeModes = false;
std::map<int, DisplayMode> modesByWidth;

bool isWanted(const DisplayMode& mode) {
    return (mode.size == QSize(800, 600) || mode.size == QSize(1024, 768)) &&
           (!mode.bitsPerPixel || mode.bitsPerPixel == 8 || mode.bitsPerPixel == 16);
}

} // namespace

void ListDisplayModes() {
    const QList<DisplayMode> modes = devices::displayDriver().modes();
    // Set from the whole list, before the filter, so a display with modes but not the wanted ones
    // still gets the message.
    canChangeModes = !modes.isEmpty();
    modesByWidth.clear();
    for (const DisplayMode& mode : modes) {
        // Of several wanted modes with one width, the last listed wins.
        if (isWanted(mode))
            modesByWidth[mode.size.width()] = mode;
    }
}

void ChangeDisplayMode(int width) {
    if (!canChangeModes)
        return;
    const QString unsupported = "현재 환경에서는 이옵션이 지원되지 않습니다";
    if (!modesByWidth.contains(width))
        return MsgPlain(unsupported);

    const int result = devices::displayDriver().setMode(modesByWidth[width]);
    if (result == DisplayDriver::needsRestart)
        MsgPlain(unsupported);
    else if (result != DisplayDriver::changed)
        MsgPlain("ERROR -> " + QString::number(result));
}
