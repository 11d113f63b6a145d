/*
 * Turns field input into capitals through a validator and holds the messages for refused logins.
 */
#include "core/login/login_prompts.h"

#include "common/messages.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class Capitals : public QValidator {
public:
    using QValidator::QValidator;

    // Changing the text in place is what capitalises it; Acceptable lets every input through.
    State validate(QString& text, int&) const override {
        text = text.toUpper();
        return Acceptable;
    }
};

} // namespace

void typeInCapitals(QLineEdit* field) {
    // The field is the parent and deletes the validator.
    field->setValidator(new Capitals(field));
}

void showLoginMismatch() {
    MsgInfo("유저명과 암호가 일치하지 않습니다.\r\n\r\n"
            "존재하지 않는 유저명이거나,\r\n암호가 잘못 입력되었습니다.\r\n\r\n"
            "※최초 접속인 경우, 암호란을 비우고 엔터키를 치세요.");
}

void refuseBackOffice() {
    MsgPlain("관리자용을 사용하실수 있는 권한이 없습니다");
}
