#pragma once

#include "platform/geom/V2DLtGeneral.h"

class Spread;

// What the model asks of a view's tile engine, which lays the spreads out
// on the view's paper.
class ITileEngine
{
public:
    virtual ~ITileEngine() = default;

    // The transform from the coordinates of the spread of that number to
    // the view's paper coordinates.
    virtual V2DLtGeneral GetSpreadTransformByNumber(int spreadNumber) const = 0;
    // The spread's placement on the view's paper (a view of one spread
    // at the paper's origin needs none).
    virtual V2DLtGeneral GetSpreadTransform(const Spread* spread) const { return V2DLtGeneral(); }
    // Whether the view shows the spread now (a view of one spread shows
    // whatever it is asked about).
    virtual bool IsSpreadShown(const Spread* spread) { return true; }
};
