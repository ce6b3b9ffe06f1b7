#pragma once

#include "web/sitecheck/errors/WebSiteDrawObjectError.h"

// An active object, or an object with a link, that another object covers.
class WebSiteErrorOverlappedDrawObject : public WebSiteDrawObjectError
{
public:
    WebSiteErrorOverlappedDrawObject(DornelDoc* document, bool active, Spread* spread, DrawObject* object, int activeKind, DrawObject* overlapping);

    int GetKind() const override { return 10; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    // Only an object on the problem's own spread (not on its master) can be
    // brought forward.
    // Once fixed, the fix is not offered again.
    bool HasPrimaryFix() const override { return !IsFixed() && m_pOverlapping == nullptr; }
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    bool CanEdit() const override { return false; }
    void Display(StoryNavigator& navigator) override;
    int GetActiveKind() const { return m_nActiveKind; }
    DrawObject* GetOverlapping() const { return m_pOverlapping; }

private:
    int m_nActiveKind;
    DrawObject* m_pOverlapping;
};
