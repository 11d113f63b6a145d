// Windows without a display, for the tests, the gallery and the benchmark.
#pragma once

#include <QSize>
#include <QTemporaryFile>

namespace ui {

// Made before the Application, it gives that a screen of this size at 96 dots an inch.
class OffscreenDisplay {
public:
    explicit OffscreenDisplay(QSize size = {1024, 768});

private:
    QTemporaryFile m_description;
};

} // namespace ui
