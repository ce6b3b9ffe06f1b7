#pragma once

#include <span>

#include "platform/kernel/EnumName.h"

// A podcast's iTunes category: 0 for none, 1 to 56 a top category with a
// subcategory, or a top category that has none, in the order of the
// published category list.
enum ITunesCategory
{
    Category_NotSet = 0,
    ITunesCategoryLast = 56
};

// The stored names of the categories, by value.
std::span<const Kernel::EnumName> GetITunesCategoryNames();
