// Finds the customers or suppliers that a text message may go to.
#pragma once

#include "controls/dates/period.h"
#include "core/records.h"
#include "platform/db/value.h"

#include <QList>
#include <QString>

enum class RecipientFilter { Word, Balance, Points, TradedWithin, NoTradeSince };

// Each filter reads only what it needs.
struct RecipientSearch {
    TradeKind kind = TradeKind::Sale;
    RecipientFilter filter = RecipientFilter::Word;
    QString word;
    double balanceAbove = 0;
    double pointsAbove = 0;
    Period period;
    QDate since;
};

struct Recipient {
    QString name;
    QString phone;
    QString mobile;
    db::Value remark; // the balance, points or last trade date that the filter tested; otherwise the memo
};

// By name. Documents of every office and state count as trade. Throws when the query fails.
QList<Recipient> findRecipients(const RecipientSearch& search);
