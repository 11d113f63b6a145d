/*
 * Turns finished grid cells into LineEdits for the derived window to store, and keeps the grid in
 * step with the stored lines. A hidden code column tells stored rows from the empty entry row. A
 * write that finds its line gone only sets m_gone; the reload waits until the edit or deletion has
 * finished with its row.
 */
#include "documents/lines/line_entry_window.h"

#include "common/input_mode.h"
#include "common/messages.h"
#include "documents/write_failure.h"
#include "grid/design.h"
#include "grid/editing.h"
#include "grid/totals.h"
#include "masterdata/products/product_lookup.h"
#include "platform/system/program.h"

using namespace ui;

LineEntryWindow::LineEntryWindow(const QString& name, const QString& title, QSize size, Kind kind,
                                 const QString& totalsName)
    : ListWindow(name, title, size, kind), m_totals(make<Sheet>(totalsName)) {
    CommonSpreadDesign(*spList, {.locked = false});
    SetHanMode(true, spList);
    on(spList, &Sheet::editEnded, [this](const CellEdit& edit) {
        // Enter in an empty name changes nothing, yet it must reach the handler so that the
        // product lookup opens.
        const bool asksForProduct = edit.column == Name && edit.byEnter && spList->text(edit.row, Name).isEmpty();
        if (edit.changed || asksForProduct)
            spList_EditMode(edit);
        showStoredIfGone();
    });
}

// The hidden columns must be appended in the order of HiddenColumn and after exactly the ten of
// LineEdit::Field: Total is 10, so the code is column 11, the converted mark 12 and the product
// 13.
void LineEntryWindow::setLines(const Item& bars, std::vector<GridColumn> columns) {
    columns.push_back({"순번", 5, ColumnKind::Code, "code", Hidden});
    columns.push_back({"전환유무", 5, ColumnKind::Check, "chg", Hidden});
    columns.push_back({"상품코드", 5, ColumnKind::Code, "pcode", Hidden});
    setColumns(*spList, columns);
    InitSumSpread(*m_totals, *spList, Name);
    setList(bars, Column{grow(spList), m_totals}.spacing(2));
}

// Ends an open cell edit first, so that its value goes through the edit handler before the window
// closes.
bool LineEntryWindow::canClose() {
    spList->commitEdit();
    return true;
}

bool LineEntryWindow::closesAfter(std::optional<Saved> header) const {
    // With no header to report on, the comparison with TheirsKept is true and the window closes.
    return header != Saved::TheirsKept || !closeAskedOfItself();
}

// The product is left at its default, the blank one. readEdit passes the row's product separately
// as shownProduct and fills in a newly chosen one itself.
DocumentLine LineEntryWindow::lineAt(int row) const {
    return {.code = GetLineCode(row),
            .name = spList->text(row, Name),
            .spec = spList->text(row, Spec),
            .unit = spList->text(row, Unit),
            .price = spList->number(row, Price),
            .boxes = spList->number(row, Boxes),
            .quantity = spList->number(row, Quantity),
            .supply = spList->number(row, Supply),
            .vat = spList->number(row, Vat),
            .total = spList->number(row, Total)};
}

std::optional<LineEdit> LineEntryWindow::readEdit(const CellEdit& edit) {
    // The cast works because the grid's column numbers are the values of LineEdit::Field. The
    // hidden product is read before the lookup, so it is still that of the stored line.
    LineEdit result{static_cast<LineEdit::Field>(edit.column), lineAt(edit.row), spList->text(edit.row, Product)};
    if (result.field != Name)
        return result;

    const std::optional<PickedProduct> product = LookupProduct(result.typed.name, OfferNew::Yes);
    if (!product)
        return std::nullopt;
    result.typed.product = product->code;
    result.typed.name = product->name;
    result.typed.spec = product->spec;
    return result;
}

void LineEntryWindow::showLine(int row, const DocumentLine& line) {
    // The values follow the column order, hidden ones included. The tick is read from the cell and
    // put back unchanged.
    spList->setRow(row, {spList->value(row, Tick), line.name, line.spec, line.boxes, line.quantity, line.unit,
                         line.price, line.supply, line.vat, line.total, line.code, line.converted, line.product});
}

void LineEntryWindow::showLines(const std::vector<DocumentLine>& lines) {
    const Sheet::Batch batch(*spList);
    spList->clearRows();
    for (const DocumentLine& line : lines) {
        const int row = spList->appendRow();
        spList->setChecked(row, Tick, line.returned || line.converted);
        showLine(row, line);
    }
}

void LineEntryWindow::AddEmptyRow() {
    // Rows count from 1, so rowCount() is the last row. If row 5 of 5 has a code, row 6 is added;
    // if its code is empty, it already serves as the entry row.
    if (spList->rowCount() == 0 || !GetLineCode(spList->rowCount()).isEmpty())
        spList->appendRow();
}

void LineEntryWindow::AddEntryRow() {
    AddEmptyRow();
    spList->setActiveCell(spList->rowCount(), Name);
}

bool LineEntryWindow::deleteActiveLine(const QString& title,
                                       const std::function<bool(const QString&, const QString&)>& remove) {
    // Committing may store the typed cell and so give the row a code, which is why the code is
    // read only afterwards. No active row and the entry row both come out as an empty code.
    spList->commitEdit();
    const QString code = spList->activeRow() > 0 ? GetLineCode(spList->activeRow()) : QString();
    if (code.isEmpty()) {
        MsgInfo("삭제할 행을 먼저 선택하세요.");
        return false;
    }

    const bool confirmed = askAboutActiveRow(*spList, "선택된 내역을 삭제하시겠습니까?", title, DefaultButton::Second);

    const QString failure = "삭제도중 오류가 발생했습니다.";
    const auto removeOrFail = [&] {
        // The product goes along with the code, since another PC's line may have come to stand
        // under the same code. Finding nothing is thrown as GoneMeanwhile, which makes the grid
        // reload below.
        if (!remove(code, spList->text(spList->activeRow(), Product)))
            throw GoneMeanwhile(failure);
    };
    if (!confirmed)
        return false;
    if (!writeLines(failure, removeOrFail)) {
        showStoredIfGone();
        return false;
    }
    // The row leaves the grid only after the deletion succeeded. The entry row is then restored if
    // need be.
    DeleteSpreadRow(*spList);
    AddEmptyRow();
    return true;
}

bool LineEntryWindow::writeLines(const QString& text, const std::function<void()>& write) {
    return tryWriting(text, write, [this] { m_gone = true; });
}

void LineEntryWindow::showStoredIfGone() {
    // The flag is cleared before the reload, so that a nested call does not start another one.
    if (std::exchange(m_gone, false))
        Refresh_Sheet();
}

GridReport LineEntryWindow::documentReport(const QString& dates) const {
    const QString customer = fbCust->Text().isEmpty() ? QString() : ", 거래처: " + fbCust->Text();
    return {
        .headLeft = g_sAppName, .headCenter = '(' + dates + customer + " )", .margins = {.left = 0.4, .right = 0.3}};
}
