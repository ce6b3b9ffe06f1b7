/*
 * Records reported files as pairs of folder and item, in call order, and leaves any tree
 * untouched.
 */
#include "web/publish/WebFileUpdateVisitor.h"

#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "web/publish/WebFileTreeItem.h"

WebFileUpdateVisitor::WebFileUpdateVisitor(DornelDoc* document) : WebFileItemVisitor(document)
{
}

WebFileUpdateVisitor::~WebFileUpdateVisitor() = default;

void WebFileUpdateVisitor::AddOutputFile(WebSiteDirectoryConnection* outputFile, WebFileTreeItem* item)
{
    // The list owns the item from here on, so the caller must not delete it.
    m_Items.push_back({FolderOf(outputFile), std::unique_ptr<WebFileTreeItem>(item)});
}

void WebFileUpdateVisitor::AddExportInfoFile(WebExportInfo* exportInfo, WebFileTreeItem* item)
{
    // Other picture options, or null settings, still store the item, but with a null folder.
    const bool named = exportInfo && exportInfo->GetWebPictureOption() == WebExportInfo::PictureUserName;
    m_Items.push_back({named ? FolderOf(&exportInfo->GetUserOutputFile()) : nullptr,
                       std::unique_ptr<WebFileTreeItem>(item)});
}
