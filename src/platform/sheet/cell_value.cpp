/*
 * Makes, shares and reads the 16-byte cells of a sheet. A text's letters lie in a counted buffer
 * that copies share, and the cell's bits say which stretch of it is its own; without a buffer the
 * bits are a number or one of two empty marks. Cells made from a list of texts share one buffer,
 * counted in advance for all of them. CellCopies likewise raises the count once, hands out the
 * copies and gives back what was not taken.
 */
#include "platform/sheet/cell_value.h"

#include "platform/db/value.h"
#include "platform/text/number.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

static_assert(sizeof(CellValue) == 16);

CellValue::Letters* CellValue::Letters::make(QStringView text, int holders) {
    // One block holds the counter and the letters behind it, with no terminator. As it comes from
    // plain operator new, release() has to destroy and free it in two steps.
    void* memory = ::operator new(sizeof(Letters) + size_t(text.size()) * sizeof(char16_t));
    Letters* letters = new (memory) Letters{holders};
    std::memcpy(letters->begin(), text.utf16(), size_t(text.size()) * sizeof(char16_t));
    return letters;
}

CellValue::CellValue(const QString& text) {
    QStringView letters(text);
    // A text ends at its first null character. If nothing is left, the cell stays nothing, not an
    // empty text.
    if (const qsizetype end = letters.indexOf(QChar::Null); end >= 0)
        letters.truncate(end);
    if (letters.isEmpty())
        return;
    // The length has to fit the lower 32 bits of m_bits.
    Q_ASSERT(letters.size() <= qsizetype(0xffff'ffff));
    m_letters = Letters::make(letters, 1);
    m_bits = std::uint64_t(letters.size());
}

CellValue::CellValue(const char* text) : CellValue(QString::fromUtf8(text)) {}

std::vector<CellValue> CellValue::ofTexts(const std::vector<QByteArrayView>& texts) {
    qsizetype most = 0; // a letter takes at least a byte
    for (const QByteArrayView text : texts)
        most += text.size();
    QString letters;
    letters.reserve(most);
    std::vector<std::pair<qsizetype, qsizetype>> parts; // where each text's letters start, and how many
    parts.reserve(texts.size());
    int holders = 0;
    for (QByteArrayView text : texts) {
        if (const qsizetype end = text.indexOf('\0'); end >= 0)
            text.truncate(end);
        const qsizetype start = letters.size();
        // Plain ASCII is the same in Latin-1, so it can be appended without decoding and without a
        // temporary string.
        if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            letters.append(QLatin1StringView(text));
        else
            letters.append(QString::fromUtf8(text));
        parts.emplace_back(start, letters.size() - start);
        holders += letters.size() > start;
    }

    // Texts without letters keep this mark, so here "" stays a text, unlike in the constructor
    // from QString.
    std::vector<CellValue> cells(texts.size(), emptyText());
    if (holders == 0)
        return cells;
    Q_ASSERT(letters.size() <= qsizetype(0xffff'ffff));
    // The count already covers every cell with letters, so the loop hands out the pointer without
    // raising it.
    Letters* shared = Letters::make(letters, holders);
    for (size_t place = 0; place < parts.size(); ++place) {
        if (const auto [start, size] = parts[place]; size > 0) {
            cells[place].m_letters = shared;
            // The start goes in the upper half and the length in the lower: for "ab" and "cde",
            // the second cell has start 2 and length 3.
            cells[place].m_bits = std::uint64_t(start) << 32 | std::uint64_t(size);
        }
    }
    return cells;
}

CellValue::CellValue(const db::Value& value) {
    if (value.type() == db::Value::Type::Text) {
        *this = value.text();
        // The assignment has turned "" into nothing; this makes it an empty text again, apart from
        // Null.
        if (!m_letters)
            m_bits = noLetters;
    } else if (!value.isNull()) {
        *this = value.number();
    }
}

CellValue CellValue::emptyText() {
    CellValue cell;
    cell.m_bits = noLetters;
    return cell;
}

void CellValue::release() {
    // The last holder frees the letters, on whichever thread that is: the others' reads come before it.
    if (m_letters->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        m_letters->~Letters();
        ::operator delete(m_letters);
    }
    m_letters = nullptr;
}

QString CellValue::text() const {
    if (!m_letters)
        return isNumber() ? text::numberText(std::bit_cast<double>(m_bits)) : QString();
    return textView().toString();
}

double CellValue::numberOfText() const {
    if (isEmpty())
        return 0;
    // Tried first, so that "1,200" counts as 1200 and not just by the digits it starts with.
    if (const std::optional<double> whole = wholeTextAsNumber())
        return *whole;
    return text::leadingNumber(textView());
}

std::optional<double> CellValue::wholeTextAsNumber() const {
    if (isNumber())
        return std::bit_cast<double>(m_bits);
    if (!m_letters)
        return std::nullopt;
    return text::parseNumber(textView());
}

CellCopies::CellCopies(CellValue source, qsizetype count) : m_source(std::move(source)) {
    // Numbers and empty cells have no counter, so m_left stays 0 and take() makes ordinary copies.
    if (m_source.m_letters && count > 0) {
        m_source.m_letters->holders.fetch_add(int(count), std::memory_order_relaxed);
        m_left = count;
    }
}

CellCopies::CellCopies(CellCopies&& other) noexcept
    : m_source(std::move(other.m_source)), m_left(std::exchange(other.m_left, 0)) {}

CellCopies& CellCopies::operator=(CellCopies&& other) noexcept {
    if (this != &other) {
        // Must run before m_source changes, because the untaken copies are counted in the old
        // source's letters.
        release();
        m_source = std::move(other.m_source);
        m_left = std::exchange(other.m_left, 0);
    }
    return *this;
}

CellCopies::~CellCopies() {
    release();
}

// The source holds a count of its own, so this never frees the letters.
void CellCopies::release() {
    if (m_left > 0)
        m_source.m_letters->holders.fetch_sub(int(std::exchange(m_left, 0)), std::memory_order_release);
}

CellValue CellCopies::take() {
    if (m_left == 0)
        return m_source;
    // This copy is already counted, so the members are set directly; the copy constructor would
    // count it twice.
    --m_left;
    CellValue copy;
    copy.m_letters = m_source.m_letters;
    copy.m_bits = m_source.m_bits;
    return copy;
}
