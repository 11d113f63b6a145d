/*
 * Prints a DeskStatus as a sheet with a title, two texts and three blocks of figures. compose()
 * places everything by row and column; the helpers money() and sales() turn amounts into
 * SheetLines, which printBlock() sets under a heading. It runs inside tryPrinting(), and
 * finishPrinting() follows only if that succeeds.
 */
#include "pos/desk/status_sheet.h"

#include "core/money.h"
#include "grid/print/direct_print.h"
#include "grid/print/try_printing.h"

namespace {

constexpr int valueWidth = 10;

struct SheetLine {
    const char* caption;
    QStringList values;
};

QString padded(double figure) {
    // Pads on the left to ten characters. A longer figure is not cut but takes more room.
    return moneyText(figure).rightJustified(valueWidth);
}

SheetLine money(const char* caption, double amount) {
    return {caption, {padded(amount)}};
}

SheetLine sales(const char* caption, const SalesCount& count) {
    return {caption, {padded(count.sales) + "건", padded(count.amount) + "원"}};
}

// Each line moves down two rows before printing, so a block at row 15 has its rule at 16 and its
// lines at 17, 19, 21 and so on. `valueColumns` needs a column for every value of a line, since it
// is indexed unchecked.
void printBlock(int row, int column, const char* title, const QList<int>& valueColumns, const QList<SheetLine>& lines) {
    PrnText(row, column, title, {.fontSize = 14, .bold = true});
    PrnLine(row + 1, column, row + 1, column + 20, 2);
    for (const SheetLine& line : lines) {
        row += 2;
        PrnText(row, column, line.caption, {.fontSize = 12});
        for (int i = 0; i < line.values.size(); ++i)
            PrnText(row, valueColumns[i], line.values[i], {.fontSize = 10});
    }
}

void compose(const DeskStatus& status, const QString& moment, const QString& cashier) {
    PrnInit();
    PrnText(5, 45, "일일 매출현황", {.fontSize = 20, .bold = true});
    PrnLine(6.3, 40, 6.3, 75, 3);
    PrnText(10, 5, moment, {.fontSize = 12, .bold = true});
    PrnText(10, 80, cashier, {.fontSize = 12, .bold = true});

    const Tenders& paid = status.tenders;
    printBlock(15, 5, "시재금액관련", {25},
               {money("전 잔 액", status.openingFloat), money("시재입금", status.paidIn),
                money("시재출금", status.paidOut), money("받은금액", paid.cash), money("현 잔 액", status.balance())});
    // The first block has five lines and ends at row 25, which leaves room above row 40. A block
    // that grows must stay clear of the next one.
    printBlock(40, 5, "매출금액관련", {25},
               {money("현    금", paid.cash), money("신용카드", paid.card), money("외    상", status.credit()),
                money("할    인", paid.discount), money("마일리지", paid.points), money("쿠    폰", paid.coupon),
                money("매출종합", status.all().amount)});
    // The count is printed at column 75 and the amount at 105, in the order in which sales() lists
    // them.
    printBlock(15, 65, "매출금액관련", {75, 105},
               {sales("일반", status.walkIn), sales("회원", status.members), sales("전체", status.all())});
}

} // namespace

void printStatusSheet(const DeskStatus& status, const QString& moment, const QString& cashier) {
    if (tryPrinting([&] { compose(status, moment, cashier); }))
        finishPrinting();
}
