/*
 * Records cash put into or taken out of the drawer, counted piece by piece. Each change to a count
 * runs showSum(), which gathers the fields through counted() and puts their sum in the total.
 * save(), reached by the button or F2, passes the count, total and memo to SaveHaveMoney().
 * SetFormMode() sets the direction and the captions that name it; the constructor starts with
 * PaidIn, so a caller who wants PaidOut must call it afterwards.
 */
#include "pos/desk/cash_window.h"

#include "common/messages.h"
#include "common/number_format.h"
#include "common/phrases.h"
#include "controls/pos/keypads.h"
#include "core/options.h"
#include "platform/ui/input.h"

using namespace ui;

fPHaveMoney::fPHaveMoney() : PosWindow("fPHaveMoney", {}) {
    // The list position, not the field number, ties a field to its denomination: htField10 is
    // second and so belongs to denominations[1]. A changed order would count notes at the wrong
    // value.
    for (const int index : {0, 10, 1, 2, 3, 4, 5, 6, 7})
        m_pieces << sized(makeNumber(index), 170);
    m_other = sized(makeNumber(8), 170);
    m_total = makeNumber(17, g_nAmtDec);
    for (HCText* count : m_pieces + QList{m_other})
        on(count, &HCText::Change, [this] { showSum(); });
    for (HCText* field : findChildren<HCText*>())
        onFocusOut(field, [this] { showSum(); });

    QPushButton* cmdSave = makeButton("cmdSave", "저장 F2", [this] { save(); });
    bindKey(Qt::Key_F2, [this] { save(); });
    const auto note = [](int i) { return FormatAmount(denominations[i].won) + " 권"; };
    setBody(Column{Row{lblSName, Stretch{}, lblChgMoney},
                   Form{
                       {note(0), m_pieces[0], note(1), m_pieces[1]},
                       {note(2), m_pieces[2], note(3), m_pieces[3]},
                       {note(4), m_pieces[4], note(5), m_pieces[5]},
                       {note(6), m_pieces[6], note(7), m_pieces[7]},
                       {note(8), m_pieces[8], "기타총액", m_other},
                       {m_totalCaption, m_total},
                       {"비    고", m_memo},
                   },
                   ButtonRow{sized(cmdSave, 130), sized(makeCloseButton("cmdCancle"), 130)}}
                .spacing(8));
    SetFormMode(CashEvent::PaidIn);
}

HCText* fPHaveMoney::makeNumber(int index, int decimals) {
    auto* number = make<HCText>(QString("htField%1").arg(index), field::amount(decimals));
    number->reset();
    offerKeyPad(number);
    return number;
}

void fPHaveMoney::SetFormMode(CashEvent event) {
    m_inoutgu = event;
    const QString way = event == CashEvent::PaidIn ? "입금" : "출금";
    setWindowTitle("♣시재" + way + "♣");
    lblSName->setText("현금" + way + "사항");
    lblChgMoney->setText(way + "매수");
    m_totalCaption->setText("총" + way + "액");
}

CashCount fPHaveMoney::counted() const {
    CashCount count{.other = m_other->value()};
    // Copies by position, so count.pieces needs room for every field in m_pieces.
    std::ranges::transform(m_pieces, count.pieces.begin(), &HCText::value);
    return count;
}

void fPHaveMoney::showSum() {
    m_total->setValue(counted().sum());
}

void fPHaveMoney::save() {
    // A false result leaves the window open with the entries intact.
    if (!SaveHaveMoney(m_inoutgu, counted(), m_total->value(), m_memo->Text()))
        return;
    ShowFloatingNotice(phrase::saved);
    close();
}
