// Asks for one line of text.
#pragma once

#include "platform/ui/window.h"

#include <QLineEdit>

// The typed text; empty when the user cancels. An empty title means the program's.
QString askText(const QString& prompt, const QString& title = {}, const QString& preset = {});

class InputBox : public ui::Window {
public:
    InputBox();

    void setQuestion(const QString& prompt, const QString& title, const QString& preset);
    QString answer() const { return m_answer; }

private:
    void accept();

    QLabel* m_prompt = make<QLabel>("lblPrompt");
    QLineEdit* m_input = make<QLineEdit>("txtInput");
    QString m_answer;
};
