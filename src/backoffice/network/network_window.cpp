#include "backoffice/network/network_window.h"

#include "backoffice/network/network_role.h"
#include "common/focus.h"
#include "common/messages.h"
#include "controls/form_style.h"
#include "core/startup/database_folder.h"
#include "platform/system/program.h"
#include "platform/ui/application.h"

using namespace ui;

namespace {

// Empty, after a message, unless exactly one computer shares a folder of that name.
QString FindServerPath(const QString& shareName) {
    const QStringList paths = sharesNamed(shareName);
    if (paths.size() == 1)
        return paths.first();
    if (paths.isEmpty())
        MsgInfo("네트워크상에서 서버를 찾을 수 없습니다.\r\n"
                "먼저, 서버 컴퓨터의 해당 프로그램 폴더를 읽기/쓰기권한으로 공유하세요.\r\n\r\n찾을 공유명:" +
                shareName);
    else
        MsgInfo(
            "네트워크상에 서버가 2개이상 존재합니다.\r\n사용하지 않는 서버는 공유를 제거해 주세요.\r\n\r\n서버목록\r\n" +
            QString(37, '=') + "\r\n" + paths.join("\r\n"));
    return {};
}

} // namespace

FrmTool_NTSetup::FrmTool_NTSetup() : Window("FrmTool_NTSetup", "네트워크 설정") {
    chkAdven->setCheckable(true);
    chkAutoFindSvr->setChecked(true);
    m_path->setMinimumWidth(240);
    FraSvrSetup = card(Form{
        {"서버 경로:", Row{grow(m_path), makeButton("btnPath", "경로설정", [this] { browse(); })}},
        {Item(), hint(R"(입력예)  \\서버컴퓨터\ZKSHOPX)")},
        {Item(), chkAutoFindSvr},
        {"네트웍 Drive:", Row{sized(m_drive, 60), btnAutoNTDrv, hint("입력예)  H:"), Stretch{}}},
    });
    FraSvrSetup->setObjectName("FraSvrSetup");
    QPushButton* closeButton = makeCloseButton();
    bindKey(Qt::Key_Escape, closeButton);

    setBody(Column{
        Group("내 컴퓨터 종류:", Column{m_server, m_client}),
        Row{hint("여러대의 PC를 연결하여 자료를 공유합니다."), Space(90), Stretch{}, chkAdven},
        FraSvrSetup,
        Row{lblStatus, Stretch{}, makeButton("btnSave", "저장(&S)", [this] { save(); }), closeButton},
    });
    FraSvrSetup->hide();
    lblStatus->hide();

    on(m_client, &QRadioButton::toggled, [this] { showRole(); });
    on(chkAdven, &QPushButton::toggled, [this](bool open) { FraSvrSetup->setVisible(open); });
    on(chkAutoFindSvr, &QCheckBox::toggled, [this](bool searches) {
        if (searches)
            m_path->clear();
    });
    on(m_path, &HCText::Change, [this] {
        if (!isVisible())
            return;
        chkAutoFindSvr->setChecked(m_path->text().isEmpty());
        m_drive->clear(); // it was connected for the path that stood there
    });
}

void FrmTool_NTSetup::onLoad() {
    InitFormStyle(this);
    const ServerLink server = storedServerLink();
    // A client is saved with the path it found or was given, so only without one is the search still to be done.
    chkAutoFindSvr->setChecked(server.path.isEmpty());
    m_path->setText(server.path);
    m_drive->setText(server.drive);
    (g_nCSType == 0 ? m_server : m_client)->setChecked(true);
    showRole();
}

void FrmTool_NTSetup::showRole() {
    FraSvrSetup->setEnabled(m_client->isChecked());
}

void FrmTool_NTSetup::browse() {
    const QString title = "서버 경로 설정(서버내『" + g_sAppName + "』폴더를 선택하세요.)";
    m_path->setText(prompts().file({FileRequest::Folder, title, NetResources().value(0).LocalName, {}}).value_or(""));
    m_drive->clear();
}

void FrmTool_NTSetup::connectDrive() {
    if (m_path->text().isEmpty())
        return MsgInfo("서버경로를 먼저 입력하세요.");
    const QString path = m_path->text().trimmed();
    QString drive = driveOf(path); // connecting the same share again keeps its letter
    if (drive.isEmpty())
        drive = ConnectNetDrive(path, {}, RetryDrive::Yes);
    if (drive.isEmpty())
        return;
    ShowFloatingNotice(drive + "\\ 드라이브로 네트워크 드라이브 연결이 되었습니다.");
    m_drive->setText(drive);
}

bool FrmTool_NTSetup::findAndConnectServer() {
    m_path->clear();
    m_drive->clear();
    lblStatus->show();
    repaintNow();
    m_path->setText(FindServerPath(serverShareName()));
    lblStatus->hide();
    if (!m_path->text().isEmpty())
        connectDrive();
    return !m_drive->text().isEmpty();
}

void FrmTool_NTSetup::save() {
    if (m_client->isChecked()) {
        const bool searches = m_path->text().isEmpty() || chkAutoFindSvr->isChecked();
        if ((searches && !findAndConnectServer()) || CheckRequired(m_path, "서버경로") ||
            CheckRequired(m_drive, "네트웍 Drive"))
            return;
        saveClientRole({m_path->text(), m_drive->text()});
    } else {
        saveServerRole();
    }
    ShowFloatingNotice("설정이 저장되었습니다.");
    MsgInfo(
        "설정이 저장되었습니다.\r\n프로그램을 다시 시작해야 정상적으로 적용됩니다.\r\n\r\n프로그램을 종료후 다시 시작하세요.");
    close();
}
