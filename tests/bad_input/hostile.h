// What no user or file should hold, and seeded damage to good data.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <random>

const QStringList& hostileTexts();

// Short and printable, for the report of a failure.
std::string describe(const QString& text);

// Gives the same series on every machine.
class Fuzzer {
public:
    qsizetype below(qsizetype limit) { return qsizetype(m_random() % limit); }
    const QString& hostileText() { return hostileTexts()[below(hostileTexts().size())]; }

    // A few bytes replaced, all else in its place.
    QByteArray scratched(QByteArray bytes);
    // Scratched, and perhaps cut off or with a part lost, repeated or put in.
    QByteArray damaged(QByteArray bytes);

private:
    std::mt19937 m_random;
};
