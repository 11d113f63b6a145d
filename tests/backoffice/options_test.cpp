/*
 * Works the options window through its controls and checks where the values end up: the options
 * table, the settings files, the session's globals or a printed receipt. A successful save closes
 * the window, so the next call for a field opens a new one that reads the stored values, while a
 * refused save leaves the same window with what was typed. Tests that depend on values stored
 * beforehand write them before the first call for a field, and changes by another PC come after
 * it.
 */
#include "back_office_test.h"

#include "backoffice/options/options_window.h"
#include "platform/db/short_transactions.h"
#include "platform/settings/store.h"
#include "platform/system/seam.h"
#include "platform/ui/application.h"
#include "pos/receipt/receipt.h"
#include "van/config.h"
#include "van/windows/first_data_download.h"
#include "van/windows/terminal_opening.h"

#include <QTabWidget>
#include <QTimer>

namespace {

class Options : public ShopTest {
protected:
    // Turns to the control's page first.
    template <class Control = QWidget>
    static Control& field(const QString& name) {
        // A window that is already open is used again, so unsaved input survives several calls.
        // References from before a save must not be used after it.
        auto& window = openWindow<frmOptions>();
        auto& found = control<Control>(window, name);
        auto& tabs = control<QTabWidget>(window, "tabOptions");
        for (int page = 0; page < tabs.count(); ++page) {
            // A control that lies on no page leaves the current page as it is.
            if (tabs.widget(page)->isAncestorOf(&found))
                tabs.setCurrentIndex(page);
        }
        settle();
        return found;
    }

    void save() {
        prompts.expectNotice("자료가 저장되었습니다.");
        click(field("btnOK"));
        // The window closes only when the save went through, which makes this the proof of
        // success.
        EXPECT_FALSE(ui::loaded<frmOptions>());
    }
};

} // namespace

TEST_F(Options, AreStoredForTheirOfficeAndReachTheSession) {
    const int branch = addOffice("지점");
    logInAs(addStaff("KIM", {{"ocode", branch}}));
    field<QComboBox>("cmbDecNum_0").setCurrentIndex(2);
    // The port is stored as a number, so 03 is read back as 3.
    fill(field("txtSignPort"), "03");
    click(field("optVat_2"));
    click(field("opStockKind_2"));
    fill(field("htField_3"), "0");
    click(field("cmdMessage"));
    fill(field("txtMessage_3"), "It's 단골");
    click(field("chkTradeBarCode"));
    save();

    // These are the office's own rows. The stock kind is stored in the common scope and the port
    // in the settings, so neither may turn up here.
    EXPECT_EQ(rowsOf({"SELECT code FROM options WHERE ocode = ? ORDER BY code", branch}),
              (QStringList{"부가세", "수량소수점수", "영수증인사말3"}));
    EXPECT_EQ(GetOption("pointstock", "", OptionScope::Common), "2");
    EXPECT_EQ(settings::shared().read("VAN정보", "SIGNPAD_PORT"), "3");
    EXPECT_EQ(g_nQtyDec, 2);
    EXPECT_EQ(int(g_nVatMode), 2);
    EXPECT_TRUE(g_bTradeBarcode);
    EXPECT_EQ(field<QLineEdit>("txtMessage_3").text(), "It's 단골");

    // With two decimals the quantity 1.5 prints as 1.50. The chosen tax mode adds 10% on top: 1000
    // x 1.5 = 1500, plus 150 makes 1,650.
    ASSERT_TRUE(reprintSale(addSale({{addProduct("사과", 1000), 1.5}})));
    const std::string receipt = printers.printed.at(0).lines().join('\n').toStdString();
    for (const char* shown : {"It's 단골", "1.50", "1,650"})
        EXPECT_THAT(receipt, testing::HasSubstr(shown));
}

TEST_F(Options, AValueThatTheWindowCannotShowStaysUntilAnotherIsChosen) {
    settings::shared().write("VAN정보", "VAN구분", 11);
    const std::pair<QString, QString> odd[] = {{"부가세소수처리", "3"}, {"영문영수증", "2"}};
    for (const auto& [key, value] : odd)
        SaveOption(key, value);
    // No control was touched, so the save must leave the three odd values alone instead of writing
    // what the controls happen to show.
    save();
    for (const auto& [key, value] : odd)
        EXPECT_EQ(GetOption(key), value);
    EXPECT_EQ(settings::shared().read("VAN정보", "VAN구분"), "11");

    // Choosing a company is a change, and now the stored 11 gives way to 0.
    click(field("opCardCom_0"));
    save();
    EXPECT_EQ(settings::shared().read("VAN정보", "VAN구분"), "0");
}

// A number that the tills cannot use is shown as the one that they use instead, and a save stores that, so that the
// next reading has nothing to tell.
TEST_F(Options, ANumberThatTheSessionCannotUseIsShownAndSavedAsTheOneItUses) {
    // Three values are no numbers, while 6 is a number outside the range that the session accepts;
    // both kinds are replaced by the value in use.
    const std::pair<const char*, const char*> stored[] = {
        {"부가세", "abc"}, {"부가세율", "ten"}, {"금액소수점수", "6"}, {"영수증매수", "x"}};
    for (const auto& [code, value] : stored)
        SaveOption(code, value);
    EXPECT_TRUE(field<QAbstractButton>("optVat_1").isChecked());
    EXPECT_FALSE(field<QAbstractButton>("optVat_0").isChecked());
    EXPECT_EQ(field<HCText>("htField_5").value(), 10);
    EXPECT_EQ(field<QComboBox>("cmbDecNum_2").currentIndex(), 0);
    EXPECT_EQ(field<HCText>("htPaperqnt_0").Text(), "1");
    // Nothing was typed, yet the replacements are written. This is the opposite of the odd choices
    // in the test before, which stay until the user picks another.
    save();
    const std::pair<const char*, const char*> used[] = {
        {"부가세", "1"}, {"부가세율", "10"}, {"금액소수점수", "0"}, {"영수증매수", "1"}};
    for (const auto& [code, value] : used)
        EXPECT_EQ(GetOption(code), value) << code;
}

// A refused save says only why; a save that stored tells of what the session still cannot use.
TEST_F(Options, OnlyASaveTellsOfTheOptionsThatTheSessionCannotUse) {
    // This setting has no part in the refused entry, so the first click on OK must not mention it.
    settings::own().write("Config", "DISPLAY_CHAR_LEN", "abc");
    fill(field("htField_5"), "-10");
    prompts.expectMessage("부가세율 설정값은 0 ~ 100의");
    click(field("btnOK"));
    ASSERT_TRUE(ui::loaded<frmOptions>());
    fill(field("htField_5"), "8");
    // The message gives the stored text, the value used instead and the permitted range. It is
    // queued here because save() itself expects only the notice.
    prompts.expectMessage("- DISPLAY_CHAR_LEN: [abc] → 32 (1 ~ 80)");
    save();
}

// What the session's reading would not use is refused where it was typed.
TEST_F(Options, ANumberOutsideItsOptionsRangeIsRefused) {
    struct Case {
        const char* control;
        const char* typed;
        const char* message;
        const char* allowed;
        QString code;
    };
    const Case cases[] = {{"htField_5", "-10", "부가세율 설정값은 0 ~ 100의 숫자여야", "8", "부가세율"},
                          {"htPaperqnt_0", "", "영수증매수 설정값은 0 ~ 9의", "2", "영수증매수"},
                          {"htField_4", "", "수량자리수 설정값은 0 ~ 9의", "4", "수량자리수"},
                          {"htField_0", "150", "마일리지 설정값은 0 ~ 100의", "1.5", "마일리지"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.control);
        // The reference stays good through the refusal, because the window is not closed until the
        // save at the end of the round.
        QWidget& typedIn = field(test.control);
        fill(typedIn, test.typed);
        auto& tabs = control<QTabWidget>(openWindow<frmOptions>(), "tabOptions");
        // Moves to a different page, from 0 to 1 or from any other to 0, so that the refusal has
        // to bring the field's page back before it can set the focus.
        tabs.setCurrentIndex(tabs.currentIndex() == 0 ? 1 : 0);
        prompts.expectMessage(test.message);
        // Uses control() and not field(), which could turn the page itself and hide a refusal that
        // failed to do so.
        click(control(openWindow<frmOptions>(), "btnOK"));
        ASSERT_TRUE(ui::loaded<frmOptions>());
        EXPECT_TRUE(typedIn.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &typedIn);
        // Mileage is shared by the offices, the other three belong to one office. Asking in the
        // wrong scope would return the default and prove nothing.
        const OptionScope scope = test.code == "마일리지" ? OptionScope::Common : OptionScope::Office;
        // The default "none" comes back only when no value is stored, so it tells a missing option
        // from an empty one.
        EXPECT_EQ(GetOption(test.code, "none", scope), "none");
        fill(typedIn, test.allowed);
        save();
        EXPECT_EQ(GetOption(test.code, "none", scope), QString(test.allowed));
    }
}

TEST_F(Options, AFailedSaveStoresNothingAndKeepsTheWindow) {
    click(field("optVat_0"));
    click(field("opStockKind_2"));
    click(field("chkMoneyButton"));
    // Lets one INSERT through and fails the next. The option already written must be rolled back
    // with the rest.
    failStatements("INSERT INTO options", 1);
    prompts.expectMessage(statementFailure);
    click(field("btnOK"));
    ASSERT_TRUE(ui::loaded<frmOptions>());
    EXPECT_EQ(GetOption("부가세", "none"), "none");
    // The globals follow a completed save, so the session still works with the old options.
    EXPECT_FALSE(g_bMoneyButton);

    stopFailing();
    // The window kept the three choices, so the same save succeeds without entering them again.
    save();
    EXPECT_EQ(GetOption("부가세"), "0");
    EXPECT_EQ(GetOption("pointstock", "", OptionScope::Common), "2");
}

// Another PC changes options while this window is open; this one saves changes of its own.
TEST_F(Options, ASaveWritesOnlyWhatItChangedAndAsksBeforeWritingOverAnotherPcsChange) {
    const QString question = "다른 PC에서 이 자료가 변경되었습니다.";
    const auto otherPcSets = [](const QString& key, const QString& value) { ASSERT_TRUE(SaveOption(key, value)); };
    // Opens the window before the other PC writes. What it has read is now older than the table,
    // which the test depends on.
    field("chkMinPrint");
    otherPcSets("신용카드매수", "3");
    click(field("chkMinPrint"));
    save();
    // The window still holds the earlier number of card receipts, but the user did not change it,
    // so it is not written back over the 3.
    EXPECT_EQ(GetOption("신용카드매수"), "3");
    EXPECT_EQ(GetOption("영수증간소화"), "1");

    fill(field("htPaperqnt_0"), "4");
    otherPcSets("영수증매수", "2");
    // The same option was changed on both sides: 4 here, 2 there. No drops the 4, keeps the window
    // open and loads the 2.
    prompts.expectNo(question);
    click(field("btnOK"));
    ASSERT_TRUE(ui::loaded<frmOptions>());
    EXPECT_EQ(field<HCText>("htPaperqnt_0").Text(), "2"); // the window shows what is stored now
    // After the reload nothing differs from the table, so this save asks no question and leaves
    // the 2.
    save();
    EXPECT_EQ(GetOption("영수증매수"), "2");

    fill(field("htPaperqnt_0"), "4");
    otherPcSets("영수증매수", "5");
    // Yes writes the 4 over the other PC's 5.
    prompts.expectYes(question);
    save();
    EXPECT_EQ(GetOption("영수증매수"), "4");
    EXPECT_EQ(GetOption("신용카드매수"), "3");
}

TEST_F(Options, WithdrawingTheConfirmationErasesTheTerminalNumberAtOnce) {
    // The number and the confirmation have to be stored before the first field() opens the window,
    // so that the click takes the tick away.
    SaveOption("단말기번호", "1234567");
    settings::own().write("Config", "VAN_OK", 1);
    click(field("chkInfo"));
    EXPECT_FALSE(field("htField_1").isEnabled());
    // Already erased although OK was not pressed. The default "none" shows that an empty value is
    // stored, not that the row is missing.
    EXPECT_EQ(GetOption("단말기번호", "none"), "");
    EXPECT_EQ(settings::own().read("Config", "VAN_OK"), "0");
    save(); // no change of another PC's to ask about
    EXPECT_EQ(GetOption("단말기번호", "none"), "");
}

TEST_F(Options, SomeCardCompaniesNeedASetUpOfTheirOwn) {
    SaveOption("단말기번호", "1234567");
    van::saveSetting("VAN구분", "8");
    auto& firstData = field("opCardCom_8"); // stored already, so it opens nothing

    // This company brings only a message; the next two open windows of their own.
    prompts.expectMessage("Nice벤은 보안관련 모듈을");
    click(field("opCardCom_2"));
    prompts.expectWindow<FrmVan_StrtOpening>([](FrmVan_StrtOpening& window) {
        // The opening window takes over the terminal number from the options.
        EXPECT_EQ(control<QLineEdit>(window, "txtField0").text(), "1234567");
        window.close();
    });
    click(field("opCardCom_3"));
    prompts.expectWindow<FrmVan_FDPosDownload>([](FrmVan_FDPosDownload& window) {
        // The port is saved by the other window while the options window is open. The save that
        // follows must not put back the port it read earlier.
        van::saveSetting(van::signPadPortKey, "5");
        window.close();
    });
    // The company stored at first opens its window now, because another one was chosen in between
    // and this is a change again.
    click(firstData);
    save();
    EXPECT_EQ(van::signPadPort(), 5);
}

TEST_F(Options, TheLogoPathHasALimit) {
    // Length is counted with two for a Korean letter: 1 + 124 x 2 + 1 = 250, which is accepted.
    // One more letter makes the 251 in the message.
    const QString longest = '/' + QString(124, u'가') + 'a';
    prompts.expectFile(longest);
    click(field("btnCharge"));
    prompts.expectFile(longest + 'b');
    prompts.expectMessage("현재길이:251");
    click(field("btnCharge"));
    // The refused path leaves the earlier one in the box.
    EXPECT_EQ(field<QLineEdit>("txtImage").text(), longest);
}

TEST_F(Options, OnlyTheAdministratorChangesTheMileageOfAllProducts) {
    addProduct("콜라");
    fill(field("htField_3"), "1.5");
    // Both questions must be answered yes before any product is changed.
    prompts.expectYes("일괄 수정하는 기능입니다.");
    prompts.expectYes("되돌릴수 없으며");
    prompts.expectNotice("일괄 수정이 완료되었습니다.");
    click(field("btnPointEdit"));

    logInAs(addStaff("KIM"));
    fill(field("htField_3"), "9");
    // Anyone else is refused before the first question, and the products keep 1.5.
    prompts.expectMessage("관리자만 사용가능한 기능입니다.");
    click(field("btnPointEdit"));
    EXPECT_EQ(rowsOf("SELECT DISTINCT mpointper FROM product"), QStringList{"1.5"});
}

// The questions are gone from the screen before the first product is changed.
TEST_F(Options, TheWindowsArePaintedAsTheChangeOfAllMileageBegins) {
    addProduct("콜라");
    // An hour between paintings, so regular repainting cannot occur during the test and only the
    // painting at the start remains to be seen.
    ui::PaintPace seldom{.everyMs = 3'600'000};
    const sys::Override<ui::PaintPace> pace(seldom);
    QStringList seen; // the percents, each time the windows were painted under the hourglass
    QTimer clock;
    // A timer at 0 ms fires whenever events are processed. The hourglass check leaves out the
    // moments when the questions are still being answered.
    QObject::connect(&clock, &QTimer::timeout, [&] {
        if (const QCursor* cursor = QApplication::overrideCursor(); cursor && cursor->shape() == Qt::WaitCursor)
            seen << rowsOf("SELECT DISTINCT mpointper FROM product");
    });
    clock.start(0);
    fill(field("htField_3"), "1.5");
    prompts.expectYes("일괄 수정하는 기능입니다.");
    prompts.expectYes("되돌릴수 없으며");
    prompts.expectNotice("일괄 수정이 완료되었습니다.");
    click(field("btnPointEdit"));
    // A lone 0 means that no product had its new percentage when the windows were painted.
    EXPECT_TRUE(seen.contains("0")) << seen.join(", ").toStdString();
}

TEST_F(Options, AnInterruptedChangeOfAllMileageIsFinishedByTheNext) {
    for (const char* name : {"콜라", "사이다", "우유"})
        addProduct(name);
    // One product code per transaction, so that a failure leaves the steps before it committed.
    db::TransactionSize oneCode{.milliseconds = 0, .perStep = 1};
    const sys::Override<db::TransactionSize> seam(oneCode);
    fill(field("htField_3"), "2.5");
    // Two updates pass and the third fails.
    failStatements("UPDATE product", 2);
    prompts.expectYes("일괄 수정하는 기능입니다.");
    prompts.expectYes("되돌릴수 없으며");
    prompts.expectMessage(statementFailure);
    click(field("btnPointEdit"));
    // Four products, as one exists besides the three added. The two finished steps stay at 2.5,
    // the others at 0.
    EXPECT_EQ(rowsOf("SELECT mpointper FROM product ORDER BY code").join(' '), "2.5 2.5 0 0");

    stopFailing();
    prompts.expectYes("일괄 수정하는 기능입니다.");
    prompts.expectYes("되돌릴수 없으며");
    prompts.expectNotice("일괄 수정이 완료되었습니다.");
    // The second run sets the same percentage again, so it does no harm to the products already
    // done.
    click(field("btnPointEdit"));
    EXPECT_EQ(rowsOf("SELECT DISTINCT mpointper FROM product"), QStringList{"2.5"});
}
