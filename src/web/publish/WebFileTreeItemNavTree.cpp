/*
 * Shows the script of a navigation tree as a row, taking the output file and default name from the
 * tree inside the asset. Rename has two paths: a file that already stores a path name uses the
 * base rename, while one that does not is connected to the scripts folder and then named.
 */
#include "web/publish/WebFileTreeItemNavTree.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandNavTreeDocAsset.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/publish/EditWebDirectoryConnectionCmd.h"
#include "web/publish/EditWebOutputFileCmd.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemNavTree, WebFileTreeItemNameAndDir)

namespace {

// Treats a missing asset and an asset without a tree alike, so callers need one null test.
NavTree* TreeOf(NavTreeDocAsset* asset)
{
    return asset ? asset->GetNavTree() : nullptr;
}

} // namespace

WebFileTreeItemNavTree::WebFileTreeItemNavTree(DornelDoc* document, NavTreeDocAsset* asset)
    : WebFileTreeItemNameAndDir(document, TreeOf(asset) ? &TreeOf(asset)->GetOutputFile() : nullptr,
                                TreeOf(asset) ? TreeOf(asset)->GetScriptFileName() : CString()),
      m_pAsset(asset)
{
    SetEditAction(new WebEditCommandNavTreeDocAsset(document, Kernel::CPtr<Kernel::CRefCount>(asset)));
}

WebFileTreeItemNavTree::~WebFileTreeItemNavTree() = default;

CString WebFileTreeItemNavTree::GetDescription() const
{
    const NavTree* tree = TreeOf(m_pAsset.get());
    CString text;
    text.Format(LoadResString(IdsDescription), tree ? tree->GetName() : CString());
    return text;
}

bool WebFileTreeItemNavTree::Rename(const CString& name, const NameTaken& taken, const Warn& warn)
{
    NavTree* tree = TreeOf(m_pAsset.get());
    DornelDoc* document = GetDocument();
    WebSiteDirectory* scripts = document ? document->GetWebScriptsDir() : nullptr;
    // A missing tree or scripts folder also takes the base path, which does its own checks for a
    // file and a document.
    if (!tree || !scripts || !tree->GetOutputFile().GetStoredPathName().IsEmpty())
        return WebFileTreeItemNameAndDir::Rename(name, taken, warn);
    // Checked before the transaction opens, so a refused name leaves the file's folder connection
    // untouched.
    if (!CheckPublishedName(name, warn))
        return false;
    WebOutputFile& output = tree->GetOutputFile();
    CmdTransaction transaction(document, CString());
    // Connects the folder first and sets the name second, with one transaction covering both as a
    // single change.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditWebDirectoryConnectionCmd(&output, scripts)));
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditWebOutputFileCmd(&output, name)));
    transaction.FastUpdate();
    return true;
}

void WebFileTreeItemNavTree::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    list = CString(u"js");
    // Only one extension is allowed, so the list doubles as the default.
    defaultExtension = list;
}
