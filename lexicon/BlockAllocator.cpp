/*
 * Carves pieces off the newest mmap block by advancing a cursor, and maps another block when the
 * rest of that one is too small. Each block starts with its own header, which links it to the
 * block before, and the destructor follows those links to unmap them all. The unused end of an
 * older block is not used again.
 */
#include "BlockAllocator.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <utility>

namespace {
// `align` must be a power of two, since the mask clears the low bits: 13 to a multiple of 8 gives
// 20 & ~7 = 16.
size_t RoundUp(size_t n, size_t align) { return (n + align - 1) & ~(align - 1); }
const size_t kHugePage = 2u << 20;
}  // namespace

BlockAllocator::BlockAllocator(size_t blockSize)
    : mBlockSize(blockSize), mpBlocks(nullptr), mpFree(nullptr), mLeft(0), mReserved(0) {}

BlockAllocator::~BlockAllocator() {
    while (mpBlocks) {
        // The link lies inside the block, so it is read before the unmapping.
        Block* next = mpBlocks->mpNext;
        munmap(mpBlocks, mpBlocks->mSize);
        mpBlocks = next;
    }
}

void BlockAllocator::NewBlock(size_t atLeast) {
    size_t header = RoundUp(sizeof(Block), alignof(std::max_align_t));
    // A request too big for the usual block gets one of its own size, in whole 4096-byte pages.
    size_t size = header + atLeast > mBlockSize ? RoundUp(header + atLeast, 4096) : RoundUp(mBlockSize, 4096);
    void* memory = MAP_FAILED;
    if (size % kHugePage == 0) {
        // Map one huge page more than needed and trim, so the block starts on
        // a huge-page boundary and can be backed by huge pages.
        size_t spare = size + kHugePage;
        char* raw =
            static_cast<char*>(mmap(nullptr, spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (raw != MAP_FAILED) {
            char* aligned = reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(raw), kHugePage));
            // The pieces cut off before and after add up to exactly one huge page.
            if (aligned > raw) munmap(raw, static_cast<size_t>(aligned - raw));
            size_t tail = static_cast<size_t>(raw + spare - (aligned + size));
            if (tail) munmap(aligned + size, tail);
            madvise(aligned, size, MADV_HUGEPAGE);
            memory = aligned;
        }
    } else {
        memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    }
    if (memory == MAP_FAILED) {
        fprintf(stderr, "ERROR: could not allocate a block of %zu bytes\n", size);
        exit(-1);
    }
    Block* block = static_cast<Block*>(memory);
    block->mpNext = mpBlocks;
    block->mSize = size;
    mpBlocks = block;
    mpFree = static_cast<char*>(memory) + header;
    mLeft = size - header;
    mReserved += size;
}

void* BlockAllocator::Allocate(size_t bytes, size_t align) {
    size_t skip =
        mpFree ? RoundUp(reinterpret_cast<uintptr_t>(mpFree), align) - reinterpret_cast<uintptr_t>(mpFree) : 0;
    if (!mpFree || skip + bytes > mLeft) {
        NewBlock(bytes);
        skip = 0;  // blocks start aligned for anything
    }
    mpFree += skip;
    mLeft -= skip;
    void* piece = mpFree;
    mpFree += bytes;
    mLeft -= bytes;
    return piece;
}

// Pieces stay at their addresses; only the allocator that will release them changes.
void BlockAllocator::Swap(BlockAllocator& other) {
    std::swap(mBlockSize, other.mBlockSize);
    std::swap(mpBlocks, other.mpBlocks);
    std::swap(mpFree, other.mpFree);
    std::swap(mLeft, other.mLeft);
    std::swap(mReserved, other.mReserved);
}
