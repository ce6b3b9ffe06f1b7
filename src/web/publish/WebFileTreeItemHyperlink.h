#pragma once

#include "web/publish/WebFileTreeItem.h"

class Hyperlink;
class WebOutputFile;

// A row of a file a hyperlink points to, published under the link's
// output file.
class WebFileTreeItemHyperlink : public WebFileTreeItem
{
    DECLARE_DYNAMIC(WebFileTreeItemHyperlink)

public:
    using WebFileTreeItem::WebFileTreeItem;

    virtual Hyperlink* GetHyperlink() const = 0;

    CString GetName() const override;
    // The same kind and equal links.
    bool IsSame(const WebFileTreeItem& other) const override;
    bool CanRename() const override { return true; }
    bool Rename(const CString& name, const NameTaken& taken, const Warn& warn) override;
    bool MoveTo(WebSiteDirectory* folder, const Warn& warn) override;

protected:
    // The link's own output file, which the commands change in place.
    WebOutputFile* GetLinkOutputFile() const;
};
