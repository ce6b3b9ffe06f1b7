#pragma once

#include "web/sitecheck/errors/WebSiteSpreadError.h"

// A problem of one object on a spread.
class WebSiteDrawObjectError : public WebSiteSpreadError
{
public:
    WebSiteDrawObjectError(DornelDoc* document, bool active, Spread* spread, DrawObject* object);

    bool IsSameError(const WebSiteError& other) const override;
    DrawObject* GetObject() const override { return m_pObject; }
    // Goes to the object's spread, selects it and zooms to it.
    void Display(StoryNavigator& navigator) override;
    void CreateEditCommand() override;

protected:
    DrawObject* m_pObject;
};
