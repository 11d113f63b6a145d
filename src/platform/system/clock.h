// The time of day. Everything that dates a record asks here, so that a test can set the date.
#pragma once

#include <QDateTime>

#include <chrono>

namespace sys {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    virtual void pause(std::chrono::milliseconds time) const;
};

// A clock that stands still until it is set.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime moment) : m_moment(std::move(moment)) {}
    QDateTime now() const override { return m_moment; }
    void pause(std::chrono::milliseconds) const override {}
    void set(const QDateTime& moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};

QDateTime now();
QDate today();

// Blocks the whole program; only for waiting on a device.
void pause(std::chrono::milliseconds time);

} // namespace sys
