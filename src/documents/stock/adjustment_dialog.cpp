/*
 * Takes a date, a signed quantity and a reason for one product and books them as a stock
 * adjustment. SetFormMode fixes the product, NewRec empties the other fields, and SaveRec checks
 * the entry before it stores and returns it. An empty result means that nothing was booked.
 */
#include "documents/stock/adjustment_dialog.h"

#include "common/focus.h"
#include "common/messages.h"
#include "core/lookups.h"
#include "core/session.h"
#include "core/stock.h"
#include "platform/text/number.h"
#include "platform/ui/theme.h"

#include <cmath>

using namespace ui;

FrmSlip_invn::FrmSlip_invn() : EditDialog("FrmSlip_invn", "재고조정 - 『신규입력』") {
    m_productName->setFont(textFont(10, true));
    // A QLabel otherwise guesses the format, and a product name holding something like <b> would
    // lose those characters to markup.
    m_productName->setTextFormat(Qt::PlainText);
    m_quantity->setAlignment(Qt::AlignRight);
    m_reason->setMinimumWidth(300);
    setFields(Column{Row{m_productCode, grow(m_productName)},
                     Form{{required("조정일자"), Row{sized(hdField, 130), Stretch{}}},
                          {required("조정수량"), Row{sized(m_quantity, 130), hint("(입출고량)"), Stretch{}}},
                          {"사    유", m_reason}}});
}

void FrmSlip_invn::SetFormMode(const CodeName& product, Sync sync) {
    begin(EditMode::Add, std::move(sync));
    m_productCode->setText(product.code);
    m_productName->setText(product.name.isEmpty() ? GetName_Prod(product.code, ProductName::WithSpec) : product.name);
}

void FrmSlip_invn::NewRec() {
    hdField->ToDay();
    m_quantity->reset();
    m_reason->reset();
    SafeSetFocus(m_quantity);
}

std::optional<StockAdjustment> FrmSlip_invn::SaveRec() {
    const StockAdjustment entry{.product = m_productCode->text(),
                                .date = hdField->date(),
                                .quantity = text::leadingNumber(m_quantity->Text().remove(',')),
                                .reason = m_reason->Text()};
    // Emptying the box makes CheckRequired below catch a typed 0 or "abc" as a missing quantity.
    // "1,200" was read as 1200 and passes, as does a negative quantity.
    if (entry.quantity == 0) // letters are as good as nothing
        m_quantity->reset();
    if (CheckRequired(m_quantity, "조정수량") || !hdField->check())
        return std::nullopt;
    // Compares the size without the sign, so the limit holds for withdrawals too.
    if (std::abs(entry.quantity) >= text::entryLimit) {
        MsgInfo("조정수량이 너무 큽니다.");
        SafeSetFocus(m_quantity);
        return std::nullopt;
    }
    if (!store([&] { return InsertJego(entry.product, g_nStaffCode, entry.date, entry.quantity, entry.reason); }))
        return std::nullopt;
    return entry;
}
