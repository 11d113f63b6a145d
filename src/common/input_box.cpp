#include "common/input_box.h"

#include "platform/system/program.h"
#include "platform/ui/input.h"

QString askText(const QString& prompt, const QString& title, const QString& preset) {
    auto& box = ui::window<InputBox>();
    box.setQuestion(prompt, title, preset);
    box.showModal();
    return box.answer();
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

void InputBox::setQuestion(const QString& prompt, const QString& title, const QString& preset) {
    setWindowTitle(title.isEmpty() ? g_sAppName : title);
    m_prompt->setText(prompt);
    m_input->setText(preset);
    m_input->selectAll();
}

void InputBox::accept() {
    m_answer = m_input->text();
    close();
}
