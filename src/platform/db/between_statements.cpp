/*
 * Keeps the work in a function's own static, empty until set, so a call before then does nothing.
 */
#include "platform/db/between_statements.h"

#include "platform/db/db.h"

namespace db {

namespace {

std::function<void()>& registered() {
    static std::function<void()> work;
    return work;
}

} // namespace

void setBetweenStatements(std::function<void()> work) {
    registered() = std::move(work);
}

void betweenStatements() {
    if (registered() && !inTransaction())
        registered()();
}

} // namespace db
