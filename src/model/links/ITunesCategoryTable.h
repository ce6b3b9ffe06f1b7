#pragma once

#include "platform/mfc/Types.h"

// The iTunes categories in value order: the string of each display text
// (5181 for value 1 up to 5236 for 56) and the feed file's texts of its top
// category and subcategory (empty for a top category without any).
class ITunesCategoryTable
{
public:
    struct Entry
    {
        UINT textId;
        int value;
        const char16_t* top;
        const char16_t* sub;
    };
    static constexpr int kCount = 56;

    static int GetCount() { return kCount; }
    // 0 outside the table.
    static int GetValue(int index);
    static UINT GetTextId(int index);
    // -1 for 0 and for values outside the table.
    static int IndexOf(int value);
    // Null for 0 and for values outside the table.
    static const Entry* Find(int value);
};
