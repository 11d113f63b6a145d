/*
 * Builds a dialog that edits the caller-ID unit type, one port for each of the callerIdSlots slots
 * and two remote ticks. The constructor makes the controls, onLoad fills them from the settings
 * store, and save runs the closeDevice hook, writes the values back and closes the window. In the
 * port lists the item index equals the port number, and loading depends on this.
 */
#include "backoffice/caller_id/port_window.h"

#include "backoffice/caller_id/device.h"
#include "common/choices.h"
#include "common/focus.h"
#include "common/messages.h"
#include "common/stored_tick.h"
#include "controls/form_style.h"
#include "platform/settings/store.h"
#include "platform/text/number.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

using namespace ui;

namespace {

constexpr char section[] = "환경설정";
constexpr int highestListedPort = 20;
const StoredTick remoteServer{"RemoteCIDSvr"};
const StoredTick remoteClient{"RemoteCIDCli"};

} // namespace

FrmSeeIDOptions::FrmSeeIDOptions() : Window("FrmSeeIDOptions", "발신번호 표시기 포트설정") {
    optPort = makeOptionButtons(this, "optPort", {"배달정보(1회선, B05)", "배달정보(2,4회선)", "포스피아(일체)"});
    Column kinds{};
    // The position of a button in optPort is the number saved as SeeIDType, so new kinds belong at
    // the end of the list.
    for (QRadioButton* kind : optPort)
        kinds.add(kind);
    for (int slot = 0; slot < callerIdSlots; ++slot) {
        auto* list = sized(make<QComboBox>(QString("cmbCIDPortNo_%1").arg(slot)), 100);
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        // This entry must come first: it takes index 0, which puts port 1 at index 1 and port 20
        // at index 20.
        list->addItem("사용안함");
        for (int port = 1; port <= highestListedPort; ++port)
            list->addItem(QString::number(port));
        SelectAllOnFocus(list->lineEdit());
        onKey(list, EnterToTab);
        cmbCIDPortNo << list;
    }
    QPushButton* cancel = pictured(makeCloseButton("cmdCancel", "취소(&C)"), "close");
    bindKey(Qt::Key_Escape, cancel);

    setBody(Column{
        Group("장치종류:", kinds),
        Form{{"- 기본CID장치의 사용포트:", Row{"COM", cmbCIDPortNo[0], Stretch{}}},
             {"- 확장CID장치의 사용포트:", Row{"COM", cmbCIDPortNo[1], hint("(CID장치 2개 사용시)")}}},
        Group("원격설정", Row{m_remoteServer, m_remoteClient, Stretch{}}),
        ButtonRow{pictured(makeButton("cmdOK", "확인(&O)", [this] { save(); }), "confirm"), cancel},
    });
}

void FrmSeeIDOptions::onLoad() {
    InitFormStyle(this);
    const settings::Store store = settings::own();
    for (int slot = 0; slot < callerIdSlots; ++slot) {
        const int port = store.readInt(section, callerIdPortKey(slot), slot + 1);
        // A stored 7 selects item 7. A stored 25 has no item, so it goes into the editable field
        // as text and survives the next save.
        if (port >= 0 && port <= highestListedPort)
            cmbCIDPortNo[slot]->setCurrentIndex(port);
        else
            cmbCIDPortNo[slot]->setEditText(QString::number(port));
    }
    m_remoteServer->setChecked(remoteServer.read());
    m_remoteClient->setChecked(remoteClient.read());
    // QList::value gives null for an index outside the list, so an unknown stored type leaves the
    // buttons as they were.
    if (QRadioButton* kind = optPort.value(store.readInt(section, "SeeIDType")))
        kind->setChecked(true);
}

void FrmSeeIDOptions::save() {
    closeDevice();
    const settings::Store store = settings::own();
    for (int slot = 0; slot < callerIdSlots; ++slot)
        store.write(section, callerIdPortKey(slot), text::leadingInt(cmbCIDPortNo[slot]->currentText()));
    remoteServer.write(m_remoteServer->isChecked());
    remoteClient.write(m_remoteClient->isChecked());
    store.write(section, "SeeIDType", GetSelOptionIdx(optPort));
    MsgPlain("발신기TYPE을 바꾸셨다면 프로그램을 다시 시작해 주십시요");
    close();
}
