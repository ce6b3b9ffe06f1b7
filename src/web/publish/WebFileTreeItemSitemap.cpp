/*
 * Row for the sitemap file, whose default name comes from a string resource. A new name is trimmed
 * and checked here before the base class carries out the rename.
 */
#include "web/publish/WebFileTreeItemSitemap.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSitemapFile.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemSitemap, WebFileTreeItemNameAndDir)

WebFileTreeItemSitemap::WebFileTreeItemSitemap(DornelDoc* document, WebOutputFile* file)
    : WebFileTreeItemNameAndDir(document, file, LoadResString(IdsDefaultName))
{
    SetEditAction(new WebEditCommandSitemapFile(document));
}

bool WebFileTreeItemSitemap::Rename(const CString& name, const NameTaken& taken, const Warn& warn)
{
    CString trimmed = name;
    trimmed.Trim();
    // The trimmed text is both checked and passed on. A failed check ends the rename before the
    // base class is called.
    if (!CheckFixedExtensionName(trimmed, IdsNameMissing, IdsNothingBeforeExtension, warn))
        return false;
    return WebFileTreeItemNameAndDir::Rename(trimmed, taken, warn);
}

CString WebFileTreeItemSitemap::GetDescription() const
{
    return LoadResString(IdsDescription);
}

void WebFileTreeItemSitemap::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    list = LoadResString(IdsExtensions);
    // One string serves as list and default, so a change to it changes both.
    defaultExtension = list;
}
