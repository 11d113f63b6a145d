/*
 * Builds a whole workbook in memory and writes it in one go. Rows are turned into cell records as
 * they are added, while the texts and number formats they use are gathered in lists shared by the
 * whole book. Cells refer to both by index, so these lists may only grow at the end. On saving,
 * the book's own records come first, with formats and texts, then each sheet, whose position is
 * filled in afterwards.
 */
#include "platform/workbook/workbook_writer.h"

#include "platform/system/error.h"
#include "platform/system/files.h"
#include "platform/workbook/biff_records.h"
#include "platform/workbook/compound_file.h"
#include "platform/workbook/shared_strings.h"

#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace workbook {
namespace {

constexpr qsizetype maxTextLength = 32767; // of a cell in Excel
constexpr qsizetype maxSheetNameLength = 31;

// Indexes into the table of cell formats, whose first fifteen entries are reserved for styles.
constexpr quint16 generalStyle = 15;
// These indexes hold only as long as writeFormats writes its entries in the same order.
constexpr quint16 plainTextStyle = 16;
constexpr quint16 headingStyle = 17;
constexpr quint16 firstNumberStyle = 18;

constexpr quint16 textNumberFormat = 49; // "@": editing the cell keeps it text
constexpr quint16 firstOwnNumberFormat = 164;
constexpr quint16 boldFont = 5; // the fifth font: there is no index 4

// Appends one record to a stream, field by field, keeping its size up to date.
class Record {
public:
    // The header starts as zeros, so a record without fields, such as an end, is already complete
    // with size 0. The start is kept as an offset, because appending may move the stream's memory.
    Record(QByteArray& stream, RecordId id) : m_stream(stream), m_start(stream.size()) {
        m_stream.append(recordHeaderSize, '\0');
        qToLittleEndian(static_cast<quint16>(id), m_stream.data() + m_start);
    }

    Record& byte(quint8 value) { return put(value); }
    Record& word(quint16 value) { return put(value); }
    Record& dword(quint32 value) { return put(value); }
    Record& real(double value) { return put(value); }
    // The length takes one byte, so the text may have 255 characters at most.
    Record& shortText(const QString& text) { return byte(text.size()).characters(text); }
    Record& text(const QString& text) { return word(text.size()).characters(text); }

    qsizetype bodySize() const { return m_stream.size() - m_start - recordHeaderSize; }

private:
    Record& characters(const QString& text) {
        byte(1); // UTF-16
        for (const QChar character : text)
            word(character.unicode());
        return *this;
    }

    template <class T>
    Record& put(T value) {
        char bytes[sizeof value];
        qToLittleEndian(value, bytes);
        m_stream.append(bytes, sizeof value);
        // The size is everything behind the header up to the end of the stream, so a record must
        // be finished before the next one is begun on the same stream.
        qToLittleEndian<quint16>(bodySize(), m_stream.data() + m_start + 2);
        return *this;
    }

    QByteArray& m_stream;
    qsizetype m_start;
};

enum class Section : quint16 { Book = 0x0005, Sheet = 0x0010 };

void writeBegin(QByteArray& out, Section section) {
    constexpr quint16 build = 0x0DBB;
    constexpr quint16 year = 1996;
    Record(out, RecordId::Begin).word(biff8Version).word(quint16(section)).word(build).word(year).dword(0).dword(6);
}

void writeBookWindow(QByteArray& out) {
    constexpr quint16 scrollBarsAndTabs = 0x0038;
    Record record(out, RecordId::BookWindow);
    record.word(0).word(0).word(16000).word(9000);                    // position and size in twips
    record.word(scrollBarsAndTabs).word(0).word(0).word(1).word(600); // first tab active, tab bar 60% wide
}

void writeFonts(QByteArray& out) {
    constexpr quint16 tenPoints = 200;
    constexpr quint16 automaticColor = 0x7FFF;
    constexpr quint8 hangulCharset = 129;
    for (const quint16 weight : {400, 400, 400, 400, 700}) {
        Record record(out, RecordId::Font);
        record.word(tenPoints).word(0).word(automaticColor).word(weight);
        record.word(0).byte(0).byte(0).byte(hangulCharset).byte(0).shortText("굴림");
    }
}

struct CellFormat {
    quint16 font = 0;
    quint16 numberFormat = 0;
    bool centered = false;
    bool isStyle = false;
};

void writeCellFormat(QByteArray& out, const CellFormat& format) {
    constexpr quint16 lockedStyle = 0xFFF5;
    constexpr quint16 lockedCell = 0x0001;
    constexpr quint8 centeredBothWays = 0x12;
    constexpr quint8 atBottom = 0x20;
    constexpr quint8 ownFormatFontAndAlignment = 0x1C;
    constexpr quint16 noFill = 0x20C0;
    Record record(out, RecordId::CellFormat);
    record.word(format.font).word(format.numberFormat).word(format.isStyle ? lockedStyle : lockedCell);
    record.byte(format.centered ? centeredBothWays : atBottom).word(0);
    record.byte(format.isStyle ? 0 : ownFormatFontAndAlignment).dword(0).dword(0).word(noFill);
}

void writeFormats(QByteArray& out, const QStringList& numberFormats) {
    for (qsizetype i = 0; i < numberFormats.size(); ++i)
        Record(out, RecordId::NumberFormat).word(firstOwnNumberFormat + i).text(numberFormats[i]);

    // Entries 0 to 14 are the styles, then 15, 16 and 17 follow as general, text and heading. The
    // number format at position i gets number 164 + i and entry 18 + i, so the second one is
    // format 165 in entry 19.
    for (int i = 0; i < generalStyle; ++i)
        writeCellFormat(out, {.isStyle = true});
    writeCellFormat(out, {});
    writeCellFormat(out, {.numberFormat = textNumberFormat});
    writeCellFormat(out, {.font = boldFont, .numberFormat = textNumberFormat, .centered = true});
    for (qsizetype i = 0; i < numberFormats.size(); ++i)
        writeCellFormat(out, {.numberFormat = quint16(firstOwnNumberFormat + i)});

    constexpr quint16 builtInNormalStyle = 0x8000;
    Record(out, RecordId::Style).word(builtInNormalStyle).byte(0).byte(0xFF);
}

QString sheetTitle(QString name, std::size_t index) {
    static const QRegularExpression forbidden(R"([\[\]:*?/\\'])");
    name = name.isEmpty() ? TableLayout().sheetName : name.replace(forbidden, "_");
    const QString suffix = index == 0 ? QString() : QString(" (%1)").arg(index + 1);
    // The name is cut, not the number: the second sheet adds " (2)", which leaves 27 characters
    // for the name.
    return name.left(maxSheetNameLength - suffix.size()) + suffix;
}

} // namespace

Writer::Writer(TableLayout layout) : m_layout(std::move(layout)) {
    // Gives m_sheets its first element, which addRow and appendRow rely on.
    startSheet();
}

void Writer::addRow(const Row& row) {
    // Heading rows count towards the limit. A new sheet waits for a row that needs it, so a full
    // last sheet is not followed by an empty one.
    if (m_sheets.back().rowCount == maxSheetRows)
        startSheet();
    appendRow(row, plainTextStyle);
}

void Writer::save(const QString& path) const {
    sys::writeFile(path, packRecords(bookRecords()));
}

void Writer::startSheet() {
    m_sheets.emplace_back();
    for (const QStringList& captions : std::as_const(m_layout.headings)) {
        Row row;
        for (const QString& caption : captions)
            row.push_back({.text = caption});
        appendRow(row, headingStyle);
    }
}

void Writer::appendRow(const Row& row, quint16 textStyle) {
    const int columnCount = static_cast<int>(row.size());
    // Tested before anything is appended, so a refused row leaves no cells behind.
    if (columnCount > maxSheetColumns)
        throw Error(Error::InvalidArgument, QString("엑셀 시트에는 %1열까지만 넣을 수 있습니다.").arg(maxSheetColumns));

    SheetCells& sheet = m_sheets.back();
    const auto startCell = [&](RecordId id, int column) {
        // The copy handed back has the same stream and start, so the fields added to it still
        // update this record's size.
        return Record(sheet.records, id).word(sheet.rowCount).word(column);
    };
    for (int column = 0; column < columnCount; ++column) {
        const Cell& cell = row[column];
        // A number that is not finite falls back to the cell's text, and a cell with neither gets
        // no record.
        if (cell.number && std::isfinite(*cell.number))
            startCell(RecordId::NumberCell, column).word(numberStyle(cell.numberFormat)).real(*cell.number);
        else if (!cell.text.isEmpty())
            startCell(RecordId::TextCell, column).word(textStyle).dword(stringIndex(cell.text));
    }
    ++sheet.rowCount;
    sheet.columnCount = std::max(sheet.columnCount, columnCount);
}

quint32 Writer::stringIndex(const QString& text) {
    // Counts cells, not texts: "A", "B", "A" give the indexes 0, 1, 0 with a count of 3 and two
    // stored texts. The full text is the key, though only its first 32767 characters are stored.
    ++m_textCellCount;
    auto known = m_stringIndexes.constFind(text);
    if (known == m_stringIndexes.cend()) {
        known = m_stringIndexes.insert(text, m_strings.size());
        m_strings.append(text.left(maxTextLength));
    }
    return *known;
}

quint16 Writer::numberStyle(const QString& format) {
    if (format.isEmpty())
        return generalStyle;
    if (!m_numberFormats.contains(format))
        m_numberFormats.append(format);
    // writeFormats numbers the formats by their place in this list, so a format keeps its style
    // once a cell has used it.
    return firstNumberStyle + m_numberFormats.indexOf(format);
}

QByteArray Writer::sheetRecords(const SheetCells& sheet) const {
    QByteArray out;
    writeBegin(out, Section::Sheet);
    for (int column = 0; column < std::min<qsizetype>(m_layout.columnWidths.size(), maxSheetColumns); ++column) {
        // Widths are in 1/256 of a character: 12.5 gives 3200, and the upper limit of 255 gives
        // 65280, which still fits in 16 bits.
        const int width = qRound(std::clamp(m_layout.columnWidths[column], 1.0, 255.0) * 256);
        Record(out, RecordId::ColumnInfo).word(column).word(column).word(width).word(generalStyle).dword(0);
    }
    Record(out, RecordId::Dimensions).dword(0).dword(sheet.rowCount).word(0).word(sheet.columnCount).word(0);
    out += sheet.records;

    constexpr quint16 ordinaryView = 0x00B6; // grid lines, headers and zeros shown
    constexpr quint16 activeTab = 0x0600;
    constexpr quint32 automaticGridColor = 64;
    // The first sheet is recognised by its address, so callers must pass the element itself, not a
    // copy.
    const quint16 view = &sheet == &m_sheets.front() ? ordinaryView | activeTab : ordinaryView;
    Record(out, RecordId::SheetWindow).word(view).dword(0).dword(automaticGridColor).dword(0).dword(0);
    Record(out, RecordId::End);
    return out;
}

QByteArray Writer::bookRecords() const {
    constexpr quint16 utf16 = 1200;
    QByteArray out;
    writeBegin(out, Section::Book);
    Record(out, RecordId::CodePage).word(utf16);
    writeBookWindow(out);
    writeFonts(out);
    writeFormats(out, m_numberFormats);

    // Each entry starts with the position of its sheet, which is known only further down.
    std::vector<qsizetype> positionFields;
    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        // Points past the header at the zero written next, which holds the place.
        positionFields.push_back(out.size() + recordHeaderSize);
        Record(out, RecordId::SheetEntry).dword(0).word(0).shortText(sheetTitle(m_layout.sheetName, i));
    }
    appendSharedStrings(out, m_strings, m_textCellCount);
    Record(out, RecordId::End);

    for (std::size_t i = 0; i < m_sheets.size(); ++i) {
        // The stream ends where this sheet is about to begin.
        qToLittleEndian<quint32>(out.size(), out.data() + positionFields[i]);
        out += sheetRecords(m_sheets[i]);
    }
    return out;
}

} // namespace workbook
