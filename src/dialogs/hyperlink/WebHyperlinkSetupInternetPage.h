#pragma once

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"

class QComboBox;

// A page on the internet by its address, with the history of typed
// addresses. An address whose scheme runs script is refused.
class WebHyperlinkSetupInternetPage : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20582,
        IDC_URL = 27243,
        IDS_URL_START = 3110,
        IDS_URL_DESCRIPTION = 6267,
        IDS_SCRIPT_URL_REFUSED = 6989,
        MaxUrlHistory = 20,
    };

    WebHyperlinkSetupInternetPage(DornelDoc* document, WebHyperlinkSetup* dialog);

    void LoadLink(const Hyperlink* link) override;
    void StoreLink(Hyperlink* link) override { UpdateLink(link); }
    void UpdateLink(Hyperlink* link) override;
    void GetLinkDescription(CString& text) override;
    int GetLinkType() override { return 1; }
    bool Validate() override;
    void GetFrameDescription(CString& text) override;

    QComboBox* GetUrlCombo() const { return m_pUrl; }

protected:
    void OnInitPage() override;

private:
    QComboBox* m_pUrl = nullptr;
};
