#include "platform/sheet/cell_value.h"

#include "platform/db/value.h"
#include "platform/text/number.h"

#include <algorithm>
#include <new>
#include <utility>

static_assert(sizeof(CellValue) == 16);

CellValue::CellValue(QString text) {
    if (const qsizetype end = text.indexOf(QChar::Null); end >= 0)
        text.truncate(end);
    if (text.isEmpty())
        return;
    if (!text.data_ptr().d_ptr()) // letters that Qt does not own, such as a literal's
        text = QString(text.constData(), text.size());
    Q_ASSERT(text.size() <= qsizetype(0xffff'ffff));
    // The cell takes over the text's count: the QString is left undestroyed in a buffer of its own.
    alignas(QString) unsigned char holder[sizeof(QString)];
    QString::DataPointer& data = (new (holder) QString(std::move(text)))->data_ptr();
    m_data = data.d_ptr();
    const auto start =
        std::uint64_t(reinterpret_cast<const char*>(data.data()) - reinterpret_cast<const char*>(m_data));
    m_bits = start << 32 | std::uint64_t(data.size);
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
    for (QByteArrayView text : texts) {
        if (const qsizetype end = text.indexOf('\0'); end >= 0)
            text.truncate(end);
        const qsizetype start = letters.size();
        if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            letters.append(QLatin1StringView(text));
        else
            letters.append(QString::fromUtf8(text));
        parts.emplace_back(start, letters.size() - start);
    }

    const CellValue whole(std::move(letters)); // holds the buffer while the cells are made
    std::vector<CellValue> cells(texts.size());
    int holders = 0;
    for (size_t place = 0; place < parts.size(); ++place) {
        if (const auto [start, size] = parts[place]; size > 0) {
            cells[place].m_data = whole.m_data;
            cells[place].m_bits =
                ((whole.m_bits >> 32) + std::uint64_t(start) * sizeof(char16_t)) << 32 | std::uint64_t(size);
            ++holders;
        }
    }
    if (holders > 0)
        whole.m_data->ref_.fetchAndAddRelaxed(holders);
    return cells;
}

CellValue::CellValue(const db::Value& value) {
    if (value.type() == db::Value::Type::Text)
        *this = value.text();
    else if (!value.isNull())
        *this = value.number();
}

void CellValue::release() {
    // The last holder frees it, as a QString would.
    const QString::DataPointer adopted(static_cast<QTypedArrayData<char16_t>*>(m_data),
                                       const_cast<char16_t*>(letters()), size());
    m_data = nullptr;
}

QString CellValue::text() const {
    if (!m_data)
        return isNumber() ? text::numberText(std::bit_cast<double>(m_bits)) : QString();
    m_data->ref_.ref();
    return QString(QString::DataPointer(static_cast<QTypedArrayData<char16_t>*>(m_data),
                                        const_cast<char16_t*>(letters()), size()));
}

double CellValue::numberOfText() const {
    if (isEmpty())
        return 0;
    if (const std::optional<double> whole = wholeTextAsNumber())
        return *whole;
    return text::leadingNumber(textView());
}

std::optional<double> CellValue::wholeTextAsNumber() const {
    if (isNumber())
        return std::bit_cast<double>(m_bits);
    if (!m_data)
        return std::nullopt;
    return text::parseNumber(textView());
}

CellCopies::CellCopies(CellValue source, qsizetype count) : m_source(std::move(source)) {
    if (m_source.m_data && count > 0) {
        m_source.m_data->ref_.fetchAndAddRelaxed(int(count));
        m_left = count;
    }
}

CellCopies::CellCopies(CellCopies&& other) noexcept
    : m_source(std::move(other.m_source)), m_left(std::exchange(other.m_left, 0)) {}

CellCopies& CellCopies::operator=(CellCopies&& other) noexcept {
    if (this != &other) {
        release();
        m_source = std::move(other.m_source);
        m_left = std::exchange(other.m_left, 0);
    }
    return *this;
}

CellCopies::~CellCopies() {
    release();
}

// The source holds a count of its own, so this never frees the text.
void CellCopies::release() {
    if (m_left > 0)
        m_source.m_data->ref_.fetchAndSubOrdered(int(std::exchange(m_left, 0)));
}

CellValue CellCopies::take() {
    if (m_left == 0)
        return m_source;
    --m_left;
    CellValue copy;
    copy.m_data = m_source.m_data;
    copy.m_bits = m_source.m_bits;
    return copy;
}
