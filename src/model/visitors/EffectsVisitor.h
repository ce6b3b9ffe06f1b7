#pragma once

#include "model/visitors/Visitor.h"

class Spread;

// Brings the effects of the walked objects to a target resolution and, when
// the colour scheme changed, to the new scheme: layer effects and 3-D
// objects are drawn from cached pictures, which either change makes stale.
class EffectsVisitor : public Visitor
{
public:
    // A target of 0 leaves the resolutions alone.
    EffectsVisitor(int targetResolution, bool colourSchemeChanged);

    // The walks with a resolution, or after a scheme change.
    static void ApplyResolution(IDornelDoc* document, int resolution);
    static void ApplyResolutionToSpread(Spread* spread, int resolution);
    static void RefreshColours(IDornelDoc* document);
    // Whether a document shows hosted service pages in its scheme: the
    // site's setting, which the document library answers (installed at
    // start-up); none installed answers false.
    using SchemeMatchQuery = bool (*)(IDornelDoc* document);
    static void InstallSchemeMatchQuery(SchemeMatchQuery query);

    int VisitDrawObject(DrawObject* object) override;
    int VisitThreeDObject(ThreeDObject* object) override;
    // Hosted service pages drawn in the scheme are made again at once.
    int VisitIWebServiceObject(IWebServiceObject* object) override;

private:
    int m_nTargetResolution;
    bool m_bColourSchemeChanged;
};
