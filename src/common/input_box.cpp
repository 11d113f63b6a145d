#include "common/input_box.h"

#include "platform/system/program.h"
#include "platform/ui/input.h"

namespace {

std::optional<QString> ask(const QString& prompt, const QString& title, const QString& preset, InputBox::Echo echo) {
    auto& box = ui::window<InputBox>();
    box.setQuestion(prompt, title, preset, echo);
    box.showModal();
    return box.answer();
}

} // namespace

QString askText(const QString& prompt, const QString& title, const QString& preset) {
    return ask(prompt, title, preset, InputBox::Echo::Shown).value_or(QString());
}

std::optional<QString> askPassword(const QString& prompt, const QString& title) {
    return ask(prompt, title, {}, InputBox::Echo::Hidden);
}

InputBox::InputBox() : Window("InputBox", {}) {
    markAsPrompt();
    m_prompt->setTextFormat(Qt::PlainText);
    m_input->setMinimumWidth(320);
    QPushButton* ok = makeButton("btnOK", "확인", [this] { accept(); });
    QPushButton* cancel = makeCloseButton("btnCancel", "취소");
    setBody(ui::Column{m_prompt, m_input, ui::ButtonRow{ok, cancel}});
    ui::onKey(m_input, Qt::Key_Return, [this] { accept(); });
    bindKey(Qt::Key_Escape, cancel);
}

void InputBox::setQuestion(const QString& prompt, const QString& title, const QString& preset, Echo echo) {
    setWindowTitle(title.isEmpty() ? g_sAppName : title);
    m_prompt->setText(prompt);
    m_input->setEchoMode(echo == Echo::Hidden ? QLineEdit::Password : QLineEdit::Normal);
    m_input->setText(preset);
    m_input->selectAll();
    m_answer.reset();
}

void InputBox::accept() {
    m_answer = m_input->text();
    close();
}
