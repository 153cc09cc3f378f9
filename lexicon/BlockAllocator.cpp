#include "BlockAllocator.h"

#include <cstdio>
#include <cstdlib>

namespace {
size_t RoundUp(size_t n, size_t align) { return (n + align - 1) & ~(align - 1); }
}  // namespace

BlockAllocator::BlockAllocator(size_t blockSize)
    : mBlockSize(blockSize), mpBlocks(nullptr), mpFree(nullptr), mLeft(0), mReserved(0) {}

BlockAllocator::~BlockAllocator() {
    while (mpBlocks) {
        Block* next = mpBlocks->mpNext;
        free(mpBlocks);
        mpBlocks = next;
    }
}

void* BlockAllocator::Allocate(size_t bytes, size_t align) {
    size_t skip = RoundUp(reinterpret_cast<size_t>(mpFree), align) - reinterpret_cast<size_t>(mpFree);
    if (!mpFree || skip + bytes > mLeft) {
        size_t header = RoundUp(sizeof(Block), alignof(std::max_align_t));
        size_t size = header + (bytes > mBlockSize ? bytes : mBlockSize);
        Block* block = static_cast<Block*>(malloc(size));
        if (!block) {
            fprintf(stderr, "ERROR: could not allocate a block of %zu bytes\n", size);
            exit(-1);
        }
        block->mpNext = mpBlocks;
        mpBlocks = block;
        mpFree = reinterpret_cast<char*>(block) + header;
        mLeft = size - header;
        mReserved += size;
        skip = 0;  // blocks start aligned for anything
    }
    mpFree += skip;
    mLeft -= skip;
    void* piece = mpFree;
    mpFree += bytes;
    mLeft -= bytes;
    return piece;
}
