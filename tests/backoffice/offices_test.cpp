/*
 * Drives the office list and its dialog by keyboard, then compares the grid, the session's globals
 * and the stored offices with what a user should get. A test queues the prompts it expects first
 * and presses the key afterwards, since the key press is what raises them. What happens inside the
 * dialog is written as a callback, which runs when the key opens the window.
 */
#include "backoffice/back_office_test.h"

#include "backoffice/offices/office_dialog.h"
#include "backoffice/offices/office_list.h"

namespace {

class Offices : public BackOfficeTest {
protected:
    // The sheet belongs to the window, so take it again after the window has been closed.
    static Sheet& openList() { return *openWindow<FrmOffice_admin>().spList; }
    static QString count() { return control<QLabel>(ui::window<FrmOffice_admin>(), "lblRecCount").text(); }
};

TEST_F(Offices, AreAddedInARowFromTheKeyboard) {
    const Sheet& list = openList();
    // The steps in this callback run during the F2 press below it, not here.
    prompts.expectWindow<FrmOffice_save>([&](FrmOffice_save& dialog) {
        prompts.expectMessage("[상호]은(는) 필수 입력 사항입니다.");
        press(Qt::Key_F2);

        // A newline moves on to the next field, and empty ones skip fields. The apostrophe must
        // survive the SQL, and the bare digits 0212345678 come back as 02-1234-5678.
        type("O'Neil 마트\n홍길동\n123-45-67890\n\n\n0212345678\n");
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);

        type("본점");
        // Answering no stores nothing, so the dialog still holds this name and the proposed code
        // 3.
        prompts.expectNo("『본점』는 이미 등록된 상호입니다.");
        press(Qt::Key_F2);

        // With code 3 gone, the first F2 is refused and the second stores the entry as 4.
        addOffice("다른 PC"); // takes the proposed code
        fill(dialog, "htField_1", "3호점");
        prompts.expectMessage("『3』는 이미 존재하는 코드입니다.");
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
        press(Qt::Key_F2);
        click(dialog, "btnClose");
    });
    press(Qt::Key_F2);

    EXPECT_EQ(rowText(list, 2), "2|O'Neil 마트|123-45-67890|홍길동|02-1234-5678| |");
    // The row written behind the list's back is not shown, but the label counts the stored
    // offices: three rows, count 4.
    EXPECT_EQ(columnText(list, 1), "1|2|4");
    EXPECT_EQ(count(), "4");
    EXPECT_EQ(focusedName(), "spList");
}

TEST_F(Offices, AnEditShowsAtOnceAndAFailedOneChangesNothing) {
    // The address is never typed in the dialog; it must survive the edit and appear as both parts
    // joined by a space.
    db::exec("UPDATE office SET zipcode = '04524', address = '서울', address2 = '1층' WHERE code = 1");
    const Sheet& list = openList();
    prompts.expectWindow<FrmOffice_save>([&](FrmOffice_save& dialog) {
        fill(dialog, "htField_1", "A&B 마트\n\n111-22-33333");
        failStatements("UPDATE office");
        prompts.expectMessage(statementFailure);
        prompts.expectMessage("자료저장을 실패하였습니다.");
        press(Qt::Key_F2);
        // The session takes the new number only after the update has succeeded.
        EXPECT_EQ(g_sBizNo, "");

        stopFailing();
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
    });
    press(Qt::Key_Return);

    EXPECT_EQ(panel("pnlUserName"), "A&B 마트");
    EXPECT_EQ(g_sBizNo, "111-22-33333");
    EXPECT_EQ(rowText(list, 1), "1|A&B 마트|111-22-33333|||서울 1층|");
}

// The session is read again for the new name, and the options with it, which the user did not ask about.
TEST_F(Offices, ASaveReadsTheSessionAgainWithoutAWordOfTheOptions) {
    // Not a number, so the session falls back to 10. The save rereads it, and no message about it
    // is expected.
    SaveOption("부가세율", "ten");
    openList();
    prompts.expectWindow<FrmOffice_save>([&](FrmOffice_save& dialog) {
        fill(dialog, "htField_1", "새 마트");
        prompts.expectNotice("자료가 저장되었습니다.");
        press(Qt::Key_F2);
    });
    press(Qt::Key_Return);
    EXPECT_EQ(panel("pnlUserName"), "새 마트");
    EXPECT_EQ(g_nVatRate, 10);
}

TEST_F(Offices, AreSearchedByTheChosenFieldAndABranchSeesOnlyItself) {
    const int branch = addOffice("강남점", {{"hno", "010-1234-5678"}});
    const Sheet& list = openList();
    press(Qt::Key_F3);
    type("강남\n");
    EXPECT_EQ(columnText(list, 2), "강남점");

    control<QComboBox>(ui::window<FrmOffice_admin>(), "cmbFindKey").setCurrentText("Tel,HP");
    prompts.expectNotice("해당되는 검색결과가 없습니다.");
    // F5 repeats the search with the text still in the box, now against the phone numbers. The
    // empty list then leaves Return nothing to edit.
    press(Qt::Key_F5);
    prompts.expectMessage("먼저 그리드에서 수정할 자료를 선택하세요.");
    press(Qt::Key_Return);
    press(Qt::Key_F3);
    type("1234\n");
    EXPECT_EQ(columnText(list, 5), "010-1234-5678");

    ui::window<FrmOffice_admin>().close();
    logInAs(addStaff("KIM", {{"ocode", branch}}));
    EXPECT_EQ(columnText(openList(), 2), "강남점");
    // The label counts the stored offices, not the one row that the branch may see.
    EXPECT_EQ(count(), "2");
}

TEST_F(Offices, AreDeletedOnlyWhenNothingRefersToThem) {
    const int branch = addOffice("분점");
    addStaff("KIM", {{"ocode", branch}});
    const Sheet& list = openList();
    // The list opens on its first row, the head office, which is refused before any question.
    prompts.expectMessage("시스템의 기본자료이므로 삭제할 수 없습니다.");
    press(Qt::Key_F4);

    press(Qt::Key_Down);
    prompts.expectMessage("「직원」에서 사용중");
    press(Qt::Key_F4);
    // The refusal sits in the function itself, so a caller without the list gets it too.
    EXPECT_FALSE(deleteOffice(branch)) << "whichever window asks";

    db::exec("DELETE FROM staff WHERE id = 'KIM'");
    failStatements("DELETE FROM office");
    prompts.expectYes("정말로 삭제");
    prompts.expectMessage("오류내용 : " + statementFailure);
    press(Qt::Key_F4);
    EXPECT_EQ(list.rowCount(), 2);

    stopFailing();
    prompts.expectYes("정말로 삭제");
    prompts.expectNotice("자료를 삭제하였습니다.");
    press(Qt::Key_F4);
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_EQ(count(), "1");
    EXPECT_FALSE(deleteOffice(headOfficeCode)) << "whichever window asks";
    EXPECT_EQ(count(), "1");
}

TEST_F(Offices, OneThatComesIntoUseDuringTheQuestionStays) {
    const int branch = addOffice("분점");
    const Sheet& list = openList();
    press(Qt::Key_Down);

    // Another PC's write lands between the first checks and the deletion.
    bool added = false;
    // The first BEGIN marks the point after the question was answered. The flag is set before
    // addStaff runs, so statements of its own that pass through this hook cannot add a second
    // member.
    g_oConn.beforeEachStatement([&](const db::Sql& sql) {
        if (sql.text().startsWith("BEGIN") && !std::exchange(added, true))
            addStaff("KIM", {{"ocode", branch}});
    });
    // The question appears because the first check found no staff; the message after it shows that
    // the check is repeated once the transaction has begun.
    prompts.expectYes("정말로 삭제");
    prompts.expectMessage("「직원」에서 사용중");
    press(Qt::Key_F4);
    // The hook refers to local variables, so it has to go before the test returns.
    g_oConn.beforeEachStatement({});

    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_TRUE(loadOffice(branch));
}

} // namespace
