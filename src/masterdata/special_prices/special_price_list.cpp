#include "masterdata/special_prices/special_price_list.h"

#include "common/checks.h"
#include "common/focus.h"
#include "common/input_mode.h"
#include "common/messages.h"
#include "common/number_format.h"
#include "common/phrases.h"
#include "core/connection.h"
#include "core/query_builders.h"
#include "core/session.h"
#include "grid/design.h"
#include "grid/editing.h"
#include "grid/ticks.h"
#include "masterdata/special_prices/batch_dialog.h"
#include "platform/ui/application.h"
#include "platform/ui/theme.h"

using namespace ui;

namespace {

enum { Tick = 1, Start, End, SalePrice = 10, Price, CustomerCode, ProductCode };

GridReport report() {
    return {.headLeft = g_sOfficeName, .margins = {.left = 0.3, .right = 0.2}, .pageLine = false};
}

// False after the failure has been shown.
bool storing(const std::function<void()>& save) {
    const bool stored = execInParts([&] {
        const WaitCursor hourglass;
        save();
    });
    if (!stored)
        MsgInfo(phrase::notSaved);
    return stored;
}

} // namespace

frmProd_Special::frmProd_Special() : ListWindow("frmProd_Special", "특별단가관리", {1010, 580}) {
    DesignSpecialGrid();
    m_customer->FilterVal = int(TradeKind::Sale);
    m_product->FilterVal = 1; // the name alone
    const auto searchField = [](ucFindBox* finder, const QString& button) {
        return Row{sized(finder, 190), makeSearchButton(finder, button)}.spacing(2);
    };
    cmbOffice->AutoShowItem = cmbField->AutoShowItem = false;
    m_page->setKeyboardTracking(false);
    m_page->setAlignment(Qt::AlignRight);
    m_pager = panel(Row{hint("전체선택, 인쇄, 엑셀은 현재 페이지에만 적용됩니다."), Stretch{},
                        "페이지(Ctrl+PgUp, Ctrl+PgDn) :", sized(m_page, 90), m_pageCount});
    m_pager->hide();

    setList(
        Row{Form{{"사업장 :", sized(cmbOffice, 160), "고객 :", Row{searchField(m_customer, "btnCharge_3"), Stretch{}}},
                 {"상품분류 :", sized(cmbField, 160),
                  "상품 :", Row{searchField(m_product, "btnCharge_2"), Space(8), chkAll}}},
            Stretch{},
            Grid(3,
                 {makePrintButton(report), makeExcelButton(), makeCloseButton(), makeQueryButton(),
                  pictured(makeButton("btn_0", "일괄등록", [this] { openBatchDialog(); }), "add"),
                  makeDeleteButton([this] { remove(); })},
                 6)},
        Column{grow(spList), m_pager});

    on(cmbOffice, &HCCombo::Click, [this] { fillClassCombo(); });
    on(cmbField, &HCCombo::Click, [this] {
        if (isVisible())
            Refresh_Sheet();
    });
    on(chkAll, &QCheckBox::clicked, [this](bool ticked) { tickAllRows(*spList, Tick, ticked); });
    on(m_page, &QSpinBox::valueChanged, [this] { showPage(); });
    bindKey(Qt::CTRL | Qt::Key_PageUp, [this] { m_page->setValue(m_page->value() - 1); });
    bindKey(Qt::CTRL | Qt::Key_PageDown, [this] { m_page->setValue(m_page->value() + 1); });
}

void frmProd_Special::DesignSpecialGrid() {
    setColumns(*spList, {
                            {"", 3.5, ColumnKind::Check, {}, Editable},
                            {"시작일", 11, ColumnKind::Code, {}, Editable},
                            {"종료일", 11, ColumnKind::Code, {}, Editable},
                            {"고객명", 12},
                            {"분류", 10},
                            {"바코드", 14.5},
                            {"상품명", 16, ColumnKind::Text, {}, Stretched},
                            {"규격", 8},
                            {"매입가", 9, ColumnKind::Amount},
                            {"매출가", 9, ColumnKind::Amount},
                            {"특별단가", 9, ColumnKind::Amount, {}, Editable},
                            {"고객코드", 8, ColumnKind::Code, {}, Hidden},
                            {"상품코드", 8, ColumnKind::Code, {}, Hidden},
                        });
    spList->setSelectionMode(Sheet::Selection::Cell);
    spList->setAlwaysEditing(true);
    SetHanMode(true, spList);
    on(spList, &Sheet::editEnded, [this](const CellEdit& edit) { finishEdit(edit); });
}

void frmProd_Special::onLoad() {
    ListWindow::onLoad();
    FillComboFromTable(cmbOffice, officesInView());
    cmbOffice->setListIndex(0);
}

void frmProd_Special::fillClassCombo() {
    const db::Sql offered = commonOrOwnOffice("ocode", cmbOffice->ItemData());
    FillComboFromTable(cmbField, {"gproduct", "name", AllEntry::With, offered});
    cmbField->setListIndex(0);
}

void frmProd_Special::Refresh_Sheet() {
    spList->commitEdit();
    const std::optional<PricePairs> pairs = trap("RefreshSpecialList of Form frmProd_Special", [this] {
        const WaitCursor hourglass;
        return PricePairs({cmbOffice->ItemData(), cmbField->Text2(), m_product->code(), m_customer->code()});
    });
    m_pairs = pairs.value_or(PricePairs());

    const QSignalBlocker silence(m_page);
    m_page->setRange(1, std::max(m_pairs.pageCount(), 1));
    m_page->setValue(1);
    m_pageCount->setText(
        QString("/ %1  (전체 %2건)")
            .arg(FormatAmount(m_pairs.pageCount()), FormatAmount(static_cast<double>(m_pairs.count()))));
    m_pager->setVisible(m_pairs.pageCount() > 1);
    showPage();
    if (pairs && m_pairs.count() == 0 && isVisible())
        ShowFloatingNotice("검색된 결과가 없습니다.");
    // While a combo has the focus, the arrow keys must go on choosing.
    if (!cmbOffice->hasFocus() && !cmbField->hasFocus())
        SafeSetFocus(spList);
}

void frmProd_Special::showPage() {
    spList->commitEdit();
    chkAll->setChecked(false);
    const WaitCursor hourglass;
    const Sheet::Batch batch(*spList);
    spList->clearRows();
    m_pairs.visitPage(m_page->value(),
                      [this](const db::Row& customer, const db::Row& product, const PriceTerms* terms) {
                          const int row = spList->appendRow({{},
                                                             {},
                                                             {},
                                                             customer["cname"],
                                                             product["name"],
                                                             product["bcode1"],
                                                             product["pname"],
                                                             product["pnorm"],
                                                             product["bprice"],
                                                             product["sprice"],
                                                             {},
                                                             customer["code"],
                                                             product["code"]});
                          if (terms)
                              showTerms(row, *terms);
                      });
    spList->setActiveCell(spList->rowCount(), Price);
}

PriceKey frmProd_Special::keyOf(int row) const {
    return {m_pairs.office(), spList->text(row, CustomerCode), spList->text(row, ProductCode)};
}

void frmProd_Special::showTerms(int row, const PriceTerms& terms) {
    spList->setValue(row, Start, terms.start);
    spList->setValue(row, End, terms.end);
    spList->setValue(row, Price, terms.price);
}

void frmProd_Special::finishEdit(const CellEdit& edit) {
    if (!edit.changed || edit.column == Tick)
        return;
    if (QString date = spList->text(edit.row, edit.column); edit.column != Price && !date.isEmpty()) {
        if (!CheckDateText(date))
            return spList->setValue(edit.row, edit.column, edit.before);
        spList->setValue(edit.row, edit.column, date);
    }
    SaveSpecialRow(edit.row);
}

void frmProd_Special::SaveSpecialRow(int row) {
    storing([&] {
        saveSpecialPrices(
            {{keyOf(row), {spList->text(row, Start), spList->text(row, End), spList->number(row, Price)}}});
    });
}

void frmProd_Special::openBatchDialog() {
    auto& dialog = ui::window<frmProd_SpecialSave>();
    dialog.SetFormMode(std::bind_front(&frmProd_Special::SyncUpdateSpecial, this));
    dialog.showModal(this);
}

bool frmProd_Special::SyncUpdateSpecial(const PriceBatch& batch) {
    const QList<int> rows = tickedRows(*spList, Tick);
    QList<PriceKey> keys;
    for (const int row : rows)
        keys << keyOf(row);
    QList<BatchedPrice> saved;
    const bool stored = storing([&] { saveBatchPrices(keys, batch, &saved); });
    const Sheet::Batch changes(*spList);
    for (qsizetype i = 0; i < saved.size(); ++i) {
        spList->setValue(rows[i], SalePrice, saved[i].salePrice);
        showTerms(rows[i], saved[i].price.terms);
    }
    return stored;
}

void frmProd_Special::remove() {
    const QList<int> ticked = tickedRows(*spList, Tick);
    if (ticked.isEmpty()) {
        if (askAboutActiveRow(*spList, "선택된 특별단가를 삭제하시겠습니까?", {}, DefaultButton::Second) &&
            spList->activeRow() > 0 && deleteRows({spList->activeRow()}) > 0)
            MsgInfo("특별단가가 삭제되었습니다.");
    } else if (MsgYesNo(QString("%1건의 선택된 특별단가를 삭제하시겠습니까?").arg(ticked.size()), {},
                        DefaultButton::Second)) {
        if (const qsizetype deleted = deleteRows(ticked); deleted > 0)
            MsgInfo(QString("%1건의 특별단가가 삭제되었습니다.").arg(deleted));
    }
}

qsizetype frmProd_Special::deleteRows(const QList<int>& rows) {
    QList<PriceKey> keys;
    for (const int row : rows)
        keys << keyOf(row);
    PriceDeletion deletion;
    {
        const WaitCursor hourglass;
        deletion = deleteSpecialPrices(keys);
        const Sheet::Batch changes(*spList);
        for (const qsizetype place : deletion.done)
            spList->setValue(rows[place], Price, {});
    }
    if (deletion.firstFailure)
        MsgError(phrase::deletionFailed, *deletion.firstFailure);
    return deletion.done.size();
}
