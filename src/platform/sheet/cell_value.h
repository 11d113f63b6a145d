// What one cell of a sheet holds: nothing, a number or a text.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <atomic>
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
    CellValue(const QString& text); // "" is nothing
    CellValue(const char* text);
    CellValue(const db::Value& value); // Null is nothing; "" stays a text, as the engine tells them apart
    CellValue(double number) : m_bits(std::bit_cast<std::uint64_t>(number)) {}
    CellValue(std::integral auto number) : CellValue(static_cast<double>(number)) {}
    // Cells of many UTF-8 texts, whose letters share one buffer: a long list of different texts makes one
    // allocation, not one for each.
    static std::vector<CellValue> ofTexts(const std::vector<QByteArrayView>& texts);

    CellValue(const CellValue& other) noexcept : m_letters(other.m_letters), m_bits(other.m_bits) {
        if (m_letters)
            m_letters->holders.fetch_add(1, std::memory_order_relaxed);
    }
    CellValue(CellValue&& other) noexcept : m_letters(other.m_letters), m_bits(other.m_bits) {
        other.m_letters = nullptr;
    }
    CellValue& operator=(CellValue other) noexcept {
        std::swap(m_letters, other.m_letters);
        std::swap(m_bits, other.m_bits);
        return *this;
    }
    ~CellValue() {
        if (m_letters)
            release();
    }

    // Nothing or "": a sheet shows, compares and sums them alike.
    bool isEmpty() const { return !m_letters && (m_bits == noNumber || m_bits == noLetters); }
    // Nothing, not even "": the engine's Null, which orders and groups apart from "".
    bool isNull() const { return !m_letters && m_bits == noNumber; }
    bool isNumber() const { return !m_letters && m_bits != noNumber && m_bits != noLetters; }

    // A number is written without thousands separators. A text is copied: loops over many cells read textView().
    QString text() const;
    // The letters of a text, without counting a copy of them; empty for a number or nothing.
    QStringView textView() const { return m_letters ? QStringView(letters(), size()) : QStringView(); }
    // Of a text, the number it starts with; 0 when there is none.
    double number() const { return isNumber() ? std::bit_cast<double>(m_bits) : numberOfText(); }
    // The number, also when it is held as a text such as "1,200"; nothing for any other text.
    std::optional<double> wholeTextAsNumber() const;

    // Whether the two are copies of one cell, which tells that they are equal without a look at their letters.
    bool isCopyOf(const CellValue& other) const { return m_letters == other.m_letters && m_bits == other.m_bits; }

    bool operator==(const CellValue& other) const {
        if (!m_letters || !other.m_letters) {
            if (m_letters != other.m_letters || isEmpty() || other.isEmpty())
                return m_letters == other.m_letters && isEmpty() == other.isEmpty();
            return std::bit_cast<double>(m_bits) == std::bit_cast<double>(other.m_bits);
        }
        return isCopyOf(other) || textView() == other.textView();
    }

private:
    friend class CellCopies;

    // NaNs that no arithmetic makes mark a cell without a number: nothing, or a text of no letters.
    static constexpr std::uint64_t noNumber = 0x7ff4'2a2a'2a2a'2a2aULL;
    static constexpr std::uint64_t noLetters = 0x7ff4'2a2a'2a2a'2a2bULL;

    // The letters of one text, or of many made together, and how many cells hold them; the letters follow it in
    // the same allocation, so a cell reaches them without a further look-up.
    struct Letters {
        std::atomic<int> holders;

        static Letters* make(QStringView text, int holders);
        char16_t* begin() { return reinterpret_cast<char16_t*>(this + 1); }
    };

    static CellValue emptyText();
    const char16_t* letters() const { return m_letters->begin() + (m_bits >> 32); }
    qsizetype size() const { return qsizetype(m_bits & 0xffff'ffffU); }
    void release();
    double numberOfText() const;

    // A cell keeps to 16 bytes, for a year's report has millions of them. A text is a share of its letters, and
    // m_bits tell where among them it starts and how many letters it has; a number or nothing is m_bits alone.
    Letters* m_letters = nullptr;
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
