// The completed sales of a day at this POS: to be returned, settled anew, printed again or opened.
#pragma once

#include "controls/dates/date_box.h"
#include "controls/text_box.h"
#include "pos/history/return_window.h"

class fPMBefore : public ReturnListWindow {
public:
    fPMBefore();

    void Refresh_Sheet();

private:
    void onLoad() override;
    std::optional<Refund> storeReturn(const QString& code) override;
    void showReturned(int row) override;

    ui::Item makeFilters();
    void refreshActiveRow();
    void openLines();
    void settleAgain();
    void reprint();

    HCText* htField = make<HCText>("htField", field::latin());
    hcDate* hdField = make<hcDate>("hdField");
    HCText* m_fromHour = make<HCText>("htfield20", field::number(2));
    HCText* m_toHour = make<HCText>("htfield21", field::number(2));
};
