/*
 * Maps a column type to its header's string number and text.
 */
#include "dialogs/resources/ResourceColumnType.h"

#include "platform/common/ResourceStrings.h"

UINT GetResourceColumnHeaderId(int type)
{
    // Entries follow the enum, which starts at 1: RCT_Size is 3 and reads kHeaders[2], 5479.
    static constexpr UINT kHeaders[] = {3846, 5914, 5479, 5513, 4602, 3870, 4600, 3871, 3869, 4601,
                                        4599, 4344, 5054, 1853, 1071, 5053, 2650, 4402, 5047};
    return type >= RCT_Name && type <= RCT_Last ? kHeaders[type - 1] : 0;
}

CString GetResourceColumnHeader(int type)
{
    const UINT id = GetResourceColumnHeaderId(type);
    return id ? LoadResString(id) : CString();
}
