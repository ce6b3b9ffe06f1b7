#pragma once

#include <functional>
#include <memory>

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"

class ECommActionInfo;
class NameValueList;
class QLineEdit;
class QPushButton;
class Spread;

// A shopping cart button of the site's e-commerce provider. Its settings
// are made by the provider's button wizard, which "Wizard..." runs through
// the runner the e-commerce windows install at start-up; without one the
// button stays disabled and an existing action is kept as it was read.
class WebHyperlinkSetupEComm : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20569,
        IDC_WIZARD = 24683,
        IDC_CART = 24697,
    };

    WebHyperlinkSetupEComm(DornelDoc* document, WebHyperlinkSetup* dialog, Spread* sourceSpread);
    ~WebHyperlinkSetupEComm() override;

    void LoadLink(const Hyperlink* link) override;
    void LoadTextLink(const Story::CHyperLinkAtt* attribute) override;
    void StoreLink(Hyperlink* link) override { UpdateLink(link); }
    void UpdateLink(Hyperlink* link) override;
    void StoreTextLink(HyperLinkAttProxy* attribute) override;
    void GetLinkDescription(CString& text) override;
    int GetLinkType() override { return 8; }
    bool AllowsTarget() override { return false; }

    // (document, container, the page's list and action, parent): true when
    // the wizard finished and wrote the list and the action.
    using WizardRunner =
        std::function<bool(DornelDoc*, Spread*, NameValueList&, ECommActionInfo&, QWidget*)>;
    static void SetWizardRunner(WizardRunner runner);

    static CString ProviderName(int provider);
    const ECommActionInfo& GetAction() const { return *m_pAction; }

    QPushButton* GetWizardButton() const { return m_pWizard; }

protected:
    void OnInitPage() override;

private:
    void OnWizard();

    Spread* m_pSourceSpread;
    std::unique_ptr<NameValueList> m_pValues;
    std::unique_ptr<ECommActionInfo> m_pAction;
    QPushButton* m_pWizard = nullptr;
    QLineEdit* m_pCart = nullptr;
};
