/*
 * Row for a file linked from an external-link node of the site tree. The link and the title are
 * read from the node on each call, so later edits to the node show up without a new row.
 */
#include "web/publish/WebFileTreeItemOffsitePage.h"

#include "model/Hyperlink.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandOffsitePage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemOffsitePage, WebFileTreeItemHyperlink)

WebFileTreeItemOffsitePage::WebFileTreeItemOffsitePage(DornelDoc* document, WebTreeExternalLink* node)
    : WebFileTreeItemHyperlink(document), m_pNode(node)
{
    SetEditAction(new WebEditCommandOffsitePage(node));
}

Hyperlink* WebFileTreeItemOffsitePage::GetHyperlink() const
{
    // A null node gives a null link here and an empty title in the description.
    return m_pNode ? m_pNode->GetHyperlink() : nullptr;
}

CString WebFileTreeItemOffsitePage::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pNode ? m_pNode->GetTitle() : CString());
    return text;
}
