/*
 * Passes the requests of navigation-bar options on to the running export. Pictures go through the
 * visitor, other files and addresses through the exporter. Both address methods return text that
 * can stand between single quotes in a script or style sheet.
 */
#include "web/export/navbars/NavBarExportServices.h"

#include "model/links/ScriptText.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "web/export/HTMLExport.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/HtmlEscape.h"

WebExportWarningList& NavBarExportServices::GetWarnings()
{
    return m_Exporter.GetWarnings();
}

CString NavBarExportServices::ExportPicture(VorelGDI::DocResource* picture, const WebExportInfo& info, int width,
                                            int height, const WebEditCommand* command, CString& requested,
                                            bool& renamed)
{
    renamed = false;
    // Set even when no picture is exported, so the caller never reads an old name.
    requested = picture ? VCFileName::GetFileTitle(picture->GetFileName()) : CString();
    const CSize size(width, height);
    // A size is passed on only when both sides are positive: 120 by 0 gives null, not a partly
    // filled size.
    return m_Visitor.ExportOptionImage(picture, info, width > 0 && height > 0 ? &size : nullptr, command, renamed);
}

CString NavBarExportServices::ExportResourceFile(VorelGDI::DocResource* resource)
{
    bool renamed = false;
    const CString path =
        m_Exporter.CopyResourceFile(resource, m_Exporter.GetScriptsWebPath(), true, CString(), renamed, nullptr);
    return path;
}

CString NavBarExportServices::GetPageUrl(const CString& outputPath)
{
    // The address lands in script and CSS strings: it is escaped as an
    // address, so it holds no quote of its own.
    CString url = EscapeUrl(m_Exporter.GetRelativeUrl(outputPath));
    url.Replace(u"'", u"%27");
    return url;
}

CString NavBarExportServices::GetCssFileUrl(const CString& outputPath)
{
    CString url = EscapeUrl(outputPath);
    url.Replace(u"\\", u"/");
    // Each slash in the scripts folder's path counts as one level to climb, so "a/b/" gives
    // "../../" in front of the site-relative address. A path without its closing slash would come
    // out one level short.
    url.Replace(u"'", u"%27");
    // The site's CSS file lies in the scripts folder.
    const int depth = static_cast<int>(m_Exporter.GetScriptsWebPath().ToQString().count(u'/'));
    CString prefix;
    for (int i = 0; i < depth; ++i)
        prefix += u"../";
    return prefix + url;
}
