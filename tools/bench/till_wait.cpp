#include "bench/till_wait.h"

#include "bench/bench.h"
#include "pos/sale/cart.h"
#include "pos/sale/refusal.h"

#include <QThread>

namespace bench {

shop::OtherPc::Work scanning(int pauseMs) {
    return [pauseMs](shop::Progress& progress) {
        Cart cart;
        for (cart.refresh();; QThread::msleep(pauseMs))
            progress.step([&] {
                try {
                    cart.isEmpty() ? void(cart.add("000001")) : cart.cancel();
                } catch (const Refusal&) {
                    cart.refresh(); // the sale was cleared away meanwhile, and the cashier starts anew
                }
            });
    };
}

double tillWaitMs(const std::function<void()>& work) {
    shop::OtherPc till("09", scanning(10));
    require(till.waitForNextStep(), "a working till");
    work();
    require(till.waitForNextStep(), "a till that goes on");
    return till.progress().longestStepMs();
}

} // namespace bench
