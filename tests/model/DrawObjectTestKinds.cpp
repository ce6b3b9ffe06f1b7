#include "model/DrawObjectTestKinds.h"

#include "model/kinds/KindCapabilities.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationElement.h"

namespace DrawObjectKinds {

// One map serves all tests, so a test that checks it must clear it first.
std::map<int, int> g_destroyed;

IMPLEMENT_DYNAMIC(CountedObject, DrawObject)
IMPLEMENT_DYNAMIC(GroupObject, DrawObject)
TESSARY_KIND_CAPABILITIES(GroupObject, .IsGroup = Yes);
// BitmapObject below names PictureObject as its base, so IsKindOf accepts a bitmap as a picture.
IMPLEMENT_DYNAMIC(PictureObject, DrawObject)
IMPLEMENT_DYNAMIC(BitmapObject, PictureObject)
IMPLEMENT_DYNAMIC(TestSpread, DrawObject)
IMPLEMENT_DYNAMIC(WebFormObject, DrawObject)

std::vector<int> Placements(const DrawObject& object)
{
    std::vector<int> ids;
    for (const HTMLAnnotationElement& item : object.GetAnnotationPart().GetAnnotations())
        ids.push_back(item.GetPlacementId());
    return ids;
}

} // namespace DrawObjectKinds
