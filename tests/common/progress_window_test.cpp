/*
 * Steps a Progress through 250 items, reads both bars of its window on the way, and checks that
 * the window goes when the Progress leaves its scope.
 */
#include "common/progress_window.h"

#include "support/app_test.h"

using ProgressWindow = AppTest;

TEST_F(ProgressWindow, CountsInBlocksAndGoesWithItsLoop) {
    {
        Progress progress("재고 계산", 250);
        const auto bars = [&window = ui::window<FrmProgress>()] {
            const auto& items = control<QProgressBar>(window, "ProgressBar1_0");
            const auto& blocks = control<QProgressBar>(window, "ProgressBar1_1");
            return std::array{items.value(), items.maximum(), blocks.value(), blocks.maximum()};
        };
        for (int item = 1; item <= 250; ++item) {
            progress.step();
            // 250 items make blocks of 100, 100 and 50. Item 101 is therefore item 1 of 100 in
            // block 2 of 3, and the maximum of the upper bar drops to 50 in the last block.
            if (item == 101) {
                EXPECT_EQ(bars(), (std::array{1, 100, 2, 3}));
            }
        }
        EXPECT_EQ(bars(), (std::array{50, 50, 3, 3}));
    }
    EXPECT_EQ(ui::loaded<FrmProgress>(), nullptr);
}
