// The first window of the program. It closes after a login or after three failures, and the program ends unless
// it has opened a screen.
#pragma once

#include "core/login/login_prompts.h"
#include "platform/ui/window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

enum class LoginMode { Seller = 0, Manager = 1 };
inline LoginMode g_nLoginMode = LoginMode::Seller;

// The screens that a login leads to. app/ fills them in.
struct LoginScreens {
    std::function<void()> openSaleScreen; // with the main window loaded but hidden
    std::function<void()> openMainWindow;
};
LoginScreens& loginScreens();

class FrmLogin : public ui::Window {
public:
    FrmLogin();

protected:
    void onLoad() override;

private:
    void layOut();
    QString password() const;
    void tryLogin();
    void refuse(bool passwordWasWrong);
    void rememberUser();
    void rememberPassword();
    void enter();

    QLineEdit* m_user = make<QLineEdit>("txtUser");
    QLineEdit* m_password = make<QLineEdit>("txtPass");
    QCheckBox* m_savePassword = make<QCheckBox>("chkSavePwd", "저장");
    QRadioButton* m_seller = make<QRadioButton>("optMode_0", "판매자 화면");
    QRadioButton* m_manager = make<QRadioButton>("optMode_1", "관리자 화면");
    QPushButton* m_login = makeButton("cmdLogin", "로그인", [this] { tryLogin(); });
    LoginTries m_tries;
};

// Puts Image/loginbg.jpg, stretched, behind the window. False when there is no such picture.
bool LoadLoginBG(QWidget& window);
