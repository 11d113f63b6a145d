/*
 * Writes the shared table of texts and takes it out of an existing stream. Taking finds the table
 * record and its continuations, reads them through one cursor that hides the seams, and puts a
 * table of as many blanks in their place. The same writing code makes that table and the one of a
 * new workbook. As the new table may differ in size, the sheet positions noted in the book's
 * records are moved afterwards.
 */
#include "platform/workbook/shared_strings.h"

#include "platform/workbook/biff_records.h"

#include <QtEndian>

#include <optional>
#include <vector>

namespace workbook {
namespace {

constexpr qsizetype maxRecordBody = 8224;
constexpr qsizetype textHeaderSize = 3; // the length and a byte of flags
constexpr quint8 wideCharacters = 0x01;
constexpr quint8 hasExtension = 0x04;
constexpr quint8 hasRuns = 0x08;
constexpr qsizetype runSize = 4;

template <class T>
void append(QByteArray& out, T value) {
    char bytes[sizeof value];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof value);
}

// The bodies of a record and of those that continue it, read as one.
class Pieces {
public:
    explicit Pieces(std::vector<QByteArrayView> pieces) : m_pieces(std::move(pieces)) {}

    // Takes the lowest byte first and may cross from one piece to the next between two bytes. Once
    // it fails the pieces are used up, so each later number fails too.
    std::optional<quint32> number(int bytes) {
        quint32 value = 0;
        for (int at = 0; at < bytes; ++at) {
            if (!toData())
                return std::nullopt;
            value |= quint32(quint8(piece()[m_at++])) << (8 * at);
        }
        return value;
    }

    // The count is 64-bit because the runs and the extension of one text can together exceed 32
    // bits.
    bool skip(qint64 count) {
        while (count > 0) {
            if (!toData())
                return false;
            const qsizetype taken = std::min<qint64>(count, piece().size() - m_at);
            m_at += taken;
            count -= taken;
        }
        return true;
    }

    // A continuation within the characters starts with their flags again.
    std::optional<QString> characters(qsizetype length, bool wide) {
        QString text;
        text.reserve(length);
        while (text.size() < length) {
            if (m_at == piece().size()) {
                // Unlike toData, this takes just one step: the new piece must open with the flag
                // byte, so an empty one ends the reading.
                if (m_piece + 1 == m_pieces.size() || m_pieces[++m_piece].isEmpty())
                    return std::nullopt;
                // The rest of the text may be stored in another width than its start.
                wide = (quint8(piece()[0]) & wideCharacters) != 0;
                m_at = 1;
            } else if (!wide) {
                text += QChar(quint8(piece()[m_at++]));
            } else if (m_at + 2 <= piece().size()) {
                text += QChar(wordAt(piece(), m_at));
                m_at += 2;
            } else {
                return std::nullopt; // no character is split
            }
        }
        return text;
    }

private:
    QByteArrayView piece() const { return m_pieces[m_piece]; }

    bool toData() {
        // Loops because a continuation may be empty.
        while (m_at == piece().size()) {
            if (m_piece + 1 == m_pieces.size())
                return false;
            ++m_piece;
            m_at = 0;
        }
        return true;
    }

    std::vector<QByteArrayView> m_pieces;
    std::size_t m_piece = 0;
    qsizetype m_at = 0;
};

QStringList readTexts(Pieces& pieces) {
    QStringList texts;
    const std::optional<quint32> count = pieces.skip(4) ? pieces.number(4) : std::nullopt; // after the use count
    while (count && texts.size() < *count) {
        const std::optional<quint32> length = pieces.number(2);
        const std::optional<quint32> flags = pieces.number(1);
        // A length that failed leaves nothing for the flags, so this test covers both.
        if (!flags)
            break;
        const std::optional<quint32> runs = *flags & hasRuns ? pieces.number(2) : 0;
        const std::optional<quint32> extension = *flags & hasExtension ? pieces.number(4) : 0;
        const std::optional<QString> text =
            runs && extension ? pieces.characters(*length, *flags & wideCharacters) : std::nullopt;
        if (!text)
            break;
        // Kept before the skip, so a text whose runs are cut off still counts.
        texts << *text;
        if (!pieces.skip(qint64(*runs) * runSize + *extension))
            break;
    }
    return texts;
}

// Where the sheets begin, after the table took `growth` more bytes.
void moveSheetEntries(QByteArray& records, qsizetype tableEnd, qsizetype growth) {
    for (qsizetype at = 0; at + recordHeaderSize <= records.size();) {
        const auto id = RecordId(wordAt(records, at));
        const qsizetype size = wordAt(records, at + 2);
        at += recordHeaderSize;
        if (id == RecordId::End || at + size > records.size())
            return; // of the book's own records
        // The old position is compared with the old end of the table. If the table shrinks from
        // 3000 to 1200 bytes, growth is -1800 and a sheet at 6000 moves to 4200.
        if (id == RecordId::SheetEntry && size >= 4 && dwordAt(records, at) >= tableEnd)
            qToLittleEndian<quint32>(dwordAt(records, at) + growth, records.data() + at);
        at += size;
    }
}

} // namespace

void appendSharedStrings(QByteArray& records, const QStringList& texts, quint32 useCount) {
    std::vector<QByteArray> bodies(1);
    append(bodies.back(), useCount);
    append(bodies.back(), quint32(texts.size()));
    const auto room = [&] { return maxRecordBody - bodies.back().size(); };
    for (const QString& text : texts) {
        if (room() < textHeaderSize + 2) // a text starts where its first character fits too
            bodies.emplace_back();
        append(bodies.back(), quint16(text.size()));
        bodies.back().append(char(wideCharacters));
        for (const QChar character : text) {
            // With 8 bytes of counts and 3 of header, the first body holds 4106 characters of a
            // first text of 5000. The one byte left cannot hold a character, so the other 894
            // follow a new flag byte in the next body.
            if (room() < 2)
                bodies.emplace_back(1, char(wideCharacters));
            append(bodies.back(), character.unicode());
        }
    }
    for (const QByteArray& body : bodies) {
        append(records, quint16(&body == &bodies.front() ? RecordId::SharedStrings : RecordId::Continue));
        append(records, quint16(body.size()));
        records += body;
    }
}

SharedStrings takeSharedStrings(const QByteArray& records) {
    qsizetype start = -1;
    qsizetype end = 0;
    std::vector<QByteArrayView> pieces;
    for (qsizetype at = 0; at + recordHeaderSize <= records.size();) {
        const auto id = RecordId(wordAt(records, at));
        const qsizetype size = wordAt(records, at + 2);
        // Only continuations directly behind the table belong to it; the next other record ends
        // the search.
        if (at + recordHeaderSize + size > records.size() || (start >= 0 && id != RecordId::Continue))
            break;
        if (start >= 0 || id == RecordId::SharedStrings) {
            start = start < 0 ? at : start;
            pieces.push_back(QByteArrayView(records).sliced(at + recordHeaderSize, size));
            end = at + recordHeaderSize + size;
        }
        at += recordHeaderSize + size;
    }
    if (start < 0)
        return {.records = records};

    // Read before the pieces are moved into the reader.
    const quint32 useCount = dwordAt(pieces.front(), 0);
    Pieces reader(std::move(pieces));
    SharedStrings taken{.texts = readTexts(reader)};
    QByteArray blanked;
    // One blank for each text read keeps the indexes in the cells pointing at the same places.
    appendSharedStrings(blanked, QStringList(taken.texts.size(), " "), useCount);
    taken.records = records.left(start) + blanked + records.sliced(end);
    moveSheetEntries(taken.records, end, blanked.size() - (end - start));
    return taken;
}

} // namespace workbook
