#include "platform/system/files.h"
#include "platform/system/launcher.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The real launcher: a started program gets its arguments as they are, runs in the folder given, and finds the
// variables added for it beside this program's own, which it does not change.
TEST(Launcher, AStartedProgramFindsItsArgumentsFolderAndAddedVariables) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString script =
        R"(printf '%s|%s|%s|%s' "$1" "$PWD" "$ADDED_FOR_IT" "$HOME" > told.part && mv told.part told)";
    ASSERT_TRUE(
        sys::launcher().start("/bin/sh", {"-c", script, "sh", "a b; c"}, folder.path(), {{"ADDED_FOR_IT", "마크 1"}}));
    const QString told = folder.filePath("told");
    for (int waited = 0; !QFile::exists(told) && waited < 10'000; waited += 20)
        QTest::qWait(20);
    EXPECT_EQ(QString::fromUtf8(sys::readFile(told).value_or("")),
              "a b; c|" + QDir(folder.path()).canonicalPath() + "|마크 1|" + qEnvironmentVariable("HOME"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("ADDED_FOR_IT"));
}

} // namespace
