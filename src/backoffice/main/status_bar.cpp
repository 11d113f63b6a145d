#include "backoffice/main/status_bar.h"

#include "common/checks.h"
#include "core/connection.h"
#include "core/session.h"
#include "platform/system/clock.h"
#include "platform/system/program.h"
#include "platform/text/date.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

#include <QLocale>
#include <QTimer>

MainStatusBar::MainStatusBar() {
    setFont(ui::textFont(9));
    setSizeGripEnabled(false);

    m_date = addPanel("date", {});
    m_weekday = addPanel("weekday", "요");
    m_time = addPanel("time", {});
    addPanel("host", "Host", "Host");
    addPanel("database", "DB Name", "DB:" + g_sDBFile, 2);
    m_loginId = addPanel("tid", "TID");
    m_staffCode = addPanel("userid", "UserID");
    m_staffName = addPanel("username", "UserName");
    m_callerLines = {addPanel("cidimage", "CID(기본)"), addPanel("cidimage2", "CID(확장)")};
    addPanel("banner", {}, g_sAppName + " 판매 · 매장 관리", 1);

    for (QLabel* panel : {m_loginId, m_staffCode, m_staffName}) {
        panel->setCursor(Qt::PointingHandCursor);
        ui::onEvent(panel, QEvent::MouseButtonRelease, [this](QEvent&) {
            emit userClicked();
            return true;
        });
    }
    for (const int line : {0, 1}) {
        SetCIDPanelIcon(line, false);
        ui::onEvent(m_callerLines[line], QEvent::MouseButtonDblClick, [this](QEvent&) {
            emit callerLineDoubleClicked();
            return true;
        });
    }

    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MainStatusBar::showTime);
    clock->start(std::chrono::seconds(1));
    showTime();
}

QLabel* MainStatusBar::addPanel(const QString& name, const QString& tip, const QString& text, int stretch) {
    auto* panel = new QLabel(text);
    panel->setObjectName(name);
    panel->setTextFormat(Qt::PlainText);
    panel->setToolTip(tip);
    panel->setContentsMargins(6, 0, 6, 0);
    if (stretch > 0) // a long path must not widen the window
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addPermanentWidget(panel, stretch);
    return panel;
}

void MainStatusBar::showUser() {
    m_loginId->setText(g_sUserID);
    m_staffCode->setNum(g_nStaffCode);
    m_staffName->setText(g_sStaffName);
}

void MainStatusBar::SetCIDPanelIcon(int line, bool open) {
    const QString name = open ? "cidon" : "cidoff";
    m_callerLines.at(line)->setPixmap(ui::picture(name).pixmap(16));
    m_callerLines.at(line)->setAccessibleDescription(name);
}

void MainStatusBar::showTime() {
    const QDateTime now = sys::now();
    m_date->setText(text::dateText(now.date()));
    m_weekday->setText(GetWeekName(now.date(), WeekName::Short));
    m_time->setText(QLocale(QLocale::Korean).toString(now.time(), "AP h:mm"));
}
