/*
 * Swaps the style an object came with for the one of the same id under the root. Where attributes
 * are not kept, it also takes the brush fill out of the defined ids of a style found for a closed
 * curve.
 */
#include "model/visitors/ObjectStyleIdResolver.h"

#include "model/DrawObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleCategoryParent.h"
#include "platform/gdi/fills/CFill.h"

namespace {

// A poly curve with a closed sub-curve, or a group holding one at any
// depth.
bool HoldsClosedCurve(const Tree* node)
{
    // A curve answers for itself; only groups are searched further, and the search ends at the
    // first closed curve.
    if (const auto* curve = dynamic_cast<const PolyCurveObject*>(node))
        return curve->HasClosedCurve();
    if (!dynamic_cast<const GroupObject*>(node))
        return false;
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        if (HoldsClosedCurve(child))
            return true;
    return false;
}

bool HasBrushFill(const ObStyle& style)
{
    const auto* fill = dynamic_cast<const ObStyleAtt_BrushFill*>(style.FindAttribute(ObStyleKind::BrushFill));
    return fill && fill->GetFill() && !fill->GetFill()->IsNone();
}

} // namespace

ObjectStyleIdResolver::ObjectStyleIdResolver(ObStyleCategoryParent* root, bool keepAttributes)
    : m_pRoot(root), m_bKeepAttributes(keepAttributes)
{
    // An object left out would keep the stand-in the reader made, a style
    // of no sheet.
    SetSkipNonPrintingLayers(false);
}

ObjectStyleIdResolver::~ObjectStyleIdResolver() = default;

int ObjectStyleIdResolver::VisitDrawObject(DrawObject* object)
{
    const ObStyle* named = object ? object->GetObjectStyle() : nullptr;
    if (!named)
        return 0;
    // The id is read before SetObjectStyle replaces the style that carries it. With no root, or no
    // match, the object is left without a style.
    ObStyle* found = m_pRoot ? m_pRoot->FindStyle(named->GetId()) : nullptr;
    object->SetObjectStyle(found);
    // The change is made in the found style, not in the object, so one closed curve is enough to
    // alter it for all objects sharing that style.
    if (found && !m_bKeepAttributes && HasBrushFill(*found) && HoldsClosedCurve(object))
        found->GetDefinedIds().Remove(ObStyleKind::BrushFill);
    return 0;
}
