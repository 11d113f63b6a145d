// The KS-NET sign pad, on which the customer signs or keys a number.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace van::ksnetPad {

void open(int port);
void close();
bool isConnected();
void refresh();

// 0, or the pad's error code.
int reset();
// These give a negative error code when they fail.
int prepareSignature();
int askSignature(const QString& amount);
int askCardNumber(const QStringList& lines);

void askReceiptNumber(const QStringList& lines);

// Empty while nothing has been signed.
QString signature();
bool saveSignature(const QString& signature, const QString& file);

// Nothing until the customer has finished keying.
std::optional<QString> keyedNumber();

} // namespace van::ksnetPad
