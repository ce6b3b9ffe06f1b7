/*
 * Lists and replaces the file link held by one node of a navigation tree asset. The link is read
 * from the node at each call, not copied into the row. Replacing runs a command on the document
 * and then hands the visitor a new row for the same asset and node.
 */
#include "web/sitemanager/WebResourceListNavTreeHyperlinkedFile.h"

#include "commands/CmdTransaction.h"
#include "commands/web/HyperlinkTreeDocAssetCmd.h"
#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandNavTreeDocAsset.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListNavTreeHyperlinkedFile, WebResourceListItemHyperlink)

WebResourceListNavTreeHyperlinkedFile::WebResourceListNavTreeHyperlinkedFile(DornelDoc* document,
                                                                             NavTreeDocAsset* asset,
                                                                             HyperlinkTree* node)
    : WebResourceListItemHyperlink(document), m_pAsset(asset), m_pNode(node)
{
    // The action receives only the document and the asset; the node is not passed to it.
    SetEditAction(new WebEditCommandNavTreeDocAsset(document, Kernel::CPtr<Kernel::CRefCount>(asset)));
}

WebResourceListNavTreeHyperlinkedFile::~WebResourceListNavTreeHyperlinkedFile() = default;

Hyperlink* WebResourceListNavTreeHyperlinkedFile::GetHyperlink() const
{
    return m_pNode ? &m_pNode->GetHyperlink() : nullptr;
}

void WebResourceListNavTreeHyperlinkedFile::GetUsage(CString& usage) const
{
    const NavTree* tree = m_pAsset ? m_pAsset->GetNavTree() : nullptr;
    // Without an asset or a tree the text is still made, with an empty name.
    usage.Format(LoadResString(IdsUsage), tree ? tree->GetName() : CString());
}

void WebResourceListNavTreeHyperlinkedFile::Replace(CmdTransaction& transaction,
                                                    VorelGDI::DocResource* resource,
                                                    WebResourceVisitor& visitor)
{
    if (!m_pNode || !m_pAsset)
        return;
    // release() gives up ownership of the new link, which goes to the command as a raw pointer.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new HyperlinkTreeDocAssetCmd(
        m_pAsset.get(), &m_pNode->GetHyperlink(), MakeReplacementLink(resource).release())));
    visitor.AddRow(new WebResourceListNavTreeHyperlinkedFile(GetDocument(), m_pAsset.get(), m_pNode));
}
