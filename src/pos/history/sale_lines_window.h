// The lines and payment of one sale. A returned line stays in the list, in red.
#pragma once

#include "pos/history/return_window.h"

class fPBefore : public ReturnListWindow {
public:
    fPBefore();

    void Refresh_Sheet(const QString& SaleCode);

private:
    std::optional<Refund> storeReturn(const QString& code) override;
    void showReturned(int row) override;
    QString wholeReturnNote() const override { return "남은 품목이 없어 거래 전체가 반품되었습니다."; }
    void showHeader(const db::Row& sale);

    QString m_sSaleCode;

    QLabel* lblDate = makeLabel("lblDate");
    QLabel* lblStaff = makeLabel("lblStaff");
    QLabel* lblCustname = makeLabel("lblCustname");
    QLabel* lblCash = makeLabel("lblCash");
    QLabel* lblCard = makeLabel("lblCard");
    QLabel* lblEx = makeLabel("lblEx");
};
