// The record numbers of the Excel 97-2003 file format (BIFF8) that we write or look at.
#pragma once

#include <QByteArrayView>
#include <QtEndian>

namespace workbook {

enum class RecordId : quint16 {
    EarlyDimensions = 0x0000, // Excel 2
    Formula = 0x0006,
    End = 0x000A,
    DateSystem = 0x0022, // 1 when the days count from 1904
    Font = 0x0031,
    Continue = 0x003C,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnInfo = 0x007D,
    SheetEntry = 0x0085,
    CellFormat = 0x00E0,
    SharedStrings = 0x00FC,
    TextCell = 0x00FD,
    Dimensions = 0x0200,
    NumberCell = 0x0203,
    InlineTextCell = 0x0204,
    ValueCell = 0x0205, // a true, false or error value
    FormulaText = 0x0207,
    SheetWindow = 0x023E,
    Style = 0x0293,
    NumberFormat = 0x041E,
    Begin = 0x0809,
};

// Every record starts with its number and the size of its body, 16 bits each.
constexpr qsizetype recordHeaderSize = 4;
constexpr quint16 biff8Version = 0x0600;
constexpr int maxSheetRows = 65536;
constexpr int maxSheetColumns = 256;

// 0 beyond the end.
inline quint16 wordAt(QByteArrayView bytes, qsizetype offset) {
    return offset + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.data() + offset) : 0;
}

inline quint32 dwordAt(QByteArrayView bytes, qsizetype offset) {
    return offset + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.data() + offset) : 0;
}

} // namespace workbook
