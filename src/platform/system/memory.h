// Memory that long work frees, given back to the system: the sale screen and the back office are one process, and a
// till runs all day.
#pragma once

namespace sys {

// Once, at the start. glibc gives the free end of a heap back only past a threshold that it raises to 64 MB as large
// blocks come and go, which kept 60 to 130 MB after a year's report; this holds the threshold low, and takes blocks up
// to 32 MB, where glibc's own rule ends, from the heaps.
void keepHeapsSmall();

// Gives back what is free now, such as a closed report's rows; glibc does that only when asked.
void giveFreedMemoryBack();

} // namespace sys
