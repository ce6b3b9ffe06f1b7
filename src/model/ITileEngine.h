#pragma once

#include "platform/geom/V2DLtGeneral.h"

// What the model asks of a view's tile engine, which lays the spreads out
// on the view's paper.
class ITileEngine
{
public:
    virtual ~ITileEngine() = default;

    // The transform from the coordinates of the spread of that number to
    // the view's paper coordinates.
    virtual V2DLtGeneral GetSpreadTransformByNumber(int spreadNumber) const = 0;
};
