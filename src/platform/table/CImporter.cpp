#include "platform/table/CImporter.h"

#include <iterator>
#include <memory>

#include "platform/table/CImportFormatCsv.h"
#include "platform/table/CImportFormatNative.h"
#include "platform/table/CImportFormatTabbedText.h"

namespace Table {

namespace {

// The program's own cells first, then comma-separated, then tab-separated
// text.
using MakeFormat = std::unique_ptr<CImportFormat> (*)();
template <typename Format> std::unique_ptr<CImportFormat> Make()
{
    return std::make_unique<Format>();
}
constexpr MakeFormat kFormats[] = {Make<CImportFormatNative>, Make<CImportFormatCsv>, Make<CImportFormatTabbedText>};

} // namespace

CImportFormat* CImporter::NewOleFormat(const COleDataObject& data, bool keepFormatting, bool) const
{
    for (size_t i = keepFormatting ? 0 : 1; i < std::size(kFormats); ++i)
        if (std::unique_ptr<CImportFormat> format = kFormats[i](); format->SetData(data))
            return format.release();
    return nullptr;
}

std::vector<std::unique_ptr<CImportFormat>> CImporter::NewOleFormats(const COleDataObject& data) const
{
    std::vector<std::unique_ptr<CImportFormat>> formats;
    for (MakeFormat make : kFormats)
        if (std::unique_ptr<CImportFormat> format = make(); format->SetData(data))
            formats.push_back(std::move(format));
    return formats;
}

} // namespace Table
