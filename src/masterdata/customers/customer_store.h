// The shop's trading partners, customers and suppliers alike. Failures are thrown.
#pragma once

#include "core/codes.h"
#include "core/records.h"
#include "core/rights.h"
#include "platform/db/sql.h"

#include <QString>

#include <optional>
#include <vector>

constexpr int customerCodeLength = 6;

struct Customer {
    QString code;
    TradeKind kind = TradeKind::Sale; // Purchase for a supplier
    QString tradeName;
    QString shortName;
    QString businessNumber;
    QString representative;
    QString contactPerson;
    QString memberCard;
    QString businessType;
    QString businessItem;
    QString postalCode;
    QString address;
    QString phone;
    QString secondPhone;
    QString fax;
    QString mobile;
    QString memo;
    double openingBalance = 0; // both in the user's office
    double openingPoints = 0;
    QString registeredOn;
    VatMode vatMode = VatMode::None;
    bool tradeStopped = false;

    bool operator==(const Customer&) const = default;
};

// Without a code, registered today, with the shop's VAT mode.
Customer newCustomer(TradeKind kind);

// The short name that goes with a trade name: the same without "(주)", "(유)" and "㈜".
QString StripCorpMarks(QString tradeName);

// The prefix, completed to a free code as GetNextCode does it.
QString nextCustomerCode(const QString& prefix = {});

std::optional<Customer> loadCustomer(const QString& code);

// Only the office that a partner belongs to may edit or delete it. False for a code that is not stored.
bool belongsToAnotherOffice(const QString& code);

// Both store the partner for the user's office, together with its opening figures.
// Gives the partner's code, which is the next free one unless it had its own.
QString insertCustomer(Customer customer);
enum class PartnerSave { Saved, Missing, NotOurs };
// A partner of another office (belongsToAnotherOffice) is NotOurs, whichever window asks.
PartnerSave updateCustomer(const Customer& customer);

// Adding and changing partners is the right of the back office's customer list, wherever the editor is opened from.
inline const MenuRight customerRight{"mnuCustomer", "고      객      관리(&C)"};

// The tables whose `ccode` keeps a partner from being deleted.
inline const std::vector<Usage> customerUsages{
    {"buy", "매입"}, {"sale", "매출"}, {"orders", "주문"}, {"inout_price", "입출금관리"}};

// Its opening figures and special prices go with it. False when it is in use, gone already, the walk-in customer, or
// another office's.
bool deleteCustomer(const QString& code);

// The partners of that kind that the user's office sees, as "c", never the walk-in customer.
db::Sql customerListQuery(TradeKind kind, const db::Sql& condition, const db::Sql& order);
