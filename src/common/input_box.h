// Asks for one line of text.
#pragma once

#include "platform/ui/window.h"

#include <QLineEdit>

#include <optional>

// The typed text; empty when the user cancels. An empty title means the program's.
QString askText(const QString& prompt, const QString& title = {}, const QString& preset = {});
// Hidden as it is typed. Nothing when the user cancels, for an empty password may be right.
std::optional<QString> askPassword(const QString& prompt, const QString& title = {});

class InputBox : public ui::Window {
public:
    InputBox();

    enum class Echo { Shown, Hidden };

    void setQuestion(const QString& prompt, const QString& title, const QString& preset, Echo echo = Echo::Shown);
    // Nothing when the user cancelled.
    const std::optional<QString>& answer() const { return m_answer; }

private:
    void accept();

    QLabel* m_prompt = make<QLabel>("lblPrompt");
    QLineEdit* m_input = make<QLineEdit>("txtInput");
    std::optional<QString> m_answer;
};
