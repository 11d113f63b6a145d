/*
 * Runs start-up, the event loop and teardown, with the instance lock object alive throughout.
 */
#include "app/startup.h"
#include "platform/system/instance_lock.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"

#include <cstdlib>

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    const sys::InstanceLock lock;
    if (!Main(lock))
        return EXIT_FAILURE;

    const int status = application.run();
    ui::closeAllWindows();
    // Blocks until a file check still running in its thread is over.
    DestroyApp();
    return status;
}
