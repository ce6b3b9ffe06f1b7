#pragma once

#include "web/publish/WebFileTreeItem.h"

class WebOutputFile;

namespace VorelGDI {
class DocResource;
}

// A row of a resource file published under its output file's name, or a
// name made from the resource's file.
class WebFileTreeItemNamedResource : public WebFileTreeItem
{
    DECLARE_DYNAMIC(WebFileTreeItemNamedResource)

public:
    WebFileTreeItemNamedResource(DornelDoc* document, WebOutputFile* file, VorelGDI::DocResource* resource);

    WebOutputFile* GetOutputFile() const { return m_pFile; }
    VorelGDI::DocResource* GetResource() const { return m_pResource; }

    CString GetName() const override;
    // The same kind, output file and resource.
    bool IsSame(const WebFileTreeItem& other) const override;
    bool CanRename() const override { return true; }
    bool Rename(const CString& name, const NameTaken& taken, const Warn& warn) override;
    bool MoveTo(WebSiteDirectory* folder, const Warn& warn) override;

private:
    WebOutputFile* m_pFile;
    VorelGDI::DocResource* m_pResource;
};
