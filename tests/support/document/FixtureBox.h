#pragma once

#include "support/TestShape.h"

// A drawable with geometry of its own for documents built in tests: a box
// of its size at its origin, which transforms by composing its matrix. The
// drawable base alone has no shape, so commands that size or move objects
// would have nothing to act on.
class FixtureBox : public TestShape
{
    DECLARE_SERIAL(FixtureBox)

public:
    FixtureBox();
    FixtureBox(int width, int height);
    FixtureBox(const FixtureBox& other);

    DrawObject* Clone() const override;
    // The transform follows the object's own (flags are not needed here).
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
};
