// The cashier's figures since the desk was opened: drawer, tenders, customers and best sellers.
#pragma once

#include "controls/pos/pos_window.h"
#include "pos/desk/desk_status.h"

// Window that holds one reading of the desk status together with the labels that show it.
// ShowStatus() replaces the reading and refills the labels; Print_Receipt() prints it as it
// stands. The member initialisers create the labels before the constructor's body runs, and that
// body lays them out.
class fPSaleStatus : public PosWindow {
public:
    fPSaleStatus();

private:
    using Labels = QList<QLabel*>;

    void onLoad() override;
    bool previewKey(QKeyEvent& key) override;

    Labels makeFigures(const QString& name, int count, int width, Qt::Alignment side = Qt::AlignRight);
    ui::Item makeMoneyBlocks();
    ui::Item makeCustomerBlock();
    ui::Item makeRanking();

    void ShowStatus(Ranking ranking);
    void showRanking(const QList<BestSeller>& sellers);
    void Print_Receipt();

    DeskStatus m_status;

    QLabel* lblTime = makeLabel("lblTime");
    QLabel* lblPosno = makeLabel("lblPosno");
    QLabel* lblName = makeLabel("lblName");
    Labels lblHaveMoney = makeFigures("lblHaveMoney", 5, 160);
    // One label for each SaleMoney value; the enum's values index this list.
    Labels lblSaleMoney = makeFigures("lblSaleMoney", 7, 160);
    Labels lblTotalcnt = makeFigures("lblTotalcnt", 3, 150);
    Labels lblTotalSale = makeFigures("lblTotalSale", 3, 230);
    // The three ranking lists share rankingPlaces, since a seller uses the same index in each.
    Labels lblPName = makeFigures("lblPName", rankingPlaces, 270, Qt::AlignLeft);
    Labels lblPPrice = makeFigures("lblPPrice", rankingPlaces, 130);
    Labels lblPQty = makeFigures("lblPQty", rankingPlaces, 90);
};
