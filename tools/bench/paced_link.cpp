#include "bench/paced_link.h"

#include "core/connection.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <new>
#include <string>
#include <thread>

#include <sys/prctl.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// 1 Gbit/s less the protocols' share. Every request crosses it: a share that several PCs write caches nothing.
constexpr double bytesPerSecond = 100e6;
// Short requests run the link's clock ahead and sleep it off together, since a sleep overshoots by tens of
// microseconds; over any millisecond the pace is the link's.
constexpr auto longestAhead = std::chrono::microseconds(250);

// One link for the process, as a PC has one network card; its readers' threads share it.
struct Link {
    std::mutex mutex;
    std::string folder; // with its slash at the end; empty while nothing is paced
    Clock::time_point freeAt;
};

Link& link() {
    static Link one;
    return one;
}

std::atomic<bool> pacing = false;

// Lets `bytes` of the file cross the link, when it lies in the paced folder.
void cross(const std::string& path, int bytes) {
    if (!pacing)
        return;
    Link& shared = link();
    Clock::time_point until;
    {
        const std::lock_guard lock(shared.mutex);
        if (shared.folder.empty() || path.compare(0, shared.folder.size(), shared.folder) != 0)
            return;
        const auto transfer =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bytes / bytesPerSecond));
        shared.freeAt = std::max(shared.freeAt, Clock::now()) + transfer;
        until = shared.freeAt;
    }
    if (until - Clock::now() > longestAhead)
        std::this_thread::sleep_until(until);
}

struct PacedFile : sqlite3_file {
    sqlite3_file* below = nullptr; // the system's own, in the memory that follows
    std::string path;              // of the main database or its journal; empty for the engine's other files
};

constexpr int belowOffset = (sizeof(PacedFile) + 7) / 8 * 8;

PacedFile& paced(sqlite3_file* file) {
    return *static_cast<PacedFile*>(file);
}

sqlite3_vfs* systemBelow(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

// Passes a call of the engine's file methods to the system's file below.
template <auto method>
struct ToFile;
template <class R, class... A, R (*sqlite3_io_methods::*method)(sqlite3_file*, A...)>
struct ToFile<method> {
    static R call(sqlite3_file* file, A... arguments) {
        sqlite3_file* below = paced(file).below;
        return (below->pMethods->*method)(below, arguments...);
    }
};

// And of its file system's methods to the system's.
template <auto method>
struct ToSystem;
template <class R, class... A, R (*sqlite3_vfs::*method)(sqlite3_vfs*, A...)>
struct ToSystem<method> {
    static R call(sqlite3_vfs* vfs, A... arguments) {
        return (systemBelow(vfs)->*method)(systemBelow(vfs), arguments...);
    }
};

const sqlite3_io_methods pacedMethods = {
    .iVersion = 3,
    .xClose =
        [](sqlite3_file* file) {
            const int status = ToFile<&sqlite3_io_methods::xClose>::call(file);
            paced(file).~PacedFile();
            return status;
        },
    .xRead =
        [](sqlite3_file* file, void* into, int size, sqlite3_int64 at) {
            cross(paced(file).path, size);
            return ToFile<&sqlite3_io_methods::xRead>::call(file, into, size, at);
        },
    .xWrite =
        [](sqlite3_file* file, const void* from, int size, sqlite3_int64 at) {
            cross(paced(file).path, size);
            return ToFile<&sqlite3_io_methods::xWrite>::call(file, from, size, at);
        },
    .xTruncate = ToFile<&sqlite3_io_methods::xTruncate>::call,
    .xSync = ToFile<&sqlite3_io_methods::xSync>::call,
    .xFileSize = ToFile<&sqlite3_io_methods::xFileSize>::call,
    .xLock = ToFile<&sqlite3_io_methods::xLock>::call,
    .xUnlock = ToFile<&sqlite3_io_methods::xUnlock>::call,
    .xCheckReservedLock = ToFile<&sqlite3_io_methods::xCheckReservedLock>::call,
    .xFileControl = ToFile<&sqlite3_io_methods::xFileControl>::call,
    .xSectorSize = ToFile<&sqlite3_io_methods::xSectorSize>::call,
    .xDeviceCharacteristics = ToFile<&sqlite3_io_methods::xDeviceCharacteristics>::call,
    .xShmMap = ToFile<&sqlite3_io_methods::xShmMap>::call,
    .xShmLock = ToFile<&sqlite3_io_methods::xShmLock>::call,
    .xShmBarrier = ToFile<&sqlite3_io_methods::xShmBarrier>::call,
    .xShmUnmap = ToFile<&sqlite3_io_methods::xShmUnmap>::call,
    // Mapped memory would read the file past the link.
    .xFetch =
        [](sqlite3_file*, sqlite3_int64, int, void** into) {
            *into = nullptr;
            return SQLITE_OK;
        },
    .xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
};

int openPaced(sqlite3_vfs* vfs, const char* name, sqlite3_file* into, int flags, int* outFlags) {
    auto* file = new (into) PacedFile;
    file->below = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(into) + belowOffset);
    if (name != nullptr && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) != 0)
        file->path = name;
    const int status = systemBelow(vfs)->xOpen(systemBelow(vfs), name, file->below, flags, outFlags);
    if (file->below->pMethods == nullptr) {
        file->~PacedFile();
        into->pMethods = nullptr;
        return status != SQLITE_OK ? status : SQLITE_CANTOPEN;
    }
    file->pMethods = &pacedMethods;
    return status;
}

sqlite3_vfs* systemFiles() {
    static sqlite3_vfs* const found = sqlite3_vfs_find(nullptr);
    return found;
}

} // namespace

void installPacedLink() {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    static sqlite3_vfs vfs = {
        .iVersion = std::min(systemFiles()->iVersion, 3),
        .szOsFile = belowOffset + systemFiles()->szOsFile,
        .mxPathname = systemFiles()->mxPathname,
        .zName = "paced",
        .pAppData = systemFiles(),
        .xOpen = openPaced,
        .xDelete = ToSystem<&sqlite3_vfs::xDelete>::call,
        .xAccess = ToSystem<&sqlite3_vfs::xAccess>::call,
        .xFullPathname = ToSystem<&sqlite3_vfs::xFullPathname>::call,
        .xDlOpen = ToSystem<&sqlite3_vfs::xDlOpen>::call,
        .xDlError = ToSystem<&sqlite3_vfs::xDlError>::call,
        .xDlSym = ToSystem<&sqlite3_vfs::xDlSym>::call,
        .xDlClose = ToSystem<&sqlite3_vfs::xDlClose>::call,
        .xRandomness = ToSystem<&sqlite3_vfs::xRandomness>::call,
        .xSleep = ToSystem<&sqlite3_vfs::xSleep>::call,
        .xCurrentTime = ToSystem<&sqlite3_vfs::xCurrentTime>::call,
        .xGetLastError = ToSystem<&sqlite3_vfs::xGetLastError>::call,
        .xCurrentTimeInt64 = ToSystem<&sqlite3_vfs::xCurrentTimeInt64>::call,
        .xSetSystemCall = ToSystem<&sqlite3_vfs::xSetSystemCall>::call,
        .xGetSystemCall = ToSystem<&sqlite3_vfs::xGetSystemCall>::call,
        .xNextSystemCall = ToSystem<&sqlite3_vfs::xNextSystemCall>::call,
    };
    static const bool registered = sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
    Q_UNUSED(registered);
    prctl(PR_SET_TIMERSLACK, 1); // so that the sleeps end when the link frees
}

const char* fileSystemBelowTheProgram() {
    return "paced";
}

OverPacedLink::OverPacedLink(const QString& folder) {
    const std::lock_guard lock(link().mutex);
    link().folder = QFileInfo(folder).absoluteFilePath().toStdString() + '/';
    pacing = true;
}

OverPacedLink::~OverPacedLink() {
    const std::lock_guard lock(link().mutex);
    link().folder.clear();
    pacing = false;
}

Measure overLink(const Measure& measure) {
    return [measure](const std::function<void()>& work) {
        const OverPacedLink link(QFileInfo(g_sDBFile).absolutePath());
        return measure(work);
    };
}

} // namespace bench
