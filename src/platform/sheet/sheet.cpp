// The sheet's cursor, scrolling and look, and how it follows changes of its table.
#include "platform/sheet/sheet.h"

#include "platform/sheet/cell_editor.h"
#include "platform/sheet/sheet_interaction.h"
#include "platform/sheet/sheet_view.h"
#include "platform/ui/input.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

// The editor is a child of the view's viewport, so it is clipped to the cell area, and its focus
// proxy sends the focus back to the sheet, whose key handlers feed it.
Sheet::Sheet(const QString& name, QWidget* parent)
    : QFrame(parent), m_view(new SheetView(*this)), m_editor(new CellEditor(m_view->viewport())) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFrameShape(StyledPanel);
    m_editor->setFocusProxy(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_view);

    // Mouse events on the cells end in eventFilter(); the view itself does not get them.
    m_view->viewport()->installEventFilter(this);
    ui::onValidate(this, [this] {
        commitEdit();
        return true;
    });
    connect(m_view, &SheetView::cellsMoved, this, &Sheet::placeEditor);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Sheet::scrolledSideways);
    // A change of order drops the edit, so an always-editing sheet needs this to open its editor
    // again once the view is up to date.
    connect(m_view, &SheetView::caughtUp, this, &Sheet::resumeEditing);

    const QHeaderView* captions = m_view->horizontalHeader();
    connect(captions, &QHeaderView::sectionClicked, this, [this](int i) { clickCaption(m_view->columnOf(i)); });
    connect(captions, &QHeaderView::sectionDoubleClicked, this,
            [this](int i) { emit cellDoubleClicked(0, m_view->columnOf(i)); });
    const QHeaderView* rowHeaders = m_view->verticalHeader();
    connect(rowHeaders, &QHeaderView::sectionClicked, this, [this](int i) {
        const int row = m_view->rowOf(i);
        if (moveByUser([&] { return CellAddress{row, activeColumn()}; }))
            emit cellClicked(row, 0);
    });
    connect(rowHeaders, &QHeaderView::sectionDoubleClicked, this,
            [this](int i) { emit cellDoubleClicked(m_view->rowOf(i), 0); });
}

Sheet::~Sheet() {
    delete m_view; // it reads the table, which goes before the child widgets do
}

QSize Sheet::sizeHint() const {
    return {480, 240};
}

// The stored cursor may lie beyond the last row, so it is cut off on reading: 7 stored with 5 rows
// left gives 5, and an empty sheet gives 0.
int Sheet::activeRow() const {
    return std::min(m_cursor.row, rowCount());
}

int Sheet::activeColumn() const {
    return std::min(m_cursor.column, columnCount());
}

void Sheet::setActiveCell(int row, int column) {
    const Interaction interaction(*this);
    finishEdit(false);
    placeCursor({row, column});
}

// With no rows, a request for row 5 becomes 0 and then 1. So 1 is stored while activeRow() still
// says 0, and the first row added gets the cursor. The counter rises even when the cell stays the
// same, which tells moveByUser() that a handler has placed the cursor.
void Sheet::placeCursor(CellAddress cell) {
    const CellAddress previous = activeCell();
    m_cursor = {std::max(std::min(cell.row, rowCount()), 1), std::max(std::min(cell.column, columnCount()), 1)};
    m_blockCorner.reset();
    ++m_cursorMoves;
    m_view->reveal(activeCell());
    if (activeCell() != previous)
        emit activeCellChanged(activeRow(), activeColumn());
}

// Ending the edit and leavingCell both run handlers, and a cursor placed by one of them wins over
// the user's move. False means that the move was refused, but the edit has been written by then
// and stays so. A move to the cell already active skips leavingCell and returns true.
bool Sheet::moveByUser(const Destination& destination, bool byEnter) {
    const Interaction interaction(*this);
    const quint64 movesBefore = m_cursorMoves;
    finishEdit(byEnter);
    const std::optional<CellAddress> to = destination();
    if (!to || m_cursorMoves != movesBefore)
        return false;

    CellMove move{activeCell(), *to, byEnter};
    if (move.to != move.from)
        emit leavingCell(move);
    if (move.cancel || m_cursorMoves != movesBefore)
        return false;
    // Of the handler's answer only `cancel` counts; writing another address into `to` does not
    // redirect the move.
    placeCursor(*to);
    return true;
}

void Sheet::setSelectionMode(Selection mode) {
    const Interaction interaction(*this);
    finishEdit(false);
    m_selectionMode = mode;
    m_blockCorner.reset();
    m_view->repaintAll();
}

// Without a block the cursor's cell is the selection. In Row mode a cursor in row 2 with the
// corner in row 5 gives rows 2 to 5 over all columns.
CellRange Sheet::selection() const {
    CellRange block = CellRange::between(activeCell(), m_blockCorner.value_or(activeCell()));
    if (m_selectionMode == Selection::Row) {
        block.left = 1;
        block.right = columnCount();
    }
    return block;
}

void Sheet::extendBlock(CellAddress corner) {
    if (corner == m_blockCorner.value_or(activeCell()))
        return;
    // The corner is set before the edit ends, because resumeEditing() leaves the editor shut while
    // there is a block. The early return above keeps a drag within one cell from repeating all
    // this.
    m_blockCorner = corner;
    finishEdit(false);
    m_view->reveal(corner);
}

void Sheet::clickCaption(int column) {
    emit cellClicked(0, column);
    if (!m_sortable)
        return;
    // Clicks on one caption alternate between ascending and descending; another column starts with
    // ascending again.
    const bool reverses = m_sorting && m_sorting->column == column && m_sorting->order == Qt::AscendingOrder;
    sortByColumn(column, reverses ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void Sheet::sortByColumn(int column, Qt::SortOrder order) {
    const Interaction interaction(*this);
    // The edit knows its cell by row number, so it must be written before the rows change places.
    finishEdit(false);
    emit aboutToSort(column);
    sortRows(column, order);
    m_sorting = Sorting{column, order};
    emit sorted(column);
    emit activeCellChanged(activeRow(), activeColumn()); // another row lies under the cursor now
}

int Sheet::topRow() const {
    // Changes of layout or order reach the view late, so each method that reads or sets its
    // positions lets it catch up first.
    m_view->catchUp();
    return m_view->rowOf(m_view->verticalScrollBar()->value());
}

void Sheet::setTopRow(int row) {
    m_view->catchUp();
    m_view->verticalScrollBar()->setValue(m_view->sectionOfRow(row));
}

int Sheet::leftColumn() const {
    m_view->catchUp();
    return m_view->columnOf(m_view->columnAt(0));
}

void Sheet::setLeftColumn(int column) {
    m_view->catchUp();
    const int section = m_view->sectionOfColumn(column);
    // Sideways the scroll bar counts pixels, hence the section's position; the vertical one counts
    // sections and takes the index itself.
    m_view->horizontalScrollBar()->setValue(m_view->horizontalHeader()->sectionPosition(section));
}

int Sheet::rowsPerPage() const {
    m_view->catchUp();
    // Whole rows of the default height: 250 pixels with rows of 24 give 10. The lower limit of 1
    // keeps the page keys moving in a very low sheet.
    return std::max(m_view->viewport()->height() / m_view->verticalHeader()->defaultSectionSize(), 1);
}

void Sheet::setShowsScrollBars(bool shown) {
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_view->setHorizontalScrollBarPolicy(policy);
    m_view->setVerticalScrollBarPolicy(policy);
}

QRect Sheet::cellRect(int row, int column) const {
    m_view->catchUp();
    return m_view->rectOf({row, column, row, column}).translated(m_view->viewport()->mapTo(this, QPoint()));
}

void Sheet::setColors(const Colors& colors) {
    m_colors = colors;
    m_view->repaintAll();
}

void Sheet::setStretchColumn(int column) {
    m_view->setStretchColumn(column);
}

void Sheet::setCellPainter(int column, CellPainter painter) {
    if (painter)
        m_cellPainters[column] = std::move(painter);
    else
        m_cellPainters.erase(column);
    m_view->repaintAll();
}

void Sheet::followColumnsOf(Sheet& leader) {
    setShowsCaptions(false);
    setShowsScrollBars(false);
    m_view->follow(*leader.m_view);
}

void Sheet::onChange(Change change) {
    if (change == Change::Order) {
        // The edit is dropped, not finished, since its row number may now stand for another row.
        dropEdit();
        m_blockCorner.reset();
        // Makes the cut-off position permanent, so that the cursor does not jump back down when
        // rows are added later.
        m_cursor.row = std::max(activeRow(), 1);
        if (rowCount() == 0)
            m_sorting.reset();
    }
    // The cell under the editor was changed from elsewhere. Loading it again replaces what was
    // typed and renews `before`. The sheet's own write does not come here, as finishEdit() closes
    // the edit first.
    if (change == Change::Values && m_edit && value(m_edit->row, m_edit->column) != m_edit->before)
        loadEditor();

    if (change == Change::Layout || change == Change::Order)
        m_view->fallBehind();
    else
        m_view->repaintAll();
}

void Sheet::onColumnsMoved(const Formula::Renumber& newNumber) {
    // The map is emptied before it is refilled; renumbering in place would let a painter moved
    // from 2 to 3 overwrite the one still waiting at 3.
    for (auto& [column, painter] : std::exchange(m_cellPainters, {}))
        m_cellPainters[newNumber(column)] = std::move(painter);
    if (m_sorting)
        m_sorting->column = newNumber(m_sorting->column);
    setStretchColumn(newNumber(m_view->stretchColumn()));
}

void Sheet::onCellChange(int row, int column) {
    emit cellChanged(row, column);
    // Style and tick are read after the cellChanged handlers have run, so checkChanged reports the
    // state they leave behind.
    if (cellStyle(row, column).type == CellType::Check)
        emit checkChanged(row, column, isChecked(row, column));
}

void Sheet::onContentChange() {
    emit contentChanged();
}
