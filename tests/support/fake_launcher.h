// Records the outside programs and documents that would have been started.
#pragma once

#include "platform/system/launcher.h"

// Keeps the start and open requests in the order they came and starts nothing. Both calls answer
// with `succeeds`; when a test sets it to false, the program sees a failure but the request is
// recorded all the same.
class FakeLauncher : public sys::Launcher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
        sys::AddedEnvironment environment;
    };

    bool start(const QString& program, const QStringList& arguments, const QString& workingFolder,
               const sys::AddedEnvironment& added) override {
        started.append({program, arguments, workingFolder, added});
        return succeeds;
    }

    bool openDocument(const QString& path) override {
        opened.append(path);
        return succeeds;
    }

    QList<Start> started;
    QStringList opened;
    bool succeeds = true;
};
