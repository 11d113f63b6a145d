#include "platform/workbook/record_cells.h"

#include "platform/text/cp949.h"
#include "platform/workbook/biff_records.h"

#include <QtEndian>

namespace workbook {
namespace {

constexpr qsizetype resultOffset = 6;
constexpr qsizetype resultSize = 8;

PlacedCell cellAt(QByteArrayView body, int sheet) {
    return {.sheet = sheet, .row = wordAt(body, 0), .column = wordAt(body, 2)};
}

// As Excel shows it: a true or false value is no number, though it is stored as one.
QString truthText(char value) {
    return value != 0 ? "TRUE" : "FALSE";
}

// Its result is a number, or else its first byte says what it is.
PlacedCell readFormula(QByteArrayView body, int sheet) {
    constexpr quint16 notANumber = 0xFFFF;
    constexpr char truth = 1;
    constexpr char error = 2;
    PlacedCell result = cellAt(body, sheet);
    if (wordAt(body, resultOffset + resultSize - 2) != notANumber)
        result.cell.number = qFromLittleEndian<double>(body.data() + resultOffset);
    else if (body[resultOffset] == truth)
        result.cell.text = truthText(body[resultOffset + 2]);
    else if (body[resultOffset] == error)
        result.cell.text = errorText(body[resultOffset + 2]);
    return result;
}

QString readText(QByteArrayView body, bool isUnicode) {
    const qsizetype length = wordAt(body, 0);
    const QByteArray bytes = body.toByteArray();
    if (!isUnicode)
        return text::fromCp949(bytes.mid(2, length));
    if (bytes.size() < 3 || (bytes[2] & 1) == 0)
        return QString::fromLatin1(bytes.mid(3, length));

    QString text;
    for (qsizetype at = 3; at + 2 <= bytes.size() && text.size() < length; at += 2)
        text += QChar(wordAt(bytes, at));
    return text;
}

} // namespace

std::optional<std::vector<PlacedCell>> readRecordCells(const QByteArray& records, const QStringList& sharedTexts) {
    const bool isUnicode = wordAt(records, recordHeaderSize) == biff8Version;
    std::vector<PlacedCell> results;
    std::optional<std::size_t> lastFormula; // whose text result may follow
    int sheet = -2;                         // the first section describes the book
    int depth = 0;                          // a chart is a section within its sheet

    for (qsizetype at = 0; at + recordHeaderSize <= records.size();) {
        const auto id = static_cast<RecordId>(wordAt(records, at));
        const qsizetype size = wordAt(records, at + 2);
        if (at + recordHeaderSize + size > records.size() || (depth == 0 && id != RecordId::Begin))
            break;
        const QByteArrayView body = QByteArrayView(records).sliced(at + recordHeaderSize, size);
        at += recordHeaderSize + size;

        if (id == RecordId::Begin && depth++ == 0) {
            ++sheet;
        } else if (id == RecordId::End) {
            --depth;
        } else if (id == RecordId::Formula && size >= resultOffset + resultSize) {
            lastFormula = results.size();
            results.push_back(readFormula(body, sheet));
        } else if (id == RecordId::FormulaText && lastFormula) {
            results[*lastFormula].cell.text = readText(body, isUnicode);
        } else if (id == RecordId::TextCell && size >= 10 && dwordAt(body, 6) < quint32(sharedTexts.size())) {
            results.push_back(cellAt(body, sheet));
            results.back().cell.text = sharedTexts[dwordAt(body, 6)];
        } else if (id == RecordId::ValueCell && size >= 8) {
            results.push_back(cellAt(body, sheet));
            results.back().cell.text = body[7] != 0 ? errorText(body[6]) : truthText(body[6]);
        }
    }
    if (depth != 0 || sheet < 0)
        return std::nullopt;
    return results;
}

} // namespace workbook
