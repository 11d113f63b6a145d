/*
 * Puts asterisks over the private part of card, resident and telephone numbers. A number by itself
 * is hidden by its length; in a whole message the known numbers are searched for first. Hiding
 * never changes the length of a text, and hideCardData() relies on that.
 */
#include "van/card_number.h"

#include "van/reply_text.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int openDigits = 6; // they name the issuer, or a birthday
constexpr int residentNumberDigits = 13;
constexpr int telephoneDigits = 10;
constexpr int cardGroup = 4;

// Asterisks are kept with the digits, so that a number stored masked keeps its length and meets
// the same case of hiddenRun().
QString digitsOf(const QString& cardData) {
    static const QRegularExpression other("[^0-9*]");
    return GetFirstToken(cardData, "=").remove(other);
}

struct Run {
    qsizetype start;
    qsizetype length;
};

// Of 16 digits the seventh to twelfth are hidden, of 13 the last seven, and of 11 the middle four.
// Shorter numbers lose about their middle third: 8 digits keep two at each end.
Run hiddenRun(qsizetype digits) {
    if (digits > residentNumberDigits)
        return {openDigits, 6};
    if (digits == residentNumberDigits)
        return {openDigits, digits - openDigits};
    if (digits >= telephoneDigits)
        return {3, digits - 7};
    return {digits / 3, digits - digits / 3 * 2};
}

void hide(QString& text, Run run) {
    text.replace(run.start, run.length, QString(run.length, '*'));
}

QString grouped(const QString& digits) {
    QStringList groups;
    if (digits.size() > residentNumberDigits) {
        for (qsizetype start = 0; start < digits.size(); start += cardGroup)
            groups << digits.mid(start, cardGroup);
    } else {
        const auto [start, length] = hiddenRun(digits.size());
        groups = {digits.left(start), digits.mid(start, length), digits.mid(start + length)};
        // The hidden part of a 13-digit number reaches its end, and the empty group after it would
        // leave a dash there.
        groups.removeAll(QString());
    }
    return groups.join('-');
}

} // namespace

QString MaskCardNo(const QString& number, bool mask) {
    return grouped(mask ? van::storedCardNumber(number) : digitsOf(number));
}

QString van::storedCardNumber(const QString& cardData) {
    QString digits = digitsOf(cardData);
    hide(digits, hiddenRun(digits.size()));
    return digits;
}

QString van::hideCardData(const QString& message, const QStringList& cardData) {
    static const QRegularExpression restOfTrack("^=[0-9]*");
    QString masked = message;
    for (const QString& secret : cardData) {
        // Nothing lies after the sixth character here, and an empty text would be found at every
        // position.
        if (secret.size() <= openDigits)
            continue;
        const QString lead = secret.left(openDigits + 1);
        // The search reads the unmasked message while the asterisks go into the copy, so one
        // number's masking cannot keep the next from being found. Positions agree in both.
        for (qsizetype at = message.indexOf(lead); at >= 0; at = message.indexOf(lead, at + 1)) {
            const QStringView found = QStringView(message).sliced(at);
            // How far the message agrees with the secret: if only ten characters of a number were
            // sent, this is 10 and four of them are hidden.
            qsizetype length = std::ranges::mismatch(secret, found).in1 - secret.begin();
            // Where only the number is known, the rest of its track may still follow.
            length += restOfTrack.match(message.sliced(at + length)).capturedLength();
            hide(masked, {at + openDigits, length - openDigits});
        }
    }
    return masked;
}

QString van::withoutSentinels(QString swiped) {
    return swiped.remove(';').remove('?');
}
