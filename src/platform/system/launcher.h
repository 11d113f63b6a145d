// Starts outside programs: with an argument list, never through a shell, and without waiting.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace sys {

// Variables that a started program finds in its environment beside ours, by name.
using AddedEnvironment = QMap<QString, QString>;

class Launcher {
public:
    virtual ~Launcher() = default;

    // False when the program could not be started. Without a working folder it runs in ours.
    virtual bool start(const QString& program, const QStringList& arguments = {}, const QString& workingFolder = {},
                       const AddedEnvironment& added = {}) = 0;

    // Opens a file, folder or web address with the program that the desktop associates with it.
    virtual bool openDocument(const QString& path) = 0;
};

Launcher& launcher();

} // namespace sys
