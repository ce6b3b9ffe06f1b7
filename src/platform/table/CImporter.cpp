#include "platform/table/CImporter.h"

#include <memory>

#include "platform/table/CImportFormatCsv.h"
#include "platform/table/CImportFormatNative.h"
#include "platform/table/CImportFormatTabbedText.h"

namespace Table {

CImportFormat* CImporter::NewOleFormat(const COleDataObject& data, bool keepFormatting, bool) const
{
    if (keepFormatting) {
        auto native = std::make_unique<CImportFormatNative>();
        if (native->SetData(data))
            return native.release();
    }
    auto csv = std::make_unique<CImportFormatCsv>();
    if (csv->SetData(data))
        return csv.release();
    auto text = std::make_unique<CImportFormatTabbedText>();
    if (text->SetData(data))
        return text.release();
    return nullptr;
}

} // namespace Table
