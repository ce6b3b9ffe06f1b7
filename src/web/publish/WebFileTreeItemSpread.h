#pragma once

#include "web/publish/WebFileTreeItem.h"

class Spread;

// A page's HTML file.
class WebFileTreeItemSpread : public WebFileTreeItem
{
    DECLARE_DYNAMIC(WebFileTreeItemSpread)

public:
    static constexpr UINT IdsPageExtensions = 4339;
    static constexpr UINT IdsSetPageFileName = 1739;
    static constexpr UINT IdsFileNameUsed = 6878;

    // A page index below 0 is looked up.
    WebFileTreeItemSpread(DornelDoc* document, Spread* spread, int pageIndex = -1);

    Spread* GetSpread() const { return m_pSpread; }
    int GetPageIndex() const;

    CString GetName() const override;
    CString GetDescription() const override;
    bool IsSame(const WebFileTreeItem& other) const override;
    bool CanRename() const override { return true; }
    int GetImage() const override { return GetPageIndex() == 0 ? 4 : 3; }
    void GetAllowedExtensions(CString& list, CString& defaultExtension) const override;
    // A plain name no other page of the folder makes; one step "Set page
    // file name".
    bool Rename(const CString& name, const NameTaken& taken, const Warn& warn) override;
    bool MoveTo(WebSiteDirectory* folder, const Warn& warn) override;

private:
    Spread* m_pSpread;
    // Found once: rows are made again whenever pages change.
    int m_nPageIndex = -1;
};
