/*
 * Sends the opening request of a StarPos terminal. registerTerminal() checks the fields and hands
 * them to openTerminal(), which fills the global VAN request, sets the prepared text and the
 * company code for the length of the approval, and returns its outcome. The window closes only on
 * success.
 */
#include "van/windows/terminal_opening.h"

#include "common/focus.h"
#include "common/messages.h"
#include "van/approval.h"
#include "van/config.h"
#include "van/messages/requests.h"

#include <QScopedValueRollback>

namespace {

bool openTerminal(const QString& terminal, const QString& businessNumber, const QString& areaCode, bool test,
                  QWidget* owner) {
    ClearVanData();
    g_tVanReq.sDanNo = terminal;
    // 123-45-67890 becomes 1234567890. The next line builds the request from this stripped number,
    // so it has to be set first.
    g_tVanReq.sWorkNum = QString(businessNumber).remove('-');
    // Puts the former g_sPreRequest back on return, whatever the outcome.
    const QScopedValueRollback prepared(g_sPreRequest, van::openingRequest(terminal, g_tVanReq.sWorkNum, areaCode));
    const van::TemporaryCode starPos(VanCode::StarPos);
    return RequestVanApproval(VanKind::TerminalOpening, test, owner);
}

} // namespace

FrmVan_StrtOpening::FrmVan_StrtOpening() : TerminalWindow("FrmVan_StrtOpening", "단말기 개통 - StarPos") {
    using namespace ui;
    setBody(Column{
        Form{{required("단말기번호"), txtTerminal},
             {required("사업자No"), txtBusinessNo},
             {required("지역번호"), Row{sized(txtAreaCode, 60), hint("예) 02, 053"), Stretch{}}}},
        ButtonRow{btnSave, btnClose},
    });
}

void FrmVan_StrtOpening::SetFormMode(const QString& sDanNo, const QString& sWorkNum, const QString& sDDD, bool bTest) {
    preset(sDanNo, sWorkNum);
    if (!sDDD.isEmpty())
        txtAreaCode->setText(sDDD);
    m_bTest = bTest;
}

void FrmVan_StrtOpening::registerTerminal() {
    // CheckRequired() is true when the field is missing, so a true result stops the opening.
    if (!isReady() || CheckRequired(txtAreaCode, "지역번호"))
        return;
    if (openTerminal(txtTerminal->text(), txtBusinessNo->text(), txtAreaCode->text(), m_bTest, this)) {
        ShowFloatingNotice("단말기 개통이 정상적으로 수행되었습니다.");
        close();
    }
}
