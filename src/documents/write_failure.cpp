#include "documents/write_failure.h"

#include "common/messages.h"
#include "core/connection.h"

bool tryWriting(const QString& text, const std::function<void()>& write) {
    try {
        failingWith(text, write);
        return true;
    } catch (const WriteFailure& failure) {
        rethrowInTransaction();
        if (failure.cause())
            showExecFailure(*failure.cause());
        MsgWarn(failure.description());
        return false;
    }
}
