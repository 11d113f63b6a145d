/*
 * Checks which screen mode is requested for a width and how a refusal is reported, using a fake
 * display.
 */
#include "core/display_mode.h"

#include "support/app_test.h"
#include "support/fake_display.h"

using DisplayModes = AppTest;

TEST_F(DisplayModes, TheLastSuitableModeIsSetAndRefusalsAreTold) {
    const QSize large(1024, 768);
    // Modes with 32 are passed over, which leaves none for 800; of the other two the last listed
    // wins, 8 over 16.
    FakeDisplay display({{large, 16}, {large, 8}, {large, 32}, {QSize(800, 600), 32}});
    ListDisplayModes();
    ChangeDisplayMode(1024);
    prompts.expectMessage("지원되지 않습니다");
    ChangeDisplayMode(800);
    EXPECT_EQ(display.requested, (QList<devices::DisplayMode>{{large, 8}}));

    display.answer = -2;
    prompts.expectMessage("ERROR -> -2");
    ChangeDisplayMode(1024);
}

TEST_F(DisplayModes, ADisplayWithoutModesIsLeftAloneQuietly) {
    FakeDisplay display({});
    ListDisplayModes();
    ChangeDisplayMode(1024);
    EXPECT_TRUE(display.requested.isEmpty());
}
