// Tells whether the program already runs with these settings. The system frees the lock however a process ends.
#pragma once

#include <QFile>

namespace sys {

class InstanceLock {
public:
    InstanceLock();

    // A lock file that cannot be made does not count: it must not keep a shop from opening.
    bool isHeldByAnother() const { return m_heldByAnother; }

private:
    QFile m_file;
    bool m_heldByAnother = false;
};

} // namespace sys
