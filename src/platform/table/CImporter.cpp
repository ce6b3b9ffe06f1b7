/*
 * Keeps a list of format prototypes and answers clipboard data with clones that have read it; the
 * prototypes themselves are not filled. A new importer clones the list set by
 * InstallProgramFormats, or builds the default one when none is set. The order of the list decides
 * which format is tried first.
 */
#include "platform/table/CImporter.h"

#include <memory>

#include "platform/table/CImportFormatCsv.h"
#include "platform/table/CImportFormatNative.h"
#include "platform/table/CImportFormatTabbedText.h"

namespace Table {

namespace {

// Null until InstallProgramFormats sets it, which is how the constructor knows to use the
// defaults.
std::unique_ptr<CImporter>& ProgramImporter()
{
    static std::unique_ptr<CImporter> importer;
    return importer;
}

} // namespace

CImporter::CImporter()
{
    if (const std::unique_ptr<CImporter>& program = ProgramImporter()) {
        *this = *program;
        return;
    }
    AddFormat(new CImportFormatNative);
    AddFormat(new CImportFormatCsv);
    AddFormat(new CImportFormatTabbedText);
}

CImporter::CImporter(const CImporter& other)
{
    *this = other;
}

CImporter& CImporter::operator=(const CImporter& other)
{
    // Without this check, self-assignment would clear the very formats it is about to clone.
    if (this == &other)
        return *this;
    m_formats.clear();
    for (const std::unique_ptr<CImportFormat>& format : other.m_formats)
        m_formats.emplace_back(format->Clone());
    return *this;
}

// Defined here because unique_ptr needs the complete CImportFormat to delete it, and the header
// only declares that class.
CImporter::~CImporter() = default;

void CImporter::AddFormat(CImportFormat* format)
{
    if (format)
        m_formats.emplace_back(format);
}

void CImporter::RemoveAllFormats()
{
    m_formats.clear();
}

const CImportFormat* CImporter::GetFormat(int index) const
{
    return index >= 0 && index < GetFormatCount() ? m_formats[size_t(index)].get() : nullptr;
}

CImportFormat* CImporter::NewOleFormat(const COleDataObject& data, bool keepFormatting, bool) const
{
    // Formatting kept: the first format that keeps it, else plain text.
    // Otherwise only formats that keep none.
    for (const bool formatted : {true, false}) {
        if (formatted && !keepFormatting)
            continue;
        // Each try reads into a fresh clone. One that fails is deleted at the end of its turn;
        // release() hands the first that succeeds to the caller.
        for (const std::unique_ptr<CImportFormat>& prototype : m_formats)
            if (prototype->KeepsFormatting() == formatted)
                if (std::unique_ptr<CImportFormat> format(prototype->Clone()); format->SetData(data))
                    return format.release();
    }
    return nullptr;
}

std::vector<std::unique_ptr<CImportFormat>> CImporter::NewOleFormats(const COleDataObject& data) const
{
    std::vector<std::unique_ptr<CImportFormat>> formats;
    for (const std::unique_ptr<CImportFormat>& prototype : m_formats)
        if (std::unique_ptr<CImportFormat> format(prototype->Clone()); format->SetData(data))
            formats.push_back(std::move(format));
    return formats;
}

void CImporter::InstallProgramFormats(const CImporter& importer)
{
    // The new importer starts with the former program list or the defaults, which the assignment
    // replaces. The old list is dropped only once the copy is complete.
    auto copy = std::make_unique<CImporter>();
    *copy = importer;
    ProgramImporter() = std::move(copy);
}

} // namespace Table
