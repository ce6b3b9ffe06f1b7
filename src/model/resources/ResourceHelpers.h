#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

namespace VorelGDI {
class DocResource;
}

// Where a picture goes in an area: types 1 to 8 align it (1 top centre,
// 2 top right, 3 middle left, 4 centre, 5 middle right, 6 bottom left,
// 7 bottom centre, 8 bottom right), 9 puts it at the given distances.
struct PicturePlacement
{
    int nType = 0;
    int nHorizontalDistance = 0;
    int nVerticalDistance = 0;
};

// The top-left corner of a picture of the size in the area, measured from
// the area's own left and top; (0, 0) for an unknown type.
void GetPlacementOffset(CPoint& offset, const CSize& pictureSize, const CRect& area,
                        const PicturePlacement& placement);

// True for an empty path; for the embedded resource's own file when own
// files are allowed (compared in canonical form); otherwise whether the file
// exists.
bool IsUsableFileName(const CString& path, bool allowOwnFile, const VorelGDI::DocResource* resource);
