// The container of an .xls file: a compound document that holds the records in one stream.
#pragma once

#include <QByteArray>

#include <optional>

namespace workbook {

// The bytes of a file whose workbook stream is `records`, with zeros after them if they are few.
QByteArray packRecords(QByteArray records);

bool isCompoundFile(const QByteArray& file);

// The workbook stream of a compound file; nothing when it has none or is damaged.
std::optional<QByteArray> unpackRecords(const QByteArray& file);

} // namespace workbook
