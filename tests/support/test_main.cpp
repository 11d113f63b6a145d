/*
 * Runs the tests within one application, after Google Mock has taken its own flags.
 */
#include "platform/ui/application.h"
#include "platform/ui/offscreen.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const ui::OffscreenDisplay display;
    const ui::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
