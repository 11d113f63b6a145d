// Registers or corrects a member without leaving the till. A save leaves the name and code in the lookup mailbox.
#pragma once

#include "controls/read_record.h"
#include "masterdata/customers/customer_store.h"
#include "pos/lookup/quick_window.h"

class fPCust_Save : public QuickEditWindow {
public:
    enum Field { Card = 0, Name = 1, Mobile = 2, PostalCode = 3, Address = 4, Memo = 5, Telephone = 7 };

    fPCust_Save();

    // `code` is that of the customer to edit. The window closes when that is not possible. Without the right of the
    // back office's customer list it closes as it loads.
    void SetFormMode(EditMode mode, const QString& code = {});

private:
    void onLoad() override;
    void showCustomer(const Customer& customer);
    // The customer as read, or a new one.
    const Customer& asRead() const { return m_read.asRead() ? *m_read.asRead() : m_newCustomer; }
    Customer typedCustomer() const;
    bool save() override;
    void startRecord(EditMode mode) override { m_read.startFor(mode); }
    bool confirmDuplicates(const Customer& customer) const;

    const Customer m_newCustomer = newCustomer(TradeKind::Sale);
    ReadRecord<Customer> m_read;
};
