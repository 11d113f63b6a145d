// Chooses one customer or supplier. LookupCustomer is the way to use it.
#pragma once

#include "common/field_values.h"
#include "masterdata/customers/customer_grid_window.h"

class FrmCust_sel : public CustomerGridWindow {
public:
    FrmCust_sel();

    // The kind that the next query lists, and that an added partner gets.
    TradeKind m_Chk = TradeKind::Purchase;
    void SetFormMode(TradeKind kind) { m_Chk = kind; }

    // Lists the partners of that kind that match the word, and counts them. The one match of a word is the result at
    // once.
    int FindRecords(const QString& word, TradeKind kind);
    void Refresh_Sheet() override;

    // The code and the trade name of the chosen partner.
    const std::optional<CodeName>& Result() const { return m_result; }

private:
    TradeKind shownKind() const override { return m_Chk; }
    std::vector<CellValue> cellsOf(const Customer& customer) const override;

    db::Sql condition() const;
    CodeName partnerIn(int row) const;
    void choose(int row);

    HCCombo* m_searchMode = make<HCCombo>("cmbSearch");
    HCText* m_word = make<HCText>("htField_0", field::korean());
    std::optional<CodeName> m_result;
};
