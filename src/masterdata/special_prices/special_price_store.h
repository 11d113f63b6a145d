// The prices agreed with one customer for one product at one office. Reads and writes throw when they fail.
#pragma once

#include "platform/db/recordset.h"
#include "platform/db/sql.h"
#include "platform/system/error.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct PriceKey {
    int office = 0;
    QString customer;
    QString product;
};

struct PriceTerms {
    // An empty date is an open end.
    QString start;
    QString end;
    double price = 0;
};

struct SpecialPrice {
    PriceKey key;
    PriceTerms terms;
};

// In short transactions, in the order of the list, so that a batch over many products does not hold the tills up.
// Those stored before a failure stay; saving them again finishes the work.
void saveSpecialPrices(const QList<SpecialPrice>& prices);

struct PriceDeletion {
    QList<qsizetype> done; // places in the list of keys; a pair that had no price is among them
    std::optional<Error> firstFailure;
};

// Goes on after a failure, and throws nothing.
PriceDeletion deleteSpecialPrices(const QList<PriceKey>& keys);

// One period and one rule for many products.
struct PriceBatch {
    QString start;
    QString end;
    double value = 0;
    bool isDiscount = false; // the value is a percentage off the sale price, and not the price itself

    PriceTerms termsFor(double salePrice) const;
};

struct BatchedPrice {
    SpecialPrice price;
    double salePrice = 0; // the product's, as the price was figured from it
};

// The batch's terms for each pair, figured from the product's sale price as stored in the transaction that writes
// them, in short transactions as saveSpecialPrices. `saved` hears those that are stored, also when a later one fails
// and this throws.
void saveBatchPrices(const QList<PriceKey>& keys, const PriceBatch& batch, QList<BatchedPrice>* saved = nullptr);

// An empty code means all.
struct PairFilter {
    int office = 0;
    QString classCode;
    QString product;
    QString customer;
};

// Every customer with every product of the office's own classes, by customer, class and product. There may be hundreds
// of millions, so only the two lists are held, and the pairs are made a page at a time.
class PricePairs {
public:
    // Enough for one customer and the whole range of a large shop, and little enough for one Excel sheet.
    static constexpr int defaultPageSize = 60'000;

    // `customer` has code and cname; `product` has code, name (of its class), bcode1, pname, pnorm, bprice and sprice.
    using Visitor = std::function<void(const db::Row& customer, const db::Row& product, const PriceTerms* terms)>;

    PricePairs() = default;
    explicit PricePairs(const PairFilter& filter, int pageSize = defaultPageSize);

    int office() const { return m_office; }
    qint64 count() const { return qint64(m_customers.size()) * qint64(m_products.size()); }
    int pageCount() const { return static_cast<int>((count() + m_pageSize - 1) / m_pageSize); }

    // Pages count from 1. The special prices are read anew; `terms` is null for a pair that has none.
    void visitPage(int page, const Visitor& visit) const;

private:
    int m_office = 0;
    int m_pageSize = defaultPageSize;
    db::Sql m_productCondition;
    std::vector<db::Row> m_customers;
    std::vector<db::Row> m_products;
};
