#include "masterdata/customers/arrow_tab_bar.h"

#include "platform/ui/theme.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr QSize arrowSize{14, 13};
constexpr int frameCount = 3;
constexpr std::chrono::milliseconds frameTime(500);

QIcon arrow(int frame, const QColor& color) {
    QPixmap picture(arrowSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.translate(2 * frame + 1, 0);
    painter.drawPolygon(QList<QPointF>{{0, 1.5}, {8, 6.5}, {0, 11.5}});
    return picture;
}

} // namespace

ArrowTabBar::ArrowTabBar(const QStringList& captions) {
    setExpanding(false);
    setDrawBase(false);
    setIconSize(arrowSize);
    for (const QString& caption : captions)
        addTab(caption);
    showArrow();
    connect(this, &QTabBar::currentChanged, this, &ArrowTabBar::showArrow);

    auto* timer = new QTimer(this);
    timer->callOnTimeout(this, [this] {
        m_frame = (m_frame + 1) % frameCount;
        showArrow();
    });
    timer->start(frameTime);
}

// The other tabs get a clear picture, so that no tab changes its width.
void ArrowTabBar::showArrow() {
    for (int tab = 0; tab < count(); ++tab)
        setTabIcon(tab, arrow(m_frame, tab == currentIndex() ? ui::color::warning : QColor(Qt::transparent)));
}
