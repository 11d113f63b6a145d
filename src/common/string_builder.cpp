#include "common/string_builder.h"

#include "platform/system/error.h"

#include <algorithm>

namespace {

constexpr qsizetype maxChunkSize = (1 << 30) - 1;

void requireInside(qsizetype index, qsizetype count, qsizetype length) {
    if (index < 0 || count < 0 || count > length - index)
        throw Error(Error::OutOfRange, "첨자가 범위를 벗어났습니다.");
}

} // namespace

void cStringBuilder::SetChunkSize(qsizetype iChunkSize) {
    if (iChunkSize < 1)
        throw Error::invalidArgument();
    if (iChunkSize > maxChunkSize)
        throw Error::overflow();
    m_chunkSize = iChunkSize;
}

QString cStringBuilder::toString() const {
    return QString(m_text.constData(), m_text.size()); // a copy of its own, without the spare room
}

void cStringBuilder::TheString(QStringView sThis) {
    if (sThis.isEmpty())
        return Clear();
    m_text.truncate(0);
    Append(sThis);
}

void cStringBuilder::Clear() {
    m_text.clear();
    m_capacity = 0;
}

void cStringBuilder::Append(QStringView sThis) {
    Insert(Length(), sThis);
}

void cStringBuilder::AppendNL(QStringView sThis) {
    Append(sThis);
    Append(u"\r\n");
}

void cStringBuilder::Insert(qsizetype iIndex, QStringView sThis) {
    requireInside(iIndex, 0, Length());
    if (const qsizetype missing = Length() + sThis.size() - m_capacity; missing > 0) {
        m_capacity += (missing + m_chunkSize - 1) / m_chunkSize * m_chunkSize;
        m_text.reserve(m_capacity);
    }
    m_text.insert(iIndex, sThis);
}

void cStringBuilder::Remove(qsizetype iIndex, qsizetype lLen) {
    requireInside(iIndex, lLen, Length());
    m_text.remove(iIndex, lLen);
}

qsizetype cStringBuilder::Find(QStringView sToFind, qsizetype lStartIndex, Qt::CaseSensitivity compare) const {
    return m_text.indexOf(sToFind, std::max<qsizetype>(lStartIndex, 1) - 1, compare) + 1;
}

void cStringBuilder::HeapMinimize() {
    while (m_capacity - Length() > m_chunkSize)
        m_capacity -= m_chunkSize;
    m_text.squeeze();
    m_text.reserve(m_capacity);
}
