#include "support/document/FixtureBox.h"

IMPLEMENT_SERIAL(FixtureBox, DrawObject, 1)

FixtureBox::FixtureBox() : FixtureBox(72000, 36000)
{
}

FixtureBox::FixtureBox(int width, int height)
{
    m_Size = CSize(width, height);
}

FixtureBox::FixtureBox(const FixtureBox& other) : DrawObject(other)
{
}

DrawObject* FixtureBox::Clone() const
{
    return new FixtureBox(*this);
}

void FixtureBox::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    const VCRect own(0, 0, m_Size.cx, m_Size.cy);
    m_rcBBox.Union(own);
    m_rcPathBBox.Union(own);
    m_rcBaseBBox.Union(own);
    m_rcVisibleBBox.Union(own);
}

void FixtureBox::ApplyTransform(const V2DLtGeneral& transform, int)
{
    m_Transform += transform;
    InvalidateBounds(InvalidateDelay);
}
