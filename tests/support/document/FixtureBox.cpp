/*
 * Gives test documents a drawable with a real size, whose copies come from the copy constructor
 * and whose moves are composed onto the matrix it already has.
 */
#include "support/document/FixtureBox.h"

// TestShape has no run-time class of its own.
IMPLEMENT_SERIAL(FixtureBox, DrawObject, 1)

FixtureBox::FixtureBox() : FixtureBox(72000, 36000)
{
}

FixtureBox::FixtureBox(int width, int height)
{
    m_Size = CSize(width, height);
}

FixtureBox::FixtureBox(const FixtureBox& other) : TestShape(other)
{
}

DrawObject* FixtureBox::Clone() const
{
    return new FixtureBox(*this);
}

void FixtureBox::ApplyTransform(const V2DLtGeneral& transform, int)
{
    // The bounds depend on the matrix, so they are invalidated after it changes.
    m_Transform += transform;
    InvalidateBounds(InvalidateDelay);
}
