#pragma once

#include "web/publish/WebFileTreeItem.h"

class ResourceOutputPair;

// A file the user added to the site: one entry of the site resource list.
class WebFileTreeItemSiteResource : public WebFileTreeItem
{
    DECLARE_DYNAMIC(WebFileTreeItemSiteResource)

public:
    static constexpr UINT IdsDescription = 6669;

    WebFileTreeItemSiteResource(DornelDoc* document, ResourceOutputPair* entry);

    ResourceOutputPair* GetEntry() const { return m_pEntry; }

    CString GetName() const override;
    CString GetDescription() const override;
    bool IsSame(const WebFileTreeItem& other) const override;
    bool CanRename() const override { return true; }
    bool CanDelete(bool) const override { return true; }
    int GetImage() const override { return 12; }
    bool Rename(const CString& name, const NameTaken& taken, const Warn& warn) override;
    bool MoveTo(WebSiteDirectory* folder, const Warn& warn) override;

private:
    ResourceOutputPair* m_pEntry;
};
