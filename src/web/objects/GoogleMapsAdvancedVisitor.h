#pragma once

#include "model/visitors/Visitor.h"

class GoogleMapsObject;
class IDornelDoc;

// Whether any map of a document holds more than the ten markers a map
// without advanced maps may have; one map (the one being edited) may be
// left out of the count.
class GoogleMapsAdvancedVisitor : public Visitor
{
public:
    static constexpr int kPlainMarkerLimit = 10;

    GoogleMapsAdvancedVisitor() = default;

    // Walks the whole document; true when a counted map has 11 markers or
    // more.
    bool Run(IDornelDoc* document, const GoogleMapsObject* excludedMap, bool excludeMap);

    int VisitGoogleMapsObject(GoogleMapsObject* map) override;

private:
    bool m_bTooManyMarkers = true;
    const GoogleMapsObject* m_pExcludedMap = nullptr;
    bool m_bExcludeMap = false;
};
