// The statements of a long read run at once on connections of their own, beside the one that asked for them.
#pragma once

#include "platform/db/connection.h"

#include <functional>
#include <optional>

namespace db {

struct Readers {
    int count;
    // Called on each reader's own thread, once it has a statement to run. The reader closes when the read ends, so
    // that its cache lasts no longer than the read.
    std::function<Connection()> open;
    // The asking connection's hook, if it has one; called on the asking thread.
    std::function<void(const Timing&)> after;
};

// Runs `second` and the statements that `next` gives after it, numbering them from 1, on up to `readers.count`
// readers at once, and hands each one's rows to `done` on this thread. While it waits for them, it runs
// db::betweenStatements() every few milliseconds. It returns once every reader has ended; the first failure is thrown
// on.
void readAlongside(const Readers& readers, Sql second, const std::function<std::optional<Sql>()>& next,
                   const std::function<void(int number, Recordset rows, double ms)>& done);

} // namespace db
