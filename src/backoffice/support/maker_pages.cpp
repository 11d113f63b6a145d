#include "backoffice/support/maker_pages.h"

#include "common/messages.h"
#include "core/startup/server_addresses.h"
#include "platform/system/launcher.h"

QUrl makerPage(const QString& path) {
    const QString host = makerWebHost();
    return host.isEmpty() ? QUrl() : QUrl("http://" + host + path);
}

bool openMakerPage(const QString& path) {
    const QUrl page = makerPage(path);
    if (page.isEmpty()) {
        MsgInfo("지원 홈페이지 주소가 설정되어 있지 않습니다.\r\n프로그램을 설치한 곳에 문의하세요.");
        return false;
    }
    sys::launcher().openDocument(page.toString());
    return true;
}
