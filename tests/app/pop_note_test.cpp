/*
 * Runs PopNote.exe to its end and judges it by exit code: 0 with a text, 1 without.
 */
#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

TEST(PopNote, EndsByItselfAndNeedsAText) {
    const QString program = QCoreApplication::applicationDirPath() + "/PopNote.exe";
    EXPECT_EQ(QProcess::execute(program, {" A/T 자료가 저장되었습니다./T1"}), 0);
    EXPECT_EQ(QProcess::execute(program, {" /T500"}), 1);
}
