/*
 * Measures how long another PC's steps are held up while this PC does some work. The other PC
 * repeats small steps through shop::Progress, either scans and cancellations in a cart or bare
 * commits through the engine, and the longest of them is the result. Its loops have no end of
 * their own.
 */
#include "bench/till_wait.h"

#include "bench/bench.h"
#include "bench/paced_link.h"
#include "core/connection.h"
#include "platform/db/sql.h"
#include "platform/system/error.h"
#include "pos/sale/cart.h"
#include "pos/sale/refusal.h"

#include <QThread>

#include <sqlite3.h>

namespace bench {

namespace {

// Its commits change nothing that the program's work reads or writes.
void commitAsAnOlderProgram(shop::Progress& progress) {
    sqlite3* handle = nullptr;
    const auto run = [&](const QByteArray& statement) {
        if (sqlite3_exec(handle, statement.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw Error(Error::Internal, QString::fromUtf8(sqlite3_errmsg(handle)));
    };
    sqlite3_open_v2(g_sDBFile.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, fileSystemBelowTheProgram());
    // The key comes first and the page size next, since the encrypted file cannot be read before
    // both are set.
    run(("PRAGMA key = " + db::literal(g_sDBPassword)).utf8());
    run("PRAGMA cipher_page_size = 4096");
    sqlite3_busy_timeout(handle, 15'000);
    for (;; QThread::msleep(10)) {
        progress.step([&] {
            // IMMEDIATE asks for the write lock at once, so the wait for it falls within the timed
            // step. A wait beyond the 15 seconds set above ends in an Error.
            run("BEGIN IMMEDIATE");
            run("UPDATE office SET bigo = bigo WHERE code = 0");
            run("COMMIT");
        });
    }
}

// The work starts only once the other PC is stepping. The second wait lets a step that the work
// held up finish, so that its time is counted too.
double longestStepMs(const shop::OtherPc::Work& other, const std::function<void()>& work) {
    shop::OtherPc pc("09", other);
    require(pc.waitForNextStep(), "another PC at work");
    work();
    require(pc.waitForNextStep(), "another PC that goes on");
    return pc.progress().longestStepMs();
}

} // namespace

shop::OtherPc::Work scanning(int pauseMs) {
    return [pauseMs](shop::Progress& progress) {
        Cart cart;
        for (cart.refresh();; QThread::msleep(pauseMs))
            progress.step([&] {
                try {
                    // Steps alternate: an empty cart gets an item, a filled one is cancelled.
                    cart.isEmpty() ? void(cart.add("000001")) : cart.cancel();
                } catch (const Refusal&) {
                    cart.refresh(); // the sale was cleared away meanwhile, and the cashier starts anew
                }
            });
    };
}

double tillWaitMs(const std::function<void()>& work) {
    return longestStepMs(scanning(10), work);
}

double olderProgramWaitMs(const std::function<void()>& work) {
    return longestStepMs(commitAsAnOlderProgram, work);
}

} // namespace bench
