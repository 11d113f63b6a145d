// The table of texts that the text cells of an Excel 97-2003 workbook point into. A text that does not fit in the
// table's record runs on into the next, whose first byte says again how its characters are stored.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace workbook {

// Appends the table, `useCount` being the number of cells that point into it.
void appendSharedStrings(QByteArray& records, const QStringList& texts, quint32 useCount);

struct SharedStrings {
    QStringList texts;
    QByteArray records; // the workbook stream, each text of its table made a blank (FreeXL refuses an empty one)
};

// FreeXL misreads a text that runs on into another record, and what comes after it, so it is given the stream
// without them and they are placed from here. A table cut short gives the texts before the cut.
SharedStrings takeSharedStrings(const QByteArray& records);

} // namespace workbook
