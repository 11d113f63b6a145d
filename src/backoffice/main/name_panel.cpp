#include "backoffice/main/name_panel.h"

#include "common/byte_text.h"
#include "common/messages.h"
#include "platform/ui/theme.h"

#include <QToolButton>

namespace {

constexpr QColor panelBlue(155, 196, 250);
constexpr int markerRoom = 30;

} // namespace

void StyleCaptionLabel(QLabel* label) {
    ui::setColors(label, panelBlue, Qt::white);
    label->setFont(ui::textFont(16, true));
}

NamePanel::NamePanel() {
    StyleCaptionLabel(this);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFixedWidth(340);
}

void NamePanel::showName(const QString& name) {
    setText(name);
    // Measured as a caption writes it, where "&" is doubled to be shown at all.
    if (const int bytes = LenHan(name) + int(name.count('&')); bytes >= 18)
        setFont(ui::textFont(bytes > 40 ? 10 : 12, true));
}

void NamePanel::markAsNetworkClient() {
    ui::setColors(this, Qt::white, panelBlue);

    auto* marker = new QToolButton(this);
    marker->setObjectName("imgNetworkTag");
    marker->setIcon(ui::picture("network"));
    marker->setToolTip("네트워크 버전(클라이언트)");
    marker->setAutoRaise(true);
    marker->setGeometry(2, 2, markerRoom - 4, markerRoom - 4);
    connect(marker, &QToolButton::clicked, this,
            [] { MsgInfo("방금 클릭한 아이콘은 본 컴퓨터가 네트워크버전 클라이언트임을 표시하는 기호입니다."); });
}
