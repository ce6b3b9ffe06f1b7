#pragma once

#include "platform/mfc/CString.h"

// The categories the type catalogue knows: the built-in type file of each
// and the name it is shown under. An id outside 0 to 5 answers as 0.
class NavBarCatalogueCategories
{
public:
    static constexpr int kFirst = 0;
    static constexpr int kLast = 5;

    static bool IsKnown(int id) { return id >= kFirst && id <= kLast; }
    static CString GetCategoryFileName(int id);
    static CString GetCategoryName(int id);
};
