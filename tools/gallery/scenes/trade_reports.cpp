/*
 * Ties each trade report to a scene name. report<T>() only returns the callable here, so no window
 * opens while these constants are initialised.
 */
#include "gallery/report_scene.h"

#include "reports/trade/slip_report.h"
#include "reports/trade/summary_windows.h"

namespace {

using gallery::report;

const gallery::Scene byStaff("FrmRPT_sale_chrg", report<FrmRPT_sale_chrg>(TradeKind::Sale, 3));
const gallery::Scene byDate("FrmRPT_sale_date", report<FrmRPT_sale_date>());
// The same window as above under a second name, with a trade kind and a number passed.
const gallery::Scene byDateAndPos("FrmRPT_sale_date.pos", report<FrmRPT_sale_date>(TradeKind::Sale, 3));
const gallery::Scene byCustomer("FrmRPT_sale_cust", report<FrmRPT_sale_cust>(TradeKind::Purchase, 2));
const gallery::Scene byPos("FrmRPT_sale_pos", report<FrmRPT_sale_pos>(TradeKind::Sale, 1));
const gallery::Scene byProduct("FrmRPT_sale_prod", report<FrmRPT_sale_prod>());
const gallery::Scene bySlip("FrmRPT_sale_ea", report<FrmRPT_sale_ea>());

} // namespace
