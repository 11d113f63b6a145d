// Enters or edits one purchase or sales slip. Lines are stored as they are typed, the header's changes on closing.
#pragma once

#include "controls/dates/date_box.h"
#include "controls/read_record.h"
#include "documents/lines/line_entry_window.h"
#include "documents/slips/slip_store.h"

class frmTrade_Detail : public LineEntryWindow {
public:
    // How the opener hears that the slip has been created (Add) or has changed.
    using Sync = std::function<void(EditMode, const QString& slipCode)>;

    frmTrade_Detail();

    void SetFormMode(EditMode eSaveMode, TradeKind eMode, const QString& sSCode = {}, Sync sync = {});
    // Empty once the slip is gone.
    void Refresh_Sheet() override;
    // Stores the edit of that row, with the slip itself before its first line. False after saying why not.
    bool RecSave(const LineEdit& edit, int row);

private:
    void onLoad() override;
    bool canClose() override;
    void onClose() override;
    void spList_EditMode(const CellEdit& edit) override;

    void SetTradeKind();
    void ClearForm();
    void DispMaster(const QString& code);
    // Reads the stored header as the one that the next save is checked against.
    std::optional<SlipHeader> readHeader(const QString& code);
    void showHeader(const SlipHeader& stored);
    void DispDetail();
    SlipHeader header() const;
    void showTime(const QString& time);
    QString typedSlipTime() const;
    // Writes the header's fields, unless another PC changed or deleted the header since it was read and the user
    // keeps that change (which the header then shows). Nothing when the write failed, which was shown.
    std::optional<Saved> SaveMaster();
    void DeleteLine();
    void pay();
    void payPurchase();
    void paySale();
    void report(EditMode mode) const;

    TradeKind m_eMode = TradeKind::Purchase;
    QString m_sKindName;
    QString m_storedCustomer;
    QString m_shownTime;           // the stored header's, or the time that the slip was begun at
    ReadRecord<SlipHeader> m_read; // of the header, so that closing keeps another PC's change to it
    Sync m_sync;

    HCText* m_code = make<HCText>("htField_0");
    QLabel* m_dateLabel = make<QLabel>("lblField_0");
    hcDate* m_date = make<hcDate>("hdField_1");
    QLabel* m_timeLabel = make<QLabel>("lblField_2");
    HCText* m_time = make<HCText>("mtTime", field::time());
    QPushButton* m_pay = makeKeyedButton("btnInMoney", "출금", Qt::Key_F6, [this] { pay(); });
};
