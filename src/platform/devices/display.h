// The modes of the primary display. The real back end asks xrandr; without it, or under Wayland, there are no modes.
#pragma once

#include <QList>
#include <QSize>

#include <optional>

namespace devices {

struct DisplayMode {
    QSize size;
    std::optional<int> bitsPerPixel = {}; // none where the colour depth is no part of a mode, as on X11

    bool operator==(const DisplayMode&) const = default;
};

class DisplayDriver {
public:
    static constexpr int changed = 0;
    static constexpr int needsRestart = 1;

    virtual ~DisplayDriver() = default;
    virtual QList<DisplayMode> modes() = 0;
    // `changed`, `needsRestart`, or a negative failure code.
    virtual int setMode(const DisplayMode& mode) = 0;
};

DisplayDriver& displayDriver();

// The primary output in the text of "xrandr --query", or else the first one that is connected.
struct DisplayOutput {
    QString name;
    QList<DisplayMode> modes;
};
DisplayOutput parsePrimaryOutput(const QString& listing);

} // namespace devices
