/*
 * Edits one purchase or sales slip whose lines are stored cell by cell, while the header waits
 * until the window closes or a payment is taken. SetFormMode picks the side and then loads a slip
 * or starts an empty one. A new slip has no code in m_code until RecSave has stored its first
 * line, and the other steps use that code to tell whether there is anything to reread or write.
 * m_read keeps the header as last read, which lets SaveMaster tell the user's change from one made
 * on another PC. The opener follows along through the callback that report calls.
 */
#include "documents/slips/slip_editor.h"

#include "common/checks.h"
#include "common/focus.h"
#include "common/messages.h"
#include "common/windows.h"
#include "controls/form_style.h"
#include "core/rights.h"
#include "documents/slips/payment_dialog.h"
#include "documents/slips/slip_entry.h"
#include "documents/write_failure.h"
#include "grid/design.h"
#include "grid/form_ini.h"
#include "platform/db/connection.h"
#include "platform/system/clock.h"
#include "platform/text/date.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"
#include "pos/payment/payment_window.h"

using namespace ui;

namespace {

// Lists and balances count supply value and VAT, whatever total a line has stored.
DocumentLine asShown(DocumentLine line) {
    // Changes just the copy being shown: a supply of 10000 with a VAT of 1000 shows 11000,
    // whatever the stored total says.
    line.total = line.supply + line.vat;
    return line;
}

// What the editor shows of the header and writes back. A payment, or the sums that settling a sale stores, is
// therefore no change to it.
std::optional<SlipHeader> editedHeader(TradeKind kind, const QString& code) {
    const std::optional<SlipHeader> stored = loadSlipHeader(kind, code);
    if (!stored)
        return std::nullopt;
    return SlipHeader{.date = stored->date, .time = stored->time, .customer = stored->customer};
}

} // namespace

frmTrade_Detail::frmTrade_Detail()
    : LineEntryWindow("frmTrade_Detail", "매입등록", {980, 580}, Kind::Sizable, "spSum") {
    m_code->setReadOnly(true);
    m_code->setFocusPolicy(Qt::ClickFocus);
    m_time->setAlignment(Qt::AlignCenter);
    fbCust->setFont(textFont(11, true));

    // Put together when printing, because the side's name and the date are not settled while the
    // window is being constructed.
    const auto printed = [this] { return documentReport(m_sKindName + "일자: " + m_date->Text()); };
    setLines(
        Column{
            Row{"전표코드:", sized(m_code, 120), Stretch{}, m_pay, makePrintButton(printed),
                makeDeleteButton([this] { DeleteLine(); }), makeCloseButton()},
            Row{m_dateLabel, m_date, Space(8), m_timeLabel, sized(m_time, 80), Space(8), "거래처 :", sized(fbCust, 320),
                Stretch{}},
        },
        {
            {"반품", 4.5, ColumnKind::Check},
            {"상품명", 24, ColumnKind::Text, "pname", Stretched},
            {"규격", 12, ColumnKind::Text, "pnorm", Locked},
            {"박스", 6, ColumnKind::Price, "boxqty"},
            {"수량", 7, ColumnKind::Quantity, "qty"},
            {"단위", 6, ColumnKind::Code, "pdany"},
            {"단가", 11, ColumnKind::Price, "price"},
            {"공급가액", 13, ColumnKind::Amount, "tprice", Summed},
            {"부가세", 11, ColumnKind::Amount, "tax", Summed},
            {"합계금액", 13, ColumnKind::Amount, "total", Summed},
        });
    // The total is worked out from supply and VAT, so it is not a cell to type in.
    SetColLock(*spList, Total, true, true);

    bindKey(Qt::Key_F5, [this] {
        // Finishes the cell being edited first, since DispDetail clears the rows and would drop
        // what was typed.
        spList->commitEdit();
        DispDetail();
    });
    onKey(m_time, Qt::Key_Return, focusNext);
    // For a new purchase this is what brings up the first entry row; SetFormMode adds one at once
    // for a sale only.
    on(fbCust, &ucFindBox::AfterFind, [this](bool found) {
        if (found)
            AddEntryRow();
    });
}

void frmTrade_Detail::onLoad() {
    InitFormStyle(this);
}

void frmTrade_Detail::SetFormMode(EditMode eSaveMode, TradeKind eMode, const QString& sSCode, Sync sync) {
    m_eMode = eMode;
    m_sync = std::move(sync);
    SetTradeKind();
    // Needs the title that SetTradeKind has just set: it differs by side, so purchases and sales
    // keep separate layouts.
    rememberLayout(*this, {.suffix = windowTitle()});
    spList->setColumnHidden(Tick, eMode != TradeKind::Sale);

    // Comes before loading too: when the slip is not found, m_code stays empty and DispDetail
    // leaves the grid blank.
    ClearForm();
    if (eSaveMode == EditMode::Edit) {
        DispMaster(sSCode);
        DispDetail();
        return;
    }
    // A purchase needs its supplier first; a sale may go to the walk-in customer.
    if (eMode == TradeKind::Sale)
        AddEntryRow();
    SafeSetFocus(fbCust);
}

void frmTrade_Detail::SetTradeKind() {
    const bool isSale = m_eMode == TradeKind::Sale;
    const QString side = isSale ? "매출" : "매입";
    m_sKindName = isSale ? "판매" : "매입";
    setWindowTitle(side + "등록");
    m_dateLabel->setText(side + "일자:");
    m_timeLabel->setText(side + "시간:");
    m_pay->setText(isSale ? "입금 F6" : "출금 F6");
    fbCust->FilterVal = static_cast<int>(m_eMode);
}

void frmTrade_Detail::ClearForm() {
    m_code->reset();
    m_date->ToDay();
    showTime(text::timeText(sys::now().time()));
    fbCust->FindName({});
    spList->clearRows();
    // Without this the next slip's header would be compared with the one read for the slip before.
    m_read.forget();
}

void frmTrade_Detail::DispMaster(const QString& code) {
    if (code.isEmpty())
        return;
    trap("DispMaster of Form frmTrade_Detail", [&] {
        const std::optional<SlipHeader> stored = readHeader(code);
        if (!stored)
            return MsgInfo(m_sKindName + " 자료를 찾을 수 없습니다.(코드:" + code + ")");
        showHeader(*stored);
        // Set last, so that the window counts as holding a slip only after its header has been
        // read and shown.
        m_code->setText(code);
    });
}

std::optional<SlipHeader> frmTrade_Detail::readHeader(const QString& code) {
    // The lambda holds copies of the side and the code, so it stays valid after this call returns.
    return m_read.read([kind = m_eMode, code] { return editedHeader(kind, code); });
}

void frmTrade_Detail::showHeader(const SlipHeader& stored) {
    // Kept beside the find box, for header() to fall back on while a name is half typed.
    m_storedCustomer = stored.customer;
    fbCust->FindName(stored.customer);
    m_date->setText(stored.date);
    showTime(stored.time);
}

void frmTrade_Detail::showTime(const QString& time) {
    m_shownTime = time;
    m_time->setText(time);
}

// With its seconds. A box that holds no time, as closing may leave it, keeps the time shown last.
QString frmTrade_Detail::typedSlipTime() const {
    const QString typed = m_time->Text();
    // Text equal to the time shown is not parsed at all, so an untouched box gives back the stored
    // time exactly.
    const std::optional<QString> time = typed == m_shownTime ? std::nullopt : typedTime(typed);
    if (!time)
        return m_shownTime;
    // A typed 14:30 has five characters and becomes 14:30:00; a time of another length is kept as
    // it is.
    return time->size() == 5 ? *time + ":00" : *time;
}

void frmTrade_Detail::Refresh_Sheet() {
    // ClearForm also empties the code, so the DispDetail that follows stops after clearing the
    // rows.
    if (!m_code->Text().isEmpty() && !isSlipStored(m_eMode, m_code->Text()))
        ClearForm(); // deleted on another PC, which the user was told
    DispDetail();
}

void frmTrade_Detail::DispDetail() {
    spList->clearRows();
    if (m_code->Text().isEmpty())
        return;
    std::vector<DocumentLine> lines = loadSlipLines(m_eMode, m_code->Text());
    std::ranges::transform(lines, lines.begin(), asShown);
    showLines(lines);
    noticeIfEmpty();
    AddEntryRow();
    SafeSetFocus(spList);
}

SlipHeader frmTrade_Detail::header() const {
    // A half-typed name is no reason to hand the slip to the walk-in customer.
    const bool unsettled = fbCust->code().isEmpty() && !fbCust->Text().isEmpty();
    return {.date = m_date->Text(), .time = typedSlipTime(), .customer = unsettled ? m_storedCustomer : fbCust->code()};
}

void frmTrade_Detail::spList_EditMode(const CellEdit& edit) {
    std::optional<LineEdit> lineEdit = readEdit(edit);
    // An edit that readEdit turns down stores nothing; the cursor goes back to the product name of
    // that row.
    if (!lineEdit)
        return spList->setActiveCell(edit.row, Name);

    // Taken from the grid whichever column was edited, so that a change to the price, say, still
    // carries the row's return mark.
    lineEdit->typed.returned = spList->isChecked(edit.row, Tick);
    if (!RecSave(*lineEdit, edit.row)) {
        // Nothing was stored, so the cell gets its former value back and the cursor stays there
        // for another try.
        spList->setValue(edit.row, edit.column, edit.before);
        spList->setActiveCell(edit.row, edit.column);
    } else if (edit.column == Name || edit.column == Tick) {
        // A named product is followed by its quantity, a ticked return by the product name.
        spList->setActiveCell(edit.row, edit.column == Name ? Quantity : Name);
    }
}

bool frmTrade_Detail::RecSave(const LineEdit& edit, int row) {
    // A copy, which storeSlipEdit fills in for a new slip. After a failure m_code is still empty,
    // and the next edit tries to create the slip again.
    QString code = m_code->Text();
    const bool isNewSlip = code.isEmpty();
    DocumentLine line;
    if (!writeLines(slipLineNotStoredText, [&] { line = storeSlipEdit(m_eMode, code, header(), edit); })) {
        if (isNewSlip)
            MsgInfo("데이터를 저장하는데 실패하였습니다.");
        return false;
    }

    if (isNewSlip) {
        m_code->setText(code);
        m_storedCustomer = header().customer;
        // Reads back the header just inserted, so that a later SaveMaster has something to compare
        // with. The code must be known by now.
        readHeader(code);
    }
    showLine(row, asShown(line));
    AddEmptyRow();
    // The first stored line reports Add, which gives the slip its row in the opener's list; later
    // ones report Edit.
    report(isNewSlip ? EditMode::Add : EditMode::Edit);
    return true;
}

void frmTrade_Detail::DeleteLine() {
    const auto remove = [this](const QString& lineCode, const QString& product) {
        return deleteSlipLine(m_eMode, m_code->Text(), lineCode, product);
    };
    if (deleteActiveLine(m_sKindName + "내역 삭제", remove))
        report(EditMode::Edit);
}

std::optional<Saved> frmTrade_Detail::SaveMaster() {
    // Closing writes the header whether or not it was edited; one left as read takes another PC's change unasked.
    const bool untouched = m_read.asRead() && header() == *m_read.asRead();
    QString customer;
    const auto write = [&] {
        SlipHeader written = untouched ? *m_read.asRead() : header();
        // Takes the date stored now instead of the unfinished one; if the slip cannot be found,
        // the date in hand stays and the update below decides.
        if (!m_date->date().isValid()) // closing does not wait for a half-typed date
            written.date = loadSlipHeader(m_eMode, m_code->Text()).value_or(written).date;
        // No row was updated, so this throws: returning normally would count as a successful
        // write.
        if (!updateSlipHeader(m_eMode, m_code->Text(), written))
            throw WriteFailure(headerNotStoredText);
        customer = written.customer;
        return true;
    };
    const auto show = [this](const SlipHeader& stored) { showHeader(stored); };
    std::optional<Saved> saved;
    tryWriting(headerNotStoredText,
               [&] { saved = m_read.save({.write = write, .show = show, .untouched = untouched}); });
    // Only a completed write makes this the stored customer. When another PC's header is kept
    // instead, showHeader sets it.
    if (saved == Saved::Written)
        m_storedCustomer = customer;
    return saved;
}

bool frmTrade_Detail::canClose() {
    LineEntryWindow::canClose();
    // Without a code there is no stored header to write, so the window closes at once.
    return m_code->Text().isEmpty() || closesAfter(SaveMaster());
}

void frmTrade_Detail::onClose() {
    if (!m_code->Text().isEmpty())
        report(EditMode::Edit); // whatever became of the header, a payment may have been stored
}

// Both payment windows read the customer from the stored header, so that is written first.
void frmTrade_Detail::pay() {
    if (m_eMode == TradeKind::Sale)
        paySale();
    else
        payPurchase();
}

void frmTrade_Detail::paySale() {
    // A sale without lines has no header to write, and the payment window is opened with an empty
    // code. Otherwise the header must really have been written; a failure or another PC's kept
    // change stops here.
    if (m_code->Text().isEmpty() || SaveMaster() == Saved::Written)
        takePayment(m_code->Text(), this);
}

void frmTrade_Detail::payPurchase() {
    if (!PassAuthority("FrmSlip_recv_B", "출금전표"))
        return;
    if (m_code->Text().isEmpty())
        return MsgInfo("매입이 등록되지 않아 출금을 기록할수 없습니다.\r\n"
                       "매입없이 출금만 기록할 시에는 [출금전표등록]메뉴를\r\n사용 하세요\r\n");
    // The dialog would work out the claim for the stored supplier, so it does not open unless that
    // is the one shown here.
    if (SaveMaster() != Saved::Written)
        return;
    auto& dialog = ui::window<frmCount>();
    dialog.SetFormMode(m_code->Text());
    ShowModal(dialog, this);
}

void frmTrade_Detail::report(EditMode mode) const {
    // SetFormMode may be called without a callback, and then nobody is told.
    if (m_sync)
        m_sync(mode, m_code->Text());
}
