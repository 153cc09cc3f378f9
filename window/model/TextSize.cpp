/*
 * Every change goes through Set, which clamps; comparing sizes afterwards makes a step at the
 * limit return false.
 */
#include "TextSize.h"

void TextSize::Set(int size) {
    if (size < kSmallest) size = kSmallest;
    if (size > kLargest) size = kLargest;
    mSize = size;
}

bool TextSize::Larger() {
    int old = mSize;
    Set(mSize + kStep);
    return mSize != old;
}

bool TextSize::Smaller() {
    int old = mSize;
    Set(mSize - kStep);
    return mSize != old;
}

bool TextSize::Reset() {
    int old = mSize;
    Set(kDefault);
    return mSize != old;
}
