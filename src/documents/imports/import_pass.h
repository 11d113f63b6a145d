// One pass of an import over the rows of a sheet: reading their cells by field, and checking or writing them.
#pragma once

#include "platform/sheet/cell_table.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Something that a column of the sheet can feed. A column whose header is its name is mapped to it at once.
struct ImportField {
    QString name;
    QString hint;
};

// What a job needs of the sheet: its window asks for `required` and `mapped` before it starts, and both passes check
// every row against the rest. A cell of any of `read` that holds an error value, one of `numbers` that holds no number,
// one of `dates` that holds no date, one of `choices` that holds none of its texts, an empty one of `required` or one
// of `onFile` that names nothing on file keeps the row out, as the windows would not take it.
struct RowFields {
    QList<int> read;
    QList<int> numbers;
    QList<int> dates;                // see sheetDate()
    QHash<int, QStringList> choices; // each field's cells may be empty or hold one of these, as they stand
    QList<int> required;
    QList<int> mapped;        // whose cells may be empty
    QHash<int, int> standIns; // a required field left empty is filled by this other one, if it is not empty too
    // Whether a cell that is not empty names a record on file, such as a supplier by its name.
    QHash<int, std::function<bool(const QString& cell)>> onFile;
    // What a row writes over a record on file, each field where its cell is not empty; the window shows them in bold.
    QList<int> overwrites;
    QString aboutRow = "%1행의 "; // how the log names a row

    // Those that the window asks for, in the order of `read`.
    QList<int> toMap() const;
};

// A day of `month`, as "5", or a whole date, as the program writes it, "2024-03-05", or as "2024.03.05" or
// "2024/03/05", with or without its time; it may be no real date. Nothing when the cell is neither.
std::optional<QDate> sheetDate(const QString& cell, QDate month);

struct ImportSource {
    const CellTable& sheet; // without its header row
    RowFields fields;
    QList<int> columns; // for each field; 0 when it is not mapped
    int firstRow;
    int lastRow;
    int nameBytes; // the longest product name and specification
    int specBytes;
};

class ImportListener {
public:
    virtual ~ImportListener() = default;
    virtual void AddLog(const QString& line) = 0;
    // These two never come inside a transaction.
    virtual void markWritten(int row) = 0;
    virtual void showProgress(int rowsDone) = 0;
};

enum class RowResult { Written, Passed, Stop };

class ImportPass {
public:
    // The range is held to the rows that have data.
    ImportPass(ImportSource source, ImportListener& listener);

    const ImportSource& source() const { return m_source; }
    bool isMapped(int field) const { return m_source.columns.value(field) > 0; }

    // Trimmed, with each tab or line break as a space; empty or 0 for a field that is not mapped.
    QString text(int row, int field) const;
    double number(int row, int field) const; // "1,500원" is 1500
    // A mapped field whose cell is not empty. An empty one keeps what a record holds, as an edit keeps what its form
    // leaves out.
    bool holds(int row, int field) const { return !text(row, field).isEmpty(); }
    // False, with a line in the log, when one of them holds a number that no field would take.
    bool numbersFit(int row, const QList<int>& fields);
    QString aboutRow(int row) const { return m_source.fields.aboutRow.arg(row); }

    // Logs a text that is too long, in a line that starts with `subject`, and gives what fits of it.
    QString CutToByteLength(const QString& text, int bytes, const QString& subject);
    void log(const QString& line) { m_listener.AddLog(line); }
    // How many rows were written, and how many left out if any were.
    QString countText() const;

    // Both passes go over the rows that hold something and leave out, naming them, those that the fields refuse; the
    // job sees only the others. The check goes on until `isReadable` refuses one.
    void checkRows(const std::function<bool(int row)>& isReadable);

    // Each row is written whole or not at all, and those before a stop stay. When `write` throws, the error is shown
    // and `goOnAfterFailure` decides. The count closes the log, however the pass ended. False when it ended early.
    bool writeRows(const std::function<RowResult(int row)>& write,
                   const std::function<bool(int row)>& goOnAfterFailure);
    bool hasWritten() const { return m_hasWritten; }
    int failedCount() const { return m_failedCount; }
    int leftOutCount() const { return m_leftOutCount; }

private:
    // True when the row is passed over: it holds nothing, or is left out after the log says why.
    bool passesOver(int row);
    bool writeAll(const std::function<RowResult(int row)>& write, const std::function<bool(int row)>& goOnAfterFailure);

    ImportSource m_source;
    ImportListener& m_listener;
    bool m_hasWritten = false;
    int m_writtenCount = 0;
    int m_failedCount = 0;
    int m_leftOutCount = 0;
};
