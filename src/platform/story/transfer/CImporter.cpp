#include "platform/story/transfer/CImporter.h"

#include "platform/story/transfer/CImportFormat.h"
#include "platform/story/transfer/CImportFormatUnicodeText.h"

namespace Story {

CImporter::CImporter(CRoot* root) : m_pRoot(root) {}

CImporter::~CImporter() = default;

void CImporter::AddFormat(CImportFormat* format)
{
    if (format)
        m_formats.emplace_back(format);
}

void CImporter::AddDefaultFormats(bool)
{
    AddFormat(new CImportFormatUnicodeText);
}

CImportFormat* CImporter::FindFormat(const COleDataObject& data) const
{
    for (const Kernel::CPtr<CImportFormat>& format : m_formats) {
        if (format->IsAvailable(data))
            return format.get();
    }
    return nullptr;
}

CImportFormat* CImporter::FindFormat(CLIPFORMAT clipboardFormat) const
{
    for (const Kernel::CPtr<CImportFormat>& format : m_formats) {
        if (clipboardFormat != 0 && format->GetClipboardFormat() == clipboardFormat)
            return format.get();
    }
    return nullptr;
}

CImportFormat* CImporter::FromOle(int index) const
{
    return index >= 0 && index < int(m_formats.size()) ? m_formats[size_t(index)].get() : nullptr;
}

std::vector<CImporter::Entry> CImporter::GetOleEntries() const
{
    std::vector<Entry> entries;
    for (const Kernel::CPtr<CImportFormat>& format : m_formats)
        entries.push_back({format->GetClipboardFormat(), format->GetDescription()});
    return entries;
}

} // namespace Story
