#pragma once

#include "model/text/HyperLinkVisitor.h"

// The text links that PDF output writes: besides those of the base, the
// links in the text of site-map navigation bars, whose contents the base
// never enters.
class ExportPDFHyperLinkVisitor : public HyperLinkVisitor
{
public:
    ExportPDFHyperLinkVisitor(IDornelDoc* document, int mergeMode, bool composeAll, bool collectAreas);
    ~ExportPDFHyperLinkVisitor() override = default;

    // The bar's frames, from its first child up to the first child that is
    // not a frame; the rest of the bar is not entered.
    int VisitSiteMapNavBarObject(SiteMapNavBarObject* bar) override;
};
