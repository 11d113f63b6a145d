/*
 * Drives the windows in which a customer signs or gives a number and those that set up a terminal,
 * with the simulator in the place of the pads and payment modules. For a window that holds up its
 * caller, the test first hands prompts.expectWindow the steps to take, then makes the call that
 * opens it; the set-up windows are opened directly and worked step by step. Answers queued with
 * simulator.script make a device fail at a chosen call. What counts at the end is what was sent,
 * what the device was asked and which settings were changed.
 */
#include "van/van_test.h"

#include "platform/settings/ini_file.h"
#include "platform/system/paths.h"
#include "van/config.h"
#include "van/windows/first_data_download.h"
#include "van/windows/payment_module.h"
#include "van/windows/sign_pad.h"
#include "van/windows/terminal_opening.h"

using enum VanKind;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SignPad = VanTest;
using CashReceiptNumber = VanTest;
using TerminalSetUp = VanTest;

// The OK button is enabled only once the pad has delivered a signature, so a click before that
// would be lost.
void signAndConfirm(FrmVan_SignPad& window) {
    EXPECT_TRUE(waitUntil([&] { return control(window, "btnOK").isEnabled(); }));
    click(window, "btnOK");
}

TEST_F(SignPad, ClosingItSendsNothing) {
    for (const VanCode company : {VanCode::KiccPad, VanCode::Kis, VanCode::KsnetPad}) {
        simulator.use(company);
        prompts.expectWindow<FrmVan_SignPad>([](auto&) { press(Qt::Key_Escape); });
        // This company alone adds a message of its own before the common one for a failure.
        if (company == VanCode::KsnetPad)
            prompts.expectMessage("잘못된 서명입니다.");
        // The reason is empty, as no company has answered anything.
        expectFailure("");
        EXPECT_FALSE(exchange());
    }
    EXPECT_THAT(simulator.sent(), IsEmpty());
}

TEST_F(SignPad, TheKsnetSignatureGoesIntoTheRequest) {
    simulator.use(VanCode::KsnetPad);
    // The answers are queued ahead for a pad that has no signature yet, then for a save that fails
    // with 1, and for a second request to sign that fails with -3.
    for (int look = 0; look < 6; ++look)
        simulator.script("ksnet.pad.signature|0");
    simulator.script("ksnet.pad.save|1");
    simulator.script("ksnet.pad.ask_signature|0");
    simulator.script("ksnet.pad.ask_signature|-3");
    // The first click finds no signature. The second finds one that cannot be saved, and the
    // window asks the pad again, which fails too. The window stays open through all this, so the
    // third click can succeed.
    prompts.expectWindow<FrmVan_SignPad>([&](auto& window) {
        prompts.expectMessage("서명이 입력되지 않았습니다.");
        click(window, "btnOK");
        prompts.expectMessage("서명이 잘못 입력되었습니다.");
        prompts.expectMessage("서명요청 오류!! [-3]");
        click(window, "btnOK");
        click(window, "btnOK");
    });
    ASSERT_TRUE(exchange());
    const QString request = simulator.sent().value(0);
    // The signature makes the message longer, and the length in front must follow: 220 bytes, then
    // 3 + 16 + 4 + 9 + 2, make 254, less its own four digits 0250. The 0009 is the length of
    // SIMULATED.
    EXPECT_EQ(request.left(4), "0250");
    EXPECT_EQ(request.mid(220), "S83" + QString(16, ' ') + "0009SIMULATED\x03\r");
    EXPECT_TRUE(simulator.inputs("ksnet.pad.ask_signature", "lines").value(0).startsWith("11,000\n"));

    EXPECT_TRUE(QFile::exists(van::signatureFile()));
    // Clearing the data deletes the picture, so that no later payment can be sent with the
    // signature of this one.
    ClearVanData();
    EXPECT_FALSE(QFile::exists(van::signatureFile()));
}

TEST_F(SignPad, KiccWaitsForThePadAndKisSendsItsRecord) {
    simulator.use(VanCode::KiccPad);
    // The first look at the pad is answered with NAK, so the window must look a second time before
    // it lets the user go on; hence the two calls counted below.
    simulator.script("kicc.pad.status|0|status=NAK");
    prompts.expectWindow<FrmVan_SignPad>([&](auto& window) {
        signAndConfirm(window);
        EXPECT_EQ(simulator.inputs("kicc.pad.status").size(), 2);
    });
    EXPECT_TRUE(exchange());
    // The pad is given the very message that is sent afterwards, not one built anew.
    EXPECT_EQ(simulator.inputs("kicc.pad.ask_signature", "request"), simulator.sent());
    EXPECT_TRUE(exchange(CardCancel)); // needs no signature

    simulator.use(VanCode::Kis);
    prompts.expectWindow<FrmVan_SignPad>(signAndConfirm);
    EXPECT_TRUE(exchange());
    EXPECT_EQ(simulator.sent("amount").last(), "00011000");
    // The message names the signature by its path, so the file must exist when the request is
    // sent.
    EXPECT_TRUE(QFile::exists(simulator.sent("sign_file").last()));
    EXPECT_FALSE(simulator.paymentLog().contains(cardNo));
}

TEST_F(SignPad, FirstDataSignsOnlyWithAPad) {
    simulator.use(VanCode::FirstData);
    // No port is set yet, so this payment goes out with 1601 zero bytes for a signature and no
    // window.
    EXPECT_TRUE(exchange());
    setVan("SIGNPAD_PORT", "3");
    EXPECT_TRUE(exchange());
    simulator.script("fd.pad.sign|decline");
    expectFailure("서명을 받지 못했습니다.");
    EXPECT_FALSE(exchange());
    // Two entries for three exchanges: the one whose signature failed was never sent. A shorter
    // signature is filled up with zero bytes to the same 1601.
    EXPECT_THAT(simulator.sent("signature"),
                ElementsAre(QString(1601, QChar::Null), QString("SIMULATED").leftJustified(1601, QChar::Null)));
}

TEST_F(SignPad, TakesAKeyedNumber) {
    // Nothing is clicked, because the window closes by itself when the pad delivers the number;
    // the steps only wait for that.
    prompts.expectWindow<FrmVan_SignPad>([](auto& window) { waitUntil([&] { return !window.isVisible(); }); });
    EXPECT_EQ(ui::window<FrmVan_SignPad>().KSNetGetCardNo(), "01012345678");
}

TEST_F(CashReceiptNumber, IsSwipedWithItsPurpose) {
    prompts.expectWindow<FrmVan_CashNum>([&](auto& window) {
        EXPECT_EQ(control<QLabel>(window, "lblTot").text(), "38,500");
        click(window, "opBranch1");
        press(Qt::Key_F7); // only for income deduction
        prompts.expectMessage("번호가 입력되지 않았습니다.");
        click(window, "btnOK");
        // A card reader types like a keyboard: ";" and "?" frame the track and are removed, and
        // the Enter at its end moves on to the OK button. It takes another Enter to confirm.
        type(";1544=99?\n");
        EXPECT_EQ(focusedName(), "btnOK");
        type("\n");
    });
    const CashReceiptId id = InputCashReceiptNo(38500).value_or(CashReceiptId());
    EXPECT_EQ(id.number, "1544=99");
    EXPECT_TRUE(id.expenseProof);

    prompts.expectWindow<FrmVan_CashNum>([](auto& window) {
        // When the caller fixes the purpose, the other one cannot be chosen, and F7 then fills in
        // its number.
        EXPECT_FALSE(control(window, "opBranch1").isEnabled());
        press(Qt::Key_F7);
        EXPECT_EQ(control<HCText>(window, "htField0").text(), "0100001234");
        click(window, "btnCancel");
    });
    EXPECT_FALSE(InputCashReceiptNo(1000, ReceiptPurpose::IncomeDeduction));
    // Without a pad set up the number is only keyed or swiped, so no device is called.
    EXPECT_THAT(simulator.operations(), IsEmpty());
}

TEST_F(CashReceiptNumber, IsKeyedOnThePad) {
    simulator.use(VanCode::KsnetPad);
    // The pad is used for the number only when its port and the setting below are there as well.
    setVan("SIGNPAD_PORT", "4");
    settings::own().write("Config", "POS현영사인패드사용", "1");
    prompts.expectWindow<FrmVan_CashNum>([&](auto& window) {
        control<HCText>(window, "htField0").clear(); // the simulated customer may have keyed already
        // Another purpose makes the pad ask again, with the text for that purpose, which is why
        // two requests are expected below. The number keyed then moves the focus to the OK button.
        click(window, "opBranch1");
        EXPECT_TRUE(waitUntil([] { return focusedName() == "btnOK"; }));
        click(window, "btnOK");
    });
    EXPECT_EQ(InputCashReceiptNo(1000).value_or(CashReceiptId()).number, "01012345678");
    EXPECT_THAT(
        simulator.inputs("ksnet.pad.ask_receipt_number", "lines"),
        ElementsAre("현금영수증 발급\n(소득공제용)\n감사합니다\n ", "현금영수증 발급\n(지출증빙용)\n감사합니다\n "));
    // The pad has to be released with the window, or its port would stay taken.
    EXPECT_EQ(simulator.operations().last(), "ksnet.pad.close");

    // When the pad does not answer, the window still opens, for a number typed by hand, but
    // without the button to ask the pad again.
    simulator.script("ksnet.pad.probe|-1");
    prompts.expectMessage("사인패드 연결 실패 [-1] : COM4");
    prompts.expectWindow<FrmVan_CashNum>([](auto& window) {
        EXPECT_FALSE(control(window, "btnReInput").isVisible());
        press(Qt::Key_Escape);
    });
    EXPECT_FALSE(InputCashReceiptNo(1000));
}

TEST_F(TerminalSetUp, AnOpeningGoesToStarPosWhateverIsConfigured) {
    auto& window = openWindow<FrmVan_StrtOpening>();
    window.SetFormMode("12345678", "123-45-67891", "", false);
    // Each missing entry is told before anything is sent, and the window stays open for it.
    prompts.expectMessage("[지역번호]");
    press(Qt::Key_F2);
    type("031");
    simulator.next("decline");
    expectFailure("한도 초과");
    press(Qt::Key_F2);
    // After a refusal the window stays, so that the opening can be tried again with the same
    // entries.
    ASSERT_TRUE(window.isLoaded());

    window.SetFormMode("", "", "", true);
    prompts.expectNotice("단말기 개통");
    press(Qt::Key_F2);
    EXPECT_FALSE(ui::loaded<FrmVan_StrtOpening>());
    // The message is 020090, eight digits of the terminal, ten of the business number without its
    // dashes, N and the area code. The second opening has no entries, so noughts fill their 18
    // digits.
    EXPECT_THAT(simulator.sent(), ElementsAre("020090123456781234567891N031", "020090000000000000000000N053"));
    // Both went to company 3 while the shop is set to another, and that setting must be the same
    // afterwards.
    EXPECT_THAT(simulator.sent("van"), ElementsAre("3", "3"));
    // A single row, as the refused opening was not stored.
    EXPECT_THAT(rowsOf("SELECT cashcard FROM vanindata"), ElementsAre("4"));
    EXPECT_EQ(van::configuredCode(), VanCode::Ksnet);
}

TEST_F(TerminalSetUp, FirstDataDownloadsAndLogsThePadOn) {
    auto& window = openWindow<FrmVan_FDPosDownload>();
    window.SetFormMode("12345678", "");
    prompts.expectMessage("[사업자등록번호]");
    press(Qt::Key_F2);
    type("1234567891");
    // With this box ticked a pad is to be logged on as well, so its port becomes a required entry.
    click(window, "chkExDevice");
    prompts.expectMessage("시리얼 포트를 입력해주세요!");
    press(Qt::Key_F2);

    type("03");
    simulator.script("fd.pad.logon|5");
    prompts.expectMessage("부가장비 로그온 에러");
    prompts.expectMessage("부가장비 로그온에 실패하였습니다.");
    press(Qt::Key_F2);
    // The port is kept only after a logon that succeeded; otherwise payments would ask for
    // signatures on a pad that does not work.
    EXPECT_EQ(van::signPadPort(), 0);

    // A failed download leaves the window open too, and the next F2 runs it once more.
    simulator.script("fd.download|9");
    press(Qt::Key_F2);
    ASSERT_TRUE(window.isLoaded());

    prompts.expectNotice("수행되었습니다.\r\n\r\n부가장비 로그온이");
    press(Qt::Key_F2);
    EXPECT_FALSE(ui::loaded<FrmVan_FDPosDownload>());
    // The 03 typed is stored as a plain number for this program and as COM3 in the file that is
    // written for the pad.
    EXPECT_EQ(van::setting("SIGNPAD_PORT"), "3");
    EXPECT_EQ(settings::IniFile(sys::programPath("POS4SignPAD.ini")).read("General", "COM_Port"), "COM3");
    EXPECT_EQ(simulator.inputs("fd.download", "merchant_info").last(), "GJWIRGLLO___");
    EXPECT_EQ(simulator.inputs("fd.pad.logon", "product").last(), "SIM-1");
    EXPECT_EQ(van::configuredCode(), VanCode::Ksnet);
}

TEST_F(TerminalSetUp, ThePaymentModuleLogsItsCommandAndClosesItself) {
    simulator.script("fdk.execute|12");
    simulator.script("fdk.output|0|value=단말기 없음");
    // Set before the window is opened, as it carries out its command while it loads.
    ui::window<frmFDK_PCPOS>().m_CashBoxOpen = true;
    auto& window = openWindow<frmFDK_PCPOS>();
    EXPECT_EQ(control<QPlainTextEdit>(window, "txtLog").toPlainText(),
              "FIRSTDATA모듈을 초기화 합니다.\n금전함 열기\nCashBoxOpen2\n에러[12]\n단말기 없음\n");
    EXPECT_FALSE(window.m_bOK);
    // The window closes on its own after an error too, and gives back the handle of the module,
    // once.
    EXPECT_TRUE(waitUntil([] { return !ui::loaded<frmFDK_PCPOS>(); }, 20000));
    EXPECT_THAT(simulator.inputs("fdk.destroy", "handle"), ElementsAre("1"));
}

} // namespace
