/*
 * Declares the shared base for form problems, which adds the form to the spread kept by
 * WebSiteSpreadError.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteSpreadError.h"

class WebFormObject;

// A problem of one web form.
class WebSiteFormObjectError : public WebSiteSpreadError
{
public:
    WebSiteFormObjectError(DornelDoc* document, bool active, Spread* spread, WebFormObject* form);

    bool IsSameError(const WebSiteError& other) const override;
    void Display(StoryNavigator& navigator) override;
    void CreateEditCommand() override;
    WebFormObject* GetForm() const { return m_pForm; }

protected:
    // Not deleted by this class. It may be null, so derived classes test it where they dereference
    // it.
    WebFormObject* m_pForm;
};
