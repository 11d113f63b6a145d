// The traces of an exchange: two lines in the payment log and, when it was approved, two rows in the database.
#pragma once

#include "van/kinds.h"

#include <QList>
#include <QString>

#include <optional>

// Stores the live records in vanindata and vanoutdata. A failure is shown; the approval stands all the same.
void InsertVandata();

// Appends a dated line to cashcardlog.txt; a failure is told once. The caller masks card data first.
void WriteLog(const QString& text);

// The company's own number of an earlier approval; empty after telling the user that there is none.
QString LookupUniNo(const QString& agreeNo);

namespace van {

// What a slip tells of an approved exchange.
struct Exchange {
    VanKind kind = VanKind::CardApproval;
    QString moment;
    QString cardNumber; // masked
    QString expiry;     // YYMM
    double amount = 0;
    QString instalments;
    QString cardName;
    QString merchantNumber;
    QString approvalNumber;
    QString slipNumber;
    double cancelled = 0; // of the amount, since; known only of those that were read back
    // These two are not stored.
    QString notice = {};
    std::optional<bool> expenseProof = {};

    double standing() const { return amount - cancelled; }
};

// From the live records.
Exchange lastExchange();

// The card and cash-receipt approvals of a sale, oldest first. Throws when they cannot be read.
QList<Exchange> approvalsOf(const QString& saleCode);

} // namespace van
