// Sales or purchases by staff member, date, customer, POS and product.
#pragma once

#include "reports/trade/summary_frame.h"

// Five report windows share SummaryReport and each brings its own constructor; the date and
// customer ones also override InitForm, so what they set up can depend on the TradeKind passed in.
class FrmRPT_sale_chrg : public SummaryReport {
public:
    FrmRPT_sale_chrg();
};

class FrmRPT_sale_date : public SummaryReport {
public:
    FrmRPT_sale_date();
    void InitForm(TradeKind busiMode) override;
};

class FrmRPT_sale_cust : public SummaryReport {
public:
    FrmRPT_sale_cust();
    void InitForm(TradeKind busiMode) override;
};

class FrmRPT_sale_pos : public SummaryReport {
public:
    FrmRPT_sale_pos();
};

class FrmRPT_sale_prod : public SummaryReport {
public:
    FrmRPT_sale_prod();
};
