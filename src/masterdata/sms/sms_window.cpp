#include "masterdata/sms/sms_window.h"

#include "controls/form_style.h"
#include "grid/design.h"
#include "masterdata/sms/sms_link.h"
#include "platform/system/error.h"
#include "platform/ui/application.h"

#include <QRadioButton>

using namespace ui;

namespace {

enum { Tick = 1, Name, Phone, Mobile };

GridColumn remarkColumn(RecipientFilter filter) {
    switch (filter) {
    case RecipientFilter::Balance:
        return {"미수금", 14, ColumnKind::Amount, {}, Stretched};
    case RecipientFilter::Points:
        return {"포인트", 14, ColumnKind::Amount, {}, Stretched};
    case RecipientFilter::NoTradeSince:
        return {"최종거래일", 14, ColumnKind::Code, {}, Stretched};
    default:
        return {"비 고", 14, ColumnKind::Text, {}, Stretched};
    }
}

} // namespace

FrmTool_SMS::FrmTool_SMS() : ListWindow("FrmTool_SMS", "문자전송", {700, 600}) {
    optCustType->setObjectName("optCustType");
    optFilter->setObjectName("optFilter");
    const auto kind = [this](TradeKind id, const QString& caption) {
        return makeOption(optCustType, static_cast<int>(id), caption);
    };
    const auto send = [this] { TransFromSpread(*spList, {Tick, Name, Mobile}); };
    setList(Column{
        Row{Group("거래구분", Column{kind(TradeKind::Sale, "매출"), kind(TradeKind::Purchase, "매입"), Stretch{}}),
            grow(Group("선택 검색조건", makeFilters()))},
        Row{chkAllSel, Space(12), "선택수:", lblCountRec, Stretch{}, makeQueryButton(),
            makeButton("btnSend", "문자전송", send), makeCloseButton()},
    });
    DesignSmsGrid();
    spList->setSelectionMode(Sheet::Selection::Cell);
    SimpleSpreadDesign(*spList, Tick, true, false);
    spList->setStripes(Qt::white, Qt::white);
    m_ticker = new RowTicker(*spList, Tick);

    for (QButtonGroup* group : {optCustType, optFilter})
        on(group, &QButtonGroup::idToggled, [this] { DesignSmsGrid(); });
    on(chkAllSel, &QCheckBox::clicked, [this](bool ticked) { m_ticker->tickAll(ticked); });
    on(spList, &Sheet::rowActivated, [this](int row) { m_ticker->flip(row); });
    on(spList, &Sheet::contentChanged,
       [this] { lblCountRec->setText(QString::number(tickedRows(*spList, Tick).size())); });
}

// The first option of a group starts chosen.
QAbstractButton* FrmTool_SMS::makeOption(QButtonGroup* group, int id, const QString& caption) {
    auto* option = make<QRadioButton>(group->objectName() + '_' + QString::number(id), caption);
    option->setChecked(group->buttons().isEmpty());
    group->addButton(option, id);
    return option;
}

Item FrmTool_SMS::makeFilters() {
    using enum RecipientFilter;
    const auto option = [this](RecipientFilter id, const QString& caption) {
        return sized(makeOption(optFilter, static_cast<int>(id), caption), 76);
    };
    constexpr int fieldWidth = 130;
    return Column{
        Row{option(Word, "전  체:"), grow(m_word)},
        Row{option(Balance, "미수금:"), sized(m_balance, fieldWidth), "이상", Stretch{}},
        Row{option(Points, "포인트:"), sized(m_points, fieldWidth), "이상", Stretch{}},
        Row{option(TradedWithin, "거래일:"), m_period, Stretch{}},
        Row{option(NoTradeSince, "거래일:"), hdField, "이후 무거래", Stretch{}},
    };
}

void FrmTool_SMS::onLoad() {
    InitFormStyle(this);
    hdField->ToDay();
    m_balance->clear();
    m_points->clear();
    m_word->setFocus();
}

// Also empties the list, which no longer shows what is asked for.
void FrmTool_SMS::DesignSmsGrid() {
    setColumns(*spList, {{"", 3.5, ColumnKind::Check, {}, Editable},
                         {"거래처명", 20},
                         {"검색 전화번호", 15},
                         {"핸드폰No", 20},
                         remarkColumn(search().filter)});
    chkAllSel->setChecked(false);
}

RecipientSearch FrmTool_SMS::search() const {
    return {.kind = static_cast<TradeKind>(optCustType->checkedId()),
            .filter = static_cast<RecipientFilter>(optFilter->checkedId()),
            .word = m_word->Text(),
            .balanceAbove = m_balance->value(),
            .pointsAbove = m_points->value(),
            .period = m_period->period(),
            .since = hdField->date()};
}

void FrmTool_SMS::Refresh_Sheet() {
    spList->clearRows();
    chkAllSel->setChecked(false);
    const bool listed = trap("Refresh_Sheet of Form FrmTool_SMS", [this] {
        const WaitCursor hourglass;
        const Sheet::Batch batch(*spList);
        for (const Recipient& recipient : findRecipients(search()))
            spList->appendRow({{}, recipient.name, recipient.phone, recipient.mobile, recipient.remark});
    });
    spList->setActiveCell(1, Name);
    if (listed)
        noticeIfEmpty();
}
