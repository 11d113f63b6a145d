// Makes the shop's folder behave as a share over a 1 Gbit/s office link, for the figures that ask for it: a file
// system of the engine's, under the program's own, that lets each request of the engine's through at the link's pace
// and keeps nothing in a cache.
//
//     const bench::OverPacedLink link(folderOf(g_sDBFile)); // and the tills started meanwhile, which are forks of ours
#pragma once

#include "bench/bench.h"

#include <QString>

namespace bench {

// The engine's file system that the program's own then wraps, so before any connection opens. Also turns off the
// engine's count of its memory, as the program's first connection would, since that must be done before it starts.
void installPacedLink();

// The name of the engine's file system below the program's own: what a program that keeps no log of its blocks opens.
const char* fileSystemBelowTheProgram();

// While one lives, every file of the engine in `folder` is reached as over the link, by this process and by the other
// PCs' tills that it starts meanwhile.
class OverPacedLink {
public:
    explicit OverPacedLink(const QString& folder);
    OverPacedLink(const OverPacedLink&) = delete;
    OverPacedLink& operator=(const OverPacedLink&) = delete;
    ~OverPacedLink();
};

// The measure of work done with the shop's folder over the link.
Measure overLink(const Measure& measure);

} // namespace bench
