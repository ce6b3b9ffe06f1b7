#pragma once

#include "web/publish/WebFileTreeItemNameAndDir.h"

namespace VorelGDI {
class DocResource;
}

// A row of a resource file published under its output file's name, or a
// name made from the resource's file.
class WebFileTreeItemNamedResource : public WebFileTreeItemNameAndDir
{
    DECLARE_DYNAMIC(WebFileTreeItemNamedResource)

public:
    WebFileTreeItemNamedResource(DornelDoc* document, WebOutputFile* file, VorelGDI::DocResource* resource);

    VorelGDI::DocResource* GetResource() const { return m_pResource; }

    CString GetName() const override;
    // The same kind, output file and resource.
    bool IsSame(const WebFileTreeItem& other) const override;

private:
    VorelGDI::DocResource* m_pResource;
};
