#include "gallery/scene.h"

#include "common/progress_window.h"

namespace {

const gallery::Scene progress("FrmProgress", [] {
    auto& window = ui::window<FrmProgress>();
    window.SetFormMode("재고 계산", 250);
    for (int item = 0; item < 140; ++item)
        window.ProgInc();
    window.setUpdatesEnabled(true); // between two of its paintings it shows nothing new
});

} // namespace
