// The time of day. Everything that dates a record asks here, so that a test can set the date.
#pragma once

#include <QDateTime>

namespace sys {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

// A clock that stands still until it is set.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime moment) : m_moment(std::move(moment)) {}
    QDateTime now() const override { return m_moment; }
    void set(const QDateTime& moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};

QDateTime now();
QDate today();

} // namespace sys
