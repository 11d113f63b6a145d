// The main window's bottom line: date and time, database file, user and caller-ID state.
#pragma once

#include <QLabel>
#include <QStatusBar>

#include <array>

class MainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    MainStatusBar();

    void showUser();
    // Line 0 is the basic device and line 1 the extended one.
    void SetCIDPanelIcon(int line, bool open);

signals:
    void userClicked();
    void callerLineDoubleClicked();

private:
    QLabel* addPanel(const QString& name, const QString& tip, const QString& text = {}, int stretch = 0);
    void showTime();

    QLabel* m_date;
    QLabel* m_weekday;
    QLabel* m_time;
    QLabel* m_loginId;
    QLabel* m_staffCode;
    QLabel* m_staffName;
    std::array<QLabel*, 2> m_callerLines;
};
