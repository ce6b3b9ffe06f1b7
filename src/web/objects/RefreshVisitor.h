#pragma once

#include "model/Selection.h"
#include "model/visitors/Visitor.h"

class DornelDoc;

// Collects the generated objects that need rebuilding, without entering
// them: navigation bars that report themselves stale (script bars only
// when not asked to leave them out).
class RefreshVisitor : public Visitor
{
public:
    RefreshVisitor(DornelDoc* document, bool skipScriptBars);

    int VisitNavBarObject(NavBarObject* object) override;
    int VisitScriptNavBarObject(ScriptNavBarObject* object) override;

    Selection& GetObjects() { return m_Objects; }

private:
    bool m_bSkipScriptBars;
    Selection m_Objects;
};
