#include "platform/system/instance_lock.h"

#include "platform/system/paths.h"

#include <QDir>

#include <cerrno>
#include <sys/file.h>

namespace sys {

// QFile opens close-on-exec, so a companion that outlives the program does not inherit the lock.
InstanceLock::InstanceLock() : m_file(configFolder() + "/instance.lock") {
    QDir().mkpath(configFolder());
    m_heldByAnother =
        m_file.open(QIODevice::ReadWrite) && ::flock(m_file.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

} // namespace sys
