// Work too long for one transaction, done in many short ones, so that the other PCs' tills commit in between. Each
// transaction must leave the file as it may stay, and a second run must finish what an interrupted one left.
//
//     db::forCodeRanges("product", 200, [](const db::CodeRange& range) {
//         db::exec("UPDATE product SET mpointper = 0 WHERE " + range.of("code"));
//     });
#pragma once

#include "platform/db/sql.h"
#include "platform/db/value.h"

#include <functional>
#include <limits>
#include <optional>

namespace db {

enum class Step { More, Done };

// How large those transactions are. Tests make each one step of one code or row (through sys::Override), so that a
// failure can come half way through the work.
struct TransactionSize {
    qint64 milliseconds = 20; // long enough that the commits' waits for the disk do not outweigh the work
    int perStep = std::numeric_limits<int>::max(); // codes or rows at most, whatever the caller asks for
    // Between two transactions. The engine gives the file to no waiting till in particular, and one that begins at
    // once would take it again and again.
    unsigned long pauseMs = 3;
    // A program that waits as the engine's own handler does, such as an older one on another PC, sleeps up to 100 ms
    // between its tries and so seldom meets a short pause: after this much work, the pause outlasts that sleep. Such a
    // program then waits about this long at most.
    qint64 restAfterMs = 300;
    unsigned long restMs = 120;
};

// The codes or rows that a step takes where its caller would take `wanted`.
int perStep(int wanted);

// Calls `step` until it answers Done. Its calls share a transaction until it has lasted a few milliseconds; then that
// is committed and the next begun. `afterCommit` runs between two of them, outside any, as after the last;
// db::betweenStatements() follows it, but not after the last. What a step throws rolls back the steps of its
// transaction and goes on to the caller.
void inShortTransactions(const std::function<Step()>& step, const std::function<void()>& afterCommit = {});

// The codes after one and up to another, both taken in; an end that is not given is open.
struct CodeRange {
    std::optional<Value> after;
    std::optional<Value> last;

    Sql of(const char* column) const; // "column > ? AND column <= ?"; "1" when both ends are open
};

// Hands `work` the codes of `table` in rising ranges of at most `perRange` codes each, in short transactions as above:
// narrow at first and after a range that took long, wider after quick ones.
// `progress` hears how many codes are done after each commit. A code stored meanwhile below the range reached is
// left for the next run.
void forCodeRanges(const char* table, int perRange, const std::function<void(const CodeRange&)>& work,
                   const std::function<void(int codesDone)>& progress = {});

} // namespace db
