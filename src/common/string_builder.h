// A text buffer that reserves room in whole chunks, for building a long text from many small pieces.
#pragma once

#include <QString>

// Positions and sizes count characters. A position outside the text throws Error::OutOfRange.
class cStringBuilder {
public:
    qsizetype Length() const { return m_text.size(); }
    qsizetype Capacity() const { return m_capacity; }
    qsizetype ChunkSize() const { return m_chunkSize; }
    void SetChunkSize(qsizetype iChunkSize);

    QString toString() const;
    void TheString(QStringView sThis);
    void Clear();

    void Append(QStringView sThis);
    void Append(QChar character) { Append(QStringView(&character, 1)); }
    void AppendNL(QStringView sThis);
    void Insert(qsizetype iIndex, QStringView sThis);
    void Remove(qsizetype iIndex, qsizetype lLen);

    // Counts from 1, unlike the others; 0 when the text is absent.
    qsizetype Find(QStringView sToFind, qsizetype lStartIndex = 1,
                   Qt::CaseSensitivity compare = Qt::CaseSensitive) const;

    // Gives spare room back until at most one chunk is left.
    void HeapMinimize();

private:
    QString m_text;
    qsizetype m_capacity = 0;
    qsizetype m_chunkSize = 8192;
};
