#include "web/export/HTMLExportFeedFiles.h"

#include <QDir>
#include <QFileInfo>

#include "platform/common/files/AtomicReplace.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "web/export/CanonicaliseUrl.h"
#include "web/export/HTMLExport.h"

namespace {

constexpr UINT kExportError = 6195;

} // namespace

CString HTMLExportFeedFiles::ResolveFeedAddress(const Hyperlink& link, WebEditCommand& action)
{
    CString href;
    CString target;
    CString attributes;
    m_exporter.ResolveHyperlink(&link, href, target, attributes, &action, false, false);
    return CanonicaliseUrl(href);
}

CString HTMLExportFeedFiles::GetFeedOutputPath(const RSSFeed& feed)
{
    return m_exporter.GetRSSFeedOutputPath(feed);
}

void HTMLExportFeedFiles::WriteFeedFile(const CString& sitePath, const QByteArray& utf8)
{
    CString path;
    if (!m_exporter.GetOutputPath(sitePath, path)) {
        m_exporter.WarnRefusedName(sitePath);
        return;
    }
    QDir().mkpath(QFileInfo(path.ToQString()).path());
    if (!AtomicReplace::Write(path.ToQString(), utf8)) {
        // Reported as a page that could not be written is.
        m_exporter.GetWarnings().Add(WebExportWarningList::kRefused, LoadResString(kExportError));
        return;
    }
    m_exporter.AddPageFile(path);
    m_exporter.AddWrittenFile(path);
}
