/*
 * Tests the staff list, its dialog, the grid of menu rights and the staff lookup, as seen by the
 * administrator, a manager and an ordinary member. Most rules are checked twice, through the
 * windows and in the stored rows or by a login, since a window that merely looks right is not
 * enough. The active row of the list decides whom the dialog edits and whose rights the grid
 * shows. Prompts are queued before the key or click that raises them.
 */
#include "backoffice/back_office_test.h"

#include "backoffice/staff/staff_dialog.h"
#include "backoffice/staff/staff_list.h"
#include "backoffice/staff/staff_picker.h"
#include "common/codecs.h"
#include "core/login/login.h"
#include "core/rights.h"
#include "core/sql_log.h"
#include "platform/system/files.h"
#include "platform/system/secrets.h"
#include "support/ways_in.h"

#include <QScopedValueRollback>

namespace {

class StaffWindows : public BackOfficeTest {
protected:
    // Goes through the menu command and not straight to the window, so the check of the user's
    // right is part of every opening.
    static Sheet& openList() {
        choose("mnuStaff");
        return *ui::window<FrmStaff_admin>().spList;
    }

    // Needs the list window to be open already.
    static Sheet& rights() { return control<Sheet>(ui::window<FrmStaff_admin>(), "spMenu"); }

    // Opens the active row's dialog, changes it and saves.
    void editAndSave(const std::function<void(FrmStaff_save&)>& change) {
        // The callback runs first, so the prompts it queues come ahead of the notice of the save.
        // It may press F2 itself for a save that is meant to be refused.
        prompts.expectWindow<FrmStaff_save>([&](FrmStaff_save& dialog) {
            change(dialog);
            prompts.expectNotice("자료가 저장되었습니다.");
            press(Qt::Key_F2);
        });
        press(Qt::Key_Return);
    }
};

TEST_F(StaffWindows, ABranchManagerNeedsTheRightAndThenSeesOnlyTheBranch) {
    addOffice("분점");
    openList();
    prompts.expectWindow<FrmStaff_save>([&](FrmStaff_save& dialog) {
        // Only the name has been typed by then, so the save stops at the ID.
        prompts.expectMessage("[ID]은(는) 필수 입력 사항입니다.");
        type("김점장");
        press(Qt::Key_F2);
        control<QComboBox>(dialog, "cmbOffice").setCurrentText("분점");
        // Enters the ID, passes the empty password and reaches the authority, where Right moves to
        // the second choice, stored as 1.
        type("kim\n\n");
        press(Qt::Key_Right);
        type("\n\n\n"); // through both dates
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
        // After a save the dialog stays open for another entry and proposes the next code.
        EXPECT_EQ(control<HCText>(dialog, "htField_0").Text(), "3");
        click(dialog, "btnClose");
    });
    press(Qt::Key_F2);
    EXPECT_EQ(rowsOf("SELECT ocode, name, id, passwd, auth, joindate, leavedate, hidden FROM staff WHERE code = 2"),
              QStringList{"2|김점장|kim||1|2024-03-15||0"});

    logInAs(2);
    prompts.expectMessage("해당메뉴 사용권한이 없습니다.");
    choose("mnuStaff");

    logInAs(1);
    // Down selects the new member, Right moves to the grid of rights and Space ticks its first
    // menu.
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    // The menu id is stored in capitals, although the command is written mnuStaff.
    EXPECT_EQ(rowsOf("SELECT menuid, scode FROM priv_menu"), QStringList{"MNUSTAFF|2"});

    // Closes the administrator's list, so that the manager's is filled anew with the branch's
    // staff.
    choose("mnuAllWinClose");
    logInAs(2);
    EXPECT_EQ(rowText(openList(), 1), "2|분점|김점장||kim|");
    EXPECT_EQ(openList().rowCount(), 1);
    // The right to open the list does not include the right to hand out rights.
    EXPECT_FALSE(control(ui::window<FrmStaff_admin>(), "chkAllSel").isEnabled());
    prompts.expectMessage("관리자만 권한을 수정할 수 있습니다.");
    clickCell(rights(), 1, 1);
}

TEST_F(StaffWindows, TheNextEntryKeepsTheJoinDateAndAuthorityButNoLeaveDate) {
    openList();
    prompts.expectWindow<FrmStaff_save>([&](FrmStaff_save& dialog) {
        fill(dialog, "htField_1", "김하나");
        fill(dialog, "htField_3", "ONE");
        click(dialog, "optAuth_1");
        control<hcDate>(dialog, "hdField_0").setText("2024-03-01");
        // A leave date that is still to come. The row is already stored as hidden, but the login
        // works until that day.
        control<hcDate>(dialog, "hdField_1").setText("2027-01-31");
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);

        // Were the date carried over, the next member would be entered as one who leaves.
        EXPECT_EQ(control<hcDate>(dialog, "hdField_1").Text(), "");
        fill(dialog, "htField_1", "이둘");
        fill(dialog, "htField_3", "TWO");
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
        click(dialog, "btnClose");
    });
    press(Qt::Key_F2);
    EXPECT_EQ(rowsOf("SELECT id, auth, joindate, leavedate, hidden FROM staff WHERE code > 1 ORDER BY code"),
              (QStringList{"ONE|1|2024-03-01|2027-01-31|1", "TWO|1|2024-03-01||0"}));
    EXPECT_EQ(CheckPassword("ONE", ""), 2) << "until the leave date";
    // The login returns the staff code, here 3 for the second entry.
    EXPECT_EQ(CheckPassword("TWO", ""), 3);
}

TEST_F(StaffWindows, RightsFollowTheActiveRowAndKeepAMemberFromBeingDeleted) {
    const int kim = addStaff("KIM");
    addStaff("LEE");
    PassAuthority("mnuProduct", "상품");
    // KIM has code 2, so these rows belong to LEE. The right is entered twice on purpose; the grid
    // must still show two menus.
    db::exec("INSERT INTO priv_menu (menuid, scode) VALUES ('MNUPRODUCT', 3), ('MNUPRODUCT', 3)");
    Sheet& list = openList();
    const auto ticks = [] { return QList{rights().isChecked(1, 1), rights().isChecked(2, 1)}; };
    QWidget& all = control(ui::window<FrmStaff_admin>(), "chkAllSel");

    // The administrator has every tick without a stored row, and nobody can take one away.
    EXPECT_EQ(ticks(), (QList{true, true}));
    EXPECT_FALSE(all.isEnabled());
    prompts.expectMessage("관리자의 메뉴 사용권한은 수정할 수 없습니다.");
    clickCell(rights(), 1, 1);

    clickCell(list, 2, 3);
    // The first right is inserted and the second fails. Both ticks must go, so the rights are
    // stored together or not at all.
    failStatements("INSERT INTO priv_menu", 1);
    prompts.expectMessage(statementFailure);
    click(all);
    EXPECT_EQ(ticks(), (QList{false, false}));
    stopFailing();

    click(all);
    // The click before this granted KIM both menus, and a member with rights cannot be deleted.
    prompts.expectMessage("「사용권한」에서 사용중");
    press(Qt::Key_F4);
    EXPECT_FALSE(deleteStaff(kim)) << "whichever window asks";
    // A second click withdraws them, which clears the way for the deletion.
    click(all);
    prompts.expectYes("정말로 삭제");
    prompts.expectNotice("자료를 삭제하였습니다.");
    press(Qt::Key_F4);

    EXPECT_EQ(columnText(list, 5), "CHIEF|LEE");
    // LEE's row has become the active one, and the grid follows it: only the second menu is
    // ticked.
    EXPECT_EQ(ticks(), (QList{false, true}));
    EXPECT_EQ(rights().rowCount(), 2);
}

TEST_F(StaffWindows, APasswordStaysUntilItIsChangedAndIsNeverShown) {
    db::exec({"UPDATE staff SET passwd = ?", sys::hashPassword("old")});
    ASSERT_TRUE(OpenDB(g_sDBFile, g_sDBPassword)); // starts the slow log
    // With a limit of zero seconds every statement counts as slow and is logged. The old limit
    // returns when the test ends.
    const QScopedValueRollback logEverything(g_fSQLSlowTime, 0.0);
    const Sheet& list = openList();

    editAndSave([](FrmStaff_save& dialog) { fill(dialog, "htField_1", "박사장"); });
    // The password box was not touched, so the save must not store what it shows.
    EXPECT_TRUE(isPasswordOf(1, "old"));
    EXPECT_EQ(panel("username"), "박사장");

    editAndSave([&](FrmStaff_save& dialog) {
        control(dialog, "htField_4").setFocus();
        press(Qt::Key_End);
        type("n3w!");
        prompts.expectMessage("반드시 메모하여");
    });
    EXPECT_FALSE(isPasswordOf(1, "old"));
    EXPECT_TRUE(isPasswordOf(1, "n3w!"));

    // The log is stored as hex codes, so the line ends are removed before it is decoded as a
    // whole.
    const QString log = HexCodeToStr(sys::readFile(g_sSQLSlowLogFile)->replace("\r\n", ""));
    EXPECT_TRUE(log.contains("UPDATE staff"));
    // Neither the password nor its hash may be logged. The line above proves that the update
    // itself was, so the absence means something.
    EXPECT_FALSE(log.contains("n3w!") || log.contains("argon2"));
    EXPECT_EQ(list.text(1, 6), "");
}

// Keeping another PC's change gives up what was typed here, a new password too.
TEST_F(StaffWindows, KeepingAnotherPcsChangeShowsItAndDropsATypedPassword) {
    db::exec({"UPDATE staff SET passwd = ?", sys::hashPassword("old")});
    openList();
    editAndSave([&](FrmStaff_save& dialog) {
        // Written after the dialog has read the row, which makes its copy out of date.
        db::exec("UPDATE staff SET telno = '02-123-4567' WHERE code = 1");
        control(dialog, "htField_4").setFocus();
        press(Qt::Key_End);
        type("n3w!");
        prompts.expectNo("다른 PC에서 이 자료가 변경되었습니다.");
        press(Qt::Key_F2);
        EXPECT_EQ(control<HCText>(dialog, "htField_5").Text(), "02-123-4567");
        // Six characters whatever the password's length; the typed n3w! has gone. The save that
        // editAndSave makes next therefore leaves the password alone.
        EXPECT_EQ(control<HCText>(dialog, "htField_4").Text().size(), 6); // the stored password's stand-in
    });
    EXPECT_TRUE(isPasswordOf(1, "old"));
    EXPECT_EQ(rowsOf("SELECT telno FROM staff WHERE code = 1"), QStringList{"02-123-4567"});
}

TEST_F(StaffWindows, TheAdministratorKeepsTheIdAndASecondChiefIsAnOrdinaryMember) {
    const int other = addStaff("KIM");
    Sheet& list = openList();
    editAndSave([&](FrmStaff_save& dialog) {
        EXPECT_FALSE(control(dialog, "optAuth_0").isEnabled());
        fill(dialog, "htField_3", "BOSS");
        prompts.expectMessage("시스템 기본 자료이므로 수정할수 없습니다");
        press(Qt::Key_F2);
        // Spaces and case do not count: this is still CHIEF, so the save is accepted.
        fill(dialog, "htField_3", " chief ");
    });
    EXPECT_EQ(CheckPassword("CHIEF", ""), 1);

    list.setActiveRow(2);
    editAndSave([&](FrmStaff_save& dialog) {
        // Sets the ID and, after the newline, the password.
        fill(dialog, "htField_3", "CHIEF\nown");
        control<QComboBox>(dialog, "cmbOffice").setCurrentIndex(-1);
        prompts.expectMessage("[사업장]은(는) 필수 입력 사항입니다.");
        press(Qt::Key_F2);
        control<QComboBox>(dialog, "cmbOffice").setCurrentIndex(0);
        // The tests' current day, the same date that a new entry gets as its join date.
        control<hcDate>(dialog, "hdField_1").setText("2024-03-15");
        // An ID in use is only asked about, so two members may share one.
        prompts.expectYes("이미 등록된 ID입니다.");
        prompts.expectMessage("반드시 메모하여");
    });
    EXPECT_EQ(rowsOf({"SELECT hidden FROM staff WHERE code = ?", other}), QStringList{"1"});
    // The leave date itself is already a day without access.
    EXPECT_EQ(CheckPassword("CHIEF", "own"), std::nullopt) << "a member who has left today";
    db::exec({"UPDATE staff SET leavedate = '', hidden = 0 WHERE code = ?", other});
    // Both members are called CHIEF, and the password decides which one logs in.
    logInAs(*CheckPassword("CHIEF", "own"));
    EXPECT_EQ(g_nStaffCode, other);
    // The administrator is known by the staff code, not by the ID.
    EXPECT_FALSE(IsAdminUser());
}

TEST_F(StaffWindows, OnlyTheAdministratorChangesTheAdministrator) {
    const int manager = addStaff("BOSS", {{"auth", Authority::Both}});
    const int clerk = addStaff("KIM", {{"passwd", sys::hashPassword("old")}});
    // The manager needs this right for openList() to succeed.
    db::insert("priv_menu", {{"menuid", "MNUSTAFF"}, {"scode", manager}});
    logInAs(manager);
    Sheet& list = openList();

    // The list refuses the active first row, the administrator, before a dialog opens.
    prompts.expectMessage("내역을 수정할 권한이 없습니다.");
    press(Qt::Key_Return);
    list.setActiveRow(3);
    editAndSave([this](FrmStaff_save& dialog) {
        control(dialog, "htField_4").setFocus();
        press(Qt::Key_End);
        type("new");
        prompts.expectMessage("반드시 메모하여");
    });
    EXPECT_TRUE(isPasswordOf(clerk, "new")) << "a manager still sets another member's password";

    auto& dialog = ui::window<FrmStaff_save>(); // however it is reached
    // Prepares the dialog directly and so passes by the list's check. The mode has to be set
    // before the window is shown.
    dialog.SetFormMode(EditMode::Edit, {}, adminStaffCode);
    prompts.expectWindow<FrmStaff_save>([this](FrmStaff_save& shown) {
        fill(shown, "htField_4", "taken");
        prompts.expectMessage("내역을 수정할 권한이 없습니다.");
        press(Qt::Key_F2);
        click(shown, "btnClose");
    });
    dialog.showModal();
    // The refused password was not stored; the administrator's is still the empty one.
    EXPECT_TRUE(isPasswordOf(adminStaffCode, ""));

    Staff administrator = *loadStaff(adminStaffCode); // nor by any other window
    // The functions make the check themselves and refuse by returning false, whichever window
    // calls them.
    EXPECT_FALSE(updateStaff(administrator, sys::hashPassword("taken")));
    EXPECT_FALSE(deleteStaff(adminStaffCode));
    EXPECT_FALSE(setMenuRights(clerk, {"MNUSTAFF"}, true)); // nor grant rights
    logInAs(adminStaffCode);
    administrator.id = "BOSS2";
    // Even the administrator cannot change the own ID or, in the next line, give up the own
    // rights.
    EXPECT_FALSE(updateStaff(administrator, std::nullopt));
    EXPECT_FALSE(setMenuRights(adminStaffCode, {"MNUSTAFF"}, false));
    EXPECT_EQ(rowsOf("SELECT scode FROM priv_menu"), QStringList{QString::number(manager)});
    EXPECT_TRUE(isPasswordOf(adminStaffCode, ""));
    EXPECT_EQ(rowsOf({"SELECT id FROM staff WHERE code = ?", adminStaffCode}), QStringList{"CHIEF"});
}

TEST_F(StaffWindows, TheLookupTakesOneMatchAtOnceAndAsksAmongSeveral) {
    addStaff("KIM1", {{"name", "김민수"}});
    addStaff("KIM2", {{"name", "김민수"}});

    EXPECT_EQ(FindUserInListOrAdd("관리자"), (CodeName{"1", "관리자"}));
    // Part of a name is no match: neither member called 김민수 is found and no window is expected.
    EXPECT_EQ(FindUserInListOrAdd("김"), std::nullopt);
    prompts.expectWindow<FrmStaff_sel>([](FrmStaff_sel&) {
        // Down moves from the first match, code 2, to the second, code 3.
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    });
    EXPECT_EQ(FindUserInListOrAdd("김민수"), (CodeName{"3", "김민수"}));
    // The lookup leaves no picker behind once a member was chosen.
    EXPECT_EQ(ui::loaded<FrmStaff_sel>(), nullptr);
}

// A report's staff box leads to the dialog, where a new login with its authority could be made.
TEST_F(StaffWindows, TheDialogAsksTheRightOfTheStaffListAlsoFromAReportsPicker) {
    // A member without any menu right.
    logInAs(addStaff("KIM"));
    const QStringList staff = rowsOf("SELECT * FROM staff");
    // Tries the way from the picker's add button to the staff dialog and expects the question of
    // the right there.
    expectEveryWayInAsks<FrmStaff_save>(
        prompts, staffRight,
        {inPicker<FrmStaff_sel>(prompts, "담당자 검색의 추가", "btnRecAdd", [] { FindUserInListOrAdd(""); })});
    // Whole rows are compared, so a changed member would be noticed as well as a new one.
    EXPECT_EQ(rowsOf("SELECT * FROM staff"), staff);
}

} // namespace
