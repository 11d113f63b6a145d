// Outside programs that read our printed output independently of the code that made it.
#pragma once

#include <QProcess>

#include <gtest/gtest.h>

inline QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString() << " did not run; see scripts/packages.txt";
    return QString::fromUtf8(process.readAllStandardOutput());
}
