#include "commands/objects/SizeItemsCmd.h"

#include <cmath>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"

IMPLEMENT_DYNAMIC(SizeItemsCmd, SelectionCmd)

namespace {

// The object's path box mapped through its world transform: the bounding
// rectangle of the mapped box, in spread coordinates.
CRect WorldPathRect(DrawObject& object)
{
    RECT box = object.GetPathBBox(true);
    object.GetWorldTransform().ApplyTo(box);
    CRect rect(box);
    rect.NormalizeRect();
    return rect;
}

} // namespace

SizeItemsCmd::SizeItemsCmd() = default;

SizeItemsCmd::SizeItemsCmd(bool sameWidth, bool sameHeight)
    : m_bSameWidth(sameWidth), m_bSameHeight(sameHeight)
{
}

SizeItemsCmd::~SizeItemsCmd() = default;

void SizeItemsCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void SizeItemsCmd::Redo()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_Positions.CaptureSelection(*selection, true);

    if (DrawObject* reference = selection->GetLastAdded()) {
        const CRect target = WorldPathRect(*reference);
        for (int i = 0; i < selection->GetCount(); ++i) {
            DrawObject* object = selection->GetAt(i);
            if (object == reference)
                continue;
            const CRect box = WorldPathRect(*object);
            // An axis without extent cannot be matched by scaling: it is
            // left as it is.
            double sx = 1;
            double sy = 1;
            if (m_bSameWidth && box.Width() != 0)
                sx = std::fabs(static_cast<double>(target.Width()) / box.Width());
            if (m_bSameHeight && box.Height() != 0)
                sy = std::fabs(static_cast<double>(target.Height()) / box.Height());
            const double cx = (static_cast<double>(box.left) + box.right) / 2;
            const double cy = (static_cast<double>(box.top) + box.bottom) / 2;
            V2DLtGeneral transform = V2DLtTranslate(-cx, -cy) + V2DLtScale(sx, sy) + V2DLtTranslate(cx, cy);
            // The scale is worked out in spread coordinates, but an object
            // transforms in its parent's: inside a moved or rotated group
            // the spread transform is carried into the parent's frame.
            if (const DrawObject* parent = object->GetParentDrawObject()) {
                const V2DLtGeneral toSpread = parent->GetWorldTransform();
                if (!toSpread.IsIdentity() && toSpread.IsInvertible())
                    transform = toSpread + transform + toSpread.GetInverse();
            }
            object->ApplyTransform(transform, 0);
        }
    }

    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}

void SizeItemsCmd::Undo()
{
    if (!GetSelection())
        return;
    UpdateViews(SelectionHint::BeforeChange);
    m_Positions.RestoreAll(true);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}
