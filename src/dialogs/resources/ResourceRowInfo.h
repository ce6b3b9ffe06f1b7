#pragma once

#include <QtGlobal>

#include "platform/mfc/CString.h"

// What one row of the Resources list shows and sorts by, worked out from
// its link each time it is asked for.
struct ResourceRowInfo
{
    // The text of a column type (empty outside the table).
    const CString& GetText(int type) const;
    // Orders two rows by the column type: -1, 0 or 1.
    static int Compare(const ResourceRowInfo& first, const ResourceRowInfo& second, int type);

    CString Name, Type, Size, Status, Placement, NativeRes, PlacedRes, NativeWidth, NativeHeight, PlacedWidth,
        PlacedHeight, Page, Instances, Created, Accessed, Modified, Format, Path, Color;

    int nNativeWidth = 0;
    int nNativeHeight = 0;
    int nNativeXRes = 0;
    int nNativeYRes = 0;
    int nPlacedWidth = 0;
    int nPlacedHeight = 0;
    int nPlacedXRes = 0;
    int nPlacedYRes = 0;
    qint64 nDataSize = 0;
    int nPage = 0;
    int nInstances = 0;
    qint64 nCreated = 0;
    qint64 nAccessed = 0;
    qint64 nModified = 0;
};
