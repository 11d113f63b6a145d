#include "back_office_test.h"

#include "backoffice/backup/archive.h"
#include "backoffice/backup/exit_dialog.h"
#include "backoffice/backup/hand_over.h"
#include "common/progress_window.h"
#include "platform/db/page_log.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/seam.h"
#include "platform/ui/application.h"
#include "support/full_disk.h"
#include "support/other_pc_work.h"
#include "support/unlogged_commit.h"
#include "support/web_server.h"

#include <QProcess>
#include <QThread>
#include <QTimer>

#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const settings::Store backupSettings("Backup");

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// A draft has no name until it is kept, where the system allows that.
int draftsOpenIn(const QString& folder) {
    int drafts = 0;
    for (const QFileInfo& handle : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files)) {
        const QString target = handle.symLinkTarget();
        drafts += target.startsWith(folder + '/') && (target.endsWith(".part") || target.endsWith(" (deleted)"));
    }
    return drafts;
}

class BackupProgram : public ShopTest {
protected:
    BackupProgram() {
        backupSettings.write("Folders", "Disk", folder);
        addSale({{cola, 2}});
    }

    QString backUp() const { return backUpDatabase({g_sDBFile, g_sDBPassword}, folder); }

    bool restore(const QString& backup, const QString& outcome) {
        prompts.expectFile(backup);
        prompts.expectYes(backup);
        prompts.expectMessage(outcome);
        return runBackupProgram({"UNZIP"});
    }

    // So that each copy takes a few blocks.
    static void growShop() {
        db::exec("CREATE TABLE filler (bytes BLOB)");
        db::exec({"INSERT INTO filler VALUES (zeroblob(?))", 3 << 20});
    }

    static int salesIn(const QString& file) {
        return db::Connection(file, g_sDBPassword).value("SELECT count(*) FROM sale").integer();
    }

    const QString folder = scratchPath("backups");
    const QString cola = addProduct("콜라");
};

class BackupCommands : public BackOfficeTest {
protected:
    static void install() { sys::writeFile(sys::programPath("자료보관.EXE"), ""); }

    void expectExitChoice(ExitChoice choice) {
        prompts.expectWindow<frmMsgBackUp>(
            [choice](frmMsgBackUp& dialog) { click(dialog, QString("cmdResult_%1").arg(int(choice))); });
    }

    static bool isRunning() { return ui::loaded<frmMain>() != nullptr; }
};

} // namespace

TEST_F(BackupProgram, RestoresTheShopAsItWasAndKeepsTheReplacedFile) {
    const QString backup = folder + "/dbMain_20240315_103000.mdb";
    prompts.expectMessage("백업이 완료되었습니다.\r\n" + backup);
    ASSERT_TRUE(runBackupProgram({}));
    EXPECT_THROW(db::Connection{backup}, Error) << "still encrypted";
    EXPECT_NE(backUp(), backup) << "a second one in the same second replaces nothing";
    addSale({{cola}});

    EXPECT_FALSE(restore(backup, "자료를 사용하고 있습니다"));
    EXPECT_EQ(salesIn(g_sDBFile), 2);

    g_oConn.close();
    const QString kept = g_sDBPath + "/dbMain_복구전_20240315_103000.mdb";
    sys::writeFile(g_sDBFile + "-journal", "");
    ASSERT_TRUE(restore(backup, kept));
    EXPECT_TRUE(QFile::exists(kept + "-journal"));
    EXPECT_TRUE(QFile::exists(db::pageLogOf(kept))) << "the log of the blocks written into it goes with it too";
    EXPECT_EQ(salesIn(g_sDBFile), 1);
    EXPECT_EQ(salesIn(kept), 2);

    QFile::remove(g_sDBFile);
    ASSERT_TRUE(restore(kept, "복구가 완료되었습니다."));
    EXPECT_EQ(salesIn(g_sDBFile), 2);
}

TEST_F(BackupProgram, ADamagedBackupOrAFullDiskHarmsNothing) {
    const QString backup = backUp();
    g_oConn.close();
    const QByteArray good = *sys::readFile(backup);
    const QStringList shopFiles = filesIn(g_sDBPath);

    QByteArray flipped = good;
    flipped[good.size() - 2000] ^= 1;
    for (const QByteArray& content : {flipped, good.left(good.size() / 2), QByteArray(), QByteArray(9000, 'x')}) {
        sys::writeFile(scratchPath("bad.mdb"), content);
        EXPECT_FALSE(restore(scratchPath("bad.mdb"), "손상되었거나"));
    }
    {
        // The reason told is the write's own, though its first part went through and so set none.
        const QString reason = " (" + qt_error_string(EFBIG) + ')';
        const FullDisk full;
        EXPECT_FALSE(restore(backup, "남은 공간을 확인하세요: " + g_sDBPath + reason));
        prompts.expectMessage(
            "백업하지 못했습니다.\r\n파일을 쓸 수 없습니다. 디스크의 남은 공간을 확인하세요: " + folder + reason);
        EXPECT_FALSE(runBackupProgram({}));
    }
    EXPECT_EQ(sys::readFile(g_sDBFile), good);
    EXPECT_EQ(filesIn(g_sDBPath), shopFiles);

    sys::writeFile(g_sDBFile, flipped);
    prompts.expectMessage("백업하지 못했습니다.");
    EXPECT_FALSE(runBackupProgram({})) << "a damaged shop gives no backup";
    EXPECT_EQ(filesIn(folder).size(), 1);
}

TEST_F(BackupProgram, TheServerFolderIsAskedForOnce) {
    sys::makeFolder(scratchPath("server"));
    prompts.expectFile(std::nullopt);
    prompts.expectMessage("백업하지 않았습니다");
    EXPECT_FALSE(runBackupProgram({"SERVERUP"}));

    prompts.expectFile(scratchPath("server"));
    prompts.expectMessage("백업이 완료되었습니다.");
    prompts.expectMessage("A/S 담당자");
    EXPECT_TRUE(runBackupProgram({"SERVERUP"}));
    EXPECT_TRUE(runBackupProgram({"AS"}));
    EXPECT_EQ(filesIn(scratchPath("server")).size(), 2);
}

// The folder is only remembered, so settings that cannot take it cost a question at the next backup, not this one.
TEST_F(BackupProgram, AServerFolderThatCannotBeRememberedIsToldAndTheBackupGoesOn) {
    if (!FullDisk::canBeMade())
        GTEST_SKIP() << "no file-size limit here";
    const qint64 room = QFileInfo(g_sDBFile).size() + (64 << 10); // for the copy, not for the settings
    backupSettings.write("Notes", "Filler", QString(room, 'x'));
    sys::makeFolder(scratchPath("server"));
    prompts.expectFile(scratchPath("server"));
    prompts.expectMessage("파일에 접근할 수 없습니다: " + sys::configFolder() + "/backup.json");
    prompts.expectMessage("백업이 완료되었습니다.");
    {
        const FullDisk full(room);
        EXPECT_TRUE(runBackupProgram({"SERVERUP"}));
    }
    EXPECT_EQ(filesIn(scratchPath("server")).size(), 1);
    EXPECT_EQ(backupSettings.read("Folders", "Server"), "");
}

// The folder handed over names another PC's shop, as when this PC worked on the server's and has since been switched
// to its own: only the run that the main program starts with it may take it.
TEST_F(BackupProgram, AHandOverServesOnlyTheRunItWasWrittenFor) {
    const QString server = scratchPath("server") + '/';
    sys::makeFolder(server);
    sys::writeFile(server + "dbMain.mdb", *sys::readFile(g_sDBFile));
    addSale({{cola}});
    const auto backedUp = [&] { return salesIn(folder + '/' + filesIn(folder).takeLast()); };

    // Refused for its folder, or never started: neither leaves the server's shop to a later run.
    prompts.expectFile(std::nullopt);
    prompts.expectMessage("백업하지 않았습니다");
    EXPECT_FALSE(runBackupProgram({"SERVERUP"}, handOverDatabaseFolder(server)));
    EXPECT_EQ(backupSettings.sections(), QStringList{"Folders"});
    handOverDatabaseFolder(server);
    for (const QString& byHand : {QString(), QString("0a1b")}) {
        prompts.expectMessage("백업이 완료되었습니다.");
        ASSERT_TRUE(runBackupProgram({}, byHand));
        EXPECT_EQ(backedUp(), 2) << "this PC's own shop";
        setNow("2024-03-15 10:31:0" + QString::number(byHand.size()));
    }

    // The real program finds the mark of its run in its environment; its command line is its switch alone.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(handOverVariable, handOverDatabaseFolder(server));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + "/자료보관.EXE", {"HDDAUTO"});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(backedUp(), 1);
    EXPECT_EQ(backupSettings.sections(), QStringList{"Folders"}) << "gone when its run ends";

    // The restore's question names the file that it would replace.
    prompts.expectFile(folder + '/' + filesIn(folder).first());
    prompts.expectNo("자료) " + QDir::cleanPath(server + "dbMain.mdb"));
    EXPECT_FALSE(runBackupProgram({"UNZIP"}, handOverDatabaseFolder(server)));
    EXPECT_EQ(backupSettings.sections(), QStringList{"Folders"});
}

TEST_F(BackupProgram, TheRealProgramWaitsForATillThatIsWriting) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(handOverVariable, handOverDatabaseFolder(g_sDBPath + '/'));
    db::Transaction selling;
    addSale({{cola}});
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + "/자료보관.EXE", {"HDDAUTO"});
    ASSERT_TRUE(waitUntil([&] { return QDir(folder).exists(); }, 20'000));
    addSale({{cola}});
    selling.commit();

    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 0);
    ASSERT_EQ(filesIn(folder).size(), 1);
    EXPECT_EQ(salesIn(folder + '/' + filesIn(folder).first()), 3);
}

// The copy is made where the backup ends, so that the file crosses a link once and nothing the size of the shop is
// left for the database's disk to write; the tills are let go before it is verified.
TEST_F(BackupProgram, TheCopyIsMadeInTheBackupFolderAndTheTillsGoBeforeItIsVerified) {
    const QStringList shopFiles = filesIn(g_sDBPath);
    int stage = 0;
    const QString backup = backUpDatabase({g_sDBFile, g_sDBPassword}, folder, {.stageDone = [&] {
                                              EXPECT_EQ(filesIn(g_sDBPath), shopFiles);
                                              EXPECT_EQ(draftsOpenIn(g_sDBPath), 0) << "no copy beside the file";
                                              EXPECT_EQ(draftsOpenIn(folder), 1);
                                              if (++stage == 2) {
                                                  db::exec("PRAGMA busy_timeout = 0"); // the till may not wait at all
                                                  addSale({{cola}});
                                              }
                                          }});
    EXPECT_EQ(stage, backupStages);
    EXPECT_EQ(salesIn(backup), 1) << "the file as it was when the tills were let go";
    EXPECT_EQ(salesIn(g_sDBFile), 2);
    EXPECT_EQ(filesIn(folder), QStringList{QFileInfo(backup).fileName()});
}

// What another PC commits before the tills wait is in the backup, which is the file as it was then. The log of the
// blocks written lets every pass after the first, and the tills' wait, read only those; with a writer that keeps none,
// each pass compares the whole file, and so does the wait when the tills commit all the time. A log removed is
// compared without until the tills' commits have made one anew, which the backup then follows.
TEST_F(BackupProgram, WhatAnotherPcCommitsBeforeTheTillsWaitIsInTheBackup) {
    growShop();
    enum class Writer { Logging, KeepingNoLog, BothInTurn, WithoutALogFile };
    const struct {
        Writer writer;
        int committingPasses; // from the first
        int passes;           // while the tills work
        bool wholeLastPass;   // while the tills wait
    } cases[] = {
        {Writer::Logging, 0, 1, false},         {Writer::Logging, 1, 2, false},
        {Writer::Logging, 3, 4, false},         {Writer::Logging, 99, 4, false},
        {Writer::KeepingNoLog, 0, 1, false},    {Writer::KeepingNoLog, 1, 2, false},
        {Writer::KeepingNoLog, 3, 4, false},    {Writer::KeepingNoLog, 99, 4, true},
        {Writer::BothInTurn, 1, 2, false},      {Writer::BothInTurn, 99, 4, true},
        {Writer::WithoutALogFile, 1, 2, false}, {Writer::WithoutALogFile, 99, 4, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << int(each.writer) << ' ' << each.committingPasses);
        if (each.writer == Writer::WithoutALogFile)
            QFile::remove(db::pageLogOf(g_sDBFile));
        if (each.writer == Writer::BothInTurn)
            addSale({{cola}}); // so that the log names the last commit before the backup
        QList<BackupPasses::Pass> passes;
        QByteArray asOfTheWait;
        int committed = 0;
        BackupPasses seam{.passDone = [&](const BackupPasses::Pass& pass) {
            passes << pass;
            if (pass.tillsWaited)
                asOfTheWait = *sys::readFile(g_sDBFile);
            else if (committed++ < each.committingPasses) {
                // A logged commit first, whose blocks the log names beside the other program's after it.
                if (each.writer != Writer::KeepingNoLog)
                    addSale({{cola}});
                if (each.writer == Writer::KeepingNoLog || each.writer == Writer::BothInTurn)
                    commitWithoutTheLog(g_sDBFile, g_sDBPassword,
                                        "CREATE TABLE IF NOT EXISTS unlogged (n); INSERT INTO unlogged VALUES (1)");
            }
        }};
        const sys::Override<BackupPasses> override(seam);
        const qint64 whole = QFileInfo(g_sDBFile).size();
        const QString backup = backUp();

        EXPECT_EQ(*sys::readFile(backup), asOfTheWait);
        ASSERT_EQ(passes.size(), each.passes + 1);
        EXPECT_TRUE(passes.last().tillsWaited);
        EXPECT_EQ(std::count_if(passes.begin(), passes.end(), [](const auto& pass) { return pass.tillsWaited; }), 1);
        EXPECT_GE(passes.first().bytesRead, whole);
        for (const BackupPasses::Pass& pass : passes.mid(1, each.passes - 1)) {
            if (each.writer == Writer::WithoutALogFile)
                break; // only the first, before the new log is followed
            EXPECT_TRUE(each.writer == Writer::Logging ? pass.bytesRead < whole / 8 : pass.bytesRead >= whole);
        }
        if (each.writer == Writer::WithoutALogFile) {
            EXPECT_GE(passes.value(1).bytesRead, whole);
        }
        const qint64 waitedFor = passes.last().bytesRead;
        if (each.wholeLastPass)
            EXPECT_GE(waitedFor, whole);
        else if (each.committingPasses > each.passes)
            EXPECT_TRUE(waitedFor > 0 && waitedFor < whole / 8) << "the blocks of the last commit";
        else
            EXPECT_EQ(waitedFor, 0);
    }
}

// A log started anew by the last commit before the tills would wait, as one is each time it grows past its limit, or
// made anew by it after the log was removed: the tills go while the file is compared, and then wait only for what the
// log names since.
TEST_F(BackupProgram, ALogStartedAnewInTheLastPassIsComparedWhileTheTillsWork) {
    growShop();
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed" : "cut");
        QList<BackupPasses::Pass> passes;
        BackupPasses seam{.passDone = [&](const BackupPasses::Pass& pass) {
            passes << pass;
            if (pass.tillsWaited || passes.size() > 4)
                return;
            if (passes.size() == 4 && removed)
                QFile::remove(db::pageLogOf(g_sDBFile));
            else if (passes.size() == 4)
                QFile(db::pageLogOf(g_sDBFile)).resize(0); // as a writer that could not append leaves it
            addSale({{cola}});
        }};
        const sys::Override<BackupPasses> override(seam);
        const int salesBefore = salesIn(g_sDBFile);
        const QString backup = backUp();

        ASSERT_EQ(passes.size(), 6);
        EXPECT_FALSE(passes[4].tillsWaited);
        EXPECT_GE(passes[4].bytesRead, QFileInfo(g_sDBFile).size());
        EXPECT_TRUE(passes[5].tillsWaited);
        EXPECT_EQ(passes[5].bytesRead, 0);
        EXPECT_EQ(salesIn(backup), salesBefore + 4);
    }
}

// However often another PC commits, the tills wait only while the few blocks written during the last pass are copied.
TEST_F(BackupProgram, ATillThatNeverPausesIsHeldOnlyForTheBlocksItWroteDuringTheLastPass) {
    growShop();
    shop::OtherPc till("09", [&](shop::Progress& progress) {
        for (;;)
            progress.step([&] { addSale({{cola}}); });
    });
    ASSERT_TRUE(till.waitForNextStep());
    QList<BackupPasses::Pass> passes;
    QByteArray asOfTheWait;
    BackupPasses seam{.passDone = [&](const BackupPasses::Pass& pass) {
        passes << pass;
        if (pass.tillsWaited)
            asOfTheWait = *sys::readFile(g_sDBFile);
    }};
    const sys::Override<BackupPasses> override(seam);
    const QString backup = backUp();
    EXPECT_TRUE(till.waitForNextStep());

    EXPECT_EQ(*sys::readFile(backup), asOfTheWait);
    EXPECT_GT(salesIn(backup), 1);
    ASSERT_TRUE(passes.last().tillsWaited);
    EXPECT_LT(passes.last().bytesRead, QFileInfo(g_sDBFile).size() / 8);
}

// A till that crashed half way through its commit leaves pages that the next connection to read puts back; a pass that
// read them meanwhile is done again, though no commit counts.
TEST_F(BackupProgram, APassThatReadAWriteUndoneSinceIsDoneAgain) {
    QFile shop(g_sDBFile);
    ASSERT_TRUE(shop.open(QIODevice::ReadWrite));
    const qint64 page = 4096;
    QByteArray original;
    int passes = 0;
    BackupPasses watch{.passDone = [&](const BackupPasses::Pass& pass) {
        if (pass.tillsWaited)
            return;
        if (++passes == 1) {
            addSale({{cola}}); // so that the file is read again, with the half commit in it
            original = shop.read(2 * page).mid(page);
            shop.seek(page);
            shop.write(QByteArray(page, 'x'));
            shop.flush();
        } else if (passes == 2) {
            QThread::msleep(20); // past a tick of the clock that stamps the file's writes
            shop.seek(page);
            shop.write(original);
            shop.flush();
        }
    }};
    const sys::Override<BackupPasses> seam(watch);
    const QString backup = backUp();
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(salesIn(backup), 2);
}

// A program that keeps no log of its blocks, as an older one on another PC, runs a transaction that the engine
// writes into the file while a pass reads it, and undoes it without touching the file's first block; a till commits
// in the same pass. The pass waits for the undo, and says so, rather than read what was never committed.
TEST_F(BackupProgram, NoPassReadsAWriteThatIsNotCommitted) {
    growShop(); // so that the pass has read a range before the other program begins
    db::exec("CREATE TABLE spread (n INTEGER, pad TEXT)");
    db::exec("WITH RECURSIVE i(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM i WHERE k < 5000) "
             "INSERT INTO spread SELECT k, hex(randomblob(200)) FROM i");
    const auto contentOf = [](const QString& file) {
        db::Connection shop(file, g_sDBPassword);
        return std::pair{shop.value("SELECT sum(n) FROM spread").integer64(),
                         shop.value("SELECT count(*) FROM sale").integer()};
    };
    std::promise<void> spilled;
    std::jthread other;
    bool otherStarted = false;
    QList<JobProgress::Note> notes;
    QByteArray asOfTheWait;
    BackupPasses seam{.passDone = [&](const BackupPasses::Pass& pass) {
        if (pass.tillsWaited)
            asOfTheWait = *sys::readFile(g_sDBFile);
        else if (other.joinable()) {
            other.join();
            addSale({{cola}});
        }
    }};
    const sys::Override<BackupPasses> override(seam);
    const auto spillAndUndo = [&] {
        sqlite3* handle = nullptr;
        sqlite3_open_v2(g_sDBFile.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, "unix");
        for (const QByteArray& statement :
             {"PRAGMA key = " + db::literal(g_sDBPassword).utf8(), QByteArray("PRAGMA cipher_page_size = 4096"),
              QByteArray("PRAGMA cache_size = 10"), QByteArray("BEGIN"), QByteArray("UPDATE spread SET n = -n")})
            EXPECT_EQ(sqlite3_exec(handle, statement.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
                << sqlite3_errmsg(handle);
        spilled.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(handle);
    };
    const QString backup = backUpDatabase({g_sDBFile, g_sDBPassword}, folder,
                                          {.partDone =
                                               [&](qint64, qint64) {
                                                   if (std::exchange(otherStarted, true))
                                                       return;
                                                   other = std::jthread(spillAndUndo);
                                                   spilled.get_future().wait();
                                               },
                                           .noted = [&](JobProgress::Note note) { notes << note; }});

    EXPECT_EQ(contentOf(backup), contentOf(g_sDBFile));
    EXPECT_EQ(contentOf(backup).second, 2);
    EXPECT_TRUE(*sys::readFile(backup) == asOfTheWait);
    EXPECT_EQ(notes, (QList{JobProgress::Note::WaitingForAnotherProgram, JobProgress::Note::None}));
}

// A copy of the file as it stood at a look, put back over it by hand with its own times, as a copy that keeps them
// does, after a pass read a commit made since: the next look finds the header, the size and the time of the look
// before, yet the copy holds that commit, so the file is compared again.
TEST_F(BackupProgram, AFilePutBackAsItStoodAtALookIsComparedAgain) {
    growShop();
    db::exec("CREATE TABLE late (n INTEGER)"); // after the filler, in a range that the first pass reads later
    db::exec("INSERT INTO late VALUES (1)");
    const QByteArray asItStood = *sys::readFile(g_sDBFile);
    struct stat stood = {};
    ASSERT_EQ(::stat(QFile::encodeName(g_sDBFile).constData(), &stood), 0);
    bool changed = false, putBack = false;
    BackupPasses seam{.passDone = [&](const BackupPasses::Pass& pass) {
        if (pass.tillsWaited || std::exchange(putBack, true))
            return;
        QThread::msleep(20);   // past a tick of the clock that stamps the file's writes
        QFile over(g_sDBFile); // in place, as a copy over a file writes it
        ASSERT_TRUE(over.open(QIODevice::WriteOnly));
        over.write(asItStood);
        over.close();
        const timespec times[] = {stood.st_atim, stood.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(g_sDBFile).constData(), times, 0), 0);
    }};
    const sys::Override<BackupPasses> override(seam);
    const QString backup = backUpDatabase({g_sDBFile, g_sDBPassword}, folder, {.partDone = [&](qint64, qint64) {
                                              if (!std::exchange(changed, true))
                                                  db::exec("UPDATE late SET n = 2");
                                          }});

    const auto lateIn = [](const QString& file) {
        return db::Connection(file, g_sDBPassword).value("SELECT n FROM late").integer();
    };
    EXPECT_EQ(lateIn(g_sDBFile), 1);
    EXPECT_EQ(lateIn(backup), 1);
    EXPECT_TRUE(*sys::readFile(backup) == asItStood);
}

// A drive that is full gives no backup: it is told as failed, with the folder and the reason, and nothing stays.
TEST_F(BackupProgram, ABackupDriveThatIsFullGivesNoBackupAndLeavesNothing) {
    const QStringList shopFiles = filesIn(g_sDBPath);
    try {
        const FullDisk full;
        backUpDatabase({g_sDBFile, g_sDBPassword}, folder);
        ADD_FAILURE() << "a backup reported as done";
    } catch (const Error& error) {
        EXPECT_EQ(error.number(), Error::DiskFull);
        EXPECT_TRUE(error.description().contains(folder + " (" + qt_error_string(EFBIG) + ')'))
            << error.description().toStdString();
    }
    EXPECT_EQ(filesIn(folder), QStringList{});
    EXPECT_EQ(filesIn(g_sDBPath), shopFiles);
}

// So that the window stays painted and its bar moves in every pass, however many there are; and, when a program that
// keeps no log commits at every look, in the last, which the tills wait for, as the window then says.
TEST_F(BackupProgram, TheBarMovesDuringEveryPass) {
    growShop();
    for (const bool keepsNoLog : {false, true}) {
        SCOPED_TRACE(keepsNoLog);
        int stage = 0;
        double done = 0;             // of the running stage
        QList<double> atEachPassEnd; // after the first, while the tills work
        int toldSinceTheLastPass = 0;
        QList<JobProgress::Note> notes;
        BackupPasses passes{.passDone = [&](const BackupPasses::Pass& pass) {
            if (pass.tillsWaited)
                return;
            if (stage == 1)
                atEachPassEnd << done;
            toldSinceTheLastPass = 0;
            if (keepsNoLog)
                commitWithoutTheLog(g_sDBFile, g_sDBPassword,
                                    "CREATE TABLE IF NOT EXISTS unlogged (n); INSERT INTO unlogged VALUES (1)");
            else
                addSale({{cola}});
        }};
        const sys::Override<BackupPasses> seam(passes);
        backUpDatabase({g_sDBFile, g_sDBPassword}, folder,
                       {.stageDone =
                            [&] {
                                if (++stage == 2) {
                                    EXPECT_EQ(toldSinceTheLastPass > 0, keepsNoLog) << "while the tills waited";
                                }
                                done = 0;
                            },
                        .partDone =
                            [&](qint64 part, qint64 whole) {
                                EXPECT_GE(double(part) / double(whole), done) << "never back";
                                EXPECT_LE(part, whole);
                                done = double(part) / double(whole);
                                ++toldSinceTheLastPass;
                            },
                        .noted = [&](JobProgress::Note note) { notes << note; }});
        EXPECT_EQ(atEachPassEnd.size(), 3);
        for (qsizetype pass = 1; pass < atEachPassEnd.size(); ++pass)
            EXPECT_GT(atEachPassEnd[pass], atEachPassEnd[pass - 1]);
        const QList<JobProgress::Note> said{JobProgress::Note::TillsWaitForAWholeCompare, JobProgress::Note::None};
        EXPECT_EQ(notes, keepsNoLog ? said : QList<JobProgress::Note>{});
    }
}

// Each stage done is shown at once, since the verify after the copies paints nothing; and the bar moves within a copy.
TEST_F(BackupProgram, TheBarShowsEveryStageDoneAndMovesWithinACopy) {
    growShop();
    QList<int> percents; // of the bar, each time the windows were painted
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        if (const auto* window = ui::loaded<FrmProgress>(); window && window->isVisible()) {
            const auto& bar = control<QProgressBar>(*window, "ProgressBar1_0");
            percents << 100 * bar.value() / bar.maximum();
        }
    });
    clock.start(0);
    const auto seenWithin = [&](int from, int to) {
        return std::ranges::any_of(percents, [&](int percent) { return percent > from && percent < to; });
    };
    const auto backUpAndRestore = [&](qint64 paceMs, const std::function<void()>& afterBackup,
                                      const std::function<void()>& afterRestore) {
        ui::PaintPace pace{.everyMs = paceMs};
        const sys::Override<ui::PaintPace> seam(pace);
        percents.clear();
        prompts.expectMessage("백업이 완료되었습니다.");
        ASSERT_TRUE(runBackupProgram({}));
        afterBackup();
        percents.clear();
        g_oConn.close();
        ASSERT_TRUE(restore(folder + '/' + filesIn(folder).last(), "복구가 완료되었습니다."));
        afterRestore();
    };

    backUpAndRestore(
        3'600'000,
        [&] {
            for (const int stageDone : {33, 66, 100})
                EXPECT_TRUE(percents.contains(stageDone)) << stageDone;
        },
        [&] { EXPECT_TRUE(percents.contains(50) && percents.contains(100)); });
    backUpAndRestore(
        0, [&] { EXPECT_TRUE(seenWithin(0, 33)); }, [&] { EXPECT_TRUE(seenWithin(0, 50)); });
}

// Another program that holds the file's lock for a while, as an older one's long save: the window says that the
// backup waits for it, stays painted meanwhile, and says so no more once it goes on.
TEST_F(BackupProgram, TheWindowSaysWhenItWaitsForAnotherProgram) {
    QStringList titles; // as the window was painted, each change once
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        if (const auto* window = ui::loaded<FrmProgress>();
            window && window->isVisible() && (titles.isEmpty() || titles.last() != window->windowTitle()))
            titles << window->windowTitle();
    });
    clock.start(0);
    std::promise<void> locked;
    std::jthread other;
    BackupPasses seam{.passDone = [&](const BackupPasses::Pass& pass) {
        if (pass.tillsWaited || other.joinable())
            return;
        other = std::jthread([&] {
            sqlite3* handle = nullptr;
            sqlite3_open_v2(g_sDBFile.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, "unix");
            sqlite3_exec(handle, ("PRAGMA key = " + db::literal(g_sDBPassword)).utf8().constData(), nullptr, nullptr,
                         nullptr);
            sqlite3_exec(handle, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
            EXPECT_EQ(sqlite3_exec(handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            locked.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(handle);
        });
        locked.get_future().wait();
    }};
    const sys::Override<BackupPasses> override(seam);
    prompts.expectMessage("백업이 완료되었습니다.");
    ASSERT_TRUE(runBackupProgram({}));
    EXPECT_EQ(titles, (QStringList{"데이터를 백업하는 중입니다",
                                   "다른 프로그램이 자료를 저장하고 있어 끝나기를 기다리는 중입니다",
                                   "데이터를 백업하는 중입니다"}));
}

// Its settings name the shop's folder: with them cut, or set aside already by the main program, a client would back up
// or restore a shop of its own. Both are refused with the file named, as the main program's start does.
TEST_F(BackupProgram, SettingsThatCannotBeReadGiveNoBackupAndNoRestore) {
    const QString path = sys::configFolder() + "/zkshopx.json";
    const QByteArray whole = sys::readFile(path).value();
    sys::writeFile(path, whole.left(whole.size() / 2));
    const QByteArray shop = sys::readFile(g_sDBFile).value();
    for (const QString argument : {"HDDAUTO", "UNZIP"}) {
        SCOPED_TRACE(argument.toStdString());
        prompts.expectMessage("읽을 수 없는 파일: " + path);
        EXPECT_FALSE(runBackupProgram({argument}));
    }
    EXPECT_EQ(filesIn(folder), QStringList{});
    EXPECT_EQ(sys::readFile(g_sDBFile), shop);
}

TEST_F(BackupProgram, TheNextBackupRemovesWhatAKilledOneLeftAndNothingElse) {
    QStringList kept{"dbMain_20240301_090000.mdb", "notes.part", "abc.part.mdb", "Zx98Yw.part"};
    sys::makeFolder(folder);
    for (const QString& name : kept)
        sys::writeFile(folder + '/' + name, "kept");
    sys::writeFile(folder + "/Ab12Cd.part", *sys::readFile(g_sDBFile)); // as a job killed while verifying leaves it
    QFile running(folder + "/Zx98Yw.part"); // the draft of a backup under way on another till
    ASSERT_TRUE(running.open(QIODevice::ReadWrite));
    struct flock first = {};
    first.l_type = F_WRLCK;
    first.l_len = 1;
    ASSERT_EQ(::fcntl(running.handle(), F_OFD_SETLK, &first), 0);

    kept << QFileInfo(backUp()).fileName();
    QStringList left = filesIn(folder);
    left.sort();
    kept.sort();
    EXPECT_EQ(left, kept);
}

TEST_F(BackupCommands, EachStartsTheProgramWithItsSwitchAndEndsThisOne) {
    install();
    const std::tuple<QString, QString, QStringList, QString> cases[] = {
        {"mnuDataBackup", "데이터 백업(하드)", {}, ""},
        {"mnuFile_Restore", "데이터 내려받기", {"UNZIP"}, ""},
        {"mnuFile_DBAS", "데이터 백업(AS)", {"AS"}, g_sDBPath + '/'},
    };
    for (const auto& [command, title, arguments, handedFolder] : cases) {
        const bool restores = command == "mnuFile_Restore";
        if (restores)
            prompts.expectPassword("");
        prompts.expectNo("ZKSHOPX 프로그램을 종료합니다.");
        choose(command);
        EXPECT_TRUE(launcher.started.isEmpty());
        if (restores)
            prompts.expectPassword("");
        prompts.expectYes("ZKSHOPX 프로그램을 종료합니다.");
        choose(command);
        EXPECT_EQ(prompts.lastMessage().title, title);
        ASSERT_EQ(launcher.started.size(), 1);
        // What binds is the program and its switch; the hand-over's run is marked in its environment.
        const FakeLauncher::Start started = launcher.started.takeFirst();
        EXPECT_EQ(started.arguments, arguments);
        EXPECT_EQ(backupSettings.read("DB경로", "경로"), handedFolder);
        const sys::AddedEnvironment marked{{handOverVariable, backupSettings.read("DB경로", "Run")}};
        EXPECT_EQ(started.environment, handedFolder.isEmpty() ? sys::AddedEnvironment() : marked);
        EXPECT_FALSE(isRunning());
        EXPECT_FALSE(ExecRestore()) << "once in a run";
    }
}

TEST_F(BackupCommands, AProgramThatIsMissingOrDoesNotStartLeavesThisOneOpen) {
    prompts.expectMessage("찾을 수 없습니다.\r\n경로) " + sys::programPath("자료보관.EXE"));
    choose("mnuDataBackup");
    install();
    launcher.succeeds = false;
    for (const auto& [command, procedure] :
         {std::pair{"mnuDataBackup", "ExecBackUp"}, {"mnuFile_Restore", "ExecRestore"}}) {
        if (QString(command) == "mnuFile_Restore")
            prompts.expectPassword("");
        prompts.expectYes("계속하시겠습니까?");
        prompts.expectMessage(procedure);
        choose(command);
        EXPECT_TRUE(isRunning());
    }
}

TEST_F(BackupCommands, ClosingOffersABackup) {
    prompts.expectWindow<frmMsgBackUp>([](frmMsgBackUp&) { press(Qt::Key_Escape); });
    choose("mnuExit");
    EXPECT_TRUE(isRunning());

    expectExitChoice(ExitChoice::DiskBackup);
    prompts.expectMessage("데이터백업 프로그램을 찾을 수 없습니다.");
    choose("mnuExit");
    EXPECT_FALSE(isRunning());

    install();
    expectExitChoice(ExitChoice::ServerBackup);
    choose("mnuExit");
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].arguments, QStringList{"SERVERUP"});

    mainWindow().m_DataBackup = false;
    EXPECT_TRUE(mainWindow().close());
}

TEST_F(BackupCommands, ABackupAtCloseThatCannotBeHandedOverSaysSoAndOffersTheChoiceAgain) {
    if (!FullDisk::canBeMade())
        GTEST_SKIP() << "no file-size limit here";
    install();
    {
        const FullDisk full(8);
        expectExitChoice(ExitChoice::DiskBackup);
        prompts.expectMessage("백업하지 않았습니다.\r\n파일에 접근할 수 없습니다: " + sys::configFolder());
        expectExitChoice(ExitChoice::Stay);
        choose("mnuExit");
        EXPECT_TRUE(isRunning());
        EXPECT_TRUE(launcher.started.isEmpty());
    }
    launcher.succeeds = false;
    expectExitChoice(ExitChoice::DiskBackup);
    prompts.expectMessage("ExecBackUp");
    choose("mnuExit");
    EXPECT_EQ(backupSettings.sections(), QStringList{}) << "no run will take it";
}

TEST_F(BackupCommands, ACallerMayBringItsPictureAndHaveTheOtherWindowsClosed) {
    install();
    choose("mnuCustomer");
    prompts.expectWindow<frmMsgBackUp>([](frmMsgBackUp& dialog) {
        EXPECT_TRUE(control<QLabel>(dialog, "imgBanner").isVisible());
        click(dialog, "cmdResult_1");
    });
    EXPECT_TRUE(ExecBackUpAuto({}, "frmMain", QPixmap(40, 10)));
    EXPECT_THAT(ui::loadedWindows(), testing::ElementsAre(&mainWindow()));
}

TEST_F(BackupCommands, TheExitDialogShowsTheMakersPageWhenItComes) {
    WebServer web;
    web.respond = [](const QByteArray& request) {
        return request.contains("cs_close_hd.php") ? WebServer::reply("<p>디스크 안내</p>") : QByteArray();
    };
    settings::own().write("Config", "WebHost", web.host());
    auto& dialog = openWindow<frmMsgBackUp>();
    const auto& pane = control<QTextBrowser>(dialog, "Web1");
    EXPECT_TRUE(pane.toPlainText().startsWith("서버백업")) << "a silent host holds nothing up";
    press(Qt::Key_Tab);
    EXPECT_TRUE(waitUntil([&] { return pane.toPlainText() == "디스크 안내"; }));
}
