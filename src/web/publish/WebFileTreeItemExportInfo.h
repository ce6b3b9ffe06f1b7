#pragma once

#include "web/publish/WebFileTreeItem.h"

class WebExportInfo;

namespace VorelGDI {
class DocResource;
}

// A row of a picture the export writes, placed and named by the export
// settings. A move or a new name turns the settings to the user's own
// output file.
class WebFileTreeItemExportInfo : public WebFileTreeItem
{
    DECLARE_DYNAMIC(WebFileTreeItemExportInfo)

public:
    WebFileTreeItemExportInfo(DornelDoc* document, WebExportInfo* exportInfo,
                              VorelGDI::DocResource* resource);

    WebExportInfo* GetExportInfo() const { return m_pExportInfo; }
    VorelGDI::DocResource* GetResource() const { return m_pResource; }

    // The file name the settings (null: the defaults) give the resource;
    // empty when they publish nothing for it.
    static CString ResolveFileName(const DornelDoc* document, const WebExportInfo* exportInfo,
                                   const VorelGDI::DocResource* resource);

    // Final: a fill may take the name ResolveFileName gave for the settings
    // and resource instead of asking.
    CString GetName() const final;
    // The same kind, settings and resource.
    bool IsSame(const WebFileTreeItem& other) const override;
    bool CanRename() const override { return true; }
    bool Rename(const CString& name, const NameTaken& taken, const Warn& warn) override;
    bool MoveTo(WebSiteDirectory* folder, const Warn& warn) override;
    void GetAllowedExtensions(CString& list, CString& defaultExtension) const override;
    // The picture types a published picture may take, the site's own
    // export format first.
    static void GetPictureExtensions(const DornelDoc* document, CString& list, CString& defaultExtension);

protected:
    // The settings a move or a new name replaces; an owner without
    // settings of its own makes them here.
    virtual WebExportInfo* GetSettingsToChange() { return m_pExportInfo; }

private:
    WebExportInfo* m_pExportInfo;
    VorelGDI::DocResource* m_pResource;
};
