// Enters, finds, prints, deletes and converts the reservations of one side. Every change is stored at once.
#pragma once

#include "controls/dates/date_box.h"
#include "controls/read_record.h"
#include "core/options.h"
#include "documents/lines/line_entry_window.h"
#include "documents/reservations/reservation_store.h"

class FrmOrd : public LineEntryWindow {
public:
    FrmOrd();

    // Shows the latest reservation of that side.
    void SetFormMode(TradeKind kind);
    void DispRecord(const QString& code);
    // Empty once the reservation is gone.
    void Refresh_Sheet() override;

private:
    ui::Item makeBars();
    void InitSheet(const ui::Item& bars);
    void applyKind();
    void onLoad() override;
    bool canClose() override;

    void startNew();
    void takeCustomer();
    void find();
    void ClearMaster(bool bKeepCust);
    void DispMaster(const QString& code);
    // Reads the stored header as the one that the next write is checked against.
    std::optional<Reservation> readHeader(const QString& code);
    void showHeader(const Reservation& stored);
    void DispDetail();
    void DispCustInfo();
    void showCodeAndTotals();
    Reservation entered() const;
    // Writes the header's fields when they were changed, unless another PC changed or deleted the header since it
    // was read and the user keeps that change (which the window then shows). Nothing when the write failed, which
    // was shown.
    std::optional<Saved> storeHeader();

    void spList_EditMode(const CellEdit& edit) override;
    bool addLine(const CellEdit& edit);
    bool changeLine(const CellEdit& edit);
    void steerCursor(CellMove& move);
    void deleteLine();
    void deleteAll();
    void convert();

    TradeKind m_gu = TradeKind::Purchase;
    Reservation m_stored;                       // the one on show; without a code while the window is empty
    HeaderState m_header = HeaderState::Stored; // of m_stored's code
    ReadRecord<Reservation> m_read;
    bool m_goingUp = false;
    double m_balanceRead = 0; // as m_balance showed it from nowprice; one typed over it is what a conversion adds to

    QLabel* m_title = make<QLabel>("lblName");
    QLabel* m_code = make<QLabel>("lblCode");
    QCheckBox* m_converted = make<QCheckBox>("chkFull", "전환내용보기");
    hcDate* m_orderDate = make<hcDate>("hdField_1");
    hcDate* m_plannedDate = make<hcDate>("hdField_2");
    QLabel* m_phone = make<QLabel>("pnlInfo_0");
    QLabel* m_fax = make<QLabel>("pnlInfo_1");
    HCText* m_balance = make<HCText>("htField_1", field::amount(g_nAmtDec));
    HCText* m_memo = make<HCText>("htField_4", field::korean());
    QPushButton* m_convert = makeButton("btnInput_0", "매입전환", [this] { convert(); });
    QPushButton* m_deleteAll = makeButton("btnInput_4", "전체삭제", [this] { deleteAll(); });

    QLabel* m_customerCaption = ui::required("거 래 처");
    QLabel* m_plannedCaption = ui::caption("예약일자");
    QLabel* m_faxCaption = new QLabel("팩스번호:");
    QLabel* m_balanceCaption = new QLabel("현미불:");
};
