#pragma once

#include <memory>
#include <vector>

#include "web/publish/WebFileItemVisitor.h"

class WebFileTreeItem;
class WebSiteDirectory;

// Collects the items of a walk (or of one source) with the folders they
// are published into, so that a tree can be patched after an edit. It owns
// the items until the caller takes them.
class WebFileUpdateVisitor : public WebFileItemVisitor
{
public:
    struct CUpdateItem
    {
        // Null when the file's place is the export's to decide, or its
        // folder is gone.
        const WebSiteDirectory* folder = nullptr;
        std::unique_ptr<WebFileTreeItem> item;
    };

    explicit WebFileUpdateVisitor(DornelDoc* document);
    ~WebFileUpdateVisitor() override;

    void AddOutputFile(WebSiteDirectoryConnection* outputFile, WebFileTreeItem* item) override;
    void AddExportInfoFile(WebExportInfo* exportInfo, WebFileTreeItem* item) override;

    // In the order reported.
    std::vector<CUpdateItem>& GetItems() { return m_Items; }

private:
    std::vector<CUpdateItem> m_Items;
};
