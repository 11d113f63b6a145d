// One pass of an import over the rows of a sheet: reading their cells by field, and checking or writing them.
#pragma once

#include "platform/sheet/cell_table.h"

#include <QList>
#include <QString>

#include <functional>

// Something that a column of the sheet can feed. A column whose header is its name is mapped to it at once.
struct ImportField {
    QString name;
    QString hint;
};

struct ImportSource {
    const CellTable& sheet; // without its header row
    QList<int> columns;     // for each field; 0 when it is not mapped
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

// The fields that a pass reads of a row. A cell of any that holds an error value, one of `numbers` that holds a text
// that is no number, or an empty one of `required` keeps the row out, as the windows would not take it.
struct RowFields {
    QList<int> read;
    QList<int> numbers;
    QList<int> required;
};

class ImportPass {
public:
    // The range is held to the rows that have data.
    ImportPass(ImportSource source, ImportListener& listener);

    const ImportSource& source() const { return m_source; }
    bool isMapped(int field) const { return m_source.columns.value(field) > 0; }

    // Trimmed; empty or 0 for a field that is not mapped.
    QString text(int row, int field) const;
    double number(int row, int field) const; // "1,500원" is 1500
    // False, with a line in the log, when one of them holds a number that no field would take.
    bool numbersFit(int row, const QList<int>& fields);

    // Logs a text that is too long, in a line that starts with `subject`, and gives what fits of it.
    QString CutToByteLength(const QString& text, int bytes, const QString& subject);
    // True when the row is left out, after logging why in a line that starts with `subject`. Only mapped fields count.
    bool leavesOut(int row, const RowFields& fields, const QString& subject);
    void log(const QString& line) { m_listener.AddLog(line); }
    // How many rows were written, and how many left out if any were.
    QString countText() const;
    void logCount() { log(countText()); }

    // Until `isReadable` refuses one.
    void checkRows(const std::function<bool(int row)>& isReadable);

    // Each row is written whole or not at all, and those before a stop stay. When `write` throws, the error is shown
    // and `goOnAfterFailure` decides. False when the pass ended early.
    bool writeRows(const std::function<RowResult(int row)>& write,
                   const std::function<bool(int row)>& goOnAfterFailure);
    int failedCount() const { return m_failedCount; }
    int leftOutCount() const { return m_leftOutCount; }

private:
    ImportSource m_source;
    ImportListener& m_listener;
    int m_writtenCount = 0;
    int m_failedCount = 0;
    int m_leftOutCount = 0;
};
