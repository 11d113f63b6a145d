// The grid widget of every list, cart, slip and report: a CellTable with a cursor, a selection and an editor.
// Handlers of its signals may open dialogs, add or remove rows and move the cursor. ui::onKey() sees its keys first,
// also while a cell is being edited.
#pragma once

#include "platform/sheet/cell_table.h"

#include <QFrame>

#include <functional>
#include <map>
#include <optional>

class CellEditor;
class QPainter;
class SheetView;

// An edit that has just ended; the cell already holds what was typed.
struct CellEdit {
    int row = 0;
    int column = 0;
    CellValue before;
    bool changed = false;
    bool byEnter = false;
};

// A move of the cursor that the user asks for. Setting `cancel`, or moving the cursor elsewhere, stops it.
struct CellMove {
    CellAddress from;
    CellAddress to;
    bool byEnter = false;
    bool cancel = false;
};

class Sheet : public QFrame, public CellTable {
    Q_OBJECT

public:
    enum class Selection {
        Cell,
        Row, // a whole row is lit; ticks can be set, texts cannot be edited
        None,
    };

    struct Colors {
        QColor selectionBack{254, 254, 186};
        std::optional<QColor> selectionFore;
        QColor emptyArea = Qt::white;
        QColor gridLine{222, 228, 234};
    };

    using CellPainter = std::function<void(QPainter& painter, const QRect& cell, int row)>;

    static constexpr int pixelsPerCharacter = 8;

    // The name is that of the sheet's sections in its window's layout file.
    explicit Sheet(const QString& name = {}, QWidget* parent = nullptr);
    ~Sheet() override;

    // Cursor and selection. The cursor is in row 0 only while there are no rows.
    int activeRow() const;
    int activeColumn() const;
    CellAddress activeCell() const { return {activeRow(), activeColumn()}; }
    void setActiveCell(int row, int column); // kept inside the sheet, and scrolled into view
    void setActiveRow(int row) { setActiveCell(row, activeColumn()); }
    Selection selectionMode() const { return m_selectionMode; }
    void setSelectionMode(Selection mode);
    void setAllowsBlocks(bool allowed) { m_allowsBlocks = allowed; }
    CellRange selection() const;

    // Editing. Typing replaces a cell's text, and Enter goes on to the next cell that can be edited.
    void setAlwaysEditing(bool always); // the editor opens wherever the cursor arrives
    bool isEditable(int row, int column) const;
    bool isEditing() const { return m_edit.has_value(); }
    void commitEdit(); // leaving the sheet and keys bound to buttons do this by themselves

    // Sorting by a click on a caption.
    void setSortable(bool sortable) { m_sortable = sortable; }
    void sortByColumn(int column, Qt::SortOrder order);

    // Scrolling
    int topRow() const;
    void setTopRow(int row);
    int leftColumn() const;
    void setLeftColumn(int column);
    int rowsPerPage() const;
    void setShowsScrollBars(bool shown);
    QRect cellRect(int row, int column) const; // in the sheet's coordinates; row 0 is the caption

    // Look
    const Colors& colors() const { return m_colors; }
    void setColors(const Colors& colors);
    // On screen it takes the width that is left over; where that is much, the other columns get a share.
    void setStretchColumn(int column);
    // Paints the cells of a column in place of their text; an empty painter ends that.
    void setCellPainter(int column, CellPainter painter);
    // Makes this a strip under `leader`: as high as its rows, with the leader's columns and sideways scrolling.
    void followColumnsOf(Sheet& leader);

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void activeCellChanged(int row, int column);
    void leavingCell(CellMove& move);
    void editStarted(int row, int column);
    void editEnded(const CellEdit& edit);
    // By the user, by code or by a formula; single cells are not announced during a Batch.
    void cellChanged(int row, int column);
    void checkChanged(int row, int column, bool checked);
    void contentChanged();                       // once after any change of values or rows, and once after a Batch
    void cellClicked(int row, int column);       // also row 0 and column 0
    void cellDoubleClicked(int row, int column); // also row 0 and column 0
    void rowActivated(int row);                  // Enter or a double click outside editing; 0 on an empty sheet
    void menuRequested();                        // the right button or the menu key
    void blockSelected(const CellRange& block);
    void columnResized(int column); // by the user, once the edge is let go
    void scrolledSideways();
    void aboutToSort(int column);
    void sorted(int column);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class SheetView;
    class Interaction;

    struct Sorting {
        int column;
        Qt::SortOrder order;
    };

    // Asked only once the edit has ended, since its handler may add the row to go to.
    using Destination = std::function<std::optional<CellAddress>()>;

    void onChange(Change change) override;
    void onColumnsMoved(const Formula::Renumber& newNumber) override;
    void onCellChange(int row, int column) override;
    void onContentChange() override;

    void placeCursor(CellAddress cell);
    bool moveByUser(const Destination& destination, bool byEnter = false);
    void extendBlock(CellAddress corner);
    CellAddress stepped(CellAddress from, int rows, int columns) const;
    std::optional<CellAddress> nextEditable(int direction) const;
    std::optional<CellAddress> destinationOfKey(QKeyCombination key, CellAddress from) const;
    bool handleKey(QKeyCombination key);
    bool handleTab(int direction);
    void handleMouse(const QMouseEvent& event);
    void pressCell(CellAddress cell, const QMouseEvent& event);
    void clickCaption(int column);

    bool takesText(CellAddress cell) const;
    bool beginEdit();
    void resumeEditing();
    void finishEdit(bool byEnter);
    void dropEdit();
    void loadEditor();
    void placeEditor();
    bool toggleCheck();

    SheetView* m_view;
    CellEditor* m_editor;
    Colors m_colors;
    Selection m_selectionMode = Selection::Cell;
    CellAddress m_cursor{1, 1};
    std::optional<CellAddress> m_blockCorner; // opposite the cursor
    std::optional<CellEdit> m_edit;
    std::optional<Sorting> m_sorting;
    std::map<int, CellPainter> m_cellPainters;
    quint64 m_cursorMoves = 0;
    int m_interactionDepth = 0;
    bool m_allowsBlocks = true;
    bool m_alwaysEditing = false;
    bool m_sortable = false;
    bool m_dragging = false;
};
