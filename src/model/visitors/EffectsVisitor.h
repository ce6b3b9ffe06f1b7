#pragma once

#include "model/visitors/Visitor.h"

// Brings the effects of the walked objects to a target resolution and, when
// the colour scheme changed, to the new scheme. Only the 3-D objects' part
// is here; other drawables take the drawable entry.
class EffectsVisitor : public Visitor
{
public:
    // A target of 0 leaves the resolutions alone.
    EffectsVisitor(int targetResolution, bool colourSchemeChanged);

    int VisitThreeDObject(ThreeDObject* object) override;

private:
    int m_nTargetResolution;
    bool m_bColourSchemeChanged;
};
