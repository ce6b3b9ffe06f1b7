/*
 * Sorts by UTF-16 code unit, so "B" precedes "a"; equal strings keep their order.
 */
#include "platform/common/strings/VCStringArray.h"

#include <algorithm>

void VCStringArray::Sort(int)
{
    CString* first = GetData();
    std::stable_sort(first, first + GetSize(),
                     [](const CString& a, const CString& b) { return a.ToQString() < b.ToQString(); });
}
