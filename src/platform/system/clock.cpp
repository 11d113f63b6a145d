#include "platform/system/clock.h"

#include "platform/system/seam.h"

namespace sys {

QDateTime now() {
    static Clock system;
    return Override<Clock>::valueOr(system).now();
}

QDate today() {
    return now().date();
}

} // namespace sys
