// The frame of the two lists whose active row can be returned with F4.
#pragma once

#include "controls/pos/pos_window.h"
#include "grid/columns.h"
#include "pos/history/earlier_sales.h"

// After a partly returned sale is settled anew.
void tellCashToHandBack(double cash);

class ReturnListWindow : public PosWindow {
public:
    Sheet* const spList = make<Sheet>("spList");

protected:
    ReturnListWindow(const QString& name, const QString& title, int codeColumn);

    // `top` stands above the list, and `commands` between the return and close buttons.
    void layOut(const std::vector<GridColumn>& columns, const ui::Item& top, const ui::Item& commands = {});
    QPushButton* makeCommand(const QString& name, const QString& caption, std::function<void()> action);
    // Empty without a row.
    QString activeCode() const;

    virtual std::optional<Refund> storeReturn(const QString& code) = 0;
    virtual void showReturned(int row) = 0;
    // Said when the return ends the whole sale.
    virtual QString wholeReturnNote() const { return {}; }

private:
    void returnActiveRow();

    const int m_codeColumn;
};
