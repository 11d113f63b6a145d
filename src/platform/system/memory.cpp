/*
 * Tunes glibc's malloc; setting either threshold also ends its dynamic adjustment of both.
 */
#include "platform/system/memory.h"

#include <malloc.h>

namespace sys {

void keepHeapsSmall() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

void giveFreedMemoryBack() {
    malloc_trim(0);
}

} // namespace sys
