// Work that another PC commits while a test's own PC is busy.
#pragma once

#include "shop/other_pc.h"

#include <QThread>

#include <gtest/gtest.h>

#include <functional>

// Does the work as another PC with this POS number would, and waits until it has committed.
inline void onOtherPc(const QString& posNo, const std::function<void()>& work) {
    shop::OtherPc till(posNo, [&](shop::Progress& progress) { progress.step(work); });
    while (till.isRunning())
        QThread::msleep(1);
    EXPECT_EQ(till.failure(), "");
}
