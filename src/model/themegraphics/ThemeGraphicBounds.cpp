/*
 * Tests boxes, and drawings part by part, against the limit kMax on either side of zero, both ends
 * included.
 */
#include "model/themegraphics/ThemeGraphicBounds.h"

#include "model/DrawObject.h"
#include "model/themegraphics/ThemeGraphicRuleGeometry.h"
#include "platform/mfc/CException.h"

bool ThemeGraphicBounds::Holds(const CRect& box)
{
    return Holds(box.left) && Holds(box.top) && Holds(box.right) && Holds(box.bottom);
}

bool ThemeGraphicBounds::HoldsDrawing(DrawObject& parent)
{
    using namespace ThemeGraphicRuleGeometry;
    for (Tree* node = parent.GetFirstChild(); node; node = node->GetNextSibling()) {
        auto* part = dynamic_cast<DrawObject*>(node);
        // The recursion covers nested parts at any depth; a node that is no DrawObject is passed
        // over together with its children.
        if (part && (!Holds(Box(*part)) || !Holds(PlacedBox(*part)) || !Holds(ScaledBox(*part)) || !HoldsDrawing(*part)))
            return false;
    }
    return true;
}

void ThemeGraphicBounds::Refuse()
{
    throw CArchiveException(CArchiveException::genericException, CString(),
                            Kernel::OverLimitReason(Kernel::DocumentLimit::ThemeGraphicCoordinates));
}
