#include "web/publish/WebFileTreeItemNavTree.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandNavTreeDocAsset.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemNavTree, WebFileTreeItemNameAndDir)

namespace {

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

void WebFileTreeItemNavTree::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    list = CString(u"js");
    defaultExtension = list;
}
