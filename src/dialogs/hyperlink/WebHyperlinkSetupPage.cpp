/*
 * Holds what the pages of the hyperlink dialog share: title and description from a resource
 * string, the group box, and building the controls on first use. The separator variants take the
 * hyperlink out of a tree node and pass it to the page's own LoadLink or UpdateLink.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"

#include <QGroupBox>

#include "commands/DialogByName.h"
#include "commands/web/IWebExportOptionsDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "model/site/HyperlinkTree.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/VUIPageDlg.h"

namespace {

enum : UINT
{
    IDC_INFO_GROUP = 25086,
    IDS_FRAME_CONTENTS = 3360,
};

constexpr const char* kExportOptionsRequest = "WebExportOptionsRequest";

} // namespace

std::unique_ptr<IWebExportOptionsDlg> WebHyperlinkSetupPage::MakeOutputChooser()
{
    return std::unique_ptr<IWebExportOptionsDlg>(CreateDialogByName<IWebExportOptionsDlg>(kExportOptionsRequest));
}

// Looks the class up by name without creating a dialog, so a page can ask before it offers the
// button.
bool WebHyperlinkSetupPage::CanChooseOutput()
{
    return CRuntimeClass::FromName(kExportOptionsRequest) != nullptr;
}

WebHyperlinkSetupPage::WebHyperlinkSetupPage(DornelDoc* document, UINT templateId, WebHyperlinkSetup* dialog)
    : m_pDocument(document), m_nTemplateId(templateId), m_pDialog(dialog)
{
    setObjectName(QString::number(templateId));
    // The caption holds the title and, after its first line break, the
    // description.
    VUIPageDlg::SplitCaption(LoadResString(templateId).ToQString(), m_strTitle, m_strDescription);
}

WebHyperlinkSetupPage::~WebHyperlinkSetupPage() = default;

// A null node still reaches LoadLink, as null, so overrides have to accept it.
void WebHyperlinkSetupPage::LoadLinkWithSeparators(const HyperlinkTree* link)
{
    LoadLink(link ? &link->GetHyperlink() : nullptr);
}

void WebHyperlinkSetupPage::UpdateLinkWithSeparators(HyperlinkTree* link)
{
    if (link)
        UpdateLink(&link->GetHyperlink());
}

void WebHyperlinkSetupPage::RelabelGroupBox(QGroupBox* box)
{
    if (box && m_pDialog && m_pDialog->GetMode() == 2)
        box->setTitle(DialogText(IDS_FRAME_CONTENTS));
}

QGroupBox* WebHyperlinkSetupPage::MakeGroupBox()
{
    auto* box = new QGroupBox(DialogText(IDC_INFO_GROUP), this);
    box->setObjectName(QString::number(IDC_INFO_GROUP));
    RelabelGroupBox(box);
    return box;
}

void WebHyperlinkSetupPage::InitPage()
{
    if (m_bPageInitialised)
        return;
    // Set before OnInitPage, so a call made from inside it returns at once and the controls are
    // not built twice.
    m_bPageInitialised = true;
    OnInitPage();
}
