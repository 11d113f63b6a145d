// The writer of every request: a layout is a list of fields, measured in bytes of code page 949.
#pragma once

#include "van/records.h"

#include <QList>
#include <QString>

namespace van {

// A text by itself is a field without width control.
struct Field {
    Field(QString text) : text(std::move(text)) {}
    Field(const char* text) : text(text) {}

    QString text;
    bool fits = true;
};

using Layout = QList<Field>;

inline const QString stx = QStringLiteral("\x02");
inline const QString etx = QStringLiteral("\x03");
inline const QString fs = QStringLiteral("\x1c");
inline const QString cr = QStringLiteral("\r");

// A value that is too long is cut at its end.
QString left(const QString& value, int width);
QString right(const QString& value, int width, QChar fill = u' ');
QString spaces(int width);
QString zeros(int width);

// Right-aligned and never cut, since that would charge another amount.
Field amount(const QString& value, int width, QChar fill = u'0');

// The fields joined; the empty text when an amount does not fit.
QString write(const Layout& layout, const QString& separator = {});

// The character count of the text, in at least four digits, and then the text. The empty text stays empty.
QString withLength(const QString& text);

// What follows describes the live request.

// One of four, by its kind, which must be a payment's.
QString byKind(const QString& cardApproval, const QString& cardCancel, const QString& cashApproval,
               const QString& cashCancel);

// The field in a cancellation, and as many blanks in an approval.
QString cancelOnly(const QString& field, int width);
QString cancelledNumber(int width); // left-aligned
QString instalments();
QString purpose(const QString& incomeDeduction, const QString& expenseProof);
QString entry(const QString& keyed, const QString& swiped);

bool isStated(const QString& amount); // neither empty nor "-1"
QString statedVat();                  // "0" when there is none
bool hasTaxFreePart();
QString vatShare(); // an eleventh of the amount

// Arithmetic on amounts that are texts.
QString minus(const QString& amount, const QString& part);
QString absolute(const QString& amount);

} // namespace van
