// The view's model, headers and geometry.
#include "platform/sheet/sheet_view.h"

#include "platform/sheet/sheet.h"

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

constexpr int rowNumberMargins = 8;
constexpr int stretchAllowance = 160; // what the stretched column takes before the others get any
constexpr double greatestWidening = 1.6;

// A point is 1/72 inch and a logical pixel 1/96, so a row of 15 points gets 20 pixels.
int pixelsOfPoints(double points) {
    return qRound(points * 96 / 72);
}

// Needs `shown` in ascending order. With 1, 3 and 4 shown, the hidden 2 gives section 1, where 3
// stands, and 5 gives 3, one past the last.
int sectionOf(const std::vector<int>& shown, int number) {
    return static_cast<int>(std::ranges::lower_bound(shown, number) - shown.begin());
}

// The result 0 doubles as "none": 0 numbers the captions and the row header, which are never
// sections.
int numberOf(const std::vector<int>& shown, int section) {
    return section >= 0 && section < std::ssize(shown) ? shown[section] : 0;
}

// Where a section starts; the one after the last starts where the header ends.
int edgeOf(const QHeaderView& header, int section) {
    // Taking off the header's scroll offset turns the position into a viewport coordinate, so an
    // edge scrolled out to the left or top is negative.
    return (section < header.count() ? header.sectionPosition(section) : header.length()) - header.offset();
}

} // namespace

// Holds no cells of its own: it turns sections into sheet numbers and asks the sheet. Painting
// does not pass through data(), as the delegate hands the cell's address straight to paintCell().
class SheetView::Model : public QAbstractTableModel {
public:
    explicit Model(SheetView& view) : QAbstractTableModel(&view), m_view(view) {}

    void reload() {
        beginResetModel();
        // Both lists change between the begin and the end of the reset, so that the headers never
        // count sections by one list and look them up in another.
        m_view.m_rows = m_view.m_sheet.shownRows();
        m_view.m_columns = m_view.m_sheet.shownColumns();
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(m_view.m_rows.size()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(m_view.m_columns.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        return m_view.m_sheet.displayText(m_view.rowOf(index.row()), m_view.columnOf(index.column()));
    }

private:
    SheetView& m_view;
};

class SheetView::Delegate : public QAbstractItemDelegate {
public:
    explicit Delegate(SheetView& view) : QAbstractItemDelegate(&view), m_view(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        m_view.paintCell(*painter, option.rect, {m_view.rowOf(index.row()), m_view.columnOf(index.column())});
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {}; }

private:
    SheetView& m_view;
};

class SheetView::Header : public QHeaderView {
public:
    Header(Qt::Orientation orientation, SheetView& view) : QHeaderView(orientation, &view), m_view(view) {
        setSectionsClickable(true);
        // A column cannot be dragged narrower than one character, while a row may be set as low as
        // a single pixel.
        setMinimumSectionSize(orientation == Qt::Horizontal ? Sheet::pixelsPerCharacter : 1);
        setSectionResizeMode(orientation == Qt::Horizontal ? Interactive : Fixed);
    }

    // Serves both headers: the table takes the width from the vertical one and the height from the
    // horizontal one.
    QSize sizeHint() const override { return {m_view.pixelWidth(0), m_view.captionsHeight()}; }

protected:
    void paintEvent(QPaintEvent* event) override {
        const Sheet& sheet = m_view.m_sheet;
        const bool isCaptions = orientation() == Qt::Horizontal;
        QHeaderView::paintEvent(event);
        const int end = edgeOf(*this, count());
        // What lies beyond the last section: to its right for the captions, below it for the row
        // header. The extra pixel on the right pushes the closing grid line of the captions out of
        // sight.
        const QRect rest = viewport()->rect().adjusted(isCaptions ? end : 0, isCaptions ? 0 : end, 1, 0);
        QPainter painter(viewport());
        if (isCaptions && rest.isValid())
            m_view.paintHeaderCell(painter, rest, {}, sheet.cellStyle(0, 0));
        else if (rest.isValid())
            painter.fillRect(rest, sheet.colors().emptyArea);
    }

    // A drag is announced once, at its end: each announcement rewrites the window's layout file.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QHeaderView::mouseReleaseEvent(event);
        // takeDraggedWidth() leaves the column here during the drag. After a plain click it is 0
        // and nothing is announced.
        if (const int column = std::exchange(m_view.m_draggedColumn, 0))
            emit m_view.m_sheet.columnResized(column);
    }

    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        if (orientation() == Qt::Horizontal)
            m_view.paintCaptions(*painter, rect, m_view.columnOf(section));
        else
            m_view.paintRowHeader(*painter, rect, m_view.rowOf(section));
    }

private:
    SheetView& m_view;
};

class SheetView::Corner : public QWidget {
public:
    explicit Corner(SheetView& view) : QWidget(&view), m_view(view) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_view.paintHeaderCell(painter, rect(), m_view.m_sheet.caption(0), m_view.m_sheet.cellStyle(0, 0));
    }

private:
    SheetView& m_view;
};

SheetView::SheetView(Sheet& sheet) : QTableView(&sheet), m_sheet(sheet), m_model(new Model(*this)) {
    setObjectName("sheetView");
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(NoFrame);
    setMinimumSize(1, 1);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setAutoScroll(false);
    // One step of the vertical scroll bar is one section, and rebuild() relies on that when it
    // reads the bar's value as a section. The horizontal bar counts pixels.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalHeader(new Header(Qt::Horizontal, *this));
    setVerticalHeader(new Header(Qt::Vertical, *this));
    setItemDelegate(new Delegate(*this));
    setModel(m_model);
    m_corner = new Corner(*this);

    // The delegate has no opinion on widths, so a double click on a border would collapse the column.
    disconnect(horizontalHeader(), SIGNAL(sectionHandleDoubleClicked(int)), this, nullptr);
    // The header sends this signal for widths set by code as well; m_isSizing tells those from a
    // drag.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int pixels) { takeDraggedWidth(section, pixels); });
    fallBehind();
}

// However many changes come in, the flag lets only the first queue a call. Requests made while the
// view itself is writing sizes are dropped, or its own changes would set off another rebuild.
void SheetView::fallBehind() {
    if (m_isSizing || std::exchange(m_isBehind, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            catchUp();
            emit caughtUp();
        },
        Qt::QueuedConnection);
}

void SheetView::catchUp() {
    // The leader goes first, because rebuild() copies its column widths and its scroll position.
    if (m_leader)
        m_leader->catchUp();
    if (std::exchange(m_isBehind, false))
        rebuild();
    // A cell to reveal waits while the view is hidden; showEvent() comes back here for it.
    if (m_cellToReveal && isVisible())
        scrollToCell(*std::exchange(m_cellToReveal, std::nullopt));
}

void SheetView::rebuild() {
    // The top row is kept by its number, since sections shift. If row 5 is at the top in section 4
    // and row 2 gets hidden, row 5 is found again in section 3.
    const int topRow = rowOf(verticalScrollBar()->value());
    const int leftEdge = (m_leader ? m_leader.data() : this)->horizontalScrollBar()->value();
    {
        // While this is set, updateGeometries(), takeDraggedWidth() and fallBehind() return at
        // once, so the many resizes below cost one layout pass, made after the block.
        const QScopedValueRollback sizing(m_isSizing, true);
        if (m_leader)
            copyLeadersColumns();
        else
            widenRowHeader();
        m_model->reload();
        horizontalHeader()->setVisible(m_sheet.showsCaptions());
        verticalHeader()->setVisible(m_sheet.isColumnShown(0));
        sizeRows();
        sizeColumns();
    }
    // The scroll bars need their new ranges before the old positions are put back, or the values
    // would be cut to the former ranges.
    updateGeometries();
    verticalScrollBar()->setValue(sectionOfRow(topRow));
    horizontalScrollBar()->setValue(leftEdge);
    repaintAll();
}

// Only when the numbers have grown, so that a width chosen afterwards stands.
void SheetView::widenRowHeader() {
    const QFontMetrics metrics(m_sheet.cellStyle(1, 0).font(font()));
    const int pixels = metrics.horizontalAdvance(QString::number(m_sheet.rowCount())) + rowNumberMargins;
    if (pixels <= m_widestRowNumber)
        return;
    m_widestRowNumber = pixels;
    // The sheet keeps widths in characters, so the pixels are converted back. The cast keeps the
    // fraction, which pixelWidth() needs to arrive at the same pixels again.
    if (m_sheet.isColumnShown(0) && pixels > pixelWidth(0))
        m_sheet.setColumnWidth(0, double(pixels) / Sheet::pixelsPerCharacter);
}

void SheetView::sizeRows() {
    QHeaderView* header = verticalHeader();
    const double usual = m_sheet.defaultRowHeight();
    header->setDefaultSectionSize(pixelsOfPoints(usual));
    for (int section = 0; section < std::ssize(m_rows); ++section) {
        if (const double height = m_sheet.rowHeight(m_rows[section]); height != usual)
            header->resizeSection(section, pixelsOfPoints(height));
    }
    // A following sheet is made just as tall as its rows and its frame: three rows of 20 pixels
    // and a frame of 1 give 62.
    if (m_leader)
        m_sheet.setFixedHeight(header->length() + 2 * m_sheet.frameWidth());
}

void SheetView::sizeColumns() {
    // updateGeometries() also calls this outside rebuild(), so it needs a guard of its own. Inside
    // rebuild() the rollback restores true and the outer guard stays in force.
    const QScopedValueRollback sizing(m_isSizing, true);
    chooseWidening();
    const auto widened = [this](int column) { return qRound(pixelWidth(column) * m_widening); };
    // For example, columns of 300 and 400 pixels in a viewport of 1000 are widened by 840 / 700 =
    // 1.2 to 360 and 480. The 160 left over go to the stretched column.
    int spare = viewport()->width();
    for (const int column : m_columns)
        spare -= widened(column);
    for (int section = 0; section < std::ssize(m_columns); ++section) {
        const int column = m_columns[section];
        // When the columns are wider than the viewport, the spare width is negative and counts as
        // 0: no column shrinks, and the view scrolls instead.
        int pixels = widened(column) + (column == m_stretchColumn ? std::max(spare, 0) : 0);
        // The leader's width on screen already includes its widening and stretching. Sections can
        // be matched by position because copyLeadersColumns() made both sheets hide the same
        // columns.
        if (m_leader)
            pixels = m_leader->columnWidth(section);
        horizontalHeader()->resizeSection(section, pixels);
    }
}

// It stands still during a drag, or the edge would not follow the mouse.
void SheetView::chooseWidening() {
    // Without a stretched column the last factor also stays, so the other columns keep their
    // widths once a drag has ended the stretching.
    if (m_stretchColumn == 0 || m_draggedColumn != 0)
        return;
    int total = 0;
    for (const int column : m_columns)
        total += pixelWidth(column);
    // The lower limit of 1 keeps columns from shrinking in a narrow window, and the inner maximum
    // avoids a division by zero when no column is shown.
    m_widening = std::clamp(double(viewport()->width() - stretchAllowance) / std::max(total, 1), 1.0, greatestWidening);
}

void SheetView::takeDraggedWidth(int section, int pixels) {
    if (m_isSizing)
        return;
    const int column = columnOf(section);
    {
        const QScopedValueRollback sizing(m_isSizing, true);
        // The sheet stores the width without the widening: 180 pixels dragged at a factor of 1.2
        // are stored as 150, and sizeColumns() makes 180 of them again.
        m_sheet.setColumnWidth(column, pixels / m_widening / Sheet::pixelsPerCharacter);
    }
    if (column == m_stretchColumn)
        m_stretchColumn = 0; // or it would spring back
    emit cellsMoved();
    m_draggedColumn = column;
}

void SheetView::setStretchColumn(int column) {
    m_stretchColumn = column;
    fallBehind();
}

void SheetView::follow(SheetView& leader) {
    // Connects once for each new leader, so that following the same one again does not double the
    // signal. Scrolling the leader also sends it, which is how this view scrolls along.
    if (m_leader != &leader)
        connect(&leader, &SheetView::cellsMoved, this, &SheetView::fallBehind);
    m_leader = &leader;
    copyLeadersColumns();
    fallBehind();
    // Rebuilds at once instead of waiting for the queued call, so the caller finds the layout in
    // place.
    catchUp();
}

void SheetView::copyLeadersColumns() {
    const Sheet& leader = m_leader->m_sheet;
    if (m_sheet.columnCount() != leader.columnCount())
        m_sheet.setColumnCount(leader.columnCount());
    // Column 0, the row header, is copied too, or the first columns of the two views would not
    // line up.
    for (int column = 0; column <= leader.columnCount(); ++column) {
        m_sheet.setColumnWidth(column, leader.columnWidth(column));
        m_sheet.setColumnHidden(column, leader.isColumnHidden(column));
    }
}

void SheetView::updateGeometries() {
    // The base class may call this while the constructor is still setting up, before there is a
    // corner.
    if (!m_corner || m_isSizing)
        return;
    QTableView::updateGeometries();
    // The spare width depends on the viewport that the base class has just laid out, and the new
    // column widths in turn change the scroll range, hence the second pass.
    if (m_stretchColumn > 0) {
        sizeColumns();
        QTableView::updateGeometries();
    }
    if (m_leader) {
        // The leader's scroll bar lets it go further than this view could by itself.
        horizontalScrollBar()->setMaximum(m_leader->horizontalScrollBar()->maximum());
        horizontalScrollBar()->setValue(m_leader->horizontalScrollBar()->value());
    }
    // A QRect built from two points includes both: with the viewport at (40, 20) the corner ends
    // at (39, 19) and is 40 by 20 pixels.
    m_corner->setGeometry(QRect(QPoint(), viewport()->pos() - QPoint(1, 1)));
    emit cellsMoved();
}

void SheetView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    viewport()->update(); // the text of a merged block stays in its first row on screen
    emit cellsMoved();
}

void SheetView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    catchUp();
}

// The flag holds until paintEvent() clears it; requests in between add nothing.
void SheetView::repaintAll() {
    // Filling a list asks for this once for every cell.
    if (std::exchange(m_isRepaintDue, true))
        return;
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    m_corner->update();
}

void SheetView::reveal(CellAddress cell) {
    m_cellToReveal = cell;
    // If the layout is out of date, the queued catchUp() does the scrolling after its rebuild. Of
    // several cells asked for before then, the last one wins.
    if (!m_isBehind)
        catchUp();
    repaintAll();
}

void SheetView::scrollToCell(CellAddress cell) {
    const QModelIndex index = m_model->index(sectionOfRow(cell.row), sectionOfColumn(cell.column));
    // A cell after the last shown row or column has no valid index, and the view stays where it
    // is.
    if (index.isValid())
        scrollTo(index);
}

int SheetView::rowOf(int section) const {
    return numberOf(m_rows, section);
}

int SheetView::columnOf(int section) const {
    return numberOf(m_columns, section);
}

int SheetView::sectionOfRow(int row) const {
    return sectionOf(m_rows, row);
}

int SheetView::sectionOfColumn(int column) const {
    return sectionOf(m_columns, column);
}

// The sheet's own width, without the widening or stretching applied on screen.
int SheetView::pixelWidth(int column) const {
    return qRound(m_sheet.columnWidth(column) * Sheet::pixelsPerCharacter);
}

int SheetView::captionsHeight() const {
    return pixelsOfPoints(m_sheet.rowHeight(0)) * m_sheet.captionRowCount();
}

// Row 0 and column 0 lie outside the viewport, at negative coordinates. The far edge is the start
// of the next shown section: with columns 1, 2 and 4 shown, a block from 2 to 3 ends where 4
// starts.
QRect SheetView::rectOf(const CellRange& block) const {
    const int left = block.left == 0 ? -pixelWidth(0) : edgeOf(*horizontalHeader(), sectionOfColumn(block.left));
    const int right = block.right == 0 ? 0 : edgeOf(*horizontalHeader(), sectionOfColumn(block.right + 1));
    const int top = block.top == 0 ? -captionsHeight() : edgeOf(*verticalHeader(), sectionOfRow(block.top));
    const int bottom = block.bottom == 0 ? 0 : edgeOf(*verticalHeader(), sectionOfRow(block.bottom + 1));
    return {left, top, right - left, bottom - top};
}

std::optional<CellAddress> SheetView::cellAt(QPoint position) {
    // The sections must match the sheet before a position is looked up, which is why this method
    // is not const.
    catchUp();
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return std::nullopt;
    // Any position in a merged block gives the block's top left cell.
    const CellRange span = m_sheet.spanAt(rowOf(index.row()), columnOf(index.column()));
    return CellAddress{span.top, span.left};
}
