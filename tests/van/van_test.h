// The fixture of the card tests: a shop with the simulator, and one request filled in.
#pragma once

#include "platform/settings/store.h"
#include "support/shop_test.h"
#include "support/van_simulator.h"
#include "van/approval.h"

class VanTest : public ShopTest {
protected:
    static inline const QString cardNo = "9410123456789012";
    static inline const QString track = cardNo + "=27122010000012345678"; // 37 characters
    static inline const QString phone = "01098765432";

    // 11,000 won by a swiped card in three instalments, or as a cash receipt for a telephone number.
    static void fillRequest(VanKind kind) {
        const bool cash = van::isCashReceipt(kind);
        ClearVanData();
        g_tVanReq = {.sFCode = "240315010007",
                     .sDanNo = "T123456789",
                     .sWorkNum = "1234567891",
                     .sCardData = cash ? phone : track,
                     .sPrice = "11000",
                     .sAllot = cash ? "" : "3"};
        if (van::isCancel(kind)) {
            g_tVanReq.sOrgAgreeNo = "7654321";
            g_tVanReq.sOrgAgreeDate = "2024-03-14";
        }
    }

    static bool exchange(VanKind kind = VanKind::CardApproval) {
        fillRequest(kind);
        return RequestVanApproval(kind, false);
    }

    void expectFailure(const QString& reason) {
        prompts.expectMessage("정상적으로 승인받지 못했습니다\r\n오류메세지 : " + reason);
    }

    static void setVan(const QString& key, const QString& value) { settings::shared().write("VAN정보", key, value); }

    VanSimulator simulator;
};
