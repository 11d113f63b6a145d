/*
 * Walks a workbook stream from header to header and tests each record whose claims could point
 * outside a sheet or outside its own body. The entry point at the end settles the Excel version
 * from the first record, then hands each body to the check for its kind. One bad body refuses the
 * whole stream.
 */
#include "platform/workbook/record_check.h"

#include "platform/workbook/biff_records.h"

#include <algorithm>
#include <array>

namespace workbook {
namespace {

// Those of every version that hold a value. They start with its row and column.
constexpr std::array cellRecords{0x0002, 0x0003, 0x0004, 0x0005, 0x00BD, 0x00FD, 0x0203, 0x0204, 0x0205, 0x027E};

bool dimensionsFit(QByteArrayView body) {
    constexpr qsizetype shortestSize = 8;
    constexpr qsizetype sizeWithLongRows = 14;
    const bool longRows = body.size() >= sizeWithLongRows;
    // The long form has 32-bit row bounds, the short one 16-bit. The high word is shifted as a
    // 64-bit number, so a huge count stays positive and is refused.
    const qint64 rows = longRows ? wordAt(body, 4) + (qint64(wordAt(body, 6)) << 16) : wordAt(body, 2);
    const int columns = wordAt(body, longRows ? 10 : 6);
    // Some programs count one too far.
    return body.size() >= shortestSize && rows <= maxSheetRows + 1 && columns <= maxSheetColumns + 1;
}

// `text` is its length, then in Excel 97 a byte of flags, then its characters.
bool textFits(QByteArrayView text, bool isBiff8) {
    // The word at 1 joins the high byte of the length to the flags, so 0x0100 is the lowest bit of
    // the flags. Five wide characters need 3 + 5 * 2 = 13 bytes.
    const bool wide = isBiff8 && (wordAt(text, 1) & 0x0100) != 0;
    return (isBiff8 ? 3 : 2) + wordAt(text, 0) * (wide ? 2 : 1) <= text.size();
}

bool recordFits(quint16 id, QByteArrayView body, bool isBiff8) {
    const auto holdsTextAt = [&](qsizetype at) { return at <= body.size() && textFits(body.sliced(at), isBiff8); };
    if (RecordId(id) == RecordId::InlineTextCell && !holdsTextAt(6))
        return false;
    if (RecordId(id) == RecordId::NumberFormat && isBiff8)
        return holdsTextAt(2);
    if (RecordId(id) == RecordId::Dimensions || RecordId(id) == RecordId::EarlyDimensions)
        return dimensionsFit(body);
    return std::ranges::count(cellRecords, id) == 0 || (body.size() >= 4 && wordAt(body, 2) < maxSheetColumns);
}

} // namespace

bool recordsFitSheets(const QByteArray& records) {
    const bool isBiff8 =
        RecordId(wordAt(records, 0)) == RecordId::Begin && wordAt(records, recordHeaderSize) == biff8Version;
    // Stays false until an end record passes, so a stream cut off before its first one is refused.
    bool ended = false;
    for (qsizetype at = 0; at + recordHeaderSize <= records.size();) {
        const quint16 id = wordAt(records, at);
        const qsizetype size = wordAt(records, at + 2);
        at += recordHeaderSize;
        if ((id == 0 && size == 0) || at + size > records.size())
            break; // padding, if it follows an end
        if (!recordFits(id, QByteArrayView(records).sliced(at, size), isBiff8))
            return false;
        ended = ended || RecordId(id) == RecordId::End;
        at += size;
    }
    return ended;
}

} // namespace workbook
