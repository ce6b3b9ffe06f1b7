#pragma once

#include "import/DNFilter.h"

// The program's own metafile written from program objects: their drawing
// as a display list over their area in document units.
class FilterREZ : public DNFilter
{
public:
    explicit FilterREZ(const CString& guid) : DNFilter(guid) {}

    bool ExportObject(DornelDoc* document, DrawObject* object, const CString& path,
                      const VorelGDI::tagExportInfo& info) override;
    bool ExportToMedium(DornelDoc* document, Selection* selection, Spread* spread, QByteArray& medium,
                        const VorelGDI::tagExportInfo& info) override;
    bool ExportToFile(DornelDoc* document, Selection* selection, Spread* spread, const CString& path,
                      const VorelGDI::tagExportInfo& info) override;
};
