/*
 * Walks a document's maps and records in one shared flag whether any counted map is over the
 * marker limit.
 */
#include "web/objects/GoogleMapsAdvancedVisitor.h"

#include "web/objects/GoogleMapsObject.h"

bool GoogleMapsAdvancedVisitor::Run(IDornelDoc* document, const GoogleMapsObject* excludedMap, bool excludeMap)
{
    m_pExcludedMap = excludedMap;
    m_bExcludeMap = excludeMap;
    // The flag starts out true and the walk can just raise it, so it is cleared first; a null
    // document gives false.
    m_bTooManyMarkers = false;
    if (document)
        VisitDocument(document);
    return m_bTooManyMarkers;
}

int GoogleMapsAdvancedVisitor::VisitGoogleMapsObject(GoogleMapsObject* map)
{
    const bool excluded = m_bExcludeMap && m_pExcludedMap && map == m_pExcludedMap;
    if (!excluded && static_cast<int>(map->GetMarkers().size()) > kPlainMarkerLimit)
        m_bTooManyMarkers = true;
    return VisitDrawObject(map);
}
