#include "web/export/HTMLExportFile.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

#include "document/DornelDoc.h"
#include "model/webinfo/HTMLAnnotationElement.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/mfc/CException.h"
#include "web/export/HTMLExport.h"
#include "web/export/HtmlPlaceholderExpander.h"

HTMLExportFile::HTMLExportFile(HTMLExportVisitor* visitor, HTMLExport* exporter, const CString& path,
                               UINT codePage, bool noWrap, int width, int& error)
    : HTMLExportTarget(noWrap, width), m_pVisitor(visitor), m_pExporter(exporter), m_strPath(path),
      m_nCodePage(codePage), m_file(path.ToQString()),
      m_encoder(codePage)
{
    error = CFileException::none;
    const QFileInfo info(path.ToQString());
    if (path.IsEmpty() || !QDir().mkpath(info.absolutePath())) {
        error = CFileException::badPath;
        return;
    }
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        error = CFileException::accessDenied;
}

HTMLExportFile::HTMLExportFile(HTMLExportVisitor* visitor, HTMLExport* exporter, UINT codePage, bool noWrap,
                               int width)
    : HTMLExportTarget(noWrap, width), m_pVisitor(visitor), m_pExporter(exporter), m_nCodePage(codePage),
      m_bInMemory(true), m_encoder(codePage)
{
}

HTMLExportFile::~HTMLExportFile()
{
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
        const auto* contextOwner = dynamic_cast<const HTMLAnnotationListOwner*>(context);
        expander.Expand(text, owner, contextOwner ? contextOwner : owner, 0,
                        HtmlPlaceholderExpander::StartOfPlacement(item->GetPlacementId()));
    }
    WriteItemText(prefix, text, suffix);
}

void HTMLExportFile::WriteRaw(const char16_t* chars, int count)
{
    m_buffer.append(reinterpret_cast<const QChar*>(chars), count);
}

void HTMLExportFile::WriteByteOrderMark()
{
    if (m_nCodePage == 65001 && m_file.isOpen())
        m_file.write("\xEF\xBB\xBF", 3);
}

void HTMLExportFile::Flush()
{
    if (!IsOpen()) {
        m_buffer.clear();
        return;
    }
    for (qsizetype start = 0; start < m_buffer.size(); start += kChunk) {
        const qsizetype length = std::min<qsizetype>(kChunk, m_buffer.size() - start);
        const QByteArray bytes =
            m_encoder.Encode(reinterpret_cast<const char16_t*>(m_buffer.constData()) + start, length);
        if (m_bInMemory)
            m_bytes += bytes;
        else
            m_file.write(bytes);
    }
    m_buffer.clear();
}

bool HTMLExportFile::AppendFile(HTMLExportFile& other)
{
    Flush();
    other.Flush();
    if (!m_file.isOpen() || !other.IsOpen())
        return false;
    if (other.m_bInMemory) {
        other.m_bytes += other.m_encoder.Finish();
        const bool written = m_file.write(other.m_bytes) == other.m_bytes.size();
        other.m_bytes.clear();
        return written;
    }
    other.m_file.write(other.m_encoder.Finish());
    if (!other.m_file.flush() || !other.m_file.seek(0))
        return false;
    while (!other.m_file.atEnd()) {
        const QByteArray block = other.m_file.read(64 * 1024);
        if (block.isEmpty() || m_file.write(block) != block.size())
            return false;
    }
    return true;
}

void HTMLExportFile::Close()
{
    Flush();
    if (m_file.isOpen()) {
        m_file.write(m_encoder.Finish());
        m_file.close();
    }
    m_bytes.clear();
}
