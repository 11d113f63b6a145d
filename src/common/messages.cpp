#include "common/messages.h"

using ui::Answer;
using ui::Buttons;
using ui::Icon;

void MsgPlain(const QString& text, const QString& title) {
    ui::showMessage({text, title});
}

void MsgInfo(const QString& text, const QString& title) {
    ui::showMessage({text, title, Icon::Information});
}

void MsgWarn(const QString& text, const QString& title) {
    ui::showMessage({text, title, Icon::Exclamation});
}

bool MsgYesNo(const QString& text, const QString& title, ui::DefaultButton defaultButton) {
    return ui::showMessage({text, title, Icon::Question, Buttons::YesNo, defaultButton}) == Answer::Yes;
}

Answer MsgYesNoCancel(const QString& text, const QString& title) {
    return ui::showMessage({text, title, Icon::Question, Buttons::YesNoCancel});
}

void MsgError(const QString& text, const Error& error) {
    MsgWarn(text + "\r\n오류번호 : " + QString::number(error.number()) + "\r\n오류내용 : " + error.description(),
            "오류");
}

QString FormatMsg(QString pattern, const QStringList& values) {
    for (int i = 0; i < values.size(); ++i)
        pattern.replace('%' + QString::number(i), values[i]);
    return pattern;
}

void ShowFloatingNotice(const QString& text, int displayTime) {
    ui::prompts().notice(text, displayTime);
}
