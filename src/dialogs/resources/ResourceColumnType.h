#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The kinds of column the Resources list can show; the numbers are stored
// in the settings and are the header menu's commands less 1024.
enum ResourceColumnType : int
{
    RCT_Name = 1,
    RCT_Type,
    RCT_Size,
    RCT_Status,
    RCT_Placement,
    RCT_NativeRes,
    RCT_PlacedRes,
    RCT_NativeWidth,
    RCT_NativeHeight,
    RCT_PlacedWidth,
    RCT_PlacedHeight,
    RCT_Page,
    RCT_Instances,
    RCT_Created,
    RCT_Accessed,
    RCT_Modified,
    RCT_Format,
    RCT_Path,
    RCT_Color,
    RCT_Last = RCT_Color
};

// The header's string number; 0 for a type outside the table.
UINT GetResourceColumnHeaderId(int type);
// The header text; empty for a type outside the table.
CString GetResourceColumnHeader(int type);
