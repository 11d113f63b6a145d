#include "backoffice/support/remote_support.h"

#include "backoffice/support/banner.h"
#include "backoffice/support/maker_pages.h"
#include "common/file_trouble.h"
#include "common/messages.h"
#include "controls/form_style.h"
#include "controls/pictures.h"
#include "platform/settings/store.h"
#include "platform/ui/theme.h"

#include <QCheckBox>

using namespace ui;

void GoRemoteSupport(QWidget& mainWindow) {
    if (MsgYesNo("원격지원서비스를 실행하시겠습니까?") && openMakerPage("/support.php"))
        mainWindow.showMinimized();
}

frmZekon119::frmZekon119() : Window("frmZekon119", "제콘119") {
    QPushButton* install = makeButton("btnInstall", "제콘119 지금 설치하기", [] {
        if (MsgYesNo("'제콘119'를 설치 하시겠습니까?"))
            openMakerPage("/download/zekon119.exe");
    });
    install->setMinimumHeight(touchSize);
    install->setFont(textFont(11, true));
    auto* hide = make<QCheckBox>("Check1", "더이상 보지않기");
    on(hide, &QCheckBox::clicked, [this] {
        rememberSetting(settings::own(), "Config", "NoMsg제콘119", 1);
        close();
    });
    QPushButton* closeButton = makeCloseButton("btnClose", "닫 기(&C)");
    bindKey(Qt::Key_Escape, closeButton);

    setBody(Column{
        banner("제콘119", "상담원이 매장의 화면을 함께 보며 문제를 해결해 드립니다."),
        card(Column{"1. 아래 단추를 눌러 원격지원 프로그램을 내려받습니다.", "2. 내려받은 프로그램을 설치합니다.",
                    "3. 도움이 필요할 때 실행하고 상담원의 안내를 따릅니다."}
                 .margin(8)),
        install,
        Row{makeLink("Picture1", "question", "제콘119란?"), makeLink("Picture2", "help", "이용 방법 보기")},
        Row{hide, Stretch{}, closeButton},
    });
}

QWidget* frmZekon119::makeLink(const QString& name, const QString& pictureName, const QString& caption) {
    QPushButton* link = makeButton(name, caption, [] { openMakerPage("/html/zekon119_01.php"); });
    link->setIcon(picture(pictureName));
    return link;
}

void frmZekon119::onLoad() {
    InitFormStyle(this);
}
