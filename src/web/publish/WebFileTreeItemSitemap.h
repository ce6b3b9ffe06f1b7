/*
 * Limits what may change on the sitemap row: it can be renamed, but not moved or given another
 * extension.
 */
#pragma once

#include "web/publish/WebFileTreeItemNameAndDir.h"

// The site's search-engine sitemap.
class WebFileTreeItemSitemap : public WebFileTreeItemNameAndDir
{
    DECLARE_DYNAMIC(WebFileTreeItemSitemap)

public:
    static constexpr UINT IdsDefaultName = 5463;
    static constexpr UINT IdsDescription = 6668;
    static constexpr UINT IdsExtensions = 5470;
    // Goes to the name check in Rename together with the id below and the caller's callback.
    static constexpr UINT IdsNameMissing = 6317;
    static constexpr UINT IdsNothingBeforeExtension = 6211;

    WebFileTreeItemSitemap(DornelDoc* document, WebOutputFile* file);

    bool CanMove() const override { return false; }
    bool CanChangeExtension() const override { return false; }
    // Surrounding blanks are cut off first, so they do not reach the base class.
    bool Rename(const CString& name, const NameTaken& taken, const Warn& warn) override;
    CString GetDescription() const override;
    void GetAllowedExtensions(CString& list, CString& defaultExtension) const override;
    int GetImage() const override { return 10; }
};
