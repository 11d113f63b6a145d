/*
 * Edits one reservation at a time: a header above a sheet of lines that ends in an empty row for
 * the next entry. m_stored holds the header as last read or written, m_header tells whether the
 * database still has it, and m_read keeps the read against which a later write is checked. Line
 * edits are stored at once through the reservation store; header edits are stored when a field is
 * left, a date is clicked, the window closes or a conversion starts. Totals are read again after a
 * line change, and conversion passes on the ticked rows together with a balance the user typed.
 */
#include "documents/reservations/reservation_window.h"

#include "common/focus.h"
#include "common/messages.h"
#include "common/windows.h"
#include "controls/form_style.h"
#include "controls/pictures.h"
#include "core/connection.h"
#include "documents/reservations/conversion.h"
#include "documents/reservations/reservation_search.h"
#include "documents/write_failure.h"
#include "grid/form_ini.h"
#include "platform/ui/input.h"
#include "platform/ui/theme.h"

using namespace ui;

namespace {

const QString notUpdatedText = "자료를 수정하는 중 오류가 발생했습니다.";

// What the window writes of a header, with what names it. The lines move the sums, on this PC or another, and that
// is no change to it.
std::optional<Reservation> writtenHeader(TradeKind kind, const QString& code) {
    const std::optional<Reservation> stored = loadReservation(kind, code);
    if (!stored)
        return std::nullopt;
    // The sums stay 0 here, so m_stored holds no usable totals after a read; showCodeAndTotals
    // loads them itself.
    return Reservation{.code = stored->code,
                       .kind = stored->kind,
                       .orderDate = stored->orderDate,
                       .plannedDate = stored->plannedDate,
                       .customer = stored->customer,
                       .memo = stored->memo};
}

} // namespace

FrmOrd::FrmOrd() : LineEntryWindow("FrmOrd", "매입예약", {1010, 610}, Kind::MdiChild, "spTotal") {
    InitSheet(makeBars());

    on(fbCust, &ucFindBox::AfterFind, [this](bool found) {
        if (found)
            takeCustomer();
    });
    on(m_converted, &QCheckBox::clicked, [this](bool checked) {
        showsConverted.write(checked);
        DispDetail();
    });
    for (QWidget* field : std::initializer_list<QWidget*>{m_orderDate, m_plannedDate, m_memo})
        onValidate(field, [this] { return storeHeader() == Saved::Written; });
    for (hcDate* date : {m_orderDate, m_plannedDate})
        on(date, &hcDate::DateClick, [this] { storeHeader(); });
}

Item FrmOrd::makeBars() {
    m_title->setFont(textFont(12, true));
    setTextColor(m_title, color::accent);
    m_code->setFont(fixedFont(11, true));
    m_phone->setTextFormat(Qt::PlainText);
    m_fax->setTextFormat(Qt::PlainText);
    m_deleteAll->setIcon(labelPicture("삭제"));

    const auto printed = [this] {
        return documentReport(m_plannedCaption->text() + ": " + m_orderDate->Text() +
                              ",  납품예정일: " + m_plannedDate->Text());
    };
    return Column{
        Row{makeKeyedButton("btnFind", "검색", Qt::Key_F3, [this] { find(); }), m_converted, Space(8), m_title, m_code,
            Stretch{}, m_convert, makeButton("btnInput_1", "신규등록(&N)", [this] { startNew(); }),
            makePrintButton(printed), m_deleteAll, makeCloseButton()},
        Row{Form{{"주문일자", m_orderDate}, {m_plannedCaption, m_plannedDate}},
            grow(Form{{m_customerCaption, Row{grow(fbCust), Space(8), "전화번호:", sized(m_phone, 105), m_faxCaption,
                                              sized(m_fax, 105), m_balanceCaption, sized(m_balance, 95)}},
                      {"비    고", m_memo}})},
    };
}

void FrmOrd::InitSheet(const Item& bars) {
    setLines(bars, {
                       {"선택", 4.5, ColumnKind::Check},
                       {"상 품 명", 24, ColumnKind::Text, "pname", Stretched},
                       {"규 격", 15, ColumnKind::Text, "pnorm"},
                       {"박스", 6.12, ColumnKind::Quantity, "boxqty"},
                       {"수량", 7, ColumnKind::Quantity, "qty"},
                       {"단위", 5.25, ColumnKind::Code, "pdany"},
                       {"단가", 11.75, ColumnKind::Price, "price"},
                       {"공급가액", 13.12, ColumnKind::Amount, "tprice"},
                       {"부가세", 11, ColumnKind::Amount, "tax"},
                       {"합계금액", 14, ColumnKind::Amount, "total"},
                   });
    // Sorting would move the empty entry row, which steerCursor expects to be the last one.
    spList->setSortable(false);
    bindKey(Qt::Key_F4, [this] {
        deleteLine();
        SafeSetFocus(spList);
    });
    onKey(spList, [this](const QKeyEvent& key) {
        m_goingUp = key.key() == Qt::Key_Up;
        return false;
    });
    on(spList, &Sheet::leavingCell, [this](CellMove& move) { steerCursor(move); });
}

void FrmOrd::onLoad() {
    InitFormStyle(this);
    LimitFormMinSize(*this);
    rememberLayout(*this);
    m_converted->setChecked(showsConverted.read());
}

bool FrmOrd::canClose() {
    LineEntryWindow::canClose();
    return closesAfter(storeHeader());
}

// The kind must be set first: the captions, the customer filter and the loads all go by m_gu. The
// window opens on the reservation with the highest code of that kind, or on a blank one when there
// is none or it can't be read.
void FrmOrd::SetFormMode(TradeKind kind) {
    m_gu = kind;
    applyKind();
    DispRecord(GetMaxOrderCode(kind));
    if (m_stored.code.isEmpty())
        startNew();
}

void FrmOrd::applyKind() {
    const bool isSale = m_gu == TradeKind::Sale;
    setWindowTitle(isSale ? "판매예약" : "매입예약");
    m_title->setText("【" + windowTitle() + "】");
    m_customerCaption->setText(isSale ? "*고 객 명" : "*거 래 처");
    m_plannedCaption->setText(isSale ? "판매예정" : "예약일자");
    m_balanceCaption->setText(isSale ? "현미수:" : "현미불:");
    m_convert->setText(isSale ? "판매전환" : "매입전환");
    fbCust->FilterVal = static_cast<int>(m_gu);
}

void FrmOrd::startNew() {
    ClearMaster(false);
    fbCust->setFocus();
}

// Another customer starts another reservation.
void FrmOrd::takeCustomer() {
    // A stored reservation is cleared from the window but stays in the database; the customer just
    // picked is kept for the new one.
    if (!m_stored.code.isEmpty())
        ClearMaster(true);
    DispCustInfo();
    AddEntryRow();
}

void FrmOrd::find() {
    auto& search = ui::window<FrmEsti_sel>();
    search.DoReport(m_gu);
    ShowPopupBelow(search, findChild<QPushButton*>("btnFind"), Across::Left);
    ShowModal(search, this);

    // The search window shares the setting and may have changed it. A chosen reservation reads its
    // lines by the new setting anyway, so the lines on show are read again just when none was
    // chosen.
    const bool viewChanged = m_converted->isChecked() != showsConverted.read();
    m_converted->setChecked(showsConverted.read());
    if (!search.Result().isEmpty())
        DispRecord(search.Result());
    else if (viewChanged)
        DispDetail();
}

// m_stored is emptied before showCodeAndTotals, which reads the code and the sums through it. The
// kind is carried over, because a new reservation takes it from m_stored.
void FrmOrd::ClearMaster(bool bKeepCust) {
    m_stored = {.kind = m_gu};
    m_header = HeaderState::Stored;
    m_read.forget();
    spList->clearRows();
    showCodeAndTotals();
    m_orderDate->ToDay();
    m_plannedDate->ToDay();
    m_balance->reset();
    // Read back from the box instead of assuming 0, so that convert() compares two values that
    // both went through the same control.
    m_balanceRead = m_balance->value();
    m_memo->reset();
    m_phone->clear();
    m_fax->clear();
    if (!bKeepCust)
        fbCust->FindName({});
}

void FrmOrd::DispRecord(const QString& code) {
    DispMaster(code);
    DispDetail();
}

void FrmOrd::DispMaster(const QString& code) {
    ClearMaster(false);
    if (code.isEmpty())
        return;
    trap("DispMaster of Form FrmEstimateNew", [&] {
        const std::optional<Reservation> found = readHeader(code);
        if (!found)
            return MsgInfo("자료를 찾을 수 없습니다.(코드:" + code + ")");
        // The customer is set while m_stored still has no code. Once it has one, takeCustomer
        // treats a find as the start of another reservation and clears the window.
        fbCust->FindName(found->customer);
        showHeader(*found);
        showCodeAndTotals();
    });
}

// The reader holds its own copies of kind and code, so it does not depend on m_gu or the argument
// staying as they are.
std::optional<Reservation> FrmOrd::readHeader(const QString& code) {
    return m_read.read([kind = m_gu, code] { return writtenHeader(kind, code); });
}

void FrmOrd::showHeader(const Reservation& stored) {
    m_orderDate->setText(stored.orderDate);
    m_plannedDate->setText(stored.plannedDate);
    m_memo->setText(stored.memo);
    m_stored = stored;
}

void FrmOrd::Refresh_Sheet() {
    // A header let go of is missing through this PC's own deletion, so it is left out of this
    // check; its code and typed fields must survive for the next line.
    if (!m_stored.code.isEmpty() && m_header == HeaderState::Stored && !writtenHeader(m_gu, m_stored.code))
        return ClearMaster(false); // deleted on another PC, which the user was told
    DispDetail();
}

void FrmOrd::DispDetail() {
    if (m_stored.code.isEmpty())
        return;
    showLines(loadReservationLines(m_stored.code, m_converted->isChecked() ? LineState::Converted : LineState::Open));
    // Counted before the entry row is added, so 0 means that no line is in the chosen state. The
    // window then goes blank, as it does after the last open line is converted.
    if (spList->rowCount() == 0) {
        noticeIfEmpty();
        return ClearMaster(false);
    }
    AddEntryRow();
    spList->setFocus();
    DispCustInfo();
}

void FrmOrd::DispCustInfo() {
    const std::optional<CustomerContact> found = loadCustomerContact(m_gu, entered().customer);
    const CustomerContact contact = found.value_or(CustomerContact{});
    // The second number shows the mobile phone when there is no fax number; with both stored, the
    // fax wins.
    const bool byMobile = contact.fax.isEmpty() && !contact.mobile.isEmpty();
    m_phone->setText(contact.phone);
    m_faxCaption->setText(byMobile ? "휴대전화" : "팩스번호:");
    m_fax->setText(byMobile ? contact.mobile : contact.fax);
    // Without a stored customer the balance box and m_balanceRead stay as they are, still equal
    // unless the user typed.
    if (found) {
        m_balance->setValue(contact.balance);
        m_balanceRead = m_balance->value();
    }
}

// The sums are those of the whole reservation, whichever lines are on show.
void FrmOrd::showCodeAndTotals() {
    m_code->setText(m_stored.code);
    // Deleting needs a stored header, so the button is off for a new reservation and for one let
    // go of, though the latter still shows its code.
    m_deleteAll->setEnabled(!m_stored.code.isEmpty() && m_header == HeaderState::Stored);
    const Reservation sums = loadReservation(m_gu, m_stored.code).value_or(Reservation{});
    m_totals->setValue(1, Supply, sums.supply);
    m_totals->setValue(1, Vat, sums.vat);
    m_totals->setValue(1, Total, sums.total);
}

// Starts from m_stored, so a date that is not valid keeps its last stored value. The customer
// comes from the box only until there is a code; from then on it is fixed for the reservation.
Reservation FrmOrd::entered() const {
    Reservation reservation = m_stored;
    if (m_orderDate->date().isValid())
        reservation.orderDate = m_orderDate->Text();
    if (m_plannedDate->date().isValid())
        reservation.plannedDate = m_plannedDate->Text();
    reservation.memo = m_memo->Text();
    if (reservation.code.isEmpty())
        reservation.customer = fbCust->code();
    return reservation;
}

std::optional<Saved> FrmOrd::storeHeader() {
    const Reservation reservation = entered();
    // The sums cannot cause a difference here, since entered() copies them from m_stored.
    if (reservation.code.isEmpty() || m_header == HeaderState::LetGo || reservation == m_stored)
        return Saved::Written; // a header let go of is stored with the next line, as then typed
    const auto write = [&] {
        UpdateMaster(reservation);
        return true;
    };
    const auto show = [this](const Reservation& stored) { showHeader(stored); };
    // Stays empty unless save() returns, so callers that go on only after Saved::Written also stop
    // on a failed write.
    std::optional<Saved> saved;
    execInParts([&] { saved = m_read.save({.write = write, .show = show}); });
    if (saved == Saved::Written)
        m_stored = reservation;
    else if (saved == Saved::Deleted)
        ClearMaster(false); // as when its last line went
    return saved;
}

void FrmOrd::spList_EditMode(const CellEdit& edit) {
    // A row without a line code is the entry row: an edit there inserts a line, in the other rows
    // it changes one. If either fails, the cell gets its old value back and the cursor returns to
    // it, or to the name in the entry row.
    const bool isEntryRow = GetLineCode(edit.row).isEmpty();
    if (isEntryRow ? addLine(edit) : changeLine(edit))
        return showCodeAndTotals();
    spList->setValue(edit.row, edit.column, edit.before);
    spList->setActiveCell(edit.row, isEntryRow ? int(Name) : edit.column);
}

bool FrmOrd::addLine(const CellEdit& edit) {
    if (edit.column != Name) {
        MsgInfo("품목을 먼저 입력하세요.");
        return false;
    }
    if (m_stored.code.isEmpty() && CheckRequired(fbCust, "거래처"))
        return false;

    const std::optional<LineEdit> chosen = readEdit(edit);
    // Takes the header as typed, dates and memo included. InsertDetail uses it just when it has to
    // insert the header; otherwise it returns the stored one.
    Reservation reservation = entered();
    const auto insert = [&] { showLine(edit.row, InsertDetail(reservation, *chosen, m_header)); };
    if (!chosen || !writeLines("자료 저장중 Detail에서 오류가 발생했습니다.", insert))
        return false;
    // A header stored now is read as stored. Of one on show the read stays, so that another PC's change to it is
    // still found when this PC writes the header.
    if (m_stored.code.isEmpty() || m_header == HeaderState::LetGo) {
        m_stored = reservation;
        m_header = HeaderState::Stored;
        readHeader(m_stored.code);
    }
    AddEntryRow();
    if (edit.byEnter)
        spList->setActiveCell(edit.row, Quantity);
    return true;
}

bool FrmOrd::changeLine(const CellEdit& edit) {
    // A tick is not written to the database. It stays in the sheet until convert() collects it,
    // and a converted line refuses it.
    if (edit.column == Tick) {
        const bool isOpen = !spList->isChecked(edit.row, Converted);
        if (!isOpen)
            MsgPlain("이미 매입전환한 데이타 입니다");
        return isOpen;
    }
    const std::optional<LineEdit> change = readEdit(edit);
    return change && writeLines(notUpdatedText, [&] {
               const std::optional<DocumentLine> line = UpdateDetail(m_stored, *change);
               // Nothing was updated because the line is gone or holds another product. The throw
               // makes writeLines treat that as a failure instead of showing an old row as saved.
               if (!line)
                   throw GoneMeanwhile(notUpdatedText);
               showLine(edit.row, *line);
           });
}

// Leads a quick entry from the name to the quantity and on to the next name.
void FrmOrd::steerCursor(CellMove& move) {
    // With three lines the entry row is 4. Enter on the name in row 3 leads to its quantity, and
    // Enter on that quantity leads to the name in row 4 if the supply amount is not 0. Moving into
    // row 4 from above lands on the name while that is empty.
    const int entryRow = spList->rowCount();
    // The exchange comes first in the condition, so the flag is cleared on each move and an
    // earlier Up key can't steer a later one.
    const bool goesUpToLastLine = std::exchange(m_goingUp, false) && move.to.row == entryRow - 1;
    const bool leavesLastLine = move.byEnter && move.from.row == entryRow - 1;
    if (move.to.row == entryRow && move.from.row != entryRow) {
        if (move.to.column != Name && spList->text(entryRow, Name).isEmpty())
            spList->setActiveCell(entryRow, Name);
    } else if (goesUpToLastLine || (leavesLastLine && move.from.column == Name)) {
        spList->setActiveCell(entryRow - 1, Quantity);
    } else if (leavesLastLine && move.from.column == Quantity && spList->number(move.from.row, Supply) != 0) {
        spList->setActiveCell(entryRow, Name);
    }
}

void FrmOrd::deleteLine() {
    // Passing the product as well keeps a line from being deleted when another PC has since put a
    // different product under its code.
    const auto remove = [this](const QString& lineCode, const QString& product) {
        return deleteReservationLine(m_stored.code, lineCode, product);
    };
    if (!deleteActiveLine("견적내역 삭제", remove))
        return;
    if (!writtenHeader(m_gu, m_stored.code)) { // the last line took the header along; the next line stores it anew
        // m_stored keeps its code, and InsertDetail uses it again in this state. The earlier read
        // is dropped because it describes a header that no longer exists.
        m_header = HeaderState::LetGo;
        m_read.forget();
    }
    AddEntryRow();
    showCodeAndTotals();
}

void FrmOrd::deleteAll() {
    const QString question = "현재 주문자료를 삭제하시겠습니까?\r\n삭제시 모든 내역이 한꺼번에 삭제 됩니다.\r\n\r\n"
                             "※한 줄만 삭제 할 경우는 삭제할 줄에 커서를 두고 [F4]키를 누르세요.      ";
    if (!MsgYesNo(question, "주문 삭제", DefaultButton::Second))
        return SafeSetFocus(spList);
    // A reservation that is already gone leaves this false and is reported like a failed deletion,
    // with the window left as it is.
    bool found = false;
    if (execTogether([&] { found = deleteReservation(m_stored.code); }) && found)
        startNew();
    else
        MsgInfo("삭제도중 오류가 발생하였습니다.");
}

void FrmOrd::convert() {
    const QString slip = m_gu == TradeKind::Sale ? "판매전표" : "매입전표";
    // The header is stored before converting because the slip takes its date, customer and memo
    // from the database, not from the fields.
    if (spList->activeRow() < 1 || !MsgYesNo("정말로 선택된 자료를 " + slip + "로 넘기겠습니까?") ||
        storeHeader() != Saved::Written)
        return;

    std::vector<TickedLine> ticked;
    for (int row = 1; row <= spList->rowCount(); ++row) {
        // Skips the entry row, which has no code, and converted lines. The product goes along so
        // that the conversion can tell a line replaced since it was shown.
        if (!GetLineCode(row).isEmpty() && spList->isChecked(row, Tick) && !spList->isChecked(row, Converted))
            ticked.push_back({GetLineCode(row), spList->text(row, Product)});
    }
    // Unless the user typed another, the balance shown is only a copy: another PC may have moved it since.
    const double shown = m_balance->value();
    // If 50,000 was read and is still shown, nothing is passed and the stored balance is moved. If
    // the user typed 45,000, that is passed, and a slip of 11,000 makes it 56,000.
    const std::optional<double> typed = shown != m_balanceRead ? std::optional(shown) : std::nullopt;
    const auto write = [&] { convertReservation(m_gu, m_stored.code, ticked, typed); };
    if (ticked.empty())
        return;
    // Also reached when none of the ticked lines was still open: that makes no slip and throws
    // nothing, and reading the lines again shows what is left.
    if (writeLines(notConvertedText, write))
        DispDetail();
    showStoredIfGone();
}
