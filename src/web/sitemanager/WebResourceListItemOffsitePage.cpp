#include "web/sitemanager/WebResourceListItemOffsitePage.h"

#include "commands/CmdTransaction.h"
#include "commands/web/ModifyOffsiteLinkCmd.h"
#include "model/Hyperlink.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandOffsitePage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemOffsitePage, WebResourceListItemHyperlink)

WebResourceListItemOffsitePage::WebResourceListItemOffsitePage(DornelDoc* document, WebTreeExternalLink* node)
    : WebResourceListItemHyperlink(document), m_pNode(node)
{
    SetEditAction(new WebEditCommandOffsitePage(node));
}

Hyperlink* WebResourceListItemOffsitePage::GetHyperlink() const
{
    return m_pNode ? m_pNode->GetHyperlink() : nullptr;
}

void WebResourceListItemOffsitePage::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(IdsUsage), m_pNode ? m_pNode->GetTitle() : CString());
}

void WebResourceListItemOffsitePage::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                             WebResourceVisitor& visitor)
{
    if (!m_pNode || !GetDocument())
        return;
    auto command = Kernel::CPtr<ModifyOffsiteLinkCmd>(new ModifyOffsiteLinkCmd(*GetDocument(), *m_pNode));
    command->SetLink(MakeReplacementLink(resource).release());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    visitor.AddRow(new WebResourceListItemOffsitePage(GetDocument(), m_pNode));
}
