/*
 * Passes each distinct trouble to a single listener, under a mutex because reports come from
 * whatever thread runs a statement.
 */
#include "platform/db/file_trouble.h"

#include <QSet>

#include <mutex>

namespace db {
namespace {

struct Hearing {
    std::mutex inUse;
    std::function<void(const FileTrouble&)> hear;
    QSet<QString> told;
};

Hearing& hearing() {
    static Hearing once;
    return once;
}

} // namespace

void onFileTrouble(std::function<void(const FileTrouble&)> hear) {
    const std::lock_guard hold(hearing().inUse);
    hearing().hear = std::move(hear);
    hearing().told.clear();
}

void tellFileTrouble(const FileTrouble& trouble) {
    std::function<void(const FileTrouble&)> hear;
    {
        const std::lock_guard hold(hearing().inUse);
        const QString key = trouble.path + '\n' + trouble.what;
        if (hearing().told.contains(key))
            return;
        // Kept even when no listener is set yet; onFileTrouble empties the set, so a later report
        // gets through.
        hearing().told.insert(key);
        // A copy, so that replacing the listener meanwhile cannot destroy it during the call.
        hear = hearing().hear;
    }
    if (hear) // not under the lock: it may meet another file
        hear(trouble);
}

} // namespace db
