// Private to Sheet: the table view that scrolls and paints it. Its sections are the shown rows and columns.
// It catches up with changes of the layout once, when next needed, however many there were.
#pragma once

#include "platform/sheet/cell_format.h"
#include "platform/sheet/cell_range.h"

#include <QPointer>
#include <QTableView>

#include <optional>
#include <vector>

class Sheet;

class SheetView : public QTableView {
    Q_OBJECT

public:
    explicit SheetView(Sheet& sheet);

    void fallBehind();
    void catchUp();
    void repaintAll();
    void reveal(CellAddress cell);
    int stretchColumn() const { return m_stretchColumn; }
    void setStretchColumn(int column);
    void follow(SheetView& leader);

    // 0 where there is no such section.
    int rowOf(int section) const;
    int columnOf(int section) const;
    // Of a hidden row or column, the section of the next one shown.
    int sectionOfRow(int row) const;
    int sectionOfColumn(int column) const;
    // In the viewport's coordinates.
    QRect rectOf(const CellRange& block) const;
    std::optional<CellAddress> cellAt(QPoint position);

signals:
    void caughtUp();
    void cellsMoved(); // by scrolling or resizing

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;

private:
    class Model;
    class Delegate;
    class Header;
    class Corner;

    void rebuild();
    void widenRowHeader();
    void sizeRows();
    void sizeColumns();
    void chooseWidening();
    void takeDraggedWidth(int section, int pixels);
    void copyLeadersColumns();
    void scrollToCell(CellAddress cell);
    int pixelWidth(int column) const;
    int captionsHeight() const;

    void paintCell(QPainter& painter, const QRect& rect, CellAddress cell) const;
    void paintContent(QPainter& painter, const QRect& rect, CellAddress cell, const CellStyle& style) const;
    void paintCaptions(QPainter& painter, const QRect& rect, int column) const;
    void paintHeaderCell(QPainter& painter, const QRect& rect, const QString& text, const CellStyle& style) const;
    void paintRowHeader(QPainter& painter, const QRect& rect, int row) const;
    void paintCursor(QPainter& painter) const;
    void applyFont(QPainter& painter, const CellStyle& style) const;
    bool isSelected(CellAddress cell) const;
    QString tipAt(QPoint position);

    Sheet& m_sheet;
    Model* m_model;
    Corner* m_corner = nullptr;
    QPointer<SheetView> m_leader;
    std::vector<int> m_rows;
    std::vector<int> m_columns;
    std::optional<CellAddress> m_cellToReveal;
    int m_stretchColumn = 0;
    double m_widening = 1; // of every column on screen, in a window that is much wider than they are
    int m_draggedColumn = 0;
    int m_widestRowNumber = 0; // in pixels
    bool m_isBehind = false;
    bool m_isSizing = false;
    bool m_isRepaintDue = false;
};
