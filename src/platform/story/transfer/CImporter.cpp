/*
 * Chooses the format that reads pasted data or a file. Clipboard lookups search m_formats alone,
 * in the order of adding, while file lookups go through GetFileFormats, which joins that list with
 * the formats that only read files. The pointers returned stay owned by the importer.
 */
#include "platform/story/transfer/CImporter.h"

#include <QFileInfo>

#include <algorithm>

#include "platform/story/transfer/CImportFormatPlainText.h"

#include "platform/story/transfer/CImportFormat.h"
#include "platform/story/transfer/CImportFormatUnicodeText.h"

namespace Story {

CImporter::CImporter(CRoot* root) : m_pRoot(root) {}

// Defined here because releasing the held formats needs CImportFormat complete.
CImporter::~CImporter() = default;

void CImporter::AddFormat(CImportFormat* format)
{
    if (format)
        m_formats.emplace_back(format);
}

void CImporter::AddDefaultFormats(bool)
{
    // Lookups take the first match, so formats added before this call win over the plain text
    // form.
    AddFormat(new CImportFormatUnicodeText);
    // Files only, so not among the clipboard's forms.
    m_fileFormats.emplace_back(new CImportFormatPlainText(0));
    // Placed after the code page 0 form, which FindPlainFormat therefore meets first among these
    // two.
    m_fileFormats.emplace_back(new CImportFormatPlainText(65001));
}

std::vector<CImportFormat*> CImporter::GetFileFormats() const
{
    // Formats registered under several clipboard names read files once.
    std::vector<CImportFormat*> formats;
    std::vector<CImportFormat*> all;
    for (const auto* list : {&m_formats, &m_fileFormats})
        for (const Kernel::CPtr<CImportFormat>& format : *list)
            all.push_back(format.get());
    for (CImportFormat* format : all) {
        if (format->GetFilePattern().IsEmpty())
            continue;
        // Two formats count as one only when pattern and description both match. The two
        // plain-text forms share "*.txt" but differ in description, so both are listed.
        const bool listed = std::any_of(formats.begin(), formats.end(), [&](const CImportFormat* other) {
            return other->GetFilePattern() == format->GetFilePattern() &&
                   other->GetDescription() == format->GetDescription();
        });
        if (!listed)
            formats.push_back(format);
    }
    return formats;
}

CImportFormat* CImporter::FindFileFormat(const CString& path) const
{
    // The suffix is what follows the last dot: "notes.old.txt" gives "txt".
    const QString suffix = QFileInfo(path.ToQString()).suffix();
    if (suffix.isEmpty())
        return nullptr;
    for (CImportFormat* format : GetFileFormats()) {
        // One format may name several patterns: "*.txo; *.txt" is split at the semicolon, and each
        // part is trimmed and compared without regard to case, so "NOTES.TXT" matches the second.
        const QStringList patterns = format->GetFilePattern().ToQString().split(u';', Qt::SkipEmptyParts);
        for (const QString& pattern : patterns)
            if (pattern.trimmed().compare(QStringLiteral("*.") + suffix, Qt::CaseInsensitive) == 0)
                return format;
    }
    return nullptr;
}

CImportFormat* CImporter::FindPlainFormat() const
{
    for (CImportFormat* format : GetFileFormats())
        if (dynamic_cast<const CImportFormatPlainText*>(format))
            return format;
    return nullptr;
}

CImportFormat* CImporter::FindFormat(const COleDataObject& data) const
{
    // The order of the list decides, not the order in which the data offers its forms.
    for (const Kernel::CPtr<CImportFormat>& format : m_formats) {
        if (format->IsAvailable(data))
            return format.get();
    }
    return nullptr;
}

CImportFormat* CImporter::FindFormat(CLIPFORMAT clipboardFormat) const
{
    for (const Kernel::CPtr<CImportFormat>& format : m_formats) {
        // Zero stands for no clipboard format, so a search for 0 must not match a format that
        // reports 0.
        if (clipboardFormat != 0 && format->GetClipboardFormat() == clipboardFormat)
            return format.get();
    }
    return nullptr;
}

CImportFormat* CImporter::FromOle(int index) const
{
    // The index is a place in m_formats, the same order GetOleEntries lists; outside the list the
    // answer is null.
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
