#pragma once

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"

// A title without a link; the panel asks for the title.
class WebHyperlinkSetupTitleOnly : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT { IDD = 20579 };

    WebHyperlinkSetupTitleOnly(DornelDoc* document, WebHyperlinkSetup* dialog);

    void StoreLink(Hyperlink* link) override { UpdateLink(link); }
    void UpdateLink(Hyperlink* link) override;
    int GetLinkType() override { return 10; }
    bool AllowsTarget() override { return false; }

protected:
    void OnInitPage() override;
};
