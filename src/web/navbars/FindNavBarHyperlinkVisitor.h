#pragma once

#include "model/visitors/links/FindHyperlinkVisitor.h"

class DornelDoc;
class NavBarObject;
class ScriptNavBarObject;

// The page search with the links that navigation bars generate, which
// live above the model: a generated bar's links for the page it is shown
// on, and a custom script bar's shared tree. What the export's reachability
// check runs.
class FindNavBarHyperlinkVisitor : public FindHyperlinkVisitor
{
public:
    FindNavBarHyperlinkVisitor(DornelDoc* document, Page* soughtPage, Spread* contextSpread = nullptr);

    int VisitNavBarObject(NavBarObject* bar) override;
    int VisitScriptNavBarObject(ScriptNavBarObject* bar) override;

private:
    DornelDoc* m_pDornelDoc;
};
