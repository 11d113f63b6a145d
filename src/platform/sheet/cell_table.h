// The contents of a sheet without its window: values, formats, formulas, sizes, spans and merging.
// Addresses are (row, column), counted from 1. Reading outside the table gives an empty cell; writing there
// does nothing.
#pragma once

#include "platform/sheet/cell_format.h"
#include "platform/sheet/cell_range.h"
#include "platform/sheet/cell_value.h"
#include "platform/sheet/formula.h"

#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

// Sorting moves only data rows, and sums of a list leave the other kinds out.
enum class RowKind : quint8 { Data, Subtotal, GrandTotal, Spacer };

// Whether equal cells of a column are shown as one.
enum class Merge {
    Never,
    Always,
    Restricted, // only within a block of the nearest merging column to the left, even a hidden one
};

// What a column is to the code that fills and sums it. It stays with the column when that moves.
struct ColumnRole {
    QString id;    // names the column in saved layouts
    QString field; // the database field it shows
    bool summed = false;
};

class CellTable {
public:
    // Gathers many changes into one. No single cell is announced while it lives; formulas and sums catch up at
    // its end. Hold one while filling a list.
    class Batch {
    public:
        explicit Batch(CellTable& table);
        ~Batch() noexcept(false); // runs the handlers of the changes
        Q_DISABLE_COPY_MOVE(Batch)

    private:
        CellTable& m_table;
    };

    static constexpr double defaultColumnWidth = 8;

    CellTable();
    virtual ~CellTable();
    Q_DISABLE_COPY_MOVE(CellTable)

    // Rows
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int lastFilledRow() const; // 0 when no cell holds a value
    bool isRowEmpty(int row) const;
    void setRowCount(int count);
    void clearRows() { setRowCount(0); }
    int appendRow(std::vector<CellValue> values = {}); // returns the new row's number
    void insertRows(int before, int count = 1);
    // One new row in front of each of the given rows (ascending, repeats allowed), all in one pass.
    void insertRowsBefore(const std::vector<int>& rows);
    void removeRows(int first, int count = 1);
    RowKind rowKind(int row) const;
    void setRowKind(int row, RowKind kind);
    // Marks the first row that a subtotal covers, so that sorting keeps its rows together.
    void markGroupStart(int row);
    // Whole rows move. Totals, subtotals and empty rows at the end stay, and no row leaves its subtotal's group.
    void sortRows(int column, Qt::SortOrder order);

    // Columns
    int columnCount() const { return static_cast<int>(m_columns.size()) - 1; }
    void setColumnCount(int count);
    void insertColumns(int before, int count = 1);
    void removeColumns(int first, int count = 1);
    void moveColumns(int first, int last, int before);
    const ColumnRole& columnRole(int column) const;
    void setColumnRole(int column, const ColumnRole& role);
    std::optional<int> columnWithId(const QString& id) const;

    // Values. Row 0 is the first caption row and column 0 the row header.
    CellValue value(int row, int column) const;
    // The value that the cell holds itself, without a copy, for a pass down a long list; nullptr where it holds none,
    // as where a formula fills it.
    const CellValue* storedValue(int row, int column) const;
    QString text(int row, int column) const { return value(row, column).text(); }
    double number(int row, int column) const { return value(row, column).number(); }
    bool isChecked(int row, int column) const { return number(row, column) != 0; }
    QString displayText(int row, int column) const; // as shown: "1,200", "12.5%"
    void setValue(int row, int column, CellValue value);
    void setChecked(int row, int column, bool checked) { setValue(row, column, checked ? "1" : "0"); }
    void setRow(int row, std::vector<CellValue> values); // from column 1 on
    void clearColumn(int column);                        // values and formulas
    double sumOfDataRows(int column) const;
    // The same for several columns in one pass over the rows, from `first` to `last` (0: the last row).
    std::vector<double> sumsOfDataRows(const std::vector<int>& columns, int first = 1, int last = 0) const;
    QString cellTag(int row, int column) const;
    void setCellTag(int row, int column, const QString& tag);

    // Headers
    int captionRowCount() const { return m_captionRowCount; }
    void setCaptionRowCount(int count);
    QString caption(int column, int captionRow = 0) const;
    void setCaption(int column, const QString& caption, int captionRow = 0);
    bool showsCaptions() const { return m_showsCaptions; }
    void setShowsCaptions(bool shown);
    bool showsRowHeaders() const { return !isColumnHidden(0); }
    void setShowsRowHeaders(bool shown) { setColumnHidden(0, !shown); }

    // Formulas are live. A value written into a cell afterwards wins over them.
    void setFormula(int row, int column, const QString& formula);
    void setColumnFormula(int column, const QString& formula); // for present and future rows
    void freezeFormulas(int row);                              // its cells keep their present values
    // Whether any cell or column has one. Without them, reading the table changes nothing in it, so that several
    // threads may read it at once.
    bool hasFormulas() const;

    // Formats add up in the order sheet, column, row, cell. Those of the sheet and its columns outlive the rows.
    void formatAll(const CellFormat& format);
    void formatHeaders(const CellFormat& format);
    void formatColumn(int column, const CellFormat& format);
    void formatRow(int row, const CellFormat& format);
    void formatCell(int row, int column, const CellFormat& format);
    void formatBlock(const CellRange& block, const CellFormat& format);
    // A layer as it stands, and its replacement: the way to take a colour off again.
    CellFormat columnFormat(int column) const;
    CellFormat rowFormat(int row) const;
    CellFormat cellFormat(int row, int column) const;
    void replaceRowFormat(int row, const CellFormat& format);
    void replaceCellFormat(int row, int column, const CellFormat& format);
    void setStripes(const QColor& oddRows, const QColor& evenRows); // under every other colour
    CellStyle cellStyle(int row, int column) const;                 // also of row 0 and column 0

    // Sizes: widths in characters, heights in points.
    double columnWidth(int column) const;
    void setColumnWidth(int column, double width);
    bool isColumnHidden(int column) const;
    void setColumnHidden(int column, bool hidden);
    bool isColumnShown(int column) const { return !isColumnHidden(column) && columnWidth(column) > 0; }
    std::vector<int> shownColumns() const; // without the row header
    double defaultRowHeight() const { return m_rowHeight; }
    void setDefaultRowHeight(double height); // of every data row, present or future
    double rowHeight(int row) const;         // row 0: of each caption row
    void setRowHeight(int row, double height);
    bool isRowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    std::vector<int> shownRows() const;
    bool hasPageBreakBefore(int row) const;
    void setPageBreakBefore(int row, bool breaks = true);

    // Spans and merging change only how cells are shown; each cell keeps its own value.
    void addSpan(const CellRange& block);
    CellRange spanAt(int row, int column) const; // the cell itself when it is in no span
    Merge columnMerge(int column) const;
    // A `key` column, wherever it stands and shown or not, ends the column's blocks where its own value changes too:
    // a code that tells apart two groups of one name, say.
    void setColumnMerge(int column, Merge merge, int key = 0);
    // Whether the cell is shown as one with the cell of the shown row above it, or below it.
    bool mergesUpward(int row, int column) const;
    bool mergesDownward(int row, int column) const;

protected:
    enum class Change {
        Look,   // formats and captions
        Values, // contents of cells
        Layout, // sizes, what is hidden, rows or columns added at the end
        Order,  // rows or columns have gone or moved
    };

    bool isBatching() const { return m_batchDepth > 0; }
    virtual void onChange(Change) {}
    virtual void onColumnsMoved(const Formula::Renumber& /*newNumber*/) {}
    // Neither of these is called during a batch.
    virtual void onCellChange(int /*row*/, int /*column*/) {}
    virtual void onContentChange() {}

private:
    struct Column {
        QStringList captions;
        ColumnRole role;
        CellFormat format;
        std::optional<Formula> formula;
        double width = defaultColumnWidth;
        Merge merge = Merge::Never;
        int mergeKey = 0; // none
        bool hidden = false;
    };

    struct CellExtras {
        CellFormat format;
        QString tag;
        int spannedRows = 1;
        int spannedColumns = 1;
    };

    // What few rows have, kept apart so that an ordinary row is little more than its values.
    struct RowExtras {
        CellFormat format;
        std::optional<QString> header;
        std::optional<double> height;
        std::map<int, CellExtras> cells;
    };

    struct Row {
        std::vector<CellValue> values; // from column 1 on; may end early
        std::unique_ptr<RowExtras> extras;
        RowKind kind = RowKind::Data;
        bool hidden = false;
        bool pageBreak = false;
        bool startsGroup = false;
    };

    struct CellFormula {
        Formula formula;
        CellValue announced;
        mutable CellValue result;
        mutable quint64 resultRevision = 0;
    };

    bool hasRow(int row) const { return row >= 1 && row <= rowCount(); }
    bool hasColumn(int column) const { return column >= 0 && column <= columnCount(); }
    bool hasCell(int row, int column) const { return hasRow(row) && column >= 1 && column <= columnCount(); }
    const Column& columnAt(int column) const;
    const Row& rowAt(int row) const;
    const CellExtras* findCellExtras(int row, int column) const;
    RowExtras& rowExtras(int row);
    void store(int row, int column, CellValue value);
    CellValue formulaValue(int row, int column) const;
    CellValue evaluate(const Formula& formula, CellAddress at) const;
    void moveFormulas(const std::function<std::optional<CellAddress>(CellAddress)>& newAddress);
    void forEachFormula(const std::function<void(Formula&)>& change);
    void sortRun(int first, int last, int column, Qt::SortOrder order);
    bool sharesBlock(int row, int otherRow, int column) const;
    void renumberMergeKeys(const Formula::Renumber& newNumber);
    bool mergesToward(int row, int column, int step) const;
    void noteChange(Change change, std::optional<CellAddress> cell = {});
    void announceContent();

    std::vector<Column> m_columns; // the row header first
    std::vector<Row> m_rows;
    std::map<CellAddress, CellFormula> m_formulas;
    CellFormat m_format;
    CellFormat m_headerFormat;
    QColor m_oddRowColor = Qt::white;
    QColor m_evenRowColor = Qt::white;
    double m_rowHeight = 17;
    double m_captionHeight = 19;
    int m_captionRowCount = 1;
    bool m_showsCaptions = true;
    int m_tallestSpan = 0;
    int m_batchDepth = 0;
    quint64 m_revision = 1; // counts changes of content
    quint64 m_announcedRevision = 1;
    mutable std::vector<CellAddress> m_evaluating;
};
