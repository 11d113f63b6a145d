/*
 * Checks the work that touches the shop's data or the installation: clearing data, exporting
 * settings, editing them as a tree of keys, updating the program and opening remote support. The
 * clearing tests share a fixture that makes a small shop and scripts the password window. Time,
 * transaction size, painting pace, statement failures and disk room are set by the tests, so that
 * an interruption or a pause falls at a known point. Results are then read from the database, the
 * files or the launcher's record.
 */
#include "back_office_test.h"

#include "backoffice/maintenance/clearing_window.h"
#include "backoffice/maintenance/registry.h"
#include "backoffice/maintenance/settings_export.h"
#include "backoffice/support/remote_support.h"
#include "common/codecs.h"
#include "core/balances.h"
#include "platform/db/short_transactions.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/seam.h"
#include "platform/system/secrets.h"
#include "platform/ui/application.h"
#include "support/full_disk.h"

#include <QTimer>

namespace {

// Starts each test with one purchase and one sale, for which counts() gives 2|4|2|2: two
// documents, four detail lines, two products and two product classes. The clearing window is
// scripted through messages and expectTries, and stayedOpen reports back from it.
class DataClearing : public BackOfficeTest {
protected:
    DataClearing() {
        db::exec({"UPDATE staff SET passwd = ?", sys::hashPassword("it's")});
        const QString cola = addProduct("콜라", 1000, {{"gcode", addProductClass("음료")}});
        addPurchase({{cola, 5}});
        addSale({{cola, 2}});
    }

    // The expected prompts follow the window's.
    void expectTries(const QStringList& passwords) {
        // The passwords are captured by value because the callback runs after expectTries has
        // returned. The messages are read from the member only then, so they must be set before
        // the command is chosen, and they stay for the next run unless replaced.
        prompts.expectWindow<FrmTool_ClearAll>([this, passwords](FrmTool_ClearAll& window) {
            EXPECT_EQ(control<QLineEdit>(window, "htPwd").echoMode(), QLineEdit::Password);
            for (const auto& [text, answer] : messages)
                prompts.expectMessage(text, answer);
            for (const QString& password : passwords) {
                fill(window, "htPwd", password);
                click(window, "btnDelete");
            }
            // Taken before the close below, so that it tells whether the window had closed by
            // itself.
            stayedOpen = window.isLoaded();
            window.close();
        });
    }

    static QString counts() {
        return rowsOf("SELECT (SELECT count(*) FROM sale) + (SELECT count(*) FROM buy), "
                      "(SELECT count(*) FROM sale_detail) + (SELECT count(*) FROM buy_detail), "
                      "(SELECT count(*) FROM product), (SELECT count(*) FROM gproduct)")
            .first();
    }

    QList<std::pair<QString, ui::Answer>> messages;
    bool stayedOpen = false;
};

using Maintenance = BackOfficeTest;

// QDir sorts by name, so the date and time in the names put the exports in order of age.
QStringList exportFiles() {
    return QDir(g_sDBPath).entryList({"환경설정*"});
}

} // namespace

TEST_F(DataClearing, EmptiesTheDocumentsOrTheProductsToo) {
    messages = {{"정말로 삭제할까요?", ui::Answer::Yes}, {"삭제가 완료되었습니다.", ui::Answer::Ok}};
    expectTries({"it's"});
    choose("mnuETCRoot_Del2");
    // This command keeps products and classes, and the stock too: 5 bought less 2 sold leaves 3.
    EXPECT_EQ(counts(), "0|0|2|2");
    EXPECT_EQ(rowsOf("SELECT nstock FROM product WHERE code <> '000000'"), QStringList{"3"});

    expectTries({"it's"});
    choose("mnuETCRoot_Del");
    // The other command goes on to the products and leaves one product and one class.
    EXPECT_EQ(counts(), "0|0|1|1");
}

TEST_F(DataClearing, WrongPasswordsAndOtherUsersDeleteNothing) {
    // Three wrong passwords bring three messages, after which the window closes by itself.
    messages.fill({"관리자암호가 일치하지 않습니다.", ui::Answer::Ok}, 3);
    expectTries({"a", "IT'S", "' OR ''='"});
    choose("mnuETCRoot_Del");
    EXPECT_FALSE(stayedOpen);

    logInAs(addStaff("KIM"));
    // For another user even the right password is refused, and the counts are those of the start.
    messages = {{"관리자(CHIEF)로 로그인한 경우만", ui::Answer::Ok}};
    expectTries({"it's"});
    choose("mnuETCRoot_Del");
    EXPECT_EQ(counts(), "2|4|2|2");
}

// The other work on the whole shop that cannot be undone asks the same, before its own question.
TEST_F(DataClearing, TheReceivableResetAndTheRestoreAreTheAdministratorsAlone) {
    sys::writeFile(sys::programPath("자료보관.EXE"), "");
    const QString customer = addCustomer("외상");
    // Nothing is paid in cash, so the customer owes the amount and the reset has something to
    // clear.
    addSale({{addProduct("쌀"), 1, 5000}}, {{"ccode", customer}, {"cash_price", 0}});
    const int manager = addStaff("KIM", {{"auth", Authority::Manager}});
    const std::tuple<QString, QString, std::function<bool()>> commands[] = {
        {"mnuETCRoot_InitUncol", "미수금 초기화를 계속",
         [&] { return GetCustBalance(customer, TradeKind::Sale) == 0; }},
        {"mnuFile_Restore", "프로그램을 종료합니다.", [this] { return !launcher.started.isEmpty(); }},
    };
    for (const auto& [command, question, isDone] : commands) {
        SCOPED_TRACE(command.toStdString());
        logInAs(manager);
        // A manager is turned away before any password is asked.
        prompts.expectMessage("관리자(CHIEF)로 로그인한 경우만");
        choose(command);

        logInAs(adminStaffCode);
        prompts.expectPassword("IT'S");
        prompts.expectMessage("관리자암호가 일치하지 않습니다.");
        choose(command);
        // Giving no password ends the command without a message, so isDone must still be false.
        prompts.expectPassword(std::nullopt);
        choose(command);
        EXPECT_FALSE(isDone());

        // Only the right password leads to the command's own question, so the two prompts come in
        // this order.
        prompts.expectPassword("it's");
        prompts.expectYes(question);
        choose(command);
        EXPECT_TRUE(isDone());
    }
}

TEST_F(DataClearing, AnInterruptedClearingLeavesWholeDocumentsAndIsFinishedByTheNextRun) {
    // One code per step and no time allowance make each transaction as small as it can be, so the
    // failure falls between documents instead of undoing the whole run.
    db::TransactionSize oneCode{.milliseconds = 0, .perStep = 1};
    const sys::Override<db::TransactionSize> seam(oneCode);
    addSale({{addProduct("사이다")}});
    failStatements("DELETE FROM sale WHERE", 1);
    messages = {{"정말로 삭제할까요?", ui::Answer::Yes}, {statementFailure, ui::Answer::Ok}};
    expectTries({"it's"});
    choose("mnuETCRoot_Del");
    // Three documents with six lines stood here before. One is gone together with its two lines,
    // and the products have not been touched.
    EXPECT_EQ(counts(), "2|4|3|2");
    // No detail line may be left without its sale.
    EXPECT_EQ(rowsOf("SELECT count(*) FROM sale_detail WHERE gcode NOT IN (SELECT code FROM sale)"), QStringList{"0"});

    stopFailing();
    messages = {{"정말로 삭제할까요?", ui::Answer::Yes}, {"삭제가 완료되었습니다.", ui::Answer::Ok}};
    expectTries({"it's"});
    choose("mnuETCRoot_Del");
    EXPECT_EQ(counts(), "0|0|1|1");
}

// 매출 alone takes minutes on a large shop: the clock goes on meanwhile and the bar moves within each table.
TEST_F(DataClearing, TheBarMovesWithinATableAndTheWindowsArePaintedMeanwhile) {
    db::TransactionSize oneCode{.milliseconds = 0, .perStep = 1};
    const sys::Override<db::TransactionSize> seam(oneCode);
    ui::PaintPace always{.everyMs = 0};
    const sys::Override<ui::PaintPace> pace(always);
    // With the fixture's sale this makes four, and each turn adds a product of its own, hence five
    // products at the end.
    for (int sale = 0; sale < 3; ++sale)
        addSale({{addProduct("사이다")}});
    QList<int> bar;
    int end = 0;
    QTimer clock;
    // The timer fires only when events are processed, so each value is a moment at which the
    // clearing let the windows be painted. The maximum is noted as well, because the window is
    // gone by the time it is checked.
    QObject::connect(&clock, &QTimer::timeout, [&] {
        if (const auto* window = ui::loaded<FrmTool_ClearAll>()) {
            bar << control<QProgressBar>(*window, "ProgressBar1").value();
            end = control<QProgressBar>(*window, "ProgressBar1").maximum();
        }
    });
    clock.start(0);

    messages = {{"정말로 삭제할까요?", ui::Answer::Yes}, {"삭제가 완료되었습니다.", ui::Answer::Ok}};
    expectTries({"it's"});
    choose("mnuETCRoot_Del2");
    EXPECT_EQ(counts(), "0|0|5|2");
    // Four sales are the third and fourth of eleven steps, a quarter of theirs each.
    ASSERT_EQ(end, 11 * 100);
    // Each step is worth 100. After two steps the bar stands at 200, and two of the four sales add
    // 50, which gives 250; the fourth step likewise passes 350.
    EXPECT_TRUE(bar.contains(250) && bar.contains(350)) << bar.size();
    EXPECT_EQ(bar.last(), end);
}

// The question is gone from the screen and the bar drawn before the work begins, not at its first pause.
TEST_F(DataClearing, TheWindowsArePaintedAsTheWorkBegins) {
    // An hour between paints means no timed paint falls within the run, so a sample must come from
    // the painting at the start.
    ui::PaintPace seldom{.everyMs = 3'600'000};
    const sys::Override<ui::PaintPace> pace(seldom);
    const QString before = counts();
    QStringList seen; // the counts, each time the windows were painted under the hourglass
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        // The hourglass marks the work itself; samples taken while the question is still open must
        // not count. There may be no override cursor at all, hence the null test.
        if (const QCursor* cursor = QApplication::overrideCursor(); cursor && cursor->shape() == Qt::WaitCursor)
            seen << counts();
    });
    clock.start(0);

    messages = {{"정말로 삭제할까요?", ui::Answer::Yes}, {"삭제가 완료되었습니다.", ui::Answer::Ok}};
    expectTries({"it's"});
    choose("mnuETCRoot_Del");
    EXPECT_NE(counts(), before);
    // Finding the old counts under the hourglass proves a paint before the first deletion, while
    // the check above makes sure that something was deleted afterwards.
    EXPECT_TRUE(seen.contains(before)) << seen.join(", ").toStdString();
}

TEST_F(Maintenance, ClosingExportsTheSettingsWithoutPasswords) {
    settings::own().write("Config", "passwd", "remembered");
    settings::shared().write("VAN정보", "VAN구분", 4);
    mainWindow().forceClose();

    ASSERT_EQ(exportFiles(), QStringList{"환경설정_20240315_1030.mdb"});
    // The content is unwrapped in two layers, first DecodeStr and then HexCodeToStr. The
    // password's section is still listed, but without the key.
    const QString text = HexCodeToStr(DecodeStr(sys::readFile(g_sDBPath + '/' + exportFiles()[0])->trimmed()));
    EXPECT_EQ(
        text,
        "\r\n&\tZKSHOPX\r\n#\tConfig\r\n#\t환경설정\r\nOpenSeeIDPort1\t0\r\n&\t제콘공통\r\n#\tVAN정보\r\nVAN구분\t4");
}

TEST_F(Maintenance, OnlyChangedSettingsAreExportedAndFiveFilesKept) {
    // This name matches the pattern in exportFiles as well, yet it is not among the files left at
    // the end.
    sys::writeFile(g_sDBPath + "/환경설정사본.mdb", "");
    int minute = 0;
    // The second b, at 10:03, changes nothing and makes no file. The five newest are therefore
    // those of minutes 02, 04, 05, 06 and 07.
    for (const char* value : {"a", "A", "b", "b", "c", "d", "e", "f"}) {
        setNow(QString("2024-03-15 10:0%1:00").arg(minute++));
        settings::own().write("Config", "BILL_HEADER", value);
        RegBackUP();
    }
    EXPECT_EQ(exportFiles().join(' ').remove("환경설정_20240315_").remove(".mdb"), "1002 1004 1005 1006 1007");
}

// On a full disk an export leaves the files as they were: no line cut after the minute's first one, and no cut file
// that would become the newest. Each file is told once, with its path and the system's reason, as a file that the
// work can do without.
TEST_F(Maintenance, AnExportToAFullDiskLeavesTheExportsAsTheyWere) {
    if (!FullDisk::canBeMade())
        GTEST_SKIP() << "no file-size limit can be set here to stand for a full disk";
    RegBackUP();
    const QString first = g_sDBPath + "/환경설정_20240315_1030.mdb";
    const std::optional<QByteArray> before = sys::readFile(first);
    // The second round aims at the same file as the first and is not told again; minute 1031 means
    // a new file and so a new message.
    const std::pair<QString, bool> exports[] = {{"1030", true}, {"1030", false}, {"1031", true}};
    for (const auto& [minute, told] : exports) {
        SCOPED_TRACE(minute.toStdString());
        setNow("2024-03-15 " + minute.left(2) + ':' + minute.mid(2) + ":00");
        // Unchanged settings are not exported, so each round needs a new value. It is written
        // before the limit applies, so that only the export meets it.
        settings::own().write("Config", "BILL_HEADER", minute);
        // The reason is EFBIG since a file-size limit stands in for the full disk.
        if (told)
            prompts.expectMessage("파일에 접근할 수 없습니다: " + g_sDBPath + "/환경설정_20240315_" + minute +
                                  ".mdb (" + qt_error_string(EFBIG) + ")\r\n\r\n이 파일 없이 작업을 계속합니다.");
        {
            // Eight bytes beyond the first export are too few for the added setting, whether in
            // the same file or a new one. The block ends the limit before the files are checked.
            const FullDisk full(before->size() + 8);
            RegBackUP();
        }
        EXPECT_EQ(exportFiles(), QStringList{"환경설정_20240315_1030.mdb"});
        EXPECT_EQ(sys::readFile(first), before);
    }
}

TEST_F(Maintenance, SettingsAreWrittenAndDeletedAsATreeOfKeys) {
    const settings::Store store("Scale");
    Registry application = Registry().CreateKey("Scale").value();
    // A value needs a section: directly under the program's key it is refused.
    EXPECT_FALSE(application.setValue("Port", "3"));
    // A path with a leading backslash counts from the root, so the third one also ends up beside
    // the other two sections.
    for (const char* section : {"Serial", "Labels", "\\Scale\\Units"})
        application.CreateKey(section)->setValue("Port", "3");
    EXPECT_EQ(store.read("Units", "Port"), "3");

    // Key names are found whatever their case.
    Registry serial = application.OpenKeyNew("serial").value();
    // A failed OpenKey must leave the object at its present key, otherwise Speed would not be
    // written to Serial.
    EXPECT_FALSE(serial.OpenKey("Scale\\Missing"));
    serial.setValue("Speed", "9600");
    EXPECT_TRUE(serial.DeleteValue("Port"));
    EXPECT_FALSE(serial.DeleteValue("Port"));
    EXPECT_EQ(serial.ValueNames(), QStringList{"Speed"});
    // An empty name deletes the key itself, after which the object is no longer open.
    EXPECT_TRUE(serial.DeleteKey(""));
    EXPECT_FALSE(serial.IsOpened() || application.SubKeyExists("Serial"));
    EXPECT_EQ(application.SubKeys(), (QStringList{"Labels", "Units"}));

    EXPECT_TRUE(Registry().DeleteKey("Scale"));
    EXPECT_TRUE(store.sections().isEmpty());
}

TEST_F(Maintenance, TheUpdateEndsTheProgramOnlyOnceTheManagerRuns) {
    // The files are looked for one after the other: supplying the first brings up the message for
    // the second, and the confirmation comes only once both are there.
    for (const QString file : {"SetupKeeper.exe", "libmySQL.dll"}) {
        prompts.expectMessage(file + ")를 찾을 수 없습니다.");
        choose("MnuRe");
        sys::writeFile(sys::programPath(file), "new");
    }
    const QString copy = sys::configFolder() + "/RORadu/SetupKeeper.exe";
    // On failure the main window has to stay loaded; on success it must be gone.
    const auto update = [this](bool fails) {
        prompts.expectYes("정말 재설치 하시겠습니까?");
        if (fails)
            prompts.expectMessage("GoReInst of Module modReInst");
        choose("MnuRe");
        EXPECT_EQ(ui::loaded<frmMain>() != nullptr, fails);
    };

    // A folder of the same name keeps the file from being copied, and nothing may be started then.
    sys::makeFolder(copy); // stands in the copy's way
    update(true);
    EXPECT_TRUE(launcher.started.isEmpty());

    QDir().rmdir(copy);
    // Now the copy's way is clear but the start fails, which must keep the program running just
    // the same.
    launcher.succeeds = false;
    update(true);

    // Old content is put there so that reading "new" afterwards proves the copy was replaced.
    sys::writeFile(copy, "old");
    launcher.succeeds = true;
    update(false);
    EXPECT_EQ(launcher.started.last().program, copy);
    EXPECT_EQ(sys::readFile(copy), "new");
    EXPECT_EQ(settings::Store("SetupKeeper").read("Config", "DestAppPath"), sys::programFolder());
}

TEST_F(Maintenance, RemoteSupportOpensTheMakersPages) {
    prompts.expectYes("원격지원서비스를 실행하시겠습니까?");
    // Without a configured host the command ends in a message, and the window is not minimized.
    prompts.expectMessage("주소가 설정되어 있지 않습니다");
    choose("mnuSupport");
    EXPECT_FALSE(mainWindow().isMinimized());

    settings::own().write("Config", "WebHost", "help.example");
    choose("mnuHelpDesk_ASCenter");
    prompts.expectYes("설치 하시겠습니까?");
    click(ui::window<frmZekon119>(), "btnInstall");
    // Ticking the box closes the window.
    click(ui::window<frmZekon119>(), "Check1");
    EXPECT_FALSE(ui::loaded<frmZekon119>());

    prompts.expectYes("원격지원서비스를 실행하시겠습니까?");
    choose("mnuSupport");
    EXPECT_TRUE(mainWindow().isMinimized());
    // Both addresses are built from WebHost and listed in the order opened; the first attempt,
    // made without a host, has left no entry.
    EXPECT_EQ(launcher.opened,
              (QStringList{"http://help.example/download/zekon119.exe", "http://help.example/support.php"}));
}
