#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "import/DNFilter.h"
#include "platform/mfc/CRect.h"

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CPoint.h"

namespace VorelGDI {
class CGDIMetafile;
class CLtBitmap;
class CRenderContextStack;
class EnhMetafileResource;
class MetafileResource;
}

// What a picture file is, as the filters tell it from a preview.
struct FilterImageInfo
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int xResolution = 0;
    int yResolution = 0;
    CString filterGuid;
};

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

    using Previews = std::vector<Kernel::CPtr<VorelGDI::CLtBitmap>>;
    // Previews of the file fitted into the size: as an enhanced metafile,
    // else as a Windows metafile; none for a file that is neither.
    static void GetPreview(const CString& path, Previews& previews, const CSize& size);
    // The metafile played into a bitmap of its frame's shape fitted into the
    // size (a reversed frame counts its sides as they are long), appended.
    static void MakeMetafilePreview(VorelGDI::MetafileResource& resource, Previews& previews, const CSize& size);
    static void MakeEnhMetafilePreview(VorelGDI::EnhMetafileResource& resource, Previews& previews,
                                       const CSize& size);
    // Any metafile so played and appended (EPS previews take this road
    // too); nothing for one without content or frame.
    static void AppendPlayed(const VorelGDI::CGDIMetafile& metafile, Previews& previews, const CSize& size);
    // The description of the first preview, under the filter's GUID; false
    // without one.
    static bool InfoFromPreviews(const Previews& previews, const CString& guid, FilterImageInfo& info);
    // The picture's size and depth from a 100 by 100 preview; false when no
    // preview can be made.
    bool GetInfo(const CString& path, FilterImageInfo& info) const;
    // The picture as a bitmap fitted into the largest size a metafile is
    // imported at; null for a file that is no metafile.
    static Kernel::CPtr<VorelGDI::CLtBitmap> Load(const CString& path);
    // Metafiles are drawn into bitmaps no larger than this on a side.
    static constexpr int MaxMetaImportSize = 2048;

private:
    bool m_bEnhanced;
};
