/*
 * Sets up First Data through calls to the plugin, where a result of 0 means success. Logging on
 * the pad takes three steps in order: its port is saved, the device is asked to describe itself,
 * and that description is sent back to log it on. The download is a single call that needs none of
 * these.
 */
#include "van/first_data_setup.h"

#include "common/messages.h"
#include "platform/settings/ini_file.h"
#include "platform/system/paths.h"
#include "platform/ui/application.h"
#include "van/messages/requests.h"
#include "van/plugin/plugin.h"

bool FDExDeviceLogon(int port) {
    // Saved before the first call, so that the file already names the port, such as "COM3", when
    // the device is asked.
    settings::IniFile padSettings(sys::programPath("POS4SignPAD.ini"));
    padSettings.set("General", "COM_Port", "COM" + QString::number(port));
    padSettings.save();

    const van::Outcome device = van::call("fd.pad.describe");
    if (device.result != 0) {
        MsgInfo("부가장비 로그온 정보 요청 에러");
        return false;
    }
    van::Values identity;
    for (const char* name : {"product", "hardware", "software", "sam"})
        identity.add({{name, device.outputs.bytes(name)}});
    if (van::call("fd.pad.logon", identity).result != 0) {
        MsgInfo("부가장비 로그온 에러");
        return false;
    }
    return true;
}

bool FDPosDownload(const QString& terminal, const QString& merchantInfo, const QString& businessNumber) {
    const van::Values inputs{{"terminal", terminal},
                             {"sequence", "000001"},
                             {"merchant_info", merchantInfo.isEmpty() ? van::fdSoftId : merchantInfo},
                             {"soft_tag", van::fdSoftTag},
                             {"business_no", businessNumber},
                             {"version", "1.0"}};
    // Shown until the function returns, and so for the whole call.
    const ui::WaitCursor waiting;
    return van::call("fd.download", inputs).result == 0;
}
