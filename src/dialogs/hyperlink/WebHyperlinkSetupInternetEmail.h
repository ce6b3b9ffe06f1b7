#pragma once

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"
#include "model/links/MailtoLink.h"

class QComboBox;
class QPushButton;

// A mailto link: an address with optional copy, blind-copy, subject and
// body, the last four edited in the e-mail settings dialog.
class WebHyperlinkSetupInternetEmail : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20581,
        IDC_ADDRESS = 25471,
        IDC_SETTINGS = 24859,
        IDS_DESCRIPTION = 6261,
        MaxAddressLength = 256,
        MaxEmailHistory = 10,
    };

    WebHyperlinkSetupInternetEmail(DornelDoc* document, WebHyperlinkSetup* dialog);

    void LoadLink(const Hyperlink* link) override;
    void LoadTextLink(const Story::CHyperLinkAtt* attribute) override;
    void StoreLink(Hyperlink* link) override { UpdateLink(link); }
    void UpdateLink(Hyperlink* link) override;
    void StoreTextLink(HyperLinkAttProxy* attribute) override;
    void GetLinkDescription(CString& text) override;
    int GetLinkType() override { return 3; }
    bool AllowsTarget() override { return false; }
    bool Validate() override;

    // The address and the fields in their stored form.
    MailtoLink m_Link;
    // "To: ..." and a line per field, as typed.
    QString MakeTooltip() const { return DescribeFields(m_Link); }
    static QString DescribeFields(const MailtoLink& link);

    QComboBox* GetAddressCombo() const { return m_pAddress; }
    QPushButton* GetSettingsButton() const { return m_pSettings; }

protected:
    void OnInitPage() override;

private:
    void OnSettings();

    QComboBox* m_pAddress = nullptr;
    QPushButton* m_pSettings = nullptr;
};
