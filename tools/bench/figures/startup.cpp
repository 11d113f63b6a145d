// From the start of the real program's process to its login window.
#include "bench/bench.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

namespace {

using bench::require;

// The program starts its assistant last of all, once the login window is shown; this one only says so.
void installProgram() {
    const QString assistant = sys::programPath("RunAide.exe");
    sys::writeFile(assistant, "#!/bin/sh\necho started\n");
    QFile::setPermissions(assistant, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    require(QFile::copy(QCoreApplication::applicationDirPath() + "/zshopx", sys::programPath("zshopx")), "the program");
}

void startAndEnd(int) {
    QProcess program;
    program.start(sys::programPath("zshopx"), {});
    const auto end = qScopeGuard([&] {
        program.kill();
        program.waitForFinished();
    });
    require(program.waitForReadyRead(), "the login window");
}

const bench::Figures figures{
    {"start_to_login", 500, "ms",
     [] {
         installProgram();
         return bench::medianMs(5, startAndEnd);
     }},
};

} // namespace
