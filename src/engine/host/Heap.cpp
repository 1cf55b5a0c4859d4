#include "engine/host/Heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::Heap {

void KeepSmall() {
#ifdef __GLIBC__
    // Sprites are made on short-lived threads, and this C library would keep a heap of spent pixels for each.
    mallopt(M_ARENA_MAX, 1);
    // Texture pages and the driver's large buffers go back to the system; what every frame needs anew stays
    // in the heap.
    mallopt(M_MMAP_THRESHOLD, 3 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

void Trim() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine::Heap
