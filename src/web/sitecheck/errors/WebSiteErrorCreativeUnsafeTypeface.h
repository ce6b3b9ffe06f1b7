/*
 * Declares a variant of the HTML typeface problem, with kind 18 and group 2, that adds a bullets
 * flag to the object and font list.
 */
#pragma once

#include "web/sitecheck/errors/WebSiteErrorHtmlUnsafeTypeface.h"

// Creative text set in fonts other computers may not have, or with symbol
// bullets.
class WebSiteErrorCreativeUnsafeTypeface : public WebSiteErrorHtmlUnsafeTypeface
{
public:
    WebSiteErrorCreativeUnsafeTypeface(DornelDoc* document, bool active, Spread* spread, DrawObject* object, const std::vector<CString>& fonts, bool bullets);

    int GetKind() const override { return 18; }
    int GetGroup() const override { return 2; }
    void GetTitle(CString& out) const override;
    void GetDescription(CString& out) const override;
    // Replacing fonts is offered only while the problem is open and was not raised for bullets.
    bool HasSecondaryFix() const override { return !IsFixed() && !m_bBullets; }
    bool PrimaryFix(CmdTransaction& transaction, bool batch) override;
    bool SecondaryFix(CmdTransaction& transaction, bool batch) override;
    bool HasBullets() const { return m_bBullets; }

private:
    bool m_bBullets;
};
