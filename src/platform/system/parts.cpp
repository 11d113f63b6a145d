#include "platform/system/parts.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace sys {

size_t workingCores() {
    // Read once, for work parted twice must be parted alike. Each reader keeps a cache while its read lasts, so a
    // large server takes no more than a shop's PC would.
    constexpr size_t mostCores = 8;
    static const size_t cores = std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, mostCores);
    return cores;
}

size_t partCount(size_t count, size_t leastPerPart) {
    return std::clamp<size_t>(count / std::max<size_t>(leastPerPart, 1), 1, workingCores());
}

void inParts(size_t count, size_t leastPerPart, const std::function<void(size_t first, size_t end)>& work) {
    const size_t parts = partCount(count, leastPerPart);
    std::vector<std::future<void>> others;
    for (size_t part = 1; part < parts; ++part)
        others.push_back(std::async(std::launch::async, work, count * part / parts, count * (part + 1) / parts));
    // Every part ends before this returns, also when one fails: the others work on the caller's data.
    std::exception_ptr failure;
    try {
        work(0, count / parts);
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::future<void>& other : others) {
        try {
            other.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace sys
