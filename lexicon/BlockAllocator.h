// BlockAllocator: hands out many small pieces of memory from a few large
// blocks and releases them all at once. The dictionaries keep hundreds of
// thousands of small records; taking them one by one from the heap would
// cost time and bookkeeping memory, and touching fresh memory page by page
// is slow, so the blocks are mapped as huge pages where the system allows.
#ifndef QUORVA_BLOCKALLOCATOR_H
#define QUORVA_BLOCKALLOCATOR_H

#include <cstddef>

class BlockAllocator {
public:
    static constexpr size_t DEFAULT_BLOCK_SIZE = 2u << 20;  // one huge page

    explicit BlockAllocator(size_t blockSize = DEFAULT_BLOCK_SIZE);
    ~BlockAllocator();
    BlockAllocator(const BlockAllocator&) = delete;
    BlockAllocator& operator=(const BlockAllocator&) = delete;

    // Memory for `bytes` bytes aligned to `align` (a power of two); it lives
    // until the allocator goes away. A failed allocation ends the program.
    void* Allocate(size_t bytes, size_t align = alignof(std::max_align_t));

    template <class T>
    T* AllocateArray(size_t n) {
        return static_cast<T*>(Allocate(sizeof(T) * n, alignof(T)));
    }

    // Exchanges every block with another allocator (a list loaded elsewhere
    // moves in with the pieces it points into).
    void Swap(BlockAllocator& other);

    // Bytes taken from the system so far.
    size_t GetReservedBytes() const { return mReserved; }

private:
    struct Block {
        Block* mpNext;
        size_t mSize;
    };
    void NewBlock(size_t atLeast);

    size_t mBlockSize;
    Block* mpBlocks;  // most recent first
    char* mpFree;     // next free byte of the current block
    size_t mLeft;     // bytes left in the current block
    size_t mReserved;
};

#endif
