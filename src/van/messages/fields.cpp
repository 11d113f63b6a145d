/*
 * Makes the parts of request messages: texts of fixed width, amounts that must fit, and choices
 * that depend on the live request. The latter read g_nVanKind and g_tVanReq when called, so both
 * must be complete before a layout is built. An amount that does not fit makes write() return the
 * empty text, and withLength() leaves that empty, so a caller can still recognise it.
 */
#include "van/messages/fields.h"

#include "common/byte_text.h"
#include "platform/text/number.h"

#include <QStringList>

#include <cmath>

namespace van {

QString left(const QString& value, int width) {
    return rpad(value, width);
}

QString right(const QString& value, int width, QChar fill) {
    return LPad(value, width, fill);
}

QString spaces(int width) {
    return {width, u' '};
}

QString zeros(int width) {
    return {width, u'0'};
}

Field amount(const QString& value, int width, QChar fill) {
    Field field = right(value, width, fill);
    // Judged by the value itself, since the padded text no longer shows whether something was cut.
    // In a width of 9, 123456789 fits and 1234567890 does not.
    field.fits = LenHan(value) <= width;
    return field;
}

QString write(const Layout& layout, const QString& separator) {
    QStringList texts;
    for (const Field& field : layout) {
        if (!field.fits)
            return {};
        texts << field.text;
    }
    return texts.join(separator);
}

// The count leaves out its own digits: a text of 52 characters is preceded by "0052".
QString withLength(const QString& text) {
    return text.isEmpty() ? text : QString::number(text.size()).rightJustified(4, '0') + text;
}

QString byKind(const QString& cardApproval, const QString& cardCancel, const QString& cashApproval,
               const QString& cashCancel) {
    if (isCard(g_nVanKind))
        return isCancel(g_nVanKind) ? cardCancel : cardApproval;
    return isCancel(g_nVanKind) ? cashCancel : cashApproval;
}

// The blanks keep the fields behind this one in their places. The field itself is not padded here,
// so it must already have the width.
QString cancelOnly(const QString& field, int width) {
    return isCancel(g_nVanKind) ? field : spaces(width);
}

QString cancelledNumber(int width) {
    return cancelOnly(left(g_tVanReq.sOrgAgreeNo, width), width);
}

QString instalments() {
    return right(g_tVanReq.sAllot, 2, u'0');
}

QString purpose(const QString& incomeDeduction, const QString& expenseProof) {
    return g_tVanReq.bExpenseProof ? expenseProof : incomeDeduction;
}

QString entry(const QString& keyed, const QString& swiped) {
    return g_tVanReq.bKeyIn ? keyed : swiped;
}

bool isStated(const QString& amount) {
    return !amount.isEmpty() && amount != "-1";
}

QString statedVat() {
    return isStated(g_tVanReq.sVat) ? g_tVanReq.sVat : "0";
}

bool hasTaxFreePart() {
    return isStated(g_tVanReq.sAmt2) && g_tVanReq.sAmt2 != "0";
}

// The tax contained in a price that includes a tenth of tax, rounded to a whole number: 11000
// gives 1000, and 10000 gives 909.
QString vatShare() {
    return text::numberText(std::nearbyint(text::leadingNumber(g_tVanReq.sPrice) / 11));
}

QString minus(const QString& amount, const QString& part) {
    return text::numberText(text::leadingNumber(amount) - text::leadingNumber(part));
}

QString absolute(const QString& amount) {
    return text::numberText(std::abs(text::leadingNumber(amount)));
}

} // namespace van
