/*
 * Names, renames and moves a picture the export writes, working through its export settings.
 * ResolveFileName picks the file name from the settings and resource, and GetName shows the
 * result. Rename and MoveTo take their settings from GetSettingsToChange, alter a clone, and let a
 * document command in a transaction apply it. Both switch the clone to the user's own output file,
 * because the name is read from there only in that mode.
 */
#include "web/publish/WebFileTreeItemExportInfo.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/web/WebExportInfoDocCmd.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "web/publish/WebFileNaming.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemExportInfo, WebFileTreeItem)

WebFileTreeItemExportInfo::WebFileTreeItemExportInfo(DornelDoc* document, WebExportInfo* exportInfo,
                                                     VorelGDI::DocResource* resource)
    : WebFileTreeItem(document), m_pExportInfo(exportInfo), m_pResource(resource)
{
}

CString WebFileTreeItemExportInfo::ResolveFileName(const DornelDoc* document, const WebExportInfo* exportInfo,
                                                   const VorelGDI::DocResource* resource)
{
    // Without a resource there is no picture to name, whatever the settings say.
    if (!resource)
        return CString();
    // The user's own output file names the picture only in that mode; else
    // (and without settings) the picture goes out under its resource's name.
    if (exportInfo && exportInfo->GetWebPictureOption() == WebExportInfo::PictureUserName)
        return exportInfo->GetUserOutputFile().GetResourceFileName(WebFileNamingOptions(document), resource);
    // A default WebOutputFile stands in for the user's, so a name stored in the settings has no
    // effect in the other modes.
    return WebOutputFile().GetResourceFileName(WebFileNamingOptions(document), resource);
}

CString WebFileTreeItemExportInfo::GetName() const
{
    return ResolveFileName(GetDocument(), m_pExportInfo, m_pResource);
}

bool WebFileTreeItemExportInfo::IsSame(const WebFileTreeItem& other) const
{
    const auto* exported = dynamic_cast<const WebFileTreeItemExportInfo*>(&other);
    // Both pointers must match: the same resource under two different settings makes two different
    // rows.
    return exported && IsSameKind(other) && exported->m_pExportInfo == m_pExportInfo &&
           exported->m_pResource == m_pResource;
}

bool WebFileTreeItemExportInfo::Rename(const CString& name, const NameTaken&, const Warn& warn)
{
    WebExportInfo* settings = GetSettingsToChange();
    if (!settings || !GetDocument() || !CheckPublishedName(name, warn))
        return false;
    // The edits go to a clone, so the settings in use stay as they are until the command runs.
    std::unique_ptr<WebExportInfo> copy(settings->Clone());
    copy->SetWebPictureOption(WebExportInfo::PictureUserName);
    // Only the name is replaced; the saved path stays as it was cloned.
    copy->GetUserOutputFile().SetExplicitName(name);
    CmdTransaction transaction(GetDocument(), CString());
    // release ends the unique_ptr's ownership as the copy goes to the command; until then an early
    // exit would free it.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebExportInfoDocCmd(*settings, copy.release())));
    transaction.FastUpdate();
    return true;
}

bool WebFileTreeItemExportInfo::MoveTo(WebSiteDirectory* folder, const Warn&)
{
    WebExportInfo* settings = GetSettingsToChange();
    if (!settings || !GetDocument())
        return false;
    std::unique_ptr<WebExportInfo> copy(settings->Clone());
    copy->SetWebPictureOption(WebExportInfo::PictureUserName);
    // Only the path is replaced, and an explicit name is kept. A null folder stores an empty path.
    copy->GetUserOutputFile().SetSavedPath(folder ? folder->GetWebPath() : CString());
    CmdTransaction transaction(GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new WebExportInfoDocCmd(*settings, copy.release())));
    transaction.FastUpdate();
    return true;
}

void WebFileTreeItemExportInfo::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    GetPictureExtensions(GetDocument(), list, defaultExtension);
}

void WebFileTreeItemExportInfo::GetPictureExtensions(const DornelDoc* document, CString& list,
                                                     CString& defaultExtension)
{
    // The list is the same for each site, and only the default follows the site's format. JPEG
    // gives "jpg", GIF gives "gif", and another format or a missing document or options gives
    // "png".
    list = CString(u"gif;png;jpg;jpeg");
    const WebPictureOptions* site = document ? document->GetWebPictureOptions() : nullptr;
    const QUuid format = site ? site->GetExportFormat() : WebPictureOptions::kPngFormat;
    defaultExtension = format == WebPictureOptions::kGifFormat    ? CString(u"gif")
                       : format == WebPictureOptions::kJpegFormat ? CString(u"jpg")
                                                                  : CString(u"png");
}
