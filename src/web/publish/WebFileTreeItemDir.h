#pragma once

#include "web/publish/WebFileTreeItem.h"

// A site folder's row.
class WebFileTreeItemDir : public WebFileTreeItem
{
    DECLARE_DYNAMIC(WebFileTreeItemDir)

public:
    static constexpr UINT IdsMoveIntoOwnChild = 6045;

    WebFileTreeItemDir(DornelDoc* document, WebSiteDirectory* folder);

    WebSiteDirectory* GetFolder() const { return m_pFolder; }
    bool IsRoot() const;
    bool IsImagesFolder() const;
    bool IsScriptsFolder() const;

    CString GetName() const override;
    bool IsFolder() const override { return true; }
    bool IsSame(const WebFileTreeItem& other) const override;
    bool CanMove() const override { return !IsRoot(); }
    bool CanRename() const override { return !IsRoot(); }
    // Not the root nor the site's picture or script folder, and nothing
    // below it but empty folders.
    bool CanDelete(bool hasFixedContent) const override;
    int GetImage() const override;
    // A plain name not shown by another row of the parent (6213, 6214).
    bool Rename(const CString& name, const NameTaken& taken, const Warn& warn) override;
    // Not into itself; not into its own child (6045).
    bool MoveTo(WebSiteDirectory* folder, const Warn& warn) override;

private:
    WebSiteDirectory* m_pFolder;
};
