/*
 * Records program objects as Windows or enhanced metafiles, and plays metafiles back into bitmaps.
 * On the way out, RecordObject and RecordSelection choose an area and a drawing function, and
 * Record scales the area, sets up the render context and returns the bytes, empty on failure. On
 * the way in, GetPreview tells the format, loads the file and appends a fitted bitmap through
 * AppendPlayed. GetInfo and Load are both built on GetPreview and differ in the size they ask for.
 * FilterREZ and FilterEPS reuse the static methods.
 */
#include "import/FilterWMF.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "document/DornelDoc.h"
#include "document/ThumbnailCreator.h"
#include "import/DNFilterManager.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/metafiles/CWindowsMetaFileRC.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/kernel/CBaseBitmap.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

constexpr int kDocumentUnitsPerInch = 72000;
constexpr int kEnhancedUnitsPerInch = 2540;
constexpr LONG kLargerSide = 16000;
// A Windows metafile's placeable header keeps the units per inch in 16
// bits.
constexpr int kLargestWindowsUnitsPerInch = 65535;
// Render-context flag the export options' metafile bit turns on.
constexpr DWORD kMetafileRenderFlag = 64;

// Rounds to the nearest whole number, halves away from zero: 5 * 1 / 2 gives 3 and -5 * 1 / 2
// gives -3. The product is formed in long long, so large sides do not overflow before the
// division. The denominator must be positive.
LONG MulDiv(LONG value, long long numerator, long long denominator)
{
    return LONG((value * numerator + (value >= 0 ? denominator / 2 : -denominator / 2)) / denominator);
}

} // namespace

std::optional<FilterWMF::Extent> FilterWMF::ScaleArea(const CRect& rawArea, bool enhanced)
{
    CRect area = rawArea;
    // A rectangle with swapped sides is put right first, as it would otherwise count as empty.
    area.NormalizeRect();
    if (area.IsRectEmpty())
        return std::nullopt;
    Extent extent;
    extent.unitsPerInch = enhanced ? kEnhancedUnitsPerInch : kDocumentUnitsPerInch;
    LONG width = area.Width(), height = area.Height();
    // A side thinner than one unit of the metafile keeps one.
    if (extent.unitsPerInch != kDocumentUnitsPerInch) {
        // For an enhanced metafile, an area 288000 by 360000 (4 by 5 inches) becomes 10160 by
        // 12700. Both sides are in range, so it keeps 2540 units to the inch.
        width = std::max<LONG>(1, MulDiv(width, extent.unitsPerInch, kDocumentUnitsPerInch));
        height = std::max<LONG>(1, MulDiv(height, extent.unitsPerInch, kDocumentUnitsPerInch));
    }
    const auto inRange = [](LONG side) { return side >= 8000 && side <= 15999; };
    if (!(inRange(width) && inRange(height))) {
        // Taken before either side changes, so that both sides and the units are scaled by the
        // same factor and the picture keeps its shape and real size. A Windows area of 72000 by
        // 72000 becomes 16000 by 16000 at 16000 units to the inch.
        const LONG larger = std::max(width, height);
        if (larger <= 0)
            return std::nullopt;
        extent.unitsPerInch = int(std::min<long long>(MulDiv(extent.unitsPerInch, kLargerSide, larger), INT_MAX));
        width = std::max<LONG>(1, MulDiv(width, kLargerSide, larger));
        height = std::max<LONG>(1, MulDiv(height, kLargerSide, larger));
    }
    // A small area would want more units to the inch than the header
    // holds: it is recorded with fewer.
    if (!enhanced && extent.unitsPerInch > kLargestWindowsUnitsPerInch) {
        // A Windows area of 7200 by 3600 arrives here as 16000 by 8000 at 160000 units to the inch
        // and leaves as 6554 by 3277 at 65535. The units are replaced last because both sides are
        // still divided by the old value.
        width = std::max<LONG>(1, MulDiv(width, kLargestWindowsUnitsPerInch, extent.unitsPerInch));
        height = std::max<LONG>(1, MulDiv(height, kLargestWindowsUnitsPerInch, extent.unitsPerInch));
        extent.unitsPerInch = kLargestWindowsUnitsPerInch;
    }
    if (width <= 0 || height <= 0 || extent.unitsPerInch <= 0)
        return std::nullopt;
    extent.logical = CRect(0, 0, width, height);
    return extent;
}

QByteArray FilterWMF::Record(DornelDoc* document, const CRect& area, bool enhanced,
                             const VorelGDI::tagExportInfo& info,
                             const std::function<void(VorelGDI::CRenderContextStack&)>& draw)
{
    // The area must be in document units; an empty one gives no extent and therefore no bytes.
    const std::optional<Extent> extent = ScaleArea(area, enhanced);
    if (!document || !extent)
        return QByteArray();
    VorelGDI::CWindowsMetaFileRC rc(enhanced, area, extent->logical, extent->unitsPerInch);
    if (!rc.IsValid())
        return QByteArray();
    // Fonts, raster resolution and the flag are set before draw runs, since they bear on how the
    // objects are recorded.
    rc.SetFontMap(document->GetFontMap());
    rc.SetRasterResolution(info.nResolution);
    rc.SetRCFlag(kMetafileRenderFlag, (info.dwOptions & VorelGDI::tagExportInfo::MetafileOption) != 0);
    draw(rc);
    // The bytes are complete only once the context is closed, so nothing may be drawn after this.
    return rc.Close();
}

QByteArray FilterWMF::RecordObject(DornelDoc* document, DrawObject* object, bool enhanced,
                                   const VorelGDI::tagExportInfo& info)
{
    if (!object)
        return QByteArray();
    // The lambda holds references to this call's locals, which is sound because Record runs it
    // before returning.
    return Record(document, object->GetWorldBBox(), enhanced, info, [&](VorelGDI::CRenderContextStack& rc) {
        rc.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
        // The object's own transform is in force only while it renders; the pop must match the
        // push or later drawing would be displaced.
        rc.PushWorldTransform(object->GetWorldTransform());
        object->Render(rc);
        rc.PopWorldTransform();
    });
}

QByteArray FilterWMF::RecordSelection(DornelDoc* document, Selection* selection, Spread* spread, bool enhanced,
                                      const VorelGDI::tagExportInfo& info)
{
    // With a selection, only its objects on one spread are recorded, the first spread if none is
    // given. Without one, the whole spread is drawn over its pages.
    if (selection) {
        if (!spread)
            spread = selection->GetFirstSpread();
        // Bounds are asked for only when there is a spread and at least one object.
        if (!spread || selection->GetCount() == 0)
            return QByteArray();
        const std::vector<DrawObject*> objects = DNFilterManager::StackedOnSpread(*selection, spread);
        return Record(document, selection->GetBoundsOnSpreadEx(spread, V2DLtGeneral()), enhanced, info,
                      [&](VorelGDI::CRenderContextStack& rc) {
                          rc.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
                          // Objects are drawn in the order StackedOnSpread gives, which decides
                          // what covers what.
                          for (DrawObject* object : objects) {
                              rc.PushWorldTransform(object->GetWorldTransform());
                              object->Render(rc);
                              rc.PopWorldTransform();
                          }
                      });
    }
    if (!spread || !document)
        return QByteArray();
    return Record(document, spread->GetPagesRect(), enhanced, info, [&](VorelGDI::CRenderContextStack& rc) {
        ThumbnailCreator(*document).DrawSpreadInto(rc, spread, true);
    });
}

bool FilterWMF::ExportObject(DornelDoc* document, DrawObject* object, const CString& path,
                             const VorelGDI::tagExportInfo& info)
{
    // The filter's own flag decides the format, so the WMF and EMF filters share all of this code.
    return WriteWhole(path, RecordObject(document, object, m_bEnhanced, info));
}

bool FilterWMF::ExportToMedium(DornelDoc* document, Selection* selection, Spread* spread, QByteArray& medium,
                               const VorelGDI::tagExportInfo& info)
{
    QByteArray bytes = RecordSelection(document, selection, spread, m_bEnhanced, info);
    // The medium keeps its old contents when nothing was recorded.
    if (bytes.isEmpty())
        return false;
    medium = std::move(bytes);
    return true;
}

bool FilterWMF::ExportToFile(DornelDoc* document, Selection* selection, Spread* spread, const CString& path,
                             const VorelGDI::tagExportInfo& info)
{
    return WriteWhole(path, RecordSelection(document, selection, spread, m_bEnhanced, info));
}

namespace {

// The metafile into a bitmap of the frame's aspect fitted into the size.
Kernel::CPtr<VorelGDI::CLtBitmap> PlayFitted(const VorelGDI::CGDIMetafile& metafile, const CSize& size)
{
    CRect frame(metafile.GetFrame());
    // A reversed frame would have negative sides, count as empty and give no picture.
    frame.NormalizeRect();
    if (frame.IsRectEmpty() || size.cx <= 0 || size.cy <= 0)
        return nullptr;
    const CSize fitted = Kernel::CBaseBitmap::GetThumbnailSize(CSize(frame.Width(), frame.Height()), size);
    QImage image(fitted.cx, fitted.cy, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return nullptr;
    // A new QImage has undefined pixels, so it is cleared before the metafile is played; parts it
    // does not paint stay transparent.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is handed on.
        QPainter painter(&image);
        metafile.Play(painter, QRectF(0, 0, fitted.cx, fitted.cy));
    }
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(image));
    if (!bitmap->IsValid())
        return nullptr;
    // Marks the bitmap as transparent to go with the cleared background.
    bitmap->SetTransparent(true);
    return bitmap;
}

void AppendPreview(VorelGDI::MetafileResource& resource, FilterWMF::Previews& previews, const CSize& size)
{
    // A resource without a metafile adds nothing.
    if (const VorelGDI::CGDIMetafile* metafile = resource.GetMetafile())
        FilterWMF::AppendPlayed(*metafile, previews, size);
}

} // namespace

void FilterWMF::AppendPlayed(const VorelGDI::CGDIMetafile& metafile, Previews& previews, const CSize& size)
{
    // Adds at most one bitmap, and nothing when the metafile is empty or cannot be played into a
    // valid one.
    if (!metafile.HasContent())
        return;
    if (Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = PlayFitted(metafile, size))
        previews.push_back(bitmap);
}

bool FilterWMF::InfoFromPreviews(const Previews& previews, const CString& guid, FilterImageInfo& info)
{
    if (previews.empty())
        return false;
    const VorelGDI::CLtBitmap& first = *previews.front();
    // These are the preview's own pixels: GetInfo asks for 100 by 100, so the width and height
    // tell the picture's shape and not its full size. The info is left untouched when there is no
    // preview.
    info.width = first.GetWidth();
    info.height = first.GetHeight();
    info.bitsPerPixel = first.GetBitsPerPixel();
    info.xResolution = first.GetXResolution();
    info.yResolution = first.GetYResolution();
    info.filterGuid = guid;
    return true;
}

void FilterWMF::MakeMetafilePreview(VorelGDI::MetafileResource& resource, Previews& previews, const CSize& size)
{
    AppendPreview(resource, previews, size);
}

void FilterWMF::MakeEnhMetafilePreview(VorelGDI::EnhMetafileResource& resource, Previews& previews,
                                       const CSize& size)
{
    AppendPreview(resource, previews, size);
}

void FilterWMF::GetPreview(const CString& path, Previews& previews, const CSize& size)
{
    QFile file(path.ToQString());
    // The format is told from the first 1024 bytes, not from the file name. A file that cannot be
    // opened gives an empty head.
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(1024) : QByteArray();
    if (VorelGDI::DetectMetafileFormat(head) == VorelGDI::MetafileFormat::Emf) {
        Kernel::CPtr<VorelGDI::EnhMetafileResource> enhanced(new VorelGDI::EnhMetafileResource(nullptr));
        if (enhanced->Create(path, true, nullptr))
            MakeEnhMetafilePreview(*enhanced, previews, size);
        // A file recognised as enhanced is not tried as a Windows metafile when loading it fails.
        return;
    }
    // Whatever was not recognised as enhanced comes here, and Create decides whether it can be
    // loaded.
    Kernel::CPtr<VorelGDI::MetafileResource> windows(new VorelGDI::MetafileResource(nullptr));
    if (windows->Create(path, true, nullptr))
        MakeMetafilePreview(*windows, previews, size);
}

bool FilterWMF::GetInfo(const CString& path, FilterImageInfo& info) const
{
    Previews previews;
    GetPreview(path, previews, CSize(100, 100));
    return InfoFromPreviews(previews, GetGuid(), info);
}

Kernel::CPtr<VorelGDI::CLtBitmap> FilterWMF::Load(const CString& path)
{
    Previews previews;
    // The same road as the preview with a box of 2048 by 2048, so an import looks like its
    // preview, only larger. At most one bitmap is added, and it is the result.
    GetPreview(path, previews, CSize(MaxMetaImportSize, MaxMetaImportSize));
    return previews.empty() ? nullptr : previews.front();
}
