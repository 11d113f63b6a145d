// Reservations: orders agreed before goods move. They change neither stock nor balances.
// Each write is whole or nothing, keeps the header's sums and stamp in step, and throws when it fails.
#pragma once

#include "controls/dates/period.h"
#include "documents/lines/line_edit.h"
#include "platform/db/recordset.h"

#include <optional>
#include <vector>

struct Reservation {
    QString code; // empty until the first line is stored
    TradeKind kind = TradeKind::Purchase;
    QString orderDate;
    QString plannedDate;
    QString customer;
    QString memo;
    // Of all lines, open and converted.
    double supply = 0;
    double vat = 0;
    double total = 0;

    bool operator==(const Reservation&) const = default;
};

enum class LineState { Open = 0, Converted = 1 };

// Empty when there is no reservation of that kind.
QString GetMaxOrderCode(TradeKind kind);
std::optional<Reservation> loadReservation(TradeKind kind, const QString& code);
std::vector<DocumentLine> loadReservationLines(const QString& code, LineState state);

// Always at 10 %, whatever rate the shop's options name, and not rounded.
VatSplit CalcLineTax(double amount, const QString& productCode, const QString& customerCode);

// What a reservation's code stands for: a stored header, or one that this PC's own deletion of the last line took
// along, which the next line stores again under that code.
enum class HeaderState { Stored, LetGo };

// Stores the line of a chosen product; a reservation without a code is stored first, under a new one, and one let go
// of under its own. These and the deletion of a line throw GoneMeanwhile for a reservation whose stored header is no
// longer stored, which another PC deleted (requireDocument).
DocumentLine InsertDetail(Reservation& reservation, const LineEdit& edit, HeaderState state = HeaderState::Stored);
// Gives the line as it is now; nothing when it is gone, or holds another product than the row showed.
std::optional<DocumentLine> UpdateDetail(const Reservation& reservation, const LineEdit& edit);
// Rewrites both dates and the memo.
void UpdateMaster(const Reservation& reservation);
// Notes the time and the user of a change.
void StampMaster(const QString& code);

// These give whether they found the row. The header goes with the last line (HeaderState::LetGo); slips made from
// the lines stay.
// A line that holds another product than `product` is not found.
bool deleteReservationLine(const QString& code, const QString& lineCode, const std::optional<QString>& product = {});
bool deleteReservation(const QString& code);

struct ReservationFilter {
    TradeKind kind = TradeKind::Purchase;
    Period period;
    QString customer;
    bool withConverted = false;
};

// The headers with the customer's `cname` and the number of lines, `cnt`, by code.
std::vector<db::Row> readReservationList(const ReservationFilter& filter);

struct CustomerContact {
    QString phone;
    QString fax;
    QString mobile;
    double balance = 0; // nowprice
};

// Of a customer of the other side only the balance, which a conversion builds on.
std::optional<CustomerContact> loadCustomerContact(TradeKind kind, const QString& customerCode);
