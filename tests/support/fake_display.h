// A display with the modes a test gives it, for as long as it lives.
#pragma once

#include "platform/devices/display.h"
#include "platform/system/seam.h"

class FakeDisplay final : public devices::DisplayDriver {
public:
    explicit FakeDisplay(QList<devices::DisplayMode> modes) : m_modes(std::move(modes)) {}

    QList<devices::DisplayMode> modes() override { return m_modes; }
    int setMode(const devices::DisplayMode& mode) override {
        requested.append(mode);
        return answer;
    }

    QList<devices::DisplayMode> requested;
    int answer = changed;

private:
    QList<devices::DisplayMode> m_modes;
    sys::Override<devices::DisplayDriver> m_override{*this};
};
