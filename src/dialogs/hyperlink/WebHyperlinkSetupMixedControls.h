#pragma once

#include "dialogs/hyperlink/WebHyperlinkSetupControl.h"

// The panel shown while several links are edited at once: nothing of its
// own.
class WebHyperlinkSetupMixedControls : public WebHyperlinkSetupControl
{
    Q_OBJECT

public:
    enum : UINT { IDD = 20572 };

    WebHyperlinkSetupMixedControls(DornelDoc* document, WebHyperlinkSetup* dialog)
        : WebHyperlinkSetupControl(IDD, document, dialog)
    {
    }

protected:
    void OnInitPanel() override;
};
