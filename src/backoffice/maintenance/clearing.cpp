#include "backoffice/maintenance/clearing.h"

#include "core/records.h"
#include "platform/db/db.h"
#include "platform/db/short_transactions.h"

#include <algorithm>

namespace {

// Deleting a line changes pages all over the indexes, which the commit then writes.
constexpr int codesPerRange = 20;

struct Kind {
    const char* headers;
    const char* lines = nullptr; // by gcode
};

// Products go last, so that no line is left whose product is gone, which nothing else ever leaves.
constexpr Kind documents[] = {{"orders", "orders_detail"},
                              {"sale", "sale_detail"},
                              {"buy", "buy_detail"},
                              {"havemoney"},
                              {"jego"},
                              {"inout_price"}};
constexpr Kind products[] = {{"product"}, {"gproduct"}};

static_assert(std::size(products) + std::size(documents) +
                  std::ranges::count_if(documents, [](const Kind& kind) { return kind.lines != nullptr; }) ==
              clearingSteps);

// The ranges together cover every code, so lines whose header is missing go too. Tells what part of the kind is done.
void deleteAll(const Kind& kind, const std::function<void(double)>& partDone, const db::Sql& alsoKept = {}) {
    const int total = db::value("SELECT count(*) FROM " + db::Sql::raw(kind.headers)).integer();
    db::forCodeRanges(
        kind.headers, codesPerRange,
        [&](const db::CodeRange& range) {
            if (kind.lines)
                db::exec("DELETE FROM " + db::Sql::raw(kind.lines) + " WHERE " + range.of("gcode"));
            db::exec("DELETE FROM " + db::Sql::raw(kind.headers) + db::where({range.of("code"), alsoKept}));
        },
        [&](int codesDone) { partDone(total > 0 ? std::min(1.0, double(codesDone) / total) : 1.0); });
}

} // namespace

void clearData(Clearing what, const std::function<void(double)>& progress) {
    double done = 0;
    const auto clear = [&](const Kind& kind, const db::Sql& alsoKept = {}) {
        const int steps = kind.lines ? 2 : 1;
        deleteAll(
            kind, [&](double part) { progress(done + steps * part); }, alsoKept);
        progress(done += steps);
    };
    for (const Kind& kind : documents)
        clear(kind);
    const QString kept[] = {blankProductCode, defaultClassCode};
    for (std::size_t i = 0; i < std::size(products); ++i) {
        if (what == Clearing::DocumentsAndProducts)
            clear(products[i], {"code <> ?", kept[i]});
        else
            progress(done += 1);
    }
}
