#pragma once

#include <vector>

#include "platform/story/layout/CLinePart.h"

namespace Story {

// What one composition of a column gave. Never changed once made: a new
// composition makes a new one and the column swaps it in, so a drawing
// thread can keep reading the one it took.
struct CComposedColumn
{
    std::vector<CLinePart> lines;
    // The rule above the footnotes set at the column's foot (their lines
    // are in the note columns of its note placer); empty without notes.
    CRect separator;
    // The lowest line bottom, from the flow box's top.
    int usedHeight = 0;
    // A line sticks out of the flow box (a word or line too big for it).
    bool overset = false;

    bool operator==(const CComposedColumn& other) const = default;
};

} // namespace Story
