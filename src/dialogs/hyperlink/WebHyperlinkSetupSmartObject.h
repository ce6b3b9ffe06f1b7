#pragma once

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"

class QComboBox;
class QPushButton;

// An item hosted by the web-resources service. Choosing one needs the
// service's dialog, which this program does not have yet: the button stays
// disabled and a hosted item already chosen is kept.
class WebHyperlinkSetupSmartObject : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20578,
        IDC_CHOOSE = 26713,
        IDC_FEED_HANDLING = 26714,
        IDS_DESCRIPTION = 6265,
        IDS_FEED_HANDLING = 6670,
    };

    WebHyperlinkSetupSmartObject(DornelDoc* document, WebHyperlinkSetup* dialog);

    void LoadLink(const Hyperlink* link) override;
    void StoreLink(Hyperlink* link) override;
    void UpdateLink(Hyperlink* link) override;
    void GetLinkDescription(CString& text) override;
    int GetLinkType() override { return 13; }
    bool Validate() override;
    void GetFrameDescription(CString& text) override;

    // The address of the hosted item.
    static CString EmbedUrl(const CString& hash);

    QPushButton* GetChooseButton() const { return m_pChoose; }

protected:
    void OnInitPage() override;

private:
    CString m_strHash;
    CString m_strName;
    int m_nFeedHandling = 0;
    QPushButton* m_pChoose = nullptr;
    QComboBox* m_pFeedHandling = nullptr;
};
