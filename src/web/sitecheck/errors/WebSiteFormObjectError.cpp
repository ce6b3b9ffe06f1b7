/*
 * Gives the problems of a web form their common behavior. It keeps the form, shows it through the
 * edit host and supplies the form wizard as editor unless a derived class replaces it.
 */
#include "web/sitecheck/errors/WebSiteFormObjectError.h"

#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebEditCommandFormWizard.h"
#include "web/forms/WebFormObject.h"

WebSiteFormObjectError::WebSiteFormObjectError(DornelDoc* document, bool active, Spread* spread,
                                               WebFormObject* form)
    : WebSiteSpreadError(document, active, spread), m_pForm(form)
{
}

bool WebSiteFormObjectError::IsSameError(const WebSiteError& other) const
{
    const auto* form = dynamic_cast<const WebSiteFormObjectError*>(&other);
    // A problem of another type gives a null cast and stops here. Two problems on one spread stay
    // apart when their forms differ.
    return form && WebSiteSpreadError::IsSameError(other) && form->m_pForm == m_pForm;
}

void WebSiteFormObjectError::Display(StoryNavigator& navigator)
{
    if (IWebEditHost* host = IWebEditHost::Get(); host && m_pForm)
        host->ShowObject(&navigator, m_pForm);
}

void WebSiteFormObjectError::CreateEditCommand()
{
    SetEditCommand(new WebEditCommandFormWizard(m_pForm));
}
