// A fresh installation as scripts/run makes it, on a PC of its own: a home folder, a printer and a card company.
#pragma once

#include "day/program.h"

#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>

class Installation {
public:
    Installation();

    std::unique_ptr<Program> start();
    // Waits for a companion that the program has started.
    std::unique_ptr<Program> meet(const QString& fileName);
    // Waits until the started program is gone.
    int exitCode();

    QString programPath(const QString& name) const { return m_root.filePath("program/" + name); }
    QString homePath(const QString& name) const { return m_root.filePath("home/" + name); }

    // The text of each job that has been printed since the last call, without its blanks and line ends.
    QStringList takePrintouts();

private:
    QProcessEnvironment environment() const;

    QTemporaryDir m_root;
    QLocalServer m_robots;
    QProcess m_process;
};
