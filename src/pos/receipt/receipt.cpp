#include "pos/receipt/receipt.h"

#include "common/byte_text.h"
#include "common/field_values.h"
#include "common/number_format.h"
#include "core/money.h"
#include "core/options.h"
#include "core/till_state.h"
#include "grid/print/barcode_print.h"
#include "platform/text/number.h"
#include "pos/receipt/slip.h"
#include "pos/receipt/van_slip.h"
#include "pos/sale/refusal.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

struct Words {
    const char *number, *date, *returned;
    const char *item, *price, *quantity, *amount;
    const char *taxFree, *taxed, *vat, *total;
    const char *discount, *pointsUsed, *coupon, *card, *cash, *credit, *received, *change;
    const char *member, *telephone, *address, *pointsEarned, *points, *balance;
    std::array<const char*, 5> greetings; // until the shop has stored its own
};

// clang-format off
constexpr Words korean{
    "거래번호 : ", "거래일시 : ", "*** 반품된 거래입니다 ***",
    "상품명", "단가", "수량", "금액",
    "면세물품가액", "과세물품가액", "부 가 세", "합계금액",
    "할    인", "포인트사용", "쿠    폰", "신용카드", "현    금", "외    상", "받은현금", "거스름돈",
    "회 원 명 : ", "연 락 처 : ", "주    소 : ", "적립포인트", "누적포인트", "외상잔액",
    standardGreetings};

constexpr Words english{
    "No.  : ", "Date : ", "*** RETURNED ***",
    "Item", "Price", "Qty", "Amount",
    "Tax-free", "Taxable", "VAT", "TOTAL",
    "Discount", "Points used", "Coupon", "Card", "Cash", "On account", "Cash received", "Change",
    "Member  : ", "Phone   : ", "Address : ", "Points earned", "Point balance", "Account balance",
    {"Thank you.", "Please keep this receipt for returns.", "", "", ""}};
// clang-format on

bool isOn(const QString& option) {
    return GetOption(option, "0") != "0";
}

// A figure that is too wide for its column takes room from the name, and is never cut.
QString figureColumns(const QString& price, const QString& quantity, const QString& amount) {
    const auto column = [](const QString& text, int width) { return LPad(text, std::max(width, LenHan(text) + 1)); };
    return (column(price, 7) + column(quantity, 5) + column(amount, 9)).trimmed();
}

class Receipt {
public:
    Receipt(SaleRecord sale, std::optional<Payment> payment)
        : m_sale(std::move(sale)), m_member(loadMember(m_sale.customerCode)), m_payment(payment) {}

    void write(Slip& slip) const {
        slip.continueAt(m_english ? printEnglishPaperHead() : PrintCashPaperHead());
        slip.text(m_words.number + m_sale.code);
        slip.text(m_words.date + m_sale.date + ' ' + m_sale.time);
        if (m_sale.state == SaleState::Returned)
            slip.text(m_words.returned);
        writeItems(slip);
        writeTotal(slip);
        writeTenders(slip);
        if (m_member)
            writeMember(slip);
        writeGreetings(slip);
        if (g_bTradeBarcode)
            writeBarcode(slip);
    }

private:
    QString money(double amount) const { return (!m_english ? "" : g_bBkBill ? "￥" : "$") + moneyText(amount); }

    bool marksTaxFree() const {
        return !m_english && g_bTaxFreeNotice && std::ranges::any_of(m_sale.lines, &SaleLine::taxFree);
    }

    void figureUnlessZero(Slip& slip, const char* label, double amount) const {
        if (amount != 0)
            slip.figure(label, money(amount));
    }

    void writeItems(Slip& slip) const {
        slip.rule();
        slip.figure(m_words.item, figureColumns(m_words.price, m_words.quantity, m_words.amount));
        slip.rule();
        const bool twoRows = isOn("영수증2줄");
        const bool marks = marksTaxFree();
        for (const SaleLine& line : m_sale.lines) {
            const QString name = (marks && line.taxFree ? "*" : "") + JoinNameNorm(line.name, line.spec);
            if (twoRows)
                slip.text(name);
            slip.figure(twoRows ? ' ' + line.barcode : name,
                        figureColumns(FormatAmount(line.price, g_nPriceDec), FormatAmount(line.quantity, g_nQtyDec),
                                      moneyText(line.total())));
        }
        slip.rule();
        if (marks)
            slip.text("* 표시는 면세 상품입니다.");
    }

    void writeTotal(Slip& slip) const {
        if (!isOn("영수증간소화")) {
            double taxFree = 0;
            for (const SaleLine& line : m_sale.lines)
                taxFree += line.vat == 0 ? line.supply : 0;
            figureUnlessZero(slip, m_words.taxFree, taxFree);
            figureUnlessZero(slip, m_words.taxed, roundMoney(m_sale.sumOf(&SaleLine::supply) - taxFree));
            figureUnlessZero(slip, m_words.vat, m_sale.sumOf(&SaleLine::vat));
        }
        slip.figure(m_words.total, money(m_sale.total()), true);
        slip.rule();
    }

    void writeTenders(Slip& slip) const {
        const Tenders& tenders = m_sale.tenders;
        figureUnlessZero(slip, m_words.discount, tenders.discount);
        figureUnlessZero(slip, m_words.pointsUsed, tenders.points);
        figureUnlessZero(slip, m_words.coupon, tenders.coupon);
        figureUnlessZero(slip, m_words.card, tenders.card);
        figureUnlessZero(slip, m_words.cash, tenders.cash);
        figureUnlessZero(slip, m_words.credit, m_sale.credit());
        if (m_payment && m_payment->change > 0) {
            slip.figure(m_words.received, money(m_payment->cashReceived));
            slip.figure(m_words.change, money(m_payment->change), true);
        }
        slip.rule();
    }

    void writeMember(Slip& slip) const {
        slip.text(m_words.member + m_member->name);
        if (g_bPrintCustAddress) {
            slip.text(m_words.telephone + (m_member->telephone.isEmpty() ? m_member->mobile : m_member->telephone));
            slip.text(m_words.address + m_member->address);
        }
        slip.figure(m_words.pointsEarned, FormatAmount(m_sale.sumOf(&SaleLine::points)));
        slip.figure(m_words.points, FormatAmount(m_member->points));
        figureUnlessZero(slip, m_words.balance, m_member->balance);
        slip.rule();
    }

    void writeGreetings(Slip& slip) const {
        for (size_t i = 0; i < m_words.greetings.size(); ++i) {
            const QString greeting = GetOption(QString("영수증인사말%1").arg(i), m_words.greetings[i]);
            if (!greeting.trimmed().isEmpty())
                slip.text(greeting);
        }
    }

    void writeBarcode(const Slip& slip) const {
        // A line is a little higher than this pitch: by one whole line in 127.
        constexpr double linePitchMm = 4.2;
        const int line = slip.nextLine() + slip.nextLine() / 127;
        PrintBarCodeObj(m_sale.code, {3, (line + 1) * linePitchMm, 60, 15});
    }

    SaleRecord m_sale;
    std::optional<Member> m_member;
    std::optional<Payment> m_payment;
    bool m_english = isOn("영문영수증");
    const Words& m_words = m_english ? english : korean;
};

// The cash handed over at this till since it started, by sale code.
QHash<QString, Payment> paymentsTaken;

// Nothing when the sale has since been settled anew on another till.
std::optional<Payment> paymentOf(const SaleRecord& sale) {
    const auto taken = paymentsTaken.constFind(sale.code);
    if (taken == paymentsTaken.cend() || roundMoney(taken->cashReceived - taken->change) != sale.tenders.cash)
        return std::nullopt;
    return *taken;
}

int copiesOf(SlipKind kind, const SalePrintout& printout) {
    return printout.reprint ? copyAgain(kind) : printout.copies.value_or(usualCopies(kind));
}

bool printReceipt(const QString& saleCode, const SalePrintout& printout) {
    if (printout.payment)
        paymentsTaken.insert(saleCode, *printout.payment);
    g_nBillCount = copiesOf(SlipKind::Receipt, printout);
    if (g_nBillCount <= 0)
        return true;

    std::optional<Receipt> receipt;
    const bool loaded = attempt([&] {
        std::optional<SaleRecord> sale = loadSale(saleCode);
        if (!sale)
            throw Refusal("영수증을 출력할 판매 자료가 없습니다.");
        receipt.emplace(*sale, paymentOf(*sale));
    });
    return loaded && printSlip(SlipKind::Receipt, g_nBillCount, [&](Slip& slip) { receipt->write(slip); });
}

QList<van::Exchange> slipsOf(const QString& saleCode, const QList<van::Exchange>& justGranted) {
    QList<van::Exchange> slips = van::approvalsOf(saleCode);
    slips.removeIf([&](const van::Exchange& stored) {
        return std::ranges::count(justGranted, stored.approvalNumber, &van::Exchange::approvalNumber) > 0;
    });
    return slips + justGranted;
}

} // namespace

bool printSale(const QString& saleCode, const SalePrintout& printout) {
    QList<van::Exchange> slips;
    return printReceipt(saleCode, printout) && attempt([&] { slips = slipsOf(saleCode, printout.approvals); }) &&
           std::ranges::all_of(slips, [&](const van::Exchange& slip) {
               return printVanSlip(slip, copiesOf(slipKind(slip.kind), printout));
           });
}

bool reprintSale(const QString& saleCode) {
    return printSale(saleCode, {.reprint = true});
}
