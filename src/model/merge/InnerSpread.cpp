#include "model/merge/InnerSpread.h"

#include "model/visitors/VisitAccept.h"
#include "platform/common/VCRect.h"

IMPLEMENT_SERIAL(InnerSpread, Spread, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(InnerSpread)

InnerSpread::InnerSpread(IDornelDoc* document) : Spread(document, -1)
{
}

InnerSpread::~InnerSpread() = default;

void InnerSpread::SetDocument(IDornelDoc* document)
{
    Spread::SetDocument(document);
}

void InnerSpread::RecalcBoundingBoxes()
{
    Spread::RecalcBoundingBoxes();
    const VCRect own(0, 0, GetSize().cx, GetSize().cy);
    for (VCRect* box : {&m_rcBBox, &m_rcPathBBox, &m_rcBaseBBox, &m_rcVisibleBBox})
        box->Union(own.Normalized());
}
