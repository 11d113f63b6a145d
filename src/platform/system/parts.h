// Long work on a list, done in parts at once. A thread costs little beside a statement, so a short list is parted
// too, and that way is tried by small fixtures.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace sys {

// The least that a part holds where short lists are parted too.
inline constexpr size_t smallPart = 16;

// How many cores a long piece of work takes at once: half the processor's, up to eight, which leaves the rest to the
// program and to the other programs, such as a till on the same PC.
size_t workingCores();

// How many parts `count` items make: at least `leastPerPart` items a part, and one a working core at most.
size_t partCount(size_t count, size_t leastPerPart);

// Calls work(first, end) for each part of [0, count), each part but the first on a thread of its own, and returns
// once all have; a part's exception is thrown on. The parts must touch nothing in common that any of them changes.
void inParts(size_t count, size_t leastPerPart, const std::function<void(size_t first, size_t end)>& work);

// The same, keeping what each part gives, in the order of the parts.
template <class Result>
std::vector<Result> resultsOfParts(size_t count, size_t leastPerPart,
                                   const std::function<Result(size_t first, size_t end)>& work) {
    const size_t parts = partCount(count, leastPerPart);
    std::vector<Result> results(parts);
    inParts(parts, 1,
            [&](size_t part, size_t) { results[part] = work(count * part / parts, count * (part + 1) / parts); });
    return results;
}

} // namespace sys
