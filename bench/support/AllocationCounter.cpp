// SPDX-License-Identifier: GPL-3.0-or-later
#include "AllocationCounter.h"

#include <atomic>
#include <cstddef>

#include <malloc.h>

namespace {
// Counts each call to malloc, calloc and realloc, whether or not it succeeds; free never lowers
// it.
std::atomic<long> gAllocations{0};
std::atomic<long long> gOctets{0};
std::atomic<long long> gPic{0};

void Compter(void* p)
{
    if (!p)
        return;
    // fetch_add returns the total before this block, so its usable size is added once more to get
    // the total after it: 100 bytes held plus a block of 24 usable bytes gives 124.
    const long long octets = gOctets.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed)
                             + static_cast<long long>(malloc_usable_size(p));
    long long pic = gPic.load(std::memory_order_relaxed);
    // On failure compare_exchange_weak reloads pic with the stored peak, so the loop ends once the
    // peak is at least octets or the store succeeds.
    while (octets > pic && !gPic.compare_exchange_weak(pic, octets, std::memory_order_relaxed)) {
    }
}

void Decompter(void* p)
{
    if (p)
        gOctets.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
}
} // namespace

long NombreAllocations() { return gAllocations.load(); }
long long OctetsAlloues() { return gOctets.load(); }
long long PicOctets() { return gPic.load(); }
// The peak restarts from what the heap holds now, not from zero, so a later peak includes memory
// still held from before.
void RemettrePicOctets() { gPic.store(gOctets.load()); }

extern "C" {
// The glibc entry points behind malloc and its kin: the overrides below call them instead of
// themselves, so counting never recurses.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    void* p = __libc_malloc(size);
    Compter(p);
    return p;
}
void* calloc(std::size_t count, std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    void* p = __libc_calloc(count, size);
    Compter(p);
    return p;
}
void* realloc(void* p, std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // The old block is uncounted before the call, while its pointer is still valid to measure.
    Decompter(p);
    void* nouveau = __libc_realloc(p, size);
    // A failed realloc leaves the old block in place.
    Compter(nouveau ? nouveau : (size != 0 ? p : nullptr));
    return nouveau;
}
void free(void* p)
{
    Decompter(p);
    __libc_free(p);
}
}
