#include "backoffice/main/user_switch.h"

#include "backoffice/main/main_window.h"
#include "backoffice/staff/staff_store.h"
#include "common/focus.h"
#include "common/messages.h"
#include "common/phrases.h"
#include "controls/form_style.h"
#include "core/login/login.h"
#include "core/login/login_prompts.h"
#include "core/rights.h"
#include "platform/ui/application.h"
#include "platform/ui/input.h"

using namespace ui;

FrmReLogin::FrmReLogin() : Window("FrmReLogin", "다른 ID로 로그인") {
    QPushButton* login = makeButton("btnOK", "로그인", [this] { trySwitch(); });
    m_user->setMinimumWidth(190);
    setBody(Column{card(Form{{"아이디:", m_user}, {"암호:", m_password}}), ButtonRow{login, makeCloseButton()}});

    m_user->setEditable(true);
    m_user->setInsertPolicy(QComboBox::NoInsert);
    m_user->setCompleter(nullptr);
    typeInCapitals(m_user->lineEdit());
    SelectAllOnFocus(m_user->lineEdit());
    onKey(m_user, SendTabKey);
    onKey(m_password, Qt::Key_Return, [login] { login->click(); });
}

void FrmReLogin::onLoad() {
    InitFormStyle(this);
    m_user->addItems(activeStaffIds());
    m_user->setCurrentText(g_sUserID);
}

void FrmReLogin::trySwitch() {
    const QString id = m_user->currentText();
    if (!acceptsId(id.trimmed()))
        return;

    m_tries.count();
    const std::optional<int> staffCode = [&] {
        const WaitCursor hourglass;
        return CheckPassword(id, m_password->Text());
    }();
    if (staffCode)
        switchTo(*staffCode);
    else
        refusePassword();
}

bool FrmReLogin::acceptsId(const QString& id) {
    if (!id.isEmpty() && id.compare(g_sUserID, Qt::CaseInsensitive) != 0)
        return true;
    MsgInfo(id.isEmpty() ? phrase::enterUserId : "현재 로그인한 사용자ID와 동일합니다.");
    SafeSetFocus(m_user);
    return false;
}

void FrmReLogin::switchTo(int staffCode) {
    if (!mayUseBackOffice(loadStaff(staffCode).value_or(Staff{}).authority))
        return refuseBackOffice();
    if (!GetLoginUserInfo(staffCode))
        return;

    if (auto* mainWindow = loaded<frmMain>())
        mainWindow->DispLUserInfo();
    WriteUserLog("◈로그인");
    ShowFloatingNotice("새사용자로 로그인하였습니다.");
    close();
}

void FrmReLogin::refusePassword() {
    if (m_tries.areUsedUp()) {
        MsgInfo(switchTriesUsedUp);
        close();
        return;
    }
    showLoginMismatch();
    SafeSetFocus(m_password);
    m_password->selectAll();
}
