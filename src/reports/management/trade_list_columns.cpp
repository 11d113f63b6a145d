#include "reports/management/trade_list_columns.h"

namespace {

using enum ListField;
using Column = ReportColumn<ListField, ListRead>;

CellValue asRead(const ListRead& read) {
    return read.record[read.at];
}

// For a text that repeats from one document to the next, as days, offices and staff do (their columns hold texts,
// or Null for an office or staff member not on file): each run of it shares one text.
CellValue repeated(const ListRead& read) {
    const QByteArrayView text = read.record.bytes(read.at);
    if (read.previous && read.previous->bytes(read.at) == text &&
        (!text.isEmpty() || (*read.previous)[read.at].isNull() == read.record[read.at].isNull()))
        return (*read.above)[read.at];
    return read.record[read.at];
}

CellValue customerName(const ListRead& read) {
    return read.customers.of(read.record, read.at);
}

// Each figure as a document's row reads it, as the rows of a group and of the whole period sum it, and as a
// product's lines do (none for the payments). The payments belong to the marker line, so a list of one product's
// lines is not credited with whole documents'.
const struct Figure {
    ListField field;
    const char *saleCaption, *purchaseCaption;
    double width;
    const char *ofDocument, *ofGroup, *ofWhole, *ofLines;
} figures[] = {
    {Count, "건수", "건수", 6.25, "lines - marker", "lines - marker", "marker", "1"},
    {Quantity, "수량", "수량", 7.5, "qty", "qty", "qty", "t.qty"},
    {Supply, "공급가액", "공급가액", 11, "tprice", "tprice", "tprice", "t.tprice"},
    {Vat, "부가세", "부가세", 9.5, "tax", "tax", "tax", "t.tax"},
    {Total, "판매합계", "매입합계", 11, "tprice + tax", "tprice + tax", "tprice + tax", "t.tprice + t.tax"},
    {Cash, "현금", "현금", 10.5, "cash", "marker * cash", "marker * cash", nullptr},
    {Card, "카드금액", "카드금액", 10.5, "d.card", "marker * d.card", "marker * d.card", nullptr},
    {Discount, "할인", "할인", 7, "discount", "marker * discount", "marker * discount", nullptr},
    {Points, "사용포인트", "사용포인트", 9, "points", "marker * points", "marker * points", nullptr},
    {Paid, "수금합계", "입금합계", 11, "paid", "marker * paid", "marker * paid", nullptr},
    {Open, "미수합계", "미불합계", 9.5, "tprice + tax - paid", "tprice + tax - marker * paid",
     "tprice + tax - marker * paid", nullptr},
};

// What names a group, and what the query reads for it: a customer's code, which the query names.
const struct GroupName {
    ListGrouping grouping;
    const char *caption, *reader;
} groupNames[] = {
    {ListGrouping::Product, "상품명", "t.pname"}, {ListGrouping::Customer, "고객명", "d.ccode"},
    {ListGrouping::Pos, "포스번호", "d.posno"},   {ListGrouping::Staff, "담당자", "s.name"},
    {ListGrouping::Office, "사업장", "o.tname"},
};

std::vector<Column> groupColumns(ListGrouping grouping, TradeKind kind) {
    using K = ColumnKind;
    if (grouping == ListGrouping::Document) {
        return {
            {Document, {kind == TradeKind::Sale ? "매출코드" : "매입코드", 12.25}, asRead, "d.code"},
            {Date, {"일자", 10}, repeated, "d.dealdate"},
            {Time, {"시간", 7.75}, asRead, "d.dealtime"},
            {Office, {"사업장", 8.75}, repeated, "o.tname"},
            {Staff, {"담당자", 6}, repeated, "s.name"},
            {Pos, {"포스번호", 7}, asRead, "d.posno"},
            {Customer, {"고객명", 7.5}, customerName, "d.ccode"},
            {Product, {"상품명", 12, K::Text, {}, Stretched}, asRead, "pname"},
        };
    }
    for (const GroupName& name : groupNames) {
        if (name.grouping == grouping)
            return {{Name, {name.caption, 10, K::Text, {}, Stretched}, nullptr, name.reader}};
    }
    return {}; // the whole period has no name
}

const char* readerOf(const Figure& figure, ListGrouping grouping) {
    switch (grouping) {
    case ListGrouping::All:
        return figure.ofWhole;
    case ListGrouping::Document:
        return figure.ofDocument;
    case ListGrouping::Product:
        return figure.ofLines;
    default:
        return figure.ofGroup;
    }
}

} // namespace

TradeListColumns tradeListColumns(ListGrouping grouping, TradeKind kind) {
    std::vector<Column> columns = groupColumns(grouping, kind);
    for (const Figure& figure : figures) {
        if (const char* reader = readerOf(figure, grouping)) {
            const char* caption = kind == TradeKind::Sale ? figure.saleCaption : figure.purchaseCaption;
            columns.push_back({figure.field, {caption, figure.width, ColumnKind::Amount, {}, Summed}, asRead, reader});
        }
    }
    if (grouping == ListGrouping::All) // no name to take the spare width
        columns.back().design.traits |= Stretched;
    return TradeListColumns(std::move(columns));
}
