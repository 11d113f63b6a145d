#include "backoffice/maintenance/clearing_window.h"

#include "common/focus.h"
#include "common/messages.h"
#include "controls/form_style.h"
#include "core/connection.h"
#include "core/rights.h"
#include "platform/ui/application.h"
#include "platform/ui/theme.h"

using namespace ui;

namespace {

constexpr int passwordTries = 3;
constexpr int barPerStep = 100; // so that the bar moves within a step too: 매출 alone takes minutes on a large shop

QString explanation(bool all) {
    const QString purpose = "테스트로 입력한 모든 매출자료를 삭제하는 등의 용도로 사용됩니다.";
    QStringList paragraphs =
        all ? QStringList{"*자료 삭제란?", purpose,
                          "※고객정보, 거래처정보, 사용자 정보등의 기초자료는 그대로 보존됩니다."}
            : QStringList{"*매출 삭제란?",
                          "입력된 기초상품은 유지하고 매출 관련내용을 모두 삭제하는 기능으로서\n    " + purpose,
                          "※고객정보, 거래처정보, 기초상품, 사용자 정보등의 기초자료는 그대로 보존됩니다."};
    paragraphs << "삭제목록은 아래와 같습니다.";
    if (all)
        paragraphs << " - 상품"
                   << " - 분류";
    paragraphs += {" - 예약주문", " - 매출", " - 매입", " - 시재기록", " - 재고조정", " - 입출금자료"};
    return "\n    " + paragraphs.join("\n\n    ") + '\n';
}

} // namespace

FrmTool_ClearAll::FrmTool_ClearAll() : Window("FrmTool_ClearAll", "작업전표 삭제") {
    txtLog->setContentsMargins(0, 0, 16, 0);
    ProgressBar1->setRange(0, clearingSteps * barPerStep);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto* warning = make<QLabel>("Label1", "- 삭제된 자료는 절대 복구할 수 없습니다.");
    setTextColor(warning, color::warning);
    QPushButton* closeButton = makeCloseButton("btnClose", "닫기 &C");
    bindKey(Qt::Key_Escape, closeButton);

    setBody(Column{card(txtLog), ProgressBar1, warning,
                   Row{caption("관리자 암호:"), sized(htPwd, 150), Stretch{},
                       makeButton("btnDelete", "삭제시작", [this] { clear(); }), closeButton}});
    setClearing(Clearing::Documents);
}

void FrmTool_ClearAll::setClearing(Clearing what) {
    m_bAll = what == Clearing::DocumentsAndProducts;
    txtLog->setText(explanation(m_bAll));
}

void FrmTool_ClearAll::onLoad() {
    InitFormStyle(this);
}

bool FrmTool_ClearAll::isAdministrator() {
    if (!isAdministratorLoggedIn())
        return false;
    if (isAdministratorPassword(htPwd->Text()))
        return true;
    SafeSetFocus(htPwd);
    if (++m_wrongPasswords == passwordTries)
        close();
    return false;
}

void FrmTool_ClearAll::clear() {
    if (!isAdministrator() || !MsgYesNo("정말로 삭제할까요?", {}, DefaultButton::Second))
        return;
    ProgressBar1->setValue(0);
    const bool cleared = execInParts([this] {
        const WaitCursor busy;
        clearData(m_bAll ? Clearing::DocumentsAndProducts : Clearing::Documents,
                  [this](double stepsDone) { ProgressBar1->setValue(qRound(stepsDone * barPerStep)); });
    });
    if (cleared)
        MsgInfo("삭제가 완료되었습니다.");
    else
        ProgressBar1->setValue(0);
}
