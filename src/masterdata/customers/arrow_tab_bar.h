// A tab strip whose chosen tab is pointed out by a small moving arrow.
#pragma once

#include <QStringList>
#include <QTabBar>

class ArrowTabBar : public QTabBar {
public:
    explicit ArrowTabBar(const QStringList& captions);

private:
    void showArrow();

    int m_frame = 0;
};
