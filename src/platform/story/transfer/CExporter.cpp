#include "platform/story/transfer/CExporter.h"

#include "platform/story/transfer/CExportFormat.h"
#include "platform/story/transfer/CExportFormatUnicodeText.h"

namespace Story {

CExporter::CExporter(CRoot* root) : m_pRoot(root) {}

CExporter::~CExporter() = default;

void CExporter::AddFormat(CExportFormat* format)
{
    if (format)
        m_formats.emplace_back(format);
}

void CExporter::AddDefaultFormats(bool)
{
    AddFormat(new CExportFormatUnicodeText);
}

CExportFormat* CExporter::GetFormat(int index) const
{
    return index >= 0 && index < int(m_formats.size()) ? m_formats[size_t(index)].get() : nullptr;
}

void CExporter::CacheData(COleDataSource& source, CSelection& selection) const
{
    for (const Kernel::CPtr<CExportFormat>& format : m_formats)
        format->CacheData(source, selection);
}

} // namespace Story
