/*
 * Opens the cash drawer through the plug-in when m_CashBoxOpen is set, logs the steps and then
 * closes itself. Activation runs the command on a plug-in instance whose handle stays in m_handle
 * until the window closes or the next command replaces it. tmrCheck closes the window after 2.6
 * seconds, and tmrCheck2 brings back the cancel button that the command hides. The result is left
 * in m_bOK.
 */
#include "van/windows/payment_module.h"

#include "common/messages.h"
#include "controls/form_style.h"
#include "platform/ui/theme.h"
#include "van/plugin/plugin.h"
#include "van/reply_text.h"

#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr int commandFailed = -1000;

} // namespace

frmFDK_PCPOS::frmFDK_PCPOS() : Window("frmFDK_PCPOS", "보안결재창") {
    auto* notice = make<QLabel>("Lab_Cname", "보안단말통신중!");
    notice->setFont(ui::textFont(16, true));
    notice->setAlignment(Qt::AlignCenter);
    ui::setTextColor(notice, ui::color::accent);
    txtLog->setReadOnly(true);
    txtLog->setTabChangesFocus(true);
    txtLog->setFixedSize(380, 150);
    btnClose->setMinimumHeight(ui::touchSize);
    setBody(ui::Column{notice, txtLog, ui::ButtonRow{btnClose}});

    tmrCheck->setInterval(2600ms);
    tmrCheck2->setInterval(1s);
    tmrCheck2->setSingleShot(true);
    on(tmrCheck, &QTimer::timeout, [this] { close(); });
    on(tmrCheck2, &QTimer::timeout, [this] { btnClose->show(); });
}

void frmFDK_PCPOS::onLoad() {
    InitFormStyle(this);
    tmrCheck->start();
}

void frmFDK_PCPOS::onActivate() {
    AppendLog("FIRSTDATA모듈을 초기화 합니다.");
    if (m_CashBoxOpen)
        openCashBox();
    tmrCheck->start(); // however long the command took, its log can be read
}

void frmFDK_PCPOS::onClose() {
    tmrCheck->stop();
    tmrCheck2->stop();
    endInstance();
}

void frmFDK_PCPOS::AppendLog(const QString& entry) {
    txtLog->moveCursor(QTextCursor::End);
    txtLog->insertPlainText(entry + '\n');
}

void frmFDK_PCPOS::openCashBox() {
    AppendLog("금전함 열기");
    if (const QString problem = van::pluginProblem(); !problem.isEmpty())
        return AppendLog(problem);

    btnClose->hide();
    // Ends an instance left by an earlier activation, since the next line overwrites its handle.
    endInstance();
    m_handle = van::call("fdk.create").result;
    van::call("fdk.input", {{"handle", m_handle}, {"key", "@/PaymentTerminal/StateView_Show"}, {"value", "False"}});
    tmrCheck2->start();
    const int result =
        van::call("fdk.execute", {{"handle", m_handle}, {"command", "PaymentTerminal/Util/CashBoxOpen"}}).result;
    AppendLog("CashBoxOpen2");

    m_bOK = result == 0;
    // 0 is success and -1000 a plain failure; another result, such as -5, is logged with the
    // plug-in's ErrorInfo, which is read while the instance still exists.
    if (m_bOK || result == commandFailed)
        return AppendLog(m_bOK ? "성공" : "실패");
    const QString details = van::call("fdk.output", {{"handle", m_handle}, {"key", "ErrorInfo"}}).text("value");
    AppendLog(QString("에러[%1]\n").arg(result) + ITrim(details));
}

void frmFDK_PCPOS::endInstance() {
    // exchange() hands over the handle and zeroes the member in one step, so calling this again
    // destroys nothing twice.
    if (m_handle != 0)
        van::call("fdk.destroy", {{"handle", std::exchange(m_handle, 0)}});
}

void frmFDK_PCPOS::forceCancel() {
    if (MsgYesNo("단말기와 통신이 제대로 되지 않는 경우에만 사용하십시오.\r\n\r\n정말 강제취소를 하시겠습니까?", "확인",
                 ui::DefaultButton::Second))
        close();
}
