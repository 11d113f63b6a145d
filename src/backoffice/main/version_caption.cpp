#include "backoffice/main/version_caption.h"

#include "core/startup/server_addresses.h"
#include "platform/system/program.h"

QString GetVersionCaption() {
    const QString caption = "제트케이소프트 " + g_sAppName + " Ver." ZKSHOPX_VERSION;
    const QString host = makerWebHost();
    return host.isEmpty() ? caption : caption + "           홈페이지 - " + host;
}
