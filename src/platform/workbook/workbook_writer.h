// Writes one table as an Excel 97-2003 workbook (.xls).
#pragma once

#include "platform/workbook/workbook_cell.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>

#include <vector>

namespace workbook {

struct TableLayout {
    QString sheetName = "Sheet1";
    // Bold, centred rows at the top of every sheet.
    QList<QStringList> headings;
    // In characters, from the first column; the others get Excel's standard width.
    QList<double> columnWidths;
};

// Rows that do not fit on one sheet continue on "name (2)", "name (3)" and so on.
class Writer {
public:
    explicit Writer(TableLayout layout);

    // Throws when the row has more than the 256 cells that a sheet can hold.
    void addRow(const Row& row);

    // Writes the whole file or nothing; throws when it cannot.
    void save(const QString& path) const;

private:
    struct SheetCells {
        QByteArray records;
        int rowCount = 0;
        int columnCount = 0;
    };

    void startSheet();
    void appendRow(const Row& row, quint16 textStyle);
    quint32 stringIndex(const QString& text);
    quint16 numberStyle(const QString& format);
    QByteArray sheetRecords(const SheetCells& sheet) const;
    QByteArray bookRecords() const;

    TableLayout m_layout;
    std::vector<SheetCells> m_sheets;
    QStringList m_strings;
    QHash<QString, quint32> m_stringIndexes;
    quint32 m_textCellCount = 0;
    QStringList m_numberFormats;
};

} // namespace workbook
