/*
 * Answers what time it is and waits, through the system clock or an override set in its place;
 * today() is derived from now(), so both agree.
 */
#include "platform/system/clock.h"

#include "platform/system/seam.h"

#include <thread>

namespace sys {

namespace {

const Clock& currentClock() {
    static Clock system;
    return Override<Clock>::valueOr(system);
}

} // namespace

void Clock::pause(std::chrono::milliseconds time) const {
    std::this_thread::sleep_for(time);
}

void pause(std::chrono::milliseconds time) {
    currentClock().pause(time);
}

QDateTime now() {
    return currentClock().now();
}

QDate today() {
    return now().date();
}

} // namespace sys
