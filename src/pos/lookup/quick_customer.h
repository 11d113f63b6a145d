// Registers or corrects a member without leaving the till. A save leaves the name and code in the lookup mailbox.
#pragma once

#include "controls/read_record.h"
#include "masterdata/customers/customer_store.h"
#include "pos/lookup/quick_window.h"

class fPCust_Save : public QuickEditWindow {
public:
    enum Field { Card = 0, Name = 1, Mobile = 2, PostalCode = 3, Address = 4, Memo = 5, Telephone = 7 };

    fPCust_Save();

    // `code` is that of the customer to edit. The window closes when that is not possible.
    void SetFormMode(EditMode mode, const QString& code = {});

private:
    void showCustomer(const Customer& customer);
    // The customer as read, or a new one.
    const Customer& asRead() const { return m_read.asRead() ? *m_read.asRead() : m_newCustomer; }
    Customer typedCustomer() const;
    bool save() override;
    bool confirmDuplicates(const Customer& customer) const;

    const Customer m_newCustomer = newCustomer(TradeKind::Sale);
    ReadRecord<Customer> m_read;
};
