#pragma once

#include "platform/mfc/CStringArray.h"

// A string array that sorts itself.
class VCStringArray : public CStringArray
{
public:
    // Sort type 0, the only one: ascending by character code, so full
    // paths of one folder come out in the order of their names.
    void Sort(int sortType = 0);
};
