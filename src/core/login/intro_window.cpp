/*
 * Builds a notice from the installation's picture or some text, and stores NoMsg once its box is
 * clicked, which isWanted then reads before the next showing.
 */
#include "core/login/intro_window.h"

#include "common/file_trouble.h"
#include "platform/settings/store.h"
#include "platform/system/paths.h"
#include "platform/system/program.h"
#include "platform/ui/theme.h"

#include <QCheckBox>

using namespace ui;

namespace {

constexpr QSize largestPicture(900, 620);

// The installation's picture or, without one, a few words of advice.
Item content() {
    const QPixmap picture(sys::programPath("Image/SoftwareInfoMsg.jpg"));
    auto* label = new QLabel;
    if (!picture.isNull()) {
        // A smaller picture keeps its size; a larger one shrinks in proportion: 1800 × 620 is
        // bounded to 900 × 620 and comes out as 900 × 310.
        label->setPixmap(
            picture.scaled(picture.size().boundedTo(largestPicture), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return label;
    }
    label->setText(g_sAppName + "를 사용해 주셔서 감사합니다.");
    label->setFont(textFont(13, true));
    return card(Column{label, Space(6), "· 처음 사용하실 때에는 관리자(CHIEF)의 암호를 먼저 정하세요.",
                       "· 하루 영업을 마친 뒤에는 자료를 백업해 두세요."}
                    .margin(16));
}

} // namespace

frmIntroMsg::frmIntroMsg() : Window("frmIntroMsg", "안내 메시지") {
    auto* neverAgain = make<QCheckBox>("Check1", "더이상 보지않기");
    QPushButton* closeButton = pictured(makeCloseButton(), "close");
    setBody(Column{content(), Row{neverAgain, Stretch(), closeButton}});
    closeButton->setFocus();

    on(neverAgain, &QCheckBox::clicked, [this] {
        rememberSetting(settings::own(), "Config", "NoMsg", 1);
        close();
    });
}

bool frmIntroMsg::isWanted() {
    // A missing entry reads as "0" and so shows the notice; any other value keeps it away.
    return settings::own().read("Config", "NoMsg", "0") == "0";
}
