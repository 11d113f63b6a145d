/*
 * Forks a child process that opens the shop's file itself and runs the given work. Progress and
 * any error text come back through memory mapped before the fork, while the parent polls and reaps
 * the child.
 */
#include "shop/other_pc.h"

#include "core/connection.h"
#include "core/options.h"
#include "platform/system/seam.h"
#include "unattended_prompts.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace shop {
namespace {

// Whatever a rule would have shown ends the work.
class FailingPrompts : public UnattendedPrompts {
public:
    ui::Answer message(const ui::Message& message) override { throw Error(Error::Internal, message.text); }
    void waitFor(ui::Window&) override { throw Error(Error::Internal, "a window was opened"); }
};

} // namespace

// The count goes up last, so whoever sees a new step also sees its time. Work that throws is
// neither timed nor counted.
void Progress::step(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    m_longestStepMs = std::max(longestStepMs(), static_cast<double>(timer.nsecsElapsed()) / 1e6);
    ++m_steps;
}

// A plain buffer, because a string's heap memory would stay in the child.
struct OtherPc::Shared {
    Progress progress;
    char failure[1024] = {};
};

OtherPc::OtherPc(const QString& posNo, const Work& work) {
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    m_shared = new (memory) Shared;
    m_process = fork();
    if (m_process < 0)
        throw Error(Error::Internal, qt_error_string());
    if (m_process == 0)
        run(posNo, work);
}

OtherPc::~OtherPc() {
    kill();
    munmap(m_shared, sizeof(Shared));
}

void OtherPc::run(const QString& posNo, const Work& work) {
    // The child dies with the thread that started it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    FailingPrompts prompts;
    const sys::Override<ui::Prompts> seam(prompts);
    try {
        // An SQLite connection must not be carried across a fork.
        OpenDB(g_sDBFile, g_sDBPassword);
        g_sPosNo = posNo;
        work(m_shared->progress);
    } catch (const std::exception& error) {
        qstrncpy(m_shared->failure, error.what(), sizeof m_shared->failure);
    }
    _exit(0); // the temporary folders are the first process's to remove
}

const Progress& OtherPc::progress() const {
    return m_shared->progress;
}

bool OtherPc::isRunning() {
    reap(WNOHANG);
    return m_process != 0;
}

// A step that finished just before the end still counts.
bool OtherPc::waitForNextStep() {
    const int before = progress().steps();
    while (isRunning() && progress().steps() == before)
        QThread::usleep(200);
    return progress().steps() > before;
}

void OtherPc::kill() {
    if (!isRunning())
        return;
    ::kill(m_process, SIGKILL);
    reap(0);
    // reap has just taken our own SIGKILL for a crash.
    m_crashed = false;
}

QString OtherPc::failure() const {
    return m_crashed ? "crashed" : QString::fromUtf8(m_shared->failure);
}

void OtherPc::reap(int options) {
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs, so nothing changes.
    if (m_process != 0 && waitpid(m_process, &status, options) == m_process) {
        m_process = 0;
        m_crashed = status != 0;
    }
}

} // namespace shop
