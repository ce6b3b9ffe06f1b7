/*
 * Keeps an ordered list of export formats and runs a copy through each of them. The same list
 * supplies the file dialog's filter string and turns the chosen filter place back into a format,
 * so both must count the formats in the same way.
 */
#include "platform/story/transfer/CExporter.h"

#include "platform/story/transfer/CExportFormat.h"
#include "platform/story/transfer/CExportFormatUnicodeText.h"

namespace Story {

CExporter::CExporter(CRoot* root) : m_pRoot(root) {}

// Defined here because releasing the held formats needs CExportFormat complete, and the header
// only declares it.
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

CString CExporter::GetFileFilters() const
{
    CString filters;
    for (const Kernel::CPtr<CExportFormat>& format : m_formats) {
        if (!format->IsFile())
            continue;
        // The description's first line names the form.
        const QString name = format->GetDescription().ToQString().section(u'\n', 0, 0);
        const QString pattern = format->GetFilePattern().ToQString();
        // The plain text format alone gives "Unformatted Unicode Text (*.txt)|*.txt|", and the
        // closing bar is added after the loop. Without file formats the string stays empty.
        filters += CString(name + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern + u'|');
    }
    if (!filters.IsEmpty())
        filters += CString(u"|");
    return filters;
}

CExportFormat* CExporter::GetFileFormat(int index) const
{
    // The index counts down only on formats that write files, because the first test
    // short-circuits. Index 1 therefore skips one such format and returns the next; a negative
    // index never meets 0 and gives null.
    for (const Kernel::CPtr<CExportFormat>& format : m_formats)
        if (format->IsFile() && index-- == 0)
            return format.get();
    return nullptr;
}

} // namespace Story
