#include "web/export/HTMLExportFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <exception>

#include "document/DornelDoc.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationElement.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/FileFolder.h"
#include "web/export/HTMLExport.h"
#include "web/export/HtmlEscape.h"
#include "web/export/HtmlPlaceholderExpander.h"
#include "web/export/PageTextCipher.h"
#include "web/export/WebResourcesHost.h"

HTMLExportFile::HTMLExportFile(HTMLExportVisitor* visitor, HTMLExport* exporter, const CString& path,
                               UINT codePage, bool noWrap, int width, int& error)
    : HTMLExportTarget(noWrap, width), m_pVisitor(visitor), m_pExporter(exporter), m_strPath(path),
      m_nCodePage(codePage), m_nUncaught(std::uncaught_exceptions()), m_encoder(codePage)
{
    error = CFileException::none;
    const QFileInfo info(path.ToQString());
    if (path.IsEmpty() || !MakeFolderOfFile(path.ToQString())) {
        error = CFileException::badPath;
        return;
    }
    // The file is written whole at the end, beside its old self: both the
    // folder and an old file must take the writing now.
    const QFileInfo folder(info.absolutePath());
    if (info.isDir() || !folder.isWritable() || (info.exists() && !info.isWritable())) {
        error = CFileException::accessDenied;
        return;
    }
    m_bOpen = true;
}

HTMLExportFile::HTMLExportFile(HTMLExportVisitor* visitor, HTMLExport* exporter, UINT codePage, bool noWrap,
                               int width)
    : HTMLExportTarget(noWrap, width), m_pVisitor(visitor), m_pExporter(exporter), m_nCodePage(codePage),
      m_bInMemory(true), m_nUncaught(std::uncaught_exceptions()), m_encoder(codePage)
{
}

HTMLExportFile::~HTMLExportFile()
{
    if (std::uncaught_exceptions() == m_nUncaught)
        Close();
}

void HTMLExportFile::WriteCodeItem(const CString& prefix, const HTMLAnnotationElement* item, CObject* context,
                                   const CString& suffix)
{
    if (!item)
        return;
    CString text = item->GetText();
    if (m_pExporter && text.Find(u'%') >= 0) {
        HtmlPlaceholderExpander expander(m_pExporter, m_pExporter->GetDocument());
        expander.SetCodePage(m_nCodePage);
        expander.SetWarnings(&m_pExporter->GetWarnings());
        const HTMLAnnotationListOwner* owner = item->GetOwner();
        const auto* contextOwner = DrawObjectAnnotations::OwnerOf(context);
        expander.Expand(text, owner, contextOwner ? contextOwner : owner, 0,
                        HtmlPlaceholderExpander::StartOfPlacement(item->GetPlacementId()));
    }
    WriteItemText(prefix, text, suffix);
}

void HTMLExportFile::WriteRaw(const char16_t* chars, int count)
{
    m_buffer.append(reinterpret_cast<const QChar*>(chars), count);
}

void HTMLExportFile::ProtectBody(const CString& key, const CString& hash)
{
    CString body(m_buffer);
    m_buffer.clear();
    m_bytes.clear();
    EncipherPageText(body, SpreadSecurityAttributes::NarrowKey(key));
    // The hash comes with the document and the host with the installation:
    // neither may end the script strings they stand in.
    CString script;
    script.Format(u"<script type=\"text/javascript\">\r\n<!--\r\nbodyCode=\"%s\";\r\nprocessSecurity(\"%s\",\"%s\");"
                  u"\r\n-->\r\n</script>\r\n",
                  body, EscapeForContext(hash, EscapeContext::ScriptString, m_nCodePage),
                  EscapeForContext(WebResourcesHost(), EscapeContext::ScriptString, m_nCodePage));
    Write(script);
    Flush();
}

void HTMLExportFile::WriteByteOrderMark()
{
    if (m_nCodePage == 65001 && m_bOpen)
        m_bytes += "\xEF\xBB\xBF";
}

void HTMLExportFile::Flush()
{
    if (!IsOpen()) {
        m_buffer.clear();
        return;
    }
    for (qsizetype start = 0; start < m_buffer.size(); start += kChunk) {
        const qsizetype length = std::min<qsizetype>(kChunk, m_buffer.size() - start);
        m_bytes += m_encoder.Encode(reinterpret_cast<const char16_t*>(m_buffer.constData()) + start, length);
    }
    m_buffer.clear();
}

bool HTMLExportFile::AppendFile(HTMLExportFile& other)
{
    Flush();
    other.Flush();
    if (!m_bOpen || !other.IsOpen())
        return false;
    m_bytes += other.m_bytes;
    m_bytes += other.m_encoder.Finish();
    other.m_bytes.clear();
    return true;
}

bool HTMLExportFile::Close()
{
    Flush();
    bool written = true;
    if (m_bOpen) {
        m_bytes += m_encoder.Finish();
        written = AtomicReplace::Write(m_strPath.ToQString(), m_bytes);
        m_bOpen = false;
    }
    m_bytes.clear();
    m_bInMemory = false;
    return written;
}
