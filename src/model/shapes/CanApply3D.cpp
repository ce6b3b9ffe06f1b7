/*
 * Decides whether a 3D effect may be put on an object and supplies the text for a refusal. The
 * tests go from the object's kind, through a group's members, to borders and open paths, and the
 * first failure ends the check.
 */
#include "model/shapes/CanApply3D.h"

#include <cstring>

#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "platform/geom/V2DPolyCurve.h"

namespace {

// Returns false so that a caller can set the text and leave in one statement; a null refusal asks
// for no text.
bool Refuse(CString* refusal, const char16_t* text)
{
    if (refusal)
        *refusal = CString(text);
    return false;
}

// The kinds of the libraries above the shapes are known by name.
bool IsOneOfTheShapeKinds(const DrawObject& object)
{
    for (const CRuntimeClass* kind : {RUNTIME_CLASS(GroupObject), RUNTIME_CLASS(PolyCurveObject),
                                      RUNTIME_CLASS(QuickShape), RUNTIME_CLASS(WarpObject)})
        if (object.IsKindOf(kind))
            return true;
    for (const char* name : {"ArtTextObject", "BitmapObject", "PathTextObject", "PictureObject"})
        if (DrawObject::IsKindOfNamed(&object, name))
            return true;
    return false;
}

// Compares the exact class name, so a class derived from PictureObject is not caught here.
bool IsPlainPicture(const DrawObject& object)
{
    const CRuntimeClass* kind = object.GetRuntimeClass();
    return kind && kind->m_lpszClassName && std::strcmp(kind->m_lpszClassName, "PictureObject") == 0;
}

bool HasOpenPath(DrawObject& object)
{
    V2DPolyCurve paths;
    if (auto* curve = dynamic_cast<PolyCurveObject*>(&object))
        paths = curve->GetPolyCurve();
    else
        object.GetCurves(paths);
    // One open curve is enough; empty ones do not count.
    for (int i = 0; i < paths.GetCount(); ++i)
        if (!paths.GetCurve(i).IsEmpty() && !paths.GetCurve(i).IsClosed())
            return true;
    return false;
}

} // namespace

bool CanApply3D(DrawObject& object, bool topLevel, CString* refusal)
{
    // An existing 3D object is accepted by itself without further tests, but refused inside a
    // group.
    if (object.IsKindOf(RUNTIME_CLASS(ThreeDObject))) {
        if (topLevel)
            return true;
        return Refuse(refusal, u"Instant 3D effects cannot be applied to a group which itself contains 3D objects");
    }
    if (IsPlainPicture(object) || !IsOneOfTheShapeKinds(object))
        return Refuse(refusal, u"Instant 3D effects cannot be applied to the selected objects");
    // Members are checked at every depth as not top level, and the text comes from the first one
    // refused. The group itself then still faces the border and path tests.
    if (auto* group = dynamic_cast<GroupObject*>(&object))
        for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* member = dynamic_cast<DrawObject*>(child); member && !CanApply3D(*member, false, refusal))
                return false;
    if (object.GetBorder())
        return Refuse(refusal, u"Instant 3D effects cannot be applied to objects with borders");
    if (HasOpenPath(object))
        return Refuse(refusal, u"Instant 3D effects cannot be applied to non-closed shapes");
    return true;
}
