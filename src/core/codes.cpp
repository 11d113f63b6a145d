/*
 * New codes come from the highest stored code that meets some conditions, plus one, padded with
 * zeros. The functions differ in which rows they let count, and what outgrows its length is caught
 * in unlessUsedUp(). Nothing is reserved here: a code is taken only once the caller has stored it.
 * The bounds functions cut a key or a date column into ranges for sliced reading, and the checks
 * before saving and deleting rest on ExistsWhere().
 */
#include "core/codes.h"

#include "common/messages.h"
#include "platform/db/db.h"
#include "platform/db/slices.h"
#include "platform/system/error.h"
#include "platform/text/number.h"

#include <algorithm>
#include <cmath>

namespace {

const QString sequenceUsedUp = "해당 순번이 최대값을 넘어 자동으로 값을 구할 수가 없습니다.";

// Walks the field's index from the top and stops at the first match; Null when there is none.
db::Value highest(const db::Sql& table, const db::Sql& field, const QList<db::Sql>& conditions) {
    return db::value("SELECT " + field + " FROM " + table + db::where(conditions) + " ORDER BY 1 DESC LIMIT 1");
}

// This compares text and so lets in more than numbers of that length: between "2400" and "2499"
// lie also "245" and "244x". Where that matters, isNumbered() narrows it down.
db::Sql betweenZerosAndNines(const db::Sql& text, const QString& prefix, qsizetype digits) {
    return text + db::Sql(" BETWEEN ? AND ?", prefix + QString(digits, '0'), prefix + QString(digits, '9'));
}

// The field is the prefix and then exactly so many digits.
db::Sql isNumbered(const db::Sql& field, const QString& prefix, qsizetype digits) {
    // The length drops "245" and the GLOB drops "244x". substr() counts from 1, so prefix.size() +
    // 1 is the first character after the prefix.
    return db::allOf({betweenZerosAndNines(field, prefix, digits),
                      "length(" + field + db::Sql(") = ?", prefix.size() + digits),
                      "substr(" + field + db::Sql(", ?) NOT GLOB '*[^0-9]*'", prefix.size() + 1)});
}

QString successor(const db::Value& code, const QString& prefix, qsizetype digits) {
    // "0041" gives 42 and then "0042". Padding never shortens, so "9999" becomes "10000", one
    // character too long, and unlessUsedUp() recognizes a used-up sequence by that.
    const qint64 next = std::llrint(text::leadingNumber(code.text().right(digits))) + 1;
    return prefix + QString::number(next).rightJustified(digits, '0');
}

QString nextAfterPrefix(const db::Sql& table, const db::Sql& field, const QString& prefix, qsizetype digits,
                        const db::Sql& condition, const db::Sql& counted) {
    const QString code =
        successor(highest(table, field, {db::startsWith(field, prefix), counted, condition}), prefix, digits);
    // Take the prefix "A", three digits, and the stored codes "A002" and "A1001". The highest is
    // "A1001", whose last three digits lead to "A002", which is taken. The second search sees only
    // "A002" and gives "A003".
    if (!ExistsWhere(table, field, code, condition))
        return code;
    // A code of another length sorts highest, and counting on from it would give the same answer every time.
    return successor(highest(table, field, {isNumbered(field, prefix, digits), condition}), prefix, digits);
}

QString unlessUsedUp(const QString& code, int length, const QString& message) {
    if (code.size() <= length)
        return code;
    // A message box here would keep the transaction open until the user answers it.
    if (db::inTransaction())
        throw Error(Error::Overflow, message);
    MsgInfo(message);
    return {};
}

// The date takes six of the twelve characters. A POS number of two leaves four digits, so
// "24031501" is followed by "0001" to "9999".
QString nextCodeOfDay(const db::Sql& table, const db::Sql& field, QDate date, const QString& posNo) {
    return GetNextCode(table, field, 12, date.toString("yyMMdd") + posNo);
}

} // namespace

int GetCount(const db::Sql& table, const db::Sql& condition) {
    return db::value("SELECT count(*) FROM " + table + db::where({condition})).integer();
}

bool ExistsWhere(const db::Sql& table, const db::Sql& field, const db::Value& value, const db::Sql& condition) {
    return !db::value("SELECT 1 FROM " + table + db::where({field + db::Sql(" = ?", value), condition}) + " LIMIT 1")
                .isNull();
}

// Highest in the column's own order: in a text column "9" stands above "10".
int GetMax(const db::Sql& table, const db::Sql& field, const db::Sql& condition) {
    return highest(table, field, {condition}).integer();
}

int GetMaxPlus1(const db::Sql& table, const db::Sql& field, const db::Sql& condition) {
    return GetMax(table, field, condition) + 1;
}

QString GetMaxNumericCode(const db::Sql& table, const db::Sql& field, int length, const db::Sql& condition) {
    return successor(highest(table, field, {isNumbered(field, {}, length), condition}), {}, length);
}

QString GetNextCode(const db::Sql& table, const db::Sql& field, int length, const QString& prefix,
                    const db::Sql& condition) {
    const qsizetype digits = length - prefix.size();
    // A prefix that fills the length leaves no room for a number and is given back as it is,
    // without a look at whether it is in use.
    if (digits <= 0)
        return prefix;
    // A negative start makes substr() count from the end, so this tests the last `digits`
    // characters. Codes that end in letters do not count here, as they do in GetNextCodeLike().
    const db::Sql endsInDigits = betweenZerosAndNines("substr(" + field + db::Sql(", ?)", -digits), {}, digits);
    const QString code = prefix.isEmpty() ? GetMaxNumericCode(table, field, length, condition)
                                          : nextAfterPrefix(table, field, prefix, digits, condition, endsInDigits);
    return unlessUsedUp(code, length, sequenceUsedUp + '(' + table.text() + '.' + field.text() + ')');
}

QString GetNextCodeLike(const db::Sql& table, const db::Sql& field, int length, const QString& prefix,
                        const db::Sql& condition) {
    return unlessUsedUp(nextAfterPrefix(table, field, prefix, length - prefix.size(), condition, {}), length,
                        sequenceUsedUp);
}

QString nextDocumentCode(const db::Sql& table, QDate date, const QString& posNo) {
    return nextCodeOfDay(table, "code", date, posNo);
}

QString nextTradeCode(TradeKind kind, QDate date, const QString& posNo) {
    const QString code = nextDocumentCode(headerTable(kind), date, posNo);
    // An empty code means that the numbers are used up and the user has been told. Otherwise the
    // two codes compared below share their prefix, so the greater text is the later number: 0005
    // after the sales and 0008 after the approvals give 0008.
    if (kind == TradeKind::Purchase || code.isEmpty())
        return code;
    // Approvals outlive a deleted sale, and a new sale with its code would count them as its own.
    return std::max(code, nextCodeOfDay("vanindata", "fcode", date, posNo));
}

QList<db::Value> tradeCodeBounds(TradeKind kind) {
    // Each by itself, so that the engine takes it from the end of the key instead of reading every row.
    const db::Sql table = headerTable(kind);
    const db::Row ends =
        db::query("SELECT (SELECT min(code) FROM " + table + "), (SELECT max(code) FROM " + table + ")")[0];
    const auto dayOf = [](const db::Value& code) { return QDate::fromString("20" + code.text().left(6), "yyyyMMdd"); };
    QList<db::Value> bounds{QString()};
    // Starts a day after the first document, because the open first slice holds that day. Codes
    // from 240315 to 240317 give the inner bounds 240316 and 240317, so three slices. With an
    // empty table, or an end that is no day, the loop does not run and one slice covers
    // everything.
    for (QDate day = dayOf(ends[0]).addDays(1); day.isValid() && day <= dayOf(ends[1]); day = day.addDays(1))
        bounds << day.toString("yyMMdd");
    return bounds << db::aboveEveryText();
}

QList<db::Value> productCodeBounds() {
    return db::boundsOfKeys("SELECT code FROM product ORDER BY code");
}

QList<db::Value> customerCodeBounds() {
    return db::boundsOfKeys("SELECT code FROM customer ORDER BY code");
}

QList<db::Value> dayBounds(QDate first, QDate last) {
    QList<db::Value> bounds;
    // Runs one day past the last, whose slice needs an upper end: March 1 to 2 gives the bounds
    // March 1, 2 and 3.
    for (QDate day = first; first.isValid() && day <= last.addDays(1); day = day.addDays(1))
        bounds << day.toString(Qt::ISODate);
    // A single bound encloses nothing. It arises when `first` is the day after `last`.
    return bounds.size() > 1 ? bounds : QList<db::Value>();
}

bool endsBeforeLastDay(const QString& to, const QString& lastDay) {
    const QDate end = QDate::fromString(to, Qt::ISODate);
    // ISO dates sort as text in the order of the days. With the last day 2024-03-02, a slice
    // ending at 2024-03-02 gives true and one ending at 2024-03-03 gives false.
    return end.isValid() && end.addDays(-1).toString(Qt::ISODate) < lastDay;
}

db::Sql daysWithin(const db::Sql& column, const db::Value& from, const db::Value& to, QDate last) {
    const QString lastDay = last.toString(Qt::ISODate);
    if (endsBeforeLastDay(to.text(), lastDay))
        return column + db::Sql(" >= ? AND ", from) + column + db::Sql(" < ?", to);
    return column + db::Sql(" BETWEEN ? AND ?", from, lastDay);
}

// The condition keeps the count within one document, so each document has its own sequence.
QString nextLineCode(const db::Sql& lineTable, const QString& documentCode) {
    return GetNextCode(lineTable, "code", 4, {}, {"gcode = ?", documentCode});
}

bool ConfirmDuplicate(const db::Sql& table, const db::Sql& field, const QString& value, const db::Sql& condition,
                      const QString& what, const QString& display) {
    if (!ExistsWhere(table, field, value, condition))
        return false;
    if (what.isEmpty())
        return true;
    const QString question = QString("『%1』는 이미 등록된 %2입니다.\r\n\r\n그래도, 등록하시겠습니까?")
                                 .arg(display.isEmpty() ? value : display, what);
    // Yes means store it anyway, hence the negation. The second button is the default, so Enter
    // alone does not store a duplicate.
    return !MsgYesNo(question, "동일 " + what + " 발견", ui::DefaultButton::Second);
}

bool CheckInUseBeforeDelete(const db::Sql& table, const db::Sql& column, const db::Value& value, const QString& caption,
                            const db::Sql& condition) {
    const bool inUse = ExistsWhere(table, column, value, condition);
    if (inUse && !caption.isEmpty())
        MsgInfo("해당 데이터가 「" + caption + "」에서 사용중이기 때문에 삭제할 수 없습니다.");
    return inUse;
}

bool deleteUnlessInUse(const std::vector<Usage>& usages, const char* column, const db::Value& code,
                       const std::function<bool()>& remove) {
    db::Transaction transaction;
    const auto isInUse = [&](const Usage& usage) { return ExistsWhere(usage.table, column, code); };
    // `remove` runs only when no usage was found. Returning here skips the commit, so nothing that
    // `remove` did is kept.
    if (std::ranges::any_of(usages, isInUse) || !remove())
        return false;
    transaction.commit();
    return true;
}
