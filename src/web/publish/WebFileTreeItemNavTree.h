#pragma once

#include "platform/kernel/CPtr.h"
#include "web/publish/WebFileTreeItemNameAndDir.h"

class NavTreeDocAsset;

// The script a navigation-tree asset publishes.
class WebFileTreeItemNavTree : public WebFileTreeItemNameAndDir
{
    DECLARE_DYNAMIC(WebFileTreeItemNavTree)

public:
    static constexpr UINT IdsDescription = 3945;

    WebFileTreeItemNavTree(DornelDoc* document, NavTreeDocAsset* asset);
    ~WebFileTreeItemNavTree() override;

    NavTreeDocAsset* GetAsset() const { return m_pAsset.get(); }
    CString GetDescription() const override;
    bool CanChangeExtension() const override { return false; }
    void GetAllowedExtensions(CString& list, CString& defaultExtension) const override;
    // A tree without Export Options publishes into the scripts folder: a
    // new name keeps it there.
    bool Rename(const CString& name, const NameTaken& taken, const Warn& warn) override;

private:
    Kernel::CPtr<NavTreeDocAsset> m_pAsset;
};
