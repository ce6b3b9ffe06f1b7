#pragma once

#include "model/shapes/PolyCurveObject.h"

// A poly-curve kind that older documents store under its own class name; it
// reads, writes and behaves exactly as the poly-curve object.
class CurveObject : public PolyCurveObject
{
    DECLARE_SERIAL(CurveObject)

public:
    // The poly-curve's rows and no others.
    static const AttributeTable<CurveObject>& GetAttributeTable();
};
