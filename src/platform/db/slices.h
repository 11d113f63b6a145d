// A read that would hold the file for long, made as a series of short statements over ranges of an ordered key.
//
// A statement that reads holds every till's commit until it ends, and results are fetched whole, so the till's commit
// gets in between two slices. Slice on a key that a whole document has, such as its header's date, never inside one.
//
//     const db::Recordset rows = db::querySliced(days, [&](const db::Value& from, const db::Value& to) {
//         return db::Sql("SELECT code, total FROM sale WHERE dealdate >= ? AND dealdate < ?", from, to);
//     });
#pragma once

#include "platform/db/recordset.h"
#include "platform/db/sql.h"

#include <functional>
#include <vector>

namespace db {

class Connection;

// How wide the slices are. Tests put their own in place with sys::Override<db::Slicing>.
struct Slicing {
    // What each statement aims to take. After another PC has written, the engine reads the file afresh at the next
    // statement, so a slice costs more than its share of one statement; too narrow a slice pays that too often.
    double aimMs = 15;
    int firstSteps = 1; // the width of the first slice, in steps of the key
    int fixedSteps = 0; // above 0: every slice is this wide, however fast
    // Slices read at once, each on a connection of its own: the engine's work on a year of lines is what the user
    // waits for, and a till's commit waits only for the slices that are running.
    int readers = standardReaders();
    // For tests: what another PC does after each slice but the last. The slices are then read one after the other.
    std::function<void()> betweenSlices;

    // One a working core (sys::workingCores()).
    static int standardReaders();
    static const Slicing& current();
};

// The rows of [from, to): all rows whose key is at least `from` and below `to`.
using SliceStatement = std::function<Sql(const Value& from, const Value& to)>;

// The rows of the statement for each slice of `bounds`, one after the other, as one recordset. `bounds` are values of
// the key in ascending order; each slice runs from one of them to a later one, the first from the first and the last
// to the last, and takes as many steps as the slices before it show will run in about Slicing::aimMs. Every slice must
// give the same columns. Between two slices, and while slices are read alongside, db::betweenStatements() runs. Inside
// a transaction the slices run one after the other and hold the file throughout, and nothing runs between them.
Recordset querySliced(const QList<Value>& bounds, const SliceStatement& statement);
Recordset querySliced(Connection& connection, const QList<Value>& bounds, const SliceStatement& statement);

// For a key that has no steps of its own, such as a code: each of its values, as the statement gives them in
// ascending order, then aboveEveryText() (value.h). A row added later with a key above them all is in the last slice.
QList<Value> boundsOfKeys(const Sql& keysInOrder);
// Codes spelled in UTF-8, as the order and the look-ups of codes take them.
QList<QByteArray> spelledInUtf8(const QStringList& codes);

} // namespace db
