#include "platform/workbook/record_cells.h"

#include "platform/text/cp949.h"
#include "platform/workbook/biff_records.h"

#include <QDateTime>
#include <QHash>
#include <QtEndian>

#include <cmath>
#include <vector>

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

enum class Shown { AsNumber, AsDate, AsTime, AsDateAndTime };

// How the number formats of the book show a number: a date is a count of days, its time the fraction of a day.
class BookFormats {
public:
    void addFormat(QByteArrayView body, bool isUnicode) {
        if (body.size() < 3)
            return;
        const QByteArrayView text = body.sliced(2);
        m_texts[wordAt(body, 0)] =
            isUnicode ? readText(text, true)
                      : text::fromCp949(text.sliced(1).first(std::min<qsizetype>(quint8(text[0]), text.size() - 1)));
    }
    void addCellFormat(QByteArrayView body) { m_cellFormats.push_back(wordAt(body, 2)); }
    void setDateSystem(QByteArrayView body) { m_from1904 = wordAt(body, 0) == 1; }

    // As FreeXL gives a value cell so shown; empty for a number shown as one, or beyond the days that Excel shows.
    QString text(quint16 cellFormat, double number) const {
        constexpr double pastLastDay = 2'958'466; // 10000-01-01
        if (!(number >= 0 && number < pastLastDay))
            return {};
        const QDateTime epoch(m_from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30), QTime(0, 0));
        // The 1900 system counts a 29 February 1900 that never was.
        const double days = !m_from1904 && number < 61 ? number + 1 : number;
        const QDateTime moment = epoch.addMSecs(std::llround(days * 86'400'000.0));
        switch (shown(cellFormat)) {
        case Shown::AsNumber:
            return {};
        case Shown::AsDate:
            return moment.toString("yyyy-MM-dd");
        case Shown::AsTime:
            return moment.toString("HH:mm:ss");
        case Shown::AsDateAndTime:
            return moment.toString("yyyy-MM-dd HH:mm:ss");
        }
        return {};
    }

private:
    Shown shown(quint16 cellFormat) const {
        if (cellFormat >= m_cellFormats.size())
            return Shown::AsNumber;
        const quint16 format = m_cellFormats[cellFormat];
        if (m_texts.contains(format))
            return shownBy(m_texts[format]);
        if (format >= 14 && format <= 17)
            return Shown::AsDate;
        if ((format >= 18 && format <= 21) || (format >= 45 && format <= 47))
            return Shown::AsTime;
        return format == 22 ? Shown::AsDateAndTime : Shown::AsNumber;
    }

    // By its letters outside quotes and brackets; an "m" is a month but beside hours or seconds.
    static Shown shownBy(const QString& format) {
        bool date = false;
        bool month = false;
        bool time = false;
        for (qsizetype at = 0; at < format.size(); ++at) {
            const QChar character = format[at].toLower();
            if (character == '"')
                at = format.indexOf('"', at + 1) < 0 ? format.size() : format.indexOf('"', at + 1);
            else if (character == '[')
                at = format.indexOf(']', at + 1) < 0 ? format.size() : format.indexOf(']', at + 1);
            else if (character == '\\' || character == '_' || character == '*')
                ++at;
            else if (character == 'y' || character == 'd')
                date = true;
            else if (character == 'm')
                month = true;
            else if (character == 'h' || character == 's')
                time = true;
        }
        date = date || (month && !time);
        if (date && time)
            return Shown::AsDateAndTime;
        return date ? Shown::AsDate : time ? Shown::AsTime : Shown::AsNumber;
    }

    QHash<quint16, QString> m_texts;
    std::vector<quint16> m_cellFormats;
    bool m_from1904 = false;
};

// Its result is a number, or else its first byte says what it is.
PlacedCell readFormula(QByteArrayView body, int sheet, const BookFormats& formats) {
    constexpr quint16 notANumber = 0xFFFF;
    constexpr char truth = 1;
    constexpr char error = 2;
    PlacedCell result = cellAt(body, sheet);
    if (wordAt(body, resultOffset + resultSize - 2) != notANumber) {
        const double number = qFromLittleEndian<double>(body.data() + resultOffset);
        result.cell.text = formats.text(wordAt(body, 4), number);
        if (result.cell.text.isEmpty())
            result.cell.number = number;
    } else if (body[resultOffset] == truth)
        result.cell.text = truthText(body[resultOffset + 2]);
    else if (body[resultOffset] == error)
        result.cell.text = errorText(body[resultOffset + 2]);
    return result;
}

} // namespace

std::optional<std::vector<PlacedCell>> readRecordCells(const QByteArray& records, const QStringList& sharedTexts) {
    const bool isUnicode = wordAt(records, recordHeaderSize) == biff8Version;
    std::vector<PlacedCell> results;
    BookFormats formats;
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
        } else if (sheet < 0 && id == RecordId::NumberFormat) {
            formats.addFormat(body, isUnicode);
        } else if (sheet < 0 && id == RecordId::CellFormat) {
            formats.addCellFormat(body);
        } else if (sheet < 0 && id == RecordId::DateSystem) {
            formats.setDateSystem(body);
        } else if (id == RecordId::Formula && size >= resultOffset + resultSize) {
            lastFormula = results.size();
            results.push_back(readFormula(body, sheet, formats));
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
