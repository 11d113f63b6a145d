// The VAN companies, and what can be asked of them. Settings and stored rows hold these numbers.
#pragma once

enum class VanCode {
    Kicc = 0,
    Ksnet = 1,
    Nice = 2,
    StarPos = 3,
    JtNet = 4,
    KiccPad = 5,
    Kis = 6,
    KsnetPad = 7,
    FirstData = 8,
    // The maker's other programs may store these. Of them only KsnetCat is ever sent.
    Kcp = 9,
    KsnetCat = 10,
    Van11 = 11,
    Van12 = 12,
    Van13 = 13,
    Van16 = 16,
    Van17 = 17,
};

enum class VanKind {
    CardApproval = 0,
    CardCancel = 1,
    CashApproval = 2,
    CashCancel = 3,
    TerminalOpening = 4,
    // The driver sends these by itself, to take back a NICE request that may or may not have arrived.
    CardReversal = 5,
    CashReversal = 6,
};

namespace van {

constexpr bool isCard(VanKind kind) {
    return kind == VanKind::CardApproval || kind == VanKind::CardCancel;
}

constexpr bool isCashReceipt(VanKind kind) {
    return kind == VanKind::CashApproval || kind == VanKind::CashCancel;
}

constexpr bool isCancel(VanKind kind) {
    return kind == VanKind::CardCancel || kind == VanKind::CashCancel;
}

// One of the four kinds that every company has a message for.
constexpr bool isPayment(VanKind kind) {
    return isCard(kind) || isCashReceipt(kind);
}

} // namespace van
