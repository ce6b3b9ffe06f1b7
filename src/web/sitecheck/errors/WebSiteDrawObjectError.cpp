/*
 * Holds the object a problem belongs to and uses it for comparison, for display through the edit
 * host and for the default edit action.
 */
#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebEditCommandDrawObject.h"

WebSiteDrawObjectError::WebSiteDrawObjectError(DornelDoc* document, bool active, Spread* spread,
                                               DrawObject* object)
    : WebSiteSpreadError(document, active, spread), m_pObject(object)
{
}

bool WebSiteDrawObjectError::IsSameError(const WebSiteError& other) const
{
    return WebSiteSpreadError::IsSameError(other) && other.GetObject() == m_pObject;
}

// Does nothing when there is no edit host or no object, so both are tested before the call.
void WebSiteDrawObjectError::Display(StoryNavigator& navigator)
{
    if (IWebEditHost* host = IWebEditHost::Get(); host && m_pObject)
        host->ShowObject(&navigator, m_pObject);
}

void WebSiteDrawObjectError::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandDrawObject(m_pObject));
}
