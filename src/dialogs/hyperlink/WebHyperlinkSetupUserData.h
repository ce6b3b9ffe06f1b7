#pragma once

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"
#include "model/links/MailtoLink.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// One of the user's own details, a web or an e-mail address kept with the
// user details; an e-mail detail may carry the fields of a mailto link.
class WebHyperlinkSetupUserData : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20580,
        IDC_DETAIL = 27253,
        IDC_LINKS_TO = 25413,
        IDC_EMAIL_SETTINGS = 24859,
        WorkWeb = 21,
        WorkEmail = 19,
        HomeWeb = 9,
        HomeEmail = 8,
    };

    WebHyperlinkSetupUserData(DornelDoc* document, WebHyperlinkSetup* dialog);

    void LoadLink(const Hyperlink* link) override;
    void LoadTextLink(const Story::CHyperLinkAtt* attribute) override;
    void StoreLink(Hyperlink* link) override { UpdateLink(link); }
    void UpdateLink(Hyperlink* link) override;
    void StoreTextLink(HyperLinkAttProxy* attribute) override;
    void GetLinkDescription(CString& text) override;
    int GetLinkType() override { return 11; }
    bool AllowsTarget() override { return !IsEmailDetail(m_nIndex); }
    bool Validate() override;
    void GetFrameDescription(CString& text) override;

    static bool IsEmailDetail(int index) { return index == WorkEmail || index == HomeEmail; }
    static CString DetailLabel(int index);
    // The text link's string: the index, then for an e-mail detail the
    // parameter part.
    CString ComposeTextLink() const;
    void ParseTextLink(const CString& text);

    int m_nIndex = WorkWeb;
    // The fields in their stored form; the address is the detail's own.
    MailtoLink m_Link;

    QComboBox* GetDetailCombo() const { return m_pDetail; }
    QLineEdit* GetLinksToEdit() const { return m_pLinksTo; }
    QPushButton* GetEmailSettingsButton() const { return m_pEmailSettings; }

protected:
    void OnInitPage() override;

private:
    void OnSelectionChanged();
    void OnEmailSettings();
    QString MakeTooltip() const;

    bool m_bInitialised = false;
    QComboBox* m_pDetail = nullptr;
    QLineEdit* m_pLinksTo = nullptr;
    QPushButton* m_pEmailSettings = nullptr;
};
