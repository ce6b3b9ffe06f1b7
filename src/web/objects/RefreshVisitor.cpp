/*
 * Gathers stale navigation bars into a selection and keeps the walk out of their children; script
 * bars are either passed over whole or left to the base visitor's handling.
 */
#include "web/objects/RefreshVisitor.h"

#include "document/DornelDoc.h"
#include "web/objects/NavBarObject.h"

RefreshVisitor::RefreshVisitor(DornelDoc* document, bool skipScriptBars)
    : m_bSkipScriptBars(skipScriptBars), m_Objects(document)
{
}

int RefreshVisitor::VisitNavBarObject(NavBarObject* object)
{
    if (object && !object->IsUpToDate())
        m_Objects.AddObject(object);
    return SkipChildren;
}

int RefreshVisitor::VisitScriptNavBarObject(ScriptNavBarObject* object)
{
    if (m_bSkipScriptBars)
        return SkipChildren;
    return Visitor::VisitScriptNavBarObject(object);
}
