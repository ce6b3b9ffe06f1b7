#include "model/resources/ResourceHelpers.h"

#include "platform/common/VCFileName.h"
#include "platform/gdi/DocResource.h"

void GetPlacementOffset(CPoint& offset, const CSize& pictureSize, const CRect& area,
                        const PicturePlacement& placement)
{
    // Right and bottom alignment measure from the area's own left and top,
    // as centring does, so an area that does not start at 0 (the second
    // page of a spread) gets the same placement as the first.
    const int spareX = area.right - pictureSize.cx - area.left;
    const int spareY = area.bottom - pictureSize.cy - area.top;
    offset = CPoint(0, 0);
    switch (placement.nType) {
    case 1:
    case 4:
    case 7:
        offset.x = spareX / 2;
        break;
    case 2:
    case 5:
    case 8:
        offset.x = spareX;
        break;
    case 9:
        offset = CPoint(placement.nHorizontalDistance, placement.nVerticalDistance);
        return;
    default:
        break;
    }
    switch (placement.nType) {
    case 3:
    case 4:
    case 5:
        offset.y = spareY / 2;
        break;
    case 6:
    case 7:
    case 8:
        offset.y = spareY;
        break;
    default:
        break;
    }
}

bool IsUsableFileName(const CString& path, bool allowOwnFile, const VorelGDI::DocResource* resource)
{
    if (path.IsEmpty())
        return true;
    if (resource && resource->IsEmbedded() && allowOwnFile
        && VCFileName::ToUNC(path) == VCFileName::ToUNC(resource->GetFileName()))
        return true;
    return VCFileName::Exists(path);
}
