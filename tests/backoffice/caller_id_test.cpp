/*
 * Checks caller ID from the serial bytes to the calls handed out, plus the windows and menu items
 * around it. Bytes sent to a port become numbers, which PopSeeIDStanby gives back one by one. The
 * other tests cover the menu switch, the port window and the list of waiting calls. Ports are read
 * from the settings when the device is opened, so a test writes its settings first. Expected
 * messages are likewise announced before the step that raises them.
 */
#include "back_office_test.h"

#include "backoffice/caller_id/call_windows.h"
#include "backoffice/caller_id/port_window.h"
#include "core/calls.h"
#include "platform/settings/store.h"
#include "platform/system/files.h"
#include "support/fake_ports.h"

namespace {

class CallerId : public BackOfficeTest {
protected:
    static void set(const QString& key, int value) { settings::own().write("환경설정", key, value); }
    static QString picture() { return control(mainWindow(), "cidimage").accessibleDescription(); }

    // Needs the menu item to be on at the start. The second choice opens the ports again from the
    // current settings; its outcome is left to the caller to check.
    static void switchOffAndOn() {
        choose("mnu_SeeIDEnabled");
        EXPECT_EQ(picture(), "cidoff");
        choose("mnu_SeeIDEnabled");
    }
};

} // namespace

TEST_F(CallerId, CallsDuringBackOfficeWorkAreHandedOutOldestFirst) {
    const PseudoTerminal unit("COM3");
    set("OpenSeeIDPort1", 3);
    mainWindow().OpenSeeID();
    // The number arrives in two pieces with a pause between, so 0101234 must be held until 5678
    // and the line end follow. Of the three NMBR lines, P yields no call, which leaves two rows.
    // The last line has spaces around its equals sign and ends in a bare carriage return.
    unit.send("\r\nRING\r\nDATE=0315\r\nNMBR=0101234");
    settle();
    unit.send("5678\r\nNMBR=P\r\nNMBR = 025550187\r");
    ASSERT_TRUE(waitUntil([] { return receivedCalls().rowCount() == 2; }));
    EXPECT_EQ(receivedCalls().stringList().first(), "01012345678 [2024-03-15 오전 10:30:00]");

    choose("mnuAllWinClose");
    EXPECT_EQ(PopSeeIDStanby(), "01012345678");
    EXPECT_EQ(PopSeeIDStanby(), "025550187");
    EXPECT_EQ(PopSeeIDStanby(), "");
}

TEST_F(CallerId, ThePictureIsOnOnlyWhileASlotIsOpen) {
    FakePorts ports;
    set("OpenSeeIDPort1", 1);
    prompts.expectMessage("포트 COM1으로 SEE ID OPEN에 실패했습니다.");
    switchOffAndOn();
    EXPECT_EQ(picture(), "cidoff");

    FakePorts::Device& extended = ports.plugIn("COM2");
    set("OpenSeeIDPort2", 2);
    set("SeeIDType", 2);
    // Slot 1 still fails, but slot 2 opens, and one open slot is enough for the picture.
    prompts.expectMessage("포트 [COM1] 으로 SEE ID OPEN에 실패했습니다.");
    switchOffAndOn();
    EXPECT_EQ(picture(), "cidon");
    EXPECT_EQ(extended.line.baudRate, 19200);

    set("OpenSeeIDPort1", 0);
    // A further OpenSeeID must leave the port that is already open alone, hence the count stays at
    // 1.
    mainWindow().OpenSeeID();
    EXPECT_EQ(extended.timesOpened, 1);

    extended.unplug();
    EXPECT_EQ(picture(), "cidoff");
    EXPECT_FALSE(mainWindow().m_bCIDOpened);
}

TEST_F(CallerId, ChoosingPortsClosesTheDevice) {
    FakePorts ports;
    const FakePorts::Device& unit = ports.plugIn("COM1");
    set("OpenSeeIDPort1", 1);
    mainWindow().OpenSeeID();
    prompts.expectWindow<FrmSeeIDOptions>([this](FrmSeeIDOptions& window) {
        control<QComboBox>(window, "cmbCIDPortNo_0").setCurrentIndex(0);
        click(window, "optPort_1");
        prompts.expectMessage("프로그램을 다시 시작해 주십시요");
        click(window, "cmdOK");
    });
    choose("mnu_SeeIDComPort");
    EXPECT_FALSE(unit.isOpen());
    // The test itself wrote only the first port; OK stores all three keys.
    for (const auto& [key, value] : {std::pair{"OpenSeeIDPort1", "0"}, {"OpenSeeIDPort2", "2"}, {"SeeIDType", "1"}})
        EXPECT_EQ(settings::own().read("환경설정", key), value);
}

TEST_F(CallerId, WaitingCallsCanBeDeleted) {
    for (const char* number : {"1", "2", "3"})
        PushSeeIDStanby(number);
    auto& window = openWindow<FrmSeeIDStanbyList>();
    prompts.expectMessage("삭제할 항목을 선택해 주세요.");
    click(window, "btnDel");
    control<QListView>(window, "List1")
        .selectionModel()
        ->select({standbyCalls().index(0), standbyCalls().index(1)}, QItemSelectionModel::Select);
    click(window, "btnDel");
    EXPECT_EQ(PopSeeIDStanby(), "3");
}

// The list's place and the menu's tick only remember a convenience: settings cut under a running till, which take no
// write, are told once, and the list closes as a new login closes it.
TEST_F(CallerId, WhatOnlyRemembersAConvenienceIsToldOnce) {
    auto& window = openWindow<FrmSeeIDStanbyList>();
    window.move(120, 80);
    const QString path = settings::own().path();
    sys::writeFile(path, sys::readFile(path)->left(20));
    prompts.expectMessage(path);
    // The tick changes twice and the moved list then closes, yet a single message is expected for
    // all of it.
    switchOffAndOn();
    choose("mnuAllWinClose");
    EXPECT_FALSE(ui::loaded<FrmSeeIDStanbyList>());
}
