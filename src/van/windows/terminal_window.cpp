/*
 * Gives the VAN registration windows their common fields, keys and checks. The save button, also
 * reached by F2, calls the derived window's registerTerminal(), which asks isReady() before it
 * sends.
 */
#include "van/windows/terminal_window.h"

#include "common/focus.h"
#include "common/messages.h"
#include "controls/form_style.h"
#include "van/plugin/plugin.h"

namespace van {

TerminalWindow::TerminalWindow(const QString& name, const QString& title) : Window(name, title) {
    txtTerminal->setMinimumWidth(200);
    bindKey(Qt::Key_F2, btnSave);
    bindKey(Qt::Key_Escape, btnClose);
}

void TerminalWindow::onLoad() {
    InitFormStyle(this);
    txtTerminal->setFocus();
}

HCText* TerminalWindow::makeField(int index, const TextFormat& format) {
    // The index makes the object name: 0 and 1 are taken by this class, so derived windows start
    // at 2.
    auto* box = make<HCText>("txtField" + QString::number(index), format);
    box->FocusEffect = true;
    box->FocusEffectParam = Qt::yellow;
    return box;
}

void TerminalWindow::preset(const QString& terminal, const QString& businessNumber) {
    if (!terminal.isEmpty())
        txtTerminal->setText(terminal);
    if (!businessNumber.isEmpty())
        txtBusinessNo->setText(businessNumber);
}

bool TerminalWindow::isReady() {
    // Stops at the first failure, so the user gets one message at a time.
    return !CheckRequired(txtTerminal, "단말기번호") && !CheckRequired(txtBusinessNo, "사업자등록번호") &&
           checkPlugin();
}

bool checkPlugin() {
    const QString problem = pluginProblem();
    if (!problem.isEmpty())
        MsgInfo(problem);
    return problem.isEmpty();
}

} // namespace van
