/*
 * Lays out slips line by line for the receipt printer and prints them copy by copy. printSlip
 * looks for the printer, then for each copy starts a job, passes a new Slip to the caller's
 * function and finishes the job. The head functions print the shop's data and return the line
 * below it, from which the caller can let the Slip continue. A Slip holds only the number of its
 * next line; the text goes straight to PrnText.
 */
#include "pos/receipt/slip.h"

#include "common/byte_text.h"
#include "core/options.h"
#include "core/session.h"
#include "grid/print/direct_print.h"
#include "grid/print/document_printer.h"
#include "grid/print/try_printing.h"
#include "platform/db/db.h"
#include "platform/print/printer.h"
#include "platform/text/number.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int textSize = 10;
constexpr int titleSize = 16;
constexpr int titleColumns = 38;
constexpr int secondColumn = 22;

struct HeadWords {
    QString title;
    const char* owner;
    const char* pos;
    const char* cashier;
};

int printHead(const HeadWords& words, int top, int left) {
    const auto found = db::row({"SELECT * FROM office WHERE code = ?", g_nOfficeCode});
    if (!found)
        return 0;
    const auto field = [&](const char* name) { return (*found)[name].text(); };
    const auto pair = [&](int line, const QString& first, const QString& second) {
        PrnText(top + line, left, first, {.fontSize = textSize});
        PrnText(top + line, left + secondColumn, second);
    };

    PrnText(top + 1, left, words.title,
            {.fontSize = titleSize, .align = PrnAlign::Center, .rightX = double(left + titleColumns)});
    pair(3, field("sno"), words.owner + field("sname"));
    pair(4, "TEL." + field("telno1"), field("tname"));
    PrnText(top + 5, left, field("address") + ' ' + field("address2"));
    pair(6, words.pos + g_sPosNo, words.cashier + g_sStaffName);
    return top + 7;
}

// The slip as the subject of a sentence, and the caption of its number in the options window.
std::pair<QString, QString> wordsFor(SlipKind kind) {
    switch (kind) {
    case SlipKind::CardSlip:
        return {"카드 전표가", "신용카드"};
    case SlipKind::CardCancelSlip:
        return {"카드 취소 전표가", "신용카드취소"};
    case SlipKind::CashReceipt:
        return {"현금영수증이", "현금영수증"};
    default:
        return {"영수증이", "영수증"};
    }
}

// A till without a printer says so once, not at every sale; once a printer is there, it prints again. The one message
// names the number of what was to be printed: a till that prints no receipts may still print card slips.
bool receiptPrinterFound(SlipKind kind) {
    static bool toldOfNone = false;
    PrnSelectPrinter(documentPrinter(PrnKind::Receipt));
    const bool found = !printer().deviceName().isEmpty();
    // The exchange runs only when no printer is found: it returns the old flag and sets it, so the
    // first failure gets the message and the next ones stay silent.
    if (!found && !std::exchange(toldOfNone, true)) {
        const auto [slip, caption] = wordsFor(kind);
        MsgWarn("설치된 프린터가 없어 영수증과 전표를 인쇄하지 않습니다. 프린터를 설치할 때까지 다시 알리지 않습니다."
                "\r\n" +
                slip + " 필요 없으면 환경 설정 › 판매화면의 매수설정에서 " + caption + " 매수를 0으로 하세요.");
    }
    // Finding a printer clears the flag, so losing it later is told again.
    toldOfNone = toldOfNone && !found;
    return found;
}

} // namespace

int PrintCashPaperHead(int lineOffset, int columnOffset) {
    return printHead({g_sBillHeader, "대표자: ", "P O S NO: ", "담 당 자: "}, lineOffset, columnOffset);
}

int printEnglishPaperHead() {
    // Only this title is translated; any other that the shop has set stays as it is.
    const QString title = g_sBillHeader == "영 수 증" ? "RECEIPT" : g_sBillHeader;
    return printHead({title, "Owner: ", "P O S NO: ", "Cashier: "}, 0, 0);
}

void Slip::print(const QString& text, bool bold) {
    PrnText(m_next++, 0, text, {.fontSize = textSize, .bold = bold});
}

void Slip::text(const QString& text) {
    for (const QString& piece : SplitByBytes(text, columns))
        print(piece);
}

void Slip::figure(const QString& label, const QString& value, bool bold) {
    // A value of 6 columns leaves 30 for the label and one for the space: 30 + 1 + 6 = 37. The max
    // keeps the label's width from going negative under a very long value.
    print(rpad(label, std::max(0, columns - LenHan(value) - 1)) + ' ' + value, bold);
}

void Slip::labelled(const QString& label, int column, const QString& value) {
    // The value goes first because print moves on to the next line; afterwards it would land one
    // line too low.
    PrnText(m_next, column, value, {.fontSize = textSize});
    print(label);
}

int usualCopies(SlipKind kind) {
    return numberOption(kind == SlipKind::CardSlip         ? option::cardCopies
                        : kind == SlipKind::CardCancelSlip ? option::cardCancelCopies
                        : kind == SlipKind::CashReceipt    ? option::cashReceiptCopies
                                                           : option::receiptCopies);
}

int copyAgain(SlipKind kind) {
    return std::min(usualCopies(kind), 1);
}

bool printSlip(SlipKind kind, int copies, const std::function<void(Slip&)>& write) {
    // Nothing to print counts as success, and no missing printer is reported for it.
    if (copies <= 0)
        return true;
    if (!receiptPrinterFound(kind))
        return false;
    const auto compose = [&] {
        PrnInit(documentPrinter(PrnKind::Receipt));
        Slip slip;
        write(slip);
    };
    for (int copy = 0; copy < copies; ++copy) {
        if (!tryPrinting(compose) || !finishPrinting())
            return false;
    }
    return true;
}
