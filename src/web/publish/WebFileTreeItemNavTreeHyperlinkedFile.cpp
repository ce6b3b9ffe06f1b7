/*
 * Row for a file that one entry of a navigation tree links to. The link comes from the entry,
 * while the row's text and its edit action come from the asset the entry is listed under.
 */
#include "web/publish/WebFileTreeItemNavTreeHyperlinkedFile.h"

#include "model/Hyperlink.h"
#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandNavTreeDocAsset.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemNavTreeHyperlinkedFile, WebFileTreeItemHyperlink)

WebFileTreeItemNavTreeHyperlinkedFile::WebFileTreeItemNavTreeHyperlinkedFile(DornelDoc* document,
                                                                             NavTreeDocAsset* asset,
                                                                             HyperlinkTree* entry)
    : WebFileTreeItemHyperlink(document), m_pAsset(asset), m_pEntry(entry)
{
    // The command takes a counted pointer to the base type, so the asset is wrapped before it is
    // handed over.
    SetEditAction(new WebEditCommandNavTreeDocAsset(document, Kernel::CPtr<Kernel::CRefCount>(asset)));
}

WebFileTreeItemNavTreeHyperlinkedFile::~WebFileTreeItemNavTreeHyperlinkedFile() = default;

Hyperlink* WebFileTreeItemNavTreeHyperlinkedFile::GetHyperlink() const
{
    // The link belongs to the entry; without an entry the result is null, so callers must test it.
    return m_pEntry ? &m_pEntry->GetHyperlink() : nullptr;
}

CString WebFileTreeItemNavTreeHyperlinkedFile::GetDescription() const
{
    // The asset or its tree may be absent; the text is then formatted with an empty name.
    const NavTree* tree = m_pAsset ? m_pAsset->GetNavTree() : nullptr;
    CString text;
    text.Format(LoadResString(IdsDescription), tree ? tree->GetName() : CString());
    return text;
}
