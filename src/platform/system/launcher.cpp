/*
 * Hands programs to detached processes and documents to the desktop's own handler. Callers reach
 * both through launcher(), which gives the override in force or else one shared desktop instance.
 */
#include "platform/system/launcher.h"

#include "platform/system/http.h"
#include "platform/system/seam.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace sys {

namespace {

class DesktopLauncher : public Launcher {
public:
    bool start(const QString& program, const QStringList& arguments, const QString& workingFolder,
               const AddedEnvironment& added) override {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setWorkingDirectory(workingFolder);
        if (!added.isEmpty()) {
            // A process environment that is set replaces the inherited one, so the additions go on
            // top of a copy of ours; a variable of the same name takes the added value.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (auto variable = added.begin(); variable != added.end(); ++variable)
                environment.insert(variable.key(), variable.value());
            process.setProcessEnvironment(environment);
        }
        return process.startDetached();
    }

    bool openDocument(const QString& path) override {
        // Only http and https addresses with a host go out as they are; other text is taken as a
        // file path.
        return QDesktopServices::openUrl(http::isWebAddress(QUrl(path)) ? QUrl(path) : QUrl::fromLocalFile(path));
    }
};

} // namespace

Launcher& launcher() {
    static DesktopLauncher desktop;
    return Override<Launcher>::valueOr(desktop);
}

} // namespace sys
