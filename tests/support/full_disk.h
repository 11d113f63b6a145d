// A disk that is full for this process while it lives: the file-size limit, which needs no rights, makes every write
// past `room` bytes of a file fail as a full disk's would.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FullDisk {
public:
    explicit FullDisk(rlim_t room = 16 * 1024) {
        std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        if (getrlimit(RLIMIT_FSIZE, &m_before) != 0)
            return;
        const rlimit small{room, m_before.rlim_max};
        m_made = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk() {
        if (m_made)
            setrlimit(RLIMIT_FSIZE, &m_before);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // For a test to skip where the limit cannot be set.
    static bool canBeMade() { return FullDisk(0).m_made; }

private:
    rlimit m_before{};
    bool m_made = false;
};
