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

// The ranges together cover every code, so lines whose header is missing go too.
void deleteAll(const Kind& kind, const db::Sql& alsoKept = {}) {
    db::forCodeRanges(kind.headers, codesPerRange, [&](const db::CodeRange& range) {
        if (kind.lines)
            db::exec("DELETE FROM " + db::Sql::raw(kind.lines) + " WHERE " + range.of("gcode"));
        db::exec("DELETE FROM " + db::Sql::raw(kind.headers) + db::where({range.of("code"), alsoKept}));
    });
}

} // namespace

void clearData(Clearing what, const std::function<void()>& stepDone) {
    for (const Kind& kind : documents) {
        deleteAll(kind);
        stepDone();
        if (kind.lines)
            stepDone();
    }
    const QString kept[] = {blankProductCode, defaultClassCode};
    for (std::size_t i = 0; i < std::size(products); ++i) {
        if (what == Clearing::DocumentsAndProducts)
            deleteAll(products[i], {"code <> ?", kept[i]});
        stepDone();
    }
}
