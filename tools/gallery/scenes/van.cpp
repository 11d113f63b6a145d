/*
 * Opens the card terminal windows with made-up numbers, so that they show filled fields. Modes are
 * set before opening.
 */
#include "gallery/scene.h"

#include "van/approval.h"
#include "van/windows/first_data_download.h"
#include "van/windows/payment_module.h"
#include "van/windows/sign_pad.h"
#include "van/windows/terminal_opening.h"

namespace {

// The two sign pad scenes differ only in the banner flag; sharing this keeps their other arguments
// equal.
void showSignPad(bool banner) {
    ui::window<FrmVan_SignPad>().SetFormMode(VanCode::Kis, banner, {});
    gallery::open<FrmVan_SignPad>();
}

// Calls the prompt's own function with an amount of 38500 instead of opening its window.
const gallery::Scene cashReceipt("FrmVan_CashNum", [] { InputCashReceiptNo(38500); });
const gallery::Scene signPad("FrmVan_SignPad", [] { showSignPad(false); });
const gallery::Scene signPadBanner("FrmVan_SignPad.banner", [] { showSignPad(true); });
const gallery::Scene paymentModule("frmFDK_PCPOS", gallery::open<frmFDK_PCPOS>);

const gallery::Scene opening("FrmVan_StrtOpening", [] {
    ui::window<FrmVan_StrtOpening>().SetFormMode("12345678", "123-45-67891", "02", false);
    gallery::open<FrmVan_StrtOpening>();
});

const gallery::Scene download("FrmVan_FDPosDownload", [] {
    ui::window<FrmVan_FDPosDownload>().SetFormMode("12345678", "1234567891");
    gallery::open<FrmVan_FDPosDownload>();
});

} // namespace
