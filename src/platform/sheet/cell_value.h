// What one cell of a sheet holds: nothing, a number or a text.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <vector>

namespace db {
class Value;
}

class CellValue {
public:
    CellValue() = default;
    CellValue(QString text);
    CellValue(const char* text);
    CellValue(const db::Value& value); // Null is nothing
    CellValue(double number) : m_bits(std::bit_cast<std::uint64_t>(number)) {}
    CellValue(std::integral auto number) : CellValue(static_cast<double>(number)) {}
    // Cells of many UTF-8 texts, whose letters share one buffer: a long list of different texts makes one
    // allocation, not one for each.
    static std::vector<CellValue> ofTexts(const std::vector<QByteArrayView>& texts);

    CellValue(const CellValue& other) : m_data(other.m_data), m_bits(other.m_bits) {
        if (m_data)
            m_data->ref_.ref();
    }
    CellValue(CellValue&& other) noexcept : m_data(other.m_data), m_bits(other.m_bits) { other.m_data = nullptr; }
    CellValue& operator=(CellValue other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_bits, other.m_bits);
        return *this;
    }
    ~CellValue() {
        if (m_data)
            release();
    }

    bool isEmpty() const { return !m_data && m_bits == noNumber; }
    bool isNumber() const { return !m_data && m_bits != noNumber; }

    // A number is written without thousands separators.
    QString text() const;
    // The letters of a text, without counting a copy of them; empty for a number or nothing.
    QStringView textView() const { return m_data ? QStringView(letters(), size()) : QStringView(); }
    // Of a text, the number it starts with; 0 when there is none.
    double number() const { return isNumber() ? std::bit_cast<double>(m_bits) : numberOfText(); }
    // The number, also when it is held as a text such as "1,200"; nothing for any other text.
    std::optional<double> wholeTextAsNumber() const;

    // Asks the processor to fetch the text ahead of its use, for a loop that reads cells in no order.
    void prefetch() const {
        if (m_data)
            __builtin_prefetch(letters());
    }

    // Whether the two are copies of one cell, which tells that they are equal without a look at their letters.
    bool isCopyOf(const CellValue& other) const { return m_data == other.m_data && m_bits == other.m_bits; }

    bool operator==(const CellValue& other) const {
        if (!m_data || !other.m_data) {
            if (m_data != other.m_data || isEmpty() || other.isEmpty())
                return m_data == other.m_data && isEmpty() == other.isEmpty();
            return std::bit_cast<double>(m_bits) == std::bit_cast<double>(other.m_bits);
        }
        return (m_data == other.m_data && m_bits == other.m_bits) || textView() == other.textView();
    }

private:
    friend class CellCopies;

    // A NaN that no arithmetic makes marks a cell without a number.
    static constexpr std::uint64_t noNumber = 0x7ff4'2a2a'2a2a'2a2aULL;

    const char16_t* letters() const {
        return reinterpret_cast<const char16_t*>(reinterpret_cast<const char*>(m_data) + (m_bits >> 32));
    }
    qsizetype size() const { return qsizetype(m_bits & 0xffff'ffffU); }
    void release();
    double numberOfText() const;

    // A cell keeps to 16 bytes, for a year's report has millions of them. A text is Qt's shared text data, counted
    // as a QString counts it, and m_bits tell where in it the letters start (in bytes) and how many there are; a
    // number or nothing is m_bits alone.
    QArrayData* m_data = nullptr;
    std::uint64_t m_bits = noNumber;
};

// Copies of one cell for many others, such as a product's name for each of its lines. Each copy of a text would count
// itself with a locked instruction, which waits for every store before it to reach memory: filling a long list would
// spend much of its time so. Here the count is raised once for all of them.
class CellCopies {
public:
    CellCopies() = default;
    CellCopies(CellValue source, qsizetype count);
    CellCopies(CellCopies&& other) noexcept;
    CellCopies& operator=(CellCopies&& other) noexcept;
    ~CellCopies();
    Q_DISABLE_COPY(CellCopies)

    // After `count` copies, ordinary ones.
    CellValue take();

private:
    void release();

    CellValue m_source;
    qsizetype m_left = 0; // copies counted but not yet taken
};
