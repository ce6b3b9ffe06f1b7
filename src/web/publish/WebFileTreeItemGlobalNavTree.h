/*
 * Declares the row for the shared script. The extension is locked, and a rename has separate
 * messages for an empty name and for one that begins with a dot.
 */
#pragma once

#include "web/publish/WebFileTreeItemNameAndDir.h"

// The script of the site's global navigation tree, which script navigation
// bars share.
class WebFileTreeItemGlobalNavTree : public WebFileTreeItemNameAndDir
{
    DECLARE_DYNAMIC(WebFileTreeItemGlobalNavTree)

public:
    static constexpr UINT IdsDefaultName = 6301;
    static constexpr UINT IdsDescription = 6232;
    // Warning for a name that is empty once trimmed.
    static constexpr UINT IdsNameMissing = 6317;
    // Warning for a name such as ".js", where the dot comes first.
    static constexpr UINT IdsNothingBeforeExtension = 6318;

    WebFileTreeItemGlobalNavTree(DornelDoc* document, WebOutputFile* file);

    bool CanChangeExtension() const override { return false; }
    bool Rename(const CString& name, const NameTaken& taken, const Warn& warn) override;
    CString GetDescription() const override;
    void GetAllowedExtensions(CString& list, CString& defaultExtension) const override;
    int GetImage() const override { return 10; }
};
