/*
 * Runs a fixed chain of tests on one object: already 3-D, kind, group members, border, open paths.
 * The first test that fails writes its reason and ends the chain, so the user hears one reason
 * even when several apply. A group sends its members through the same chain, and a member's
 * refusal becomes the group's own.
 */
#include "model/shapes/CanTake3DEffect.h"

#include "model/pictures/BitmapObject.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "model/text/ArtTextObject.h"
#include "model/text/PathTextObject.h"
#include "platform/geom/V2DPolyCurve.h"

namespace {

bool Refuse(CString* refusal, const char16_t* text)
{
    if (refusal)
        *refusal = CString(text);
    return false;
}

bool IsOneOfTheShapeKinds(const DrawObject& object)
{
    for (const CRuntimeClass* kind :
         {RUNTIME_CLASS(ArtTextObject), RUNTIME_CLASS(BitmapObject), RUNTIME_CLASS(GroupObject),
          RUNTIME_CLASS(PathTextObject), RUNTIME_CLASS(PictureObject), RUNTIME_CLASS(PolyCurveObject),
          RUNTIME_CLASS(QuickShape), RUNTIME_CLASS(WarpObject)})
        if (object.IsKindOf(kind))
            return true;
    return false;
}

bool HasOpenPath(DrawObject& object)
{
    V2DPolyCurve paths;
    if (auto* curve = dynamic_cast<PolyCurveObject*>(&object))
        paths = curve->GetPolyCurve();
    else
        object.GetCurves(paths);
    // Empty curves are skipped, so an object without curves counts as closed and passes.
    for (int i = 0; i < paths.GetCount(); ++i)
        if (!paths.GetCurve(i).IsEmpty() && !paths.GetCurve(i).IsClosed())
            return true;
    return false;
}

} // namespace

bool CanTake3DEffect(DrawObject& object, bool topLevel, CString* refusal)
{
    if (object.IsKindOf(RUNTIME_CLASS(ThreeDObject))) {
        if (topLevel)
            return true;
        return Refuse(refusal, u"Instant 3D effects cannot be applied to a group which itself contains 3D objects");
    }
    // The exact class is compared, so a class derived from PictureObject is still judged by the
    // list of kinds.
    if (object.GetRuntimeClass() == RUNTIME_CLASS(PictureObject) || !IsOneOfTheShapeKinds(object))
        return Refuse(refusal, u"Instant 3D effects cannot be applied to the selected objects");
    // The member that fails has already written the reason, so only false is passed up. Children
    // that are not drawables are skipped, and a group whose members pass still has its own border
    // and paths tested.
    if (auto* group = dynamic_cast<GroupObject*>(&object))
        for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* member = dynamic_cast<DrawObject*>(child); member && !CanTake3DEffect(*member, false, refusal))
                return false;
    if (object.GetBorder())
        return Refuse(refusal, u"Instant 3D effects cannot be applied to objects with borders");
    if (HasOpenPath(object))
        return Refuse(refusal, u"Instant 3D effects cannot be applied to non-closed shapes");
    return true;
}
