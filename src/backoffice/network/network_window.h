// Makes this PC the server of the shop's data or a client of another.
#pragma once

#include "controls/text_box.h"
#include "platform/ui/window.h"

#include <QCheckBox>
#include <QRadioButton>

// Offers a PC two roles on a pair of radio buttons: the server, where the data is stored, or a
// client that connects to it.
class FrmTool_NTSetup : public ui::Window {
public:
    FrmTool_NTSetup();

private:
    void onLoad() override;
    void showRole();
    void browse();
    void connectDrive();
    bool findAndConnectServer();
    void save();

    QRadioButton* m_server = make<QRadioButton>("optCSType_0", "&1. 서 버 - 자료가 저장되는 메인 컴퓨터");
    QRadioButton* m_client = make<QRadioButton>("optCSType_1", "&2.클라이언트 - 서버에 접속하는 컴퓨터");
    QPushButton* chkAdven = makeButton("chkAdven", "고급설정(▼)");
    HCText* m_path = make<HCText>("txtInput_0");
    HCText* m_drive = make<HCText>("txtInput_1", field::latin());
    QCheckBox* chkAutoFindSvr = make<QCheckBox>("chkAutoFindSvr", "네트워크에서 서버 자동검색");
    // The action is bound where the member is initialised, but it runs only on a click.
    QPushButton* btnAutoNTDrv = makeButton("btnAutoNTDrv", "자동연결", [this] { connectDrive(); });
    QLabel* lblStatus = make<QLabel>("lblStatus", "네트워크에서 서버 자동 검색중...");
    // Null until it is assigned, unlike the controls above, which exist once the members are
    // initialised.
    QWidget* FraSvrSetup = nullptr;
};
