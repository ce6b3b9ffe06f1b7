#pragma once

#include <functional>
#include <optional>

#include "import/DNFilter.h"
#include "platform/mfc/CRect.h"

namespace VorelGDI {
class CRenderContextStack;
}

// Windows metafiles and enhanced metafiles written from program objects.
class FilterWMF : public DNFilter
{
public:
    FilterWMF(const CString& guid, bool enhanced) : DNFilter(guid), m_bEnhanced(enhanced) {}

    bool IsEnhanced() const { return m_bEnhanced; }
    // 14 (enhanced metafile) or 3 (metafile picture).
    UINT GetClipboardFormat() const override { return m_bEnhanced ? 14 : 3; }

    bool ExportObject(DornelDoc* document, DrawObject* object, const CString& path,
                      const VorelGDI::tagExportInfo& info) override;
    bool ExportToMedium(DornelDoc* document, Selection* selection, Spread* spread, QByteArray& medium,
                        const VorelGDI::tagExportInfo& info) override;
    bool ExportToFile(DornelDoc* document, Selection* selection, Spread* spread, const CString& path,
                      const VorelGDI::tagExportInfo& info) override;

    // How an area (document units) is recorded: 2540 units to the inch in
    // an enhanced metafile, 72000 in a Windows one; unless both sides lie
    // between 8000 and 15999 units, the units are scaled so that the larger
    // side is 16000. The rectangle starts at the origin (a Windows
    // metafile's coordinates are 16-bit). None for an empty area.
    struct Extent
    {
        CRect logical;
        int unitsPerInch = 0;
    };
    static std::optional<Extent> ScaleArea(const CRect& area, bool enhanced);

    // The picture of what draw draws over the area; empty when the area is
    // empty or nothing could be recorded.
    static QByteArray Record(DornelDoc* document, const CRect& area, bool enhanced, const VorelGDI::tagExportInfo& info,
                             const std::function<void(VorelGDI::CRenderContextStack&)>& draw);
    // The area and the drawing of an object, a selection on a spread, or
    // a spread's pages (no selection).
    static QByteArray RecordObject(DornelDoc* document, DrawObject* object, bool enhanced,
                                   const VorelGDI::tagExportInfo& info);
    static QByteArray RecordSelection(DornelDoc* document, Selection* selection, Spread* spread, bool enhanced,
                                      const VorelGDI::tagExportInfo& info);

private:
    bool m_bEnhanced;
};
