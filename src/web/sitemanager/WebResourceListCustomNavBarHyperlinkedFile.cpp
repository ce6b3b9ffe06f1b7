/*
 * Lists a file that an entry in a navigation bar's link tree points to, and lets that link be
 * swapped for another. The bar supplies the description, the spread and the object to select,
 * while the tree node supplies the link itself. Both are plain pointers into the document, so a
 * row is good for as long as the bar and node exist. Replacing runs a command through the
 * transaction and then hands the visitor a new row on the same bar and node.
 */
#include "web/sitemanager/WebResourceListCustomNavBarHyperlinkedFile.h"

#include "commands/CmdTransaction.h"
#include "commands/web/HyperlinkTreeCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/NavBarObject.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListCustomNavBarHyperlinkedFile, WebResourceListItemHyperlink)

WebResourceListCustomNavBarHyperlinkedFile::WebResourceListCustomNavBarHyperlinkedFile(DornelDoc* document,
                                                                                       NavBarObject* bar,
                                                                                       HyperlinkTree* node)
    : WebResourceListItemHyperlink(document), m_pBar(bar), m_pNode(node)
{
    SetEditAction(new WebEditCommandDrawObject(bar));
}

Hyperlink* WebResourceListCustomNavBarHyperlinkedFile::GetHyperlink() const
{
    // The address is that of the link inside the node, not of a copy, so it must not outlive the
    // node.
    return m_pNode ? &m_pNode->GetHyperlink() : nullptr;
}

void WebResourceListCustomNavBarHyperlinkedFile::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(IdsUsage), m_pBar ? m_pBar->GetDescription() : CString());
}

void WebResourceListCustomNavBarHyperlinkedFile::Replace(CmdTransaction& transaction,
                                                         VorelGDI::DocResource* resource,
                                                         WebResourceVisitor& visitor)
{
    // Without a node there is no link to replace, so no command runs and the visitor gets no row.
    if (!m_pNode)
        return;
    Selection selection(transaction.GetDocument(), m_pBar);
    // release() gives up ownership of the new link to the command, so nothing here may free it
    // afterwards.
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkTreeCmd(
                                   &m_pNode->GetHyperlink(), MakeReplacementLink(resource).release())),
                               &selection);
    visitor.AddRow(new WebResourceListCustomNavBarHyperlinkedFile(GetDocument(), m_pBar, m_pNode));
}

bool WebResourceListCustomNavBarHyperlinkedFile::IsOnSpread(const Spread* spread) const
{
    // The null test matters: SpreadOf() gives null for a missing bar, which would otherwise match
    // a null spread.
    return spread && SpreadOf(m_pBar) == spread;
}

Spread* WebResourceListCustomNavBarHyperlinkedFile::GetSpread() const
{
    return SpreadOf(m_pBar);
}

DrawObject* WebResourceListCustomNavBarHyperlinkedFile::GetDisplayObject() const
{
    return m_pBar;
}
