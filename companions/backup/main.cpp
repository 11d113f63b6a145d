// 자료보관.EXE [SERVERUP | AS | HDDAUTO | UNZIP]: backs the shop database up, or restores it.
#include "backoffice/backup/backup_program.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"

#include <cstdlib>

int main(int argc, char* argv[]) {
    const ui::Application application(argc, argv);
    const bool done =
        runBackupProgram(QApplication::arguments().mid(1), qEnvironmentVariable(qUtf8Printable(handOverVariable)));
    ui::closeAllWindows();
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
