// Another PC of the shop, for tests and the benchmark: a copy of this process that opens the shop's file for itself and
// works in it under its own POS number. The work must use no window, and must not begin inside a transaction.
//
//     shop::OtherPc till("02", [](shop::Progress& progress) { progress.step([] { Cart().add("000001"); }); });
#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <sys/types.h>

namespace shop {

// Lies in memory that both processes share, so it outlives a kill.
class Progress {
public:
    // Runs and times the work, and counts it once it has returned.
    void step(const std::function<void()>& work);

    int steps() const { return m_steps; }
    double longestStepMs() const { return m_longestStepMs; }

private:
    std::atomic<int> m_steps = 0;
    std::atomic<double> m_longestStepMs = 0;
};

class OtherPc {
public:
    using Work = std::function<void(Progress&)>;

    OtherPc(const QString& posNo, const Work& work);
    Q_DISABLE_COPY_MOVE(OtherPc)
    ~OtherPc();

    const Progress& progress() const;
    bool isRunning();
    // False when it ended before.
    bool waitForNextStep();
    // Without warning, as a crash would.
    void kill();

    // Once it has ended: the error, message box or crash that ended it. Empty after its work was done, and after
    // kill().
    QString failure() const;

private:
    struct Shared;

    [[noreturn]] void run(const QString& posNo, const Work& work);
    void reap(int options);

    Shared* m_shared = nullptr;
    pid_t m_process = 0; // 0 once it has ended
    bool m_crashed = false;
};

} // namespace shop
