// How long the tills of other PCs are held up while this PC works.
#pragma once

#include "shop/other_pc.h"

#include <functional>

namespace bench {

// Scans an item and cancels it, again and again, with this pause between the steps.
shop::OtherPc::Work scanning(int pauseMs);

// The longest that a scan or a cancellation takes at another PC's till, while this PC does the work. The till scans so
// often that it meets the start of every long statement.
double tillWaitMs(const std::function<void()>& work);

// The longest that a small commit of an older program on another PC takes while this PC does the work. It reaches
// the file through the engine alone, whose own handler waits for the lock ever longer, up to 100 ms between tries, so
// it finds the lock free only in a pause that outlasts its sleep.
double olderProgramWaitMs(const std::function<void()>& work);

} // namespace bench
