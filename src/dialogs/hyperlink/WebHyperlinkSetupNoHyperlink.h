/*
 * Declares the page with link type 0, which takes no target; it holds no values, so the base
 * class's loading and validation are enough.
 */
#pragma once

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"

// No link: confirming removes the link.
class WebHyperlinkSetupNoHyperlink : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT { IDD = 20574 };

    WebHyperlinkSetupNoHyperlink(DornelDoc* document, WebHyperlinkSetup* dialog);

    void UpdateLink(Hyperlink* link) override;
    int GetLinkType() override { return 0; }
    bool AllowsTarget() override { return false; }
    void GetFrameDescription(CString& text) override;

protected:
    void OnInitPage() override;
};
