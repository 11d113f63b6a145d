/*
 * Reads and writes the prices agreed per office, customer and product. Both ways of saving run
 * through one writer that stores numbered places of a list in short transactions, while deletion
 * takes a single transaction and collects its failures. The paging class holds a sorted customer
 * list and a sorted product list and works out each pair from its number, so a page costs one read
 * of the stored prices.
 */
#include "masterdata/special_prices/special_price_store.h"

#include "core/codes.h"
#include "core/money.h"
#include "core/query_builders.h"
#include "core/records.h"
#include "platform/db/db.h"
#include "platform/db/row_order.h"
#include "platform/db/short_transactions.h"
#include "platform/db/slices.h"
#include "platform/db/text_order.h"

#include <QHash>

#include <algorithm>

namespace {

// A statement for each row would keep the other tills waiting for seconds.
constexpr int rowsPerStatement = 100;

// Both lists go in ranges of codes, so that no statement holds the tills up for long, and are ordered here.
std::vector<db::Row> readSliced(const QList<db::Value>& bounds, const char* key, const QStringList& order,
                                const std::function<db::Sql(const db::Sql& range)>& statement) {
    const auto slice = [&](const db::Value& from, const db::Value& to) {
        // The lower bound belongs to the range and the upper one does not, so slices that share a
        // bound never both read the row on it.
        return statement(db::Sql(key) + db::Sql(" >= ? AND ", from) + key + db::Sql(" < ?", to));
    };
    return db::orderedByFields(db::querySliced(bounds, slice), order);
}

// Writes the prices that `pricesOf` gives for a step's places, from the first on, in short transactions; `afterCommit`
// hears how many are stored.
void writePrices(qsizetype count, const std::function<QList<SpecialPrice>(qsizetype from, int rows)>& pricesOf,
                 const std::function<void(qsizetype stored)>& afterCommit = {}) {
    // Taken once before the first transaction, so all rows of a call carry the same stamp.
    const QString stamp = changeStamp();
    qsizetype next = 0;
    db::inShortTransactions(
        [&] {
            QList<db::Sql> rows;
            // `pricesOf` must go on exactly from `next` and give at least one price while places
            // are left, or the steps would never end.
            for (const auto& [key, terms] : pricesOf(next, db::perStep(rowsPerStatement)))
                rows.append({"(?, ?, ?, ?, ?, 0, ?, ?)", key.office, key.product, key.customer, terms.start, terms.end,
                             terms.price, stamp});
            // An empty list would leave VALUES without a row, which the engine refuses.
            if (!rows.isEmpty())
                db::exec("INSERT OR REPLACE INTO special_price"
                         " (c_office, c_product, c_customer, sdate, edate, divide, price, update_chk) VALUES " +
                         db::join(rows));
            next += rows.size();
            // With 250 prices in steps of 100, `next` goes 100, 200, 250, and 250 < 250 ends the
            // work.
            return next < count ? db::Step::More : db::Step::Done;
        },
        [&] {
            if (afterCommit)
                afterCommit(next);
        });
}

// Keyed without regard to case, so a key's product finds its price even if the product table
// spells the code in other case.
QHash<db::NoCaseKey, double> salePricesOf(const QList<PriceKey>& keys) {
    QList<db::Value> products;
    for (const PriceKey& key : keys)
        products << key.product;
    QHash<db::NoCaseKey, double> prices;
    for (const db::Row& row : db::query("SELECT code, sprice FROM product WHERE " + db::in("code", products)))
        prices.insert(row[0].text(), row[1].number());
    return prices;
}

} // namespace

void saveSpecialPrices(const QList<SpecialPrice>& prices) {
    writePrices(prices.size(), [&](qsizetype from, int rows) { return prices.mid(from, rows); });
}

void saveBatchPrices(const QList<PriceKey>& keys, const PriceBatch& batch, QList<BatchedPrice>* saved) {
    QList<BatchedPrice> figured;
    // Called by writePrices inside the step's transaction, so the sale prices are read under the
    // same lock as the write.
    const auto figure = [&](qsizetype from, int rows) {
        const QList<PriceKey> part = keys.mid(from, rows);
        const QHash<db::NoCaseKey, double> salePrices = salePricesOf(part);
        QList<SpecialPrice> prices;
        for (const PriceKey& key : part) {
            const double salePrice = salePrices.value(key.product);
            prices.append({key, batch.termsFor(salePrice)});
            figured.append({prices.last(), salePrice});
        }
        return prices;
    };
    // Refreshed after each commit, so when a later step throws, the caller's list still ends at
    // the last stored price.
    writePrices(keys.size(), figure, [&](qsizetype stored) {
        if (saved)
            *saved = figured.first(stored);
    });
}

PriceDeletion deleteSpecialPrices(const QList<PriceKey>& keys) {
    PriceDeletion result;
    try {
        db::Transaction transaction; // for speed: one write to the disk instead of one for each row
        for (qsizetype i = 0; i < keys.size(); ++i) {
            try {
                db::exec({"DELETE FROM special_price WHERE c_office = ? AND c_product = ? AND c_customer = ?",
                          keys[i].office, keys[i].product, keys[i].customer});
                result.done << i;
            } catch (const Error& error) {
                // Caught for each key, so the remaining ones are still tried; value_or keeps the
                // earliest error.
                result.firstFailure = result.firstFailure.value_or(error);
            }
        }
        transaction.commit();
    } catch (const Error& error) {
        // When the commit fails nothing is deleted, so the places gathered in `result` are dropped
        // and `done` goes back empty.
        return {.firstFailure = error};
    }
    return result;
}

PriceTerms PriceBatch::termsFor(double salePrice) const {
    // A discount of 15 on a sale price of 12,000 gives 12,000 - 120 * 15 = 10,200 before rounding;
    // a fixed price ignores the sale price.
    return {start, end, roundMoney(isDiscount ? salePrice - salePrice / 100 * value : value)};
}

PricePairs::PricePairs(const PairFilter& filter, int pageSize)
    : m_office(filter.office),
      m_pageSize(pageSize),
      m_productCondition(equalsUnlessEmpty("c_product", filter.product)),
      m_customers(readSliced(customerCodeBounds(), "code", {"code"},
                             [&](const db::Sql& range) {
                                 return "SELECT code, cname FROM customer" +
                                        db::where({range, equalsUnlessEmpty("code", filter.customer)});
                             })),
      m_products(readSliced(productCodeBounds(), "p.code", {"gcode", "code"}, [&](const db::Sql& range) {
          // `gcode` is selected because the sorting after the slices goes by field name, class
          // first.
          return "SELECT p.code, pg.name, p.bcode1, p.pname, p.pnorm, p.bprice, p.sprice, pg.code AS gcode"
                 " FROM product AS p JOIN gproduct AS pg ON pg.code = p.gcode" +
                 // The blank product stands in for lines without one; nobody sells it at a price.
                 db::where({range,
                            {"pg.ocode = ? AND p.code <> ?", filter.office, blankProductCode},
                            equalsUnlessEmpty("pg.code", filter.classCode),
                            equalsUnlessEmpty("p.code", filter.product)});
      })) {}

// With an empty list the page count is 0, so this return also keeps the divisions below from
// dividing by zero.
void PricePairs::visitPage(int page, const Visitor& visit) const {
    if (page < 1 || page > pageCount())
        return;
    // Widened before multiplying: page 40,001 of 60,000 pairs starts at 2.4 billion, past the
    // range of an int.
    const qint64 first = qint64{page - 1} * m_pageSize;
    const qint64 end = std::min(first + m_pageSize, count());
    // Pairs are numbered customer by customer. With 25,000 products, pair 60,000 is customer 2
    // (60,000 / 25,000) and product 10,000 (the remainder), both from 0.
    const auto customerOf = [this](qint64 pair) { return m_customers[static_cast<int>(pair / m_products.size())]; };

    // The plus sign keeps the engine on the page's customers instead of all prices of the office.
    // Found as the engine's joins find codes, without regard to case; of a pair's prices the last counts.
    QHash<std::pair<db::NoCaseKey, db::NoCaseKey>, PriceTerms> prices;
    // The range of codes fits the page only because the customers are sorted by code. Prices of
    // its first and last customer that lie outside the page are read too, but not looked up.
    for (const db::Row& row :
         db::query("SELECT c_customer, c_product, sdate, edate, price FROM special_price" +
                   db::where({{"+c_office = ?", m_office},
                              {"c_customer BETWEEN ? AND ?", customerOf(first)["code"], customerOf(end - 1)["code"]},
                              m_productCondition})))
        prices.insert({row[0].text(), row[1].text()}, {row[2].text(), row[3].text(), row[4].number()});

    for (qint64 pair = first; pair < end; ++pair) {
        const db::Row customer = customerOf(pair);
        const db::Row product = m_products[static_cast<int>(pair % m_products.size())];
        const auto found = prices.constFind({customer[0].text(), product[0].text()});
        // The pointer leads into the local hash, so a visitor must copy the terms it wants to
        // keep.
        visit(customer, product, found == prices.cend() ? nullptr : &*found);
    }
}
