// What the windows that ask for an ID and a password have in common.
#pragma once

class QLineEdit;

constexpr int maxLoginTries = 3;

// The tries at a password in one opening of a window that asks for one. Only tries with an ID count.
class LoginTries {
public:
    void count() { ++m_count; }
    // After a refusal: whether that was the last try allowed.
    bool areUsedUp() const { return m_count >= maxLoginTries; }

private:
    int m_count = 0;
};

// Said by the user switches when they close after the last try.
inline constexpr char switchTriesUsedUp[] = "암호입력 제한 횟수를 초과하여, 로그인 화면이 닫힙니다.";

// From now on the letters typed into the field become capitals.
void typeInCapitals(QLineEdit* field);

void showLoginMismatch();
void refuseBackOffice();
