// Keeping card and identification numbers out of slips, rows and logs.
#pragma once

#include <QString>
#include <QStringList>

// "1234-56**-****-3456", "900101-*******" or "010-****-5678". Of a track only the number is used, and a number that
// was stored masked gives the same as the whole one.
QString MaskCardNo(const QString& number, bool mask = true);

namespace van {

// The same without dashes, as it is stored.
QString storedCardNumber(const QString& cardData);

// The message with "*" over each of the tracks or numbers after its sixth character, also where it was cut short.
QString hideCardData(const QString& message, const QStringList& cardData);

// What a card reader typed, without the ";" and "?" around the track.
QString withoutSentinels(QString swiped);

} // namespace van
