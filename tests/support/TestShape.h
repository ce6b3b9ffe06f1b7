#pragma once

#include <initializer_list>
#include <optional>

#include "model/DrawObject.h"
#include "platform/common/VCRect.h"

// A drawable with a box of its own, which the drawable base alone lacks, for
// the tests of what the base does with the boxes of its kinds. It has no
// run-time class of its own: a subclass names DrawObject as its parent.
class TestShape : public DrawObject
{
public:
    // A box of the shape's size at its origin, united with its children's
    // boxes, as a kind with content and children has.
    TestShape() = default;
    // A fixed box, whatever the size and the children; kept as given, so a
    // reversed box reaches the base's normalising unchanged.
    explicit TestShape(const VCRect& box) : m_rcBox(box), m_rcVisible(box) {}
    // The same with a visible box of its own; an empty one lets the base
    // derive it from the box and the effects, as the drawing kinds do.
    TestShape(const VCRect& box, const VCRect& visible) : m_rcBox(box), m_rcVisible(visible) {}

    void RecalcBoundingBoxes() override
    {
        if (m_rcBox) {
            m_rcBBox = m_rcPathBBox = m_rcBaseBBox = *m_rcBox;
            m_rcVisibleBBox = m_rcVisible;
            m_bBoundsValid = true;
            return;
        }
        DrawObject::RecalcBoundingBoxes();
        const VCRect own(0, 0, GetSize().cx, GetSize().cy);
        for (VCRect* box : {&m_rcBBox, &m_rcPathBBox, &m_rcBaseBBox, &m_rcVisibleBBox})
            box->Union(own);
    }

private:
    std::optional<VCRect> m_rcBox;
    VCRect m_rcVisible{0, 0, 0, 0};
};
