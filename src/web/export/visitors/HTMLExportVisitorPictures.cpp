// Pictures: the decisions that need the exporter, drawing surfaces, image
// files and the picture route every drawn object takes.

#include "model/webinfo/DrawObjectAnnotations.h"
#include "web/export/FileFolder.h"
#include "web/export/visitors/HTMLExportOptimiseVisitor.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/LinkAreaList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cstdint>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceHelpers.h"
#include "model/shapes/GroupObject.h"
#include "model/webinfo/PictureOptions.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebEditCommandExportOptions.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCRC32.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/RefRawData.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/BitmapFileName.h"
#include "web/export/ExportUnits.h"
#include "web/export/HTMLExport.h"
#include "web/export/PaletteBuilder.h"
#include "web/export/PictureDecisions.h"

namespace {

// Turns drawn objects into image files and the picture elements that show them. The picture
// options settle the format first; then either the source resource is copied, or the object is
// rendered on a bitmap surface, alone or with what lies below it. Rendered bitmaps, and copies
// under a generated name, get their path from ChooseImageFile and are then saved and listed
// through RecordImageFile. Names, warnings and file lists live in the exporter. When no image can
// be made the path stays empty, and the methods that write elements then report the object as
// handled without writing one.
constexpr UINT kUnableToOpen = 1438;
constexpr UINT kSurfaceFailed = 6718;
constexpr UINT kGroupAsOneGraphic = 6721;
constexpr UINT kMustBeMerged = 6725;
constexpr int kWarningRenamed = 2;
constexpr int kWarningMerged = 3;
constexpr int kWarningGroup = 6;
constexpr int kWarningSurface = 8;
// Document units to one picture pixel, so 7500 units span 10 pixels. The view transform in
// RenderToImageFile is built from it.
constexpr int kUnitsPerPixel = 750;
// Surfaces this small take no resampling filter.
constexpr int kFilterFromPixels = 32;
constexpr int kFilterSmooth = 1;
constexpr DWORD kRenderFlagNoText = 8;
constexpr DWORD kRenderFlagExport = 0x4000;
// Colour 7 of a scheme: the page background.
constexpr UINT kSchemePageColour = 7;

bool IsGif(const QUuid& format)
{
    return format == VorelGDI::CLtBitmap::GifContainerFormat;
}

bool IsPng(const QUuid& format)
{
    return format == VorelGDI::CLtBitmap::PngContainerFormat;
}

} // namespace

// ---------------------------------------------------------------- decisions

QUuid HTMLExportVisitor::GetOutputFormat(const WebExportInfo* settings) const
{
    // The site's export format goes in beside the object's own settings. The leading :: is needed
    // because the bare name would find this member before the free function.
    return ::GetOutputFormat(settings, m_pDocument->GetWebPictureOptions()->GetExportFormat());
}

namespace {

PictureOptions GetObjectPictureOptions(DornelDoc* document, DrawObject* object)
{
    // Without an object there are no settings, resource or backdrop to weigh, so the site's
    // options apply as they stand.
    if (!object)
        return PictureOptions::FromSite(document);
    // A picture drawn over what lies behind it keeps the site's format
    // rather than taking JPEG from its source file.
    // The site's folders, so that a folder the user chose is the one written.
    const PictureOptions::Site site{document ? document->GetWebRootDir() : nullptr,
                                    HTMLExport::GetNamingOptions(document)};
    return PictureOptions::Resolve(document, object->GetWebExportInfo(false), GetObjectResource(object), false,
                                   NeedsBackdrop(object), false, &site);
}

} // namespace

PictureOptions HTMLExportVisitor::GetPictureOptions(DrawObject* object) const
{
    return GetObjectPictureOptions(m_pDocument, object);
}

bool HTMLExportVisitor::IsMergedWithBackground(DrawObject* object) const
{
    return IsMergedWithBackground(m_pDocument, object);
}

// Tells whether the picture has to include what lies behind the object. A transparent PNG does
// not, as the browser can blend it over the page. A GIF without effects does so only when its
// brush has a transparency other than CTransparencyNone. For an object that suits a fixed graphic,
// whatever is left merges: JPEG, opaque PNG, and GIF with effects. Uses no member state, so it
// works for callers that have only a document.
bool HTMLExportVisitor::IsMergedWithBackground(DornelDoc* document, DrawObject* object)
{
    if (!object->SuitsFixedGraphic())
        return false;
    const PictureOptions options = GetObjectPictureOptions(document, object);
    if (IsPng(options.format) && options.transparent)
        return false;
    if (IsGif(options.format) && !object->HasEnabledEffects()) {
        const VorelGDI::CFill* transparency = object->GetBrushTransparency();
        return transparency && !dynamic_cast<const VorelGDI::CTransparencyNone*>(transparency);
    }
    return true;
}

// Builds the 32-bit surface that both drawing routes paint on, in the alpha class when the picture
// needs per-pixel transparency. Returns null when the bitmap could not be made, so a caller has to
// test the result before drawing.
std::unique_ptr<VorelGDI::CBitmapRC> HTMLExportVisitor::CreateSurface(const CRect& pixels, bool alpha,
                                                                      int filter) const
{
    const int width = pixels.Width(), height = pixels.Height();
    std::unique_ptr<VorelGDI::CBitmapRC> surface;
    if (alpha)
        surface = std::make_unique<VorelGDI::CAlphaBitmapRC>(1, width, height, 32);
    else
        surface = std::make_unique<VorelGDI::CBitmapRC>(width, height, 32);
    if (!surface->IsValid())
        return nullptr;
    // The bitmap's own bounds are the device clip.
    surface->SetFontMap(m_pDocument->GetFontMap());
    surface->SetDrawMode(VorelGDI::CRenderContext::DrawModeHTMLPicture);
    // One side of 32 pixels is enough to turn smoothing on: a 32 by 5 surface is smoothed, a 31 by
    // 31 one is not.
    if (width >= kFilterFromPixels || height >= kFilterFromPixels) {
        // Our raster output has one smooth resampler: every filter turns it
        // on; the smooth filter also allows fast blending.
        surface->SetBitmapSmoothing(1);
        surface->SetAllowFastBitmapBlend(filter == kFilterSmooth);
    } else {
        surface->SetBitmapSmoothing(0);
    }
    return surface;
}

DWORD HTMLExportVisitor::GetTransparentColour() const
{
    return m_pDocument->GetWebPictureOptions()->GetTransparentColour();
}

// Paints the site's transparent colour straight into the image's pixels, bypassing the render
// context. SaveGif hands the same colour to its palette builder, so both must read it from
// GetTransparentColour to agree.
void HTMLExportVisitor::FillTransparentColour(VorelGDI::CBitmapRC& surface, const CRect& pixels) const
{
    const DWORD colour = GetTransparentColour();
    VorelGDI::CLtBitmap* bitmap = surface.GetBitmap();
    if (!bitmap)
        return;
    QImage* image = &bitmap->GetImage();
    // Red is the low byte of the colour value.
    const QRgb fill = qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    // The area is one pixel larger each way and then cut to the image, so a 10 by 10 request on a
    // 10 by 10 image becomes 11 by 11 and ends as 10 by 10. Without the cut the loop would write
    // past the end of a row.
    const QRect area =
        QRect(pixels.left, pixels.top, pixels.Width() + 1, pixels.Height() + 1) & image->rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
        // QRect::right() is the last column inside the area, while std::fill stops before its end
        // pointer, hence the + 1.
        std::fill(line + area.left(), line + area.right() + 1, fill);
    }
}

// Draws the background of the first page of the object's own spread, but into the rectangle of the
// page being exported, as the two spreads may differ. The exporter's colour scheme goes before the
// document's. No current page, no spread for the object or no scheme means nothing is drawn; a
// current spread without pages is an error and throws.
void HTMLExportVisitor::DrawPageBackground(VorelGDI::CRenderContextStack& surface, DrawObject* object)
{
    Spread* current = m_pExporter->GetCurrentPage();
    if (!current)
        return;
    if (current->GetPageCount() == 0)
        throw CInvalidArgException(u"the current page has no page record");
    auto* spread = dynamic_cast<Spread*>(object ? object->GetSpread() : nullptr);
    if (!spread || spread->GetPageCount() == 0)
        return;
    const ColourScheme* scheme =
        m_pExporter->GetColourScheme() ? m_pExporter->GetColourScheme() : m_pDocument->GetColourScheme();
    if (!scheme)
        return;
    spread->GetPage(0)->DrawBackground(surface, *scheme, true, current->GetPageRect(0));
}

void HTMLExportVisitor::DrawObjectToSurface(VorelGDI::CRenderContextStack& surface, DrawObject* object,
                                            bool withText)
{
    bool marked = false;
    for (DrawObject* node = object->GetParentDrawObject(); node; node = node->GetParentDrawObject()) {
        if (!node->IsKindOf(RUNTIME_CLASS(GroupObject)))
            continue;
        if (!node->HasEnabledEffects() && !node->HasClipArea()) {
            marked = false;
            break;
        }
        // A group with effects is drawn as a whole elsewhere.
        marked = true;
    }
    if (marked)
        return;
    // The object's world transform goes on top of the surface's view transform for this one
    // render. Both the transform and the no-text flag are undone afterwards, because the same
    // surface goes on to draw the next object in the list.
    surface.PushWorldTransform(object->GetWorldTransform());
    if (!withText)
        surface.SetRCFlag(kRenderFlagNoText, true);
    object->Render(surface);
    if (!withText)
        surface.SetRCFlag(kRenderFlagNoText, false);
    surface.PopWorldTransform();
}

// Gives the number that a copied resource's file name is made from, using the best source at hand:
// decoded pixels, then the held original bytes, then the linked file's content, and last the
// object's address. The first three depend on content alone, so equal pictures get equal numbers
// and can share one file. Null gives 0.
DWORD HTMLExportVisitor::GetResourceChecksum(VorelGDI::DocResource* resource)
{
    if (!resource)
        return 0;
    if (auto* bitmapResource = dynamic_cast<VorelGDI::BitmapResource*>(resource)) {
        const Kernel::CPtr<VorelGDI::CBitmap> bitmap = bitmapResource->GetBitmap(true);
        if (bitmap)
            return bitmap->GetChecksum();
    }
    if (resource->HasOriginal()) {
        const QByteArray& bytes = resource->GetResourceData()->GetBytes();
        return VCCRC32::DataCRC32(bytes.constData(), std::size_t(bytes.size()));
    }
    if (!resource->GetFileName().IsEmpty() && QFileInfo::exists(resource->GetFileName().ToQString()))
        return VCCRC32::FileCRC32(resource->GetFileName());
    // A value unique to the resource while it lives.
    return DWORD(reinterpret_cast<std::uintptr_t>(resource) & 0xFFFFFFFFu);
}

// ---------------------------------------------------------------- image files

CString HTMLExportVisitor::GetImagesWebFolder() const
{
    return m_pExporter->GetCurrentPath(HTMLExport::PathImagesWeb);
}

bool HTMLExportVisitor::MakeOutputPath(const CString& webPath, CString& path) const
{
    return m_pExporter->GetOutputPath(webPath, path);
}

// Makes the folder, then writes the bitmap in the given format. Returns false when the folder
// cannot be made, the filter fails, or the format is none of GIF, PNG and JPEG.
bool HTMLExportVisitor::SaveBitmap(const VorelGDI::CLtBitmap& bitmap, const CString& path,
                                   const QUuid& format, int jpegCompression) const
{
    if (!MakeFolderOfFile(path.ToQString()))
        return false;
    if (IsGif(format))
        return SaveGif(path, bitmap, 8);
    // PNG gets 32 bits only when the bitmap is transparent; otherwise 24 bits hold all its colours
    // without an alpha channel.
    if (IsPng(format))
        return VorelGDI::FilterManager::SaveBitmap(bitmap, path, format, bitmap.IsTransparent() ? 32 : 24, -1);
    if (format == VorelGDI::CLtBitmap::JpegContainerFormat) {
        // A compression of -1 stands for the site's setting. The filter is given 100 minus the
        // compression, so 25 is passed as 75 and 100 as 0; the clamp keeps odd settings within 0
        // to 100.
        const int compression = jpegCompression == -1
                                    ? m_pDocument->GetWebPictureOptions()->GetJpegCompression()
                                    : jpegCompression;
        // 1 is the best quality, 100 the most compression.
        return VorelGDI::FilterManager::SaveBitmap(bitmap, path, format, 24, std::clamp(100 - compression, 0, 100));
    }
    return false;
}

// Builds a palette from the bitmap's colours and the transparent colour, then reduces a copy to
// it. The copy leaves the caller's bitmap in full colour, and the same palette goes to the file
// writer so that pixel indexes and colour table match.
bool HTMLExportVisitor::SaveGif(const CString& path, const VorelGDI::CLtBitmap& bitmap,
                                int bitsPerPixel) const
{
    const DWORD transparent = GetTransparentColour();
    std::uint8_t table[PaletteBuilder::TableBytes];
    const int count = PaletteBuilder(bitsPerPixel, transparent, true, -1).Build(bitmap, table);
    const QVector<QRgb> palette = PaletteBuilder::ToColours(table, count);
    VorelGDI::CLtBitmap reduced(bitmap);
    if (!reduced.SetColourDepth(palette))
        return false;
    return VorelGDI::FilterManager::SaveGif(reduced, path, palette, 0);
}

// Makes an image file from a resource alone, without the object that shows it. With copySource the
// source is copied as it is; otherwise it is drawn at its own size and saved in the chosen format.
// On success path holds the web path, not the disk path. The caller keeps action, which may be
// null; each warning raised here takes a clone.
bool HTMLExportVisitor::ExportResourceImage(CString& path, VorelGDI::DocResource* resource, bool copySource,
                                            const PictureOptions& options, bool& renamed,
                                            const WebEditCommand* action, bool fillBackground)
{
    path.Empty();
    renamed = false;
    if (!resource)
        return false;
    // Embedded resources carry their data, so only linked ones are checked. A broken link ends the
    // export of this image, and only an interactive exporter gets the warning.
    if (!resource->IsEmbedded() && !resource->ValidateLink(false)) {
        // Headless exports cannot ask: the picture is left out with a
        // warning when the user would have been asked.
        if (m_pExporter->IsInteractive()) {
            CString text;
            text.Format(LoadResString(kUnableToOpen), resource->GetFileName());
            m_pExporter->GetWarnings().Add(4, text, action ? action->Clone() : nullptr);
        }
        return false;
    }
    const CString folder = options.folderPath.IsEmpty() ? GetImagesWebFolder() : options.folderPath;
    if (copySource) {
        if (!options.fileName.IsEmpty()) {
            // The user's own name: copied as any resource file is, renamed
            // when the name is taken by other content.
            path = m_pExporter->CopyResourceFile(resource, folder, true, options.fileName, renamed, action);
            return !path.IsEmpty();
        }
        PictureOptions own = options;
        // A copy is not compressed again, so the object's JPEG setting must not reach the
        // generated name. Otherwise two objects showing one source with settings of 10 and 20
        // could ask for two names for the same content.
        own.jpegCompression = -1;
        // Decoding fills the resource's cache, which pages share; the held
        // bytes and the decoded pixels stay as they are while pages are written.
        auto* bitmapResource = dynamic_cast<VorelGDI::BitmapResource*>(resource);
        // Only an embedded bitmap that decodes can be copied outside the drawing lock. Linked
        // files, other resource kinds and bitmaps that fail to decode take the plain copy below.
        // The smart pointer keeps the pixels alive during the call.
        if (bitmapResource && resource->IsEmbedded())
            if (const Kernel::CPtr<VorelGDI::CBitmap> bitmap = bitmapResource->GetBitmap(true))
                return CopyDecodedResource(resource, *bitmap, own, path, renamed);
        CString file;
        bool inPlace = false;
        if (!ChooseImageFile(GetResourceChecksum(resource), own, false, path, file, renamed, inPlace))
            return false;
        // When inPlace is set there is nothing left to write here, yet the file is still recorded
        // below, because this page uses it too.
        if (!inPlace) {
            MakeFolderOfFile(file.ToQString());
            if (!resource->CopyResourceTo(file)) {
                path.Empty();
                return false;
            }
        }
        RecordImageFile(file, true);
        return true;
    }

    CSize size;
    if (!GetResourceSize(resource, false, size))
        return false;
    // A very small resource can convert to 0 pixels in one direction; at least 1 is used so that
    // the surface has an area.
    const CRect pixels(0, 0, std::max(1, UnitsToPixels(size.cx)), std::max(1, UnitsToPixels(size.cy)));
    auto surface = CreateSurface(pixels, UseAlphaSurface(options.format, false, options.transparent),
                                 options.resampleFilter);
    if (!surface) {
        m_pExporter->GetWarnings().Add(kWarningSurface, LoadResString(kSurfaceFailed),
                                       action ? action->Clone() : nullptr);
        return false;
    }
    // The page colour has to go down before the resource is drawn, or it would cover it. The
    // colour value is split with red in the low byte.
    if (fillBackground && m_pExporter->GetColourScheme())
        if (const VorelGDI::CColour* colour = m_pExporter->GetColourScheme()->GetColour(kSchemePageColour))
            surface->GetBitmap()->Clear(BYTE(colour->GetRGB()), BYTE(colour->GetRGB() >> 8),
                                        BYTE(colour->GetRGB() >> 16));
    DrawResource(*surface, resource, CRect(0, 0, size.cx, size.cy));
    // Has to run before DetachBitmap, while the surface still holds the bitmap.
    if (auto* alpha = dynamic_cast<VorelGDI::CAlphaBitmapRC*>(surface.get()))
        alpha->SetBitmapAlpha();
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = surface->DetachBitmap();
    bitmap->SetResolution(96, 96);
    CString file;
    bool inPlace = false;
    // The name comes from the finished pixels, so the picture must be drawn before it is known
    // whether a file with this content is already there.
    if (!ChooseImageFile(bitmap->GetChecksum(), options, false, path, file, renamed, inPlace))
        return false;
    if (!inPlace && !SaveBitmapOutsideLock(*bitmap, file, options.format, options.jpegCompression)) {
        path.Empty();
        return false;
    }
    RecordImageFile(file, true);
    return true;
}

// Copies an embedded bitmap's source with the slow work, checksum and file copy, outside the
// drawing lock. The names lock is held only while the name is chosen and the write announced, so
// other pages can choose names during the copy. The lambda works on the caller's path and renamed
// by reference.
bool HTMLExportVisitor::CopyDecodedResource(VorelGDI::DocResource* resource, const VorelGDI::CBitmap& bitmap,
                                            const PictureOptions& options, CString& path, bool& renamed)
{
    return RunOutsideDrawingLock(CString(), [&] {
        const DWORD checksum = bitmap.GetChecksum();
        CString file;
        bool inPlace = false;
        {
            // Another page that picks the same name waits for the file from here on.
            const auto names = m_pExporter->LockOutputNames();
            // The last argument keeps ChooseImageFile from looking at the disk while the names are
            // locked; the check for links in the path follows once they are free.
            if (!ChooseImageFile(checksum, options, false, path, file, renamed, inPlace, false))
                return false;
            if (!inPlace)
                m_pExporter->BeginFileWrite(file);
        }
        // Looked at once the names are free: a look at a folder other
        // writers are filling waits for them.
        if (!file.IsEmpty() && !m_pExporter->IsOutputPathFreeOfLinks(file)) {
            // Each BeginFileWrite needs its EndFileWrite on this exit as well, since other pages
            // may be waiting for the file. With inPlace set no write was announced, so there is
            // none to end.
            if (!inPlace)
                m_pExporter->EndFileWrite(file);
            path.Empty();
            return false;
        }
        if (!inPlace) {
            MakeFolderOfFile(file.ToQString());
            const bool copied = resource->CopyResourceTo(file);
            m_pExporter->EndFileWrite(file);
            if (!copied) {
                path.Empty();
                return false;
            }
        }
        RecordImageFile(file, true);
        return true;
    });
}

// Settles the name, web path and disk path of an image without writing it. The user's file name is
// used if there is one, otherwise a name made from checksum, format and compression. inPlace tells
// the caller to skip the write. With quiet the name is not registered with the exporter, so
// renamed and inPlace start out false. On failure webPath is emptied.
bool HTMLExportVisitor::ChooseImageFile(DWORD checksum, const PictureOptions& options, bool quiet,
                                        CString& webPath, CString& file, bool& renamed, bool& inPlace,
                                        bool lookAtDisk)
{
    const CString folder = options.folderPath.IsEmpty() ? GetImagesWebFolder() : options.folderPath;
    const bool generated = options.fileName.IsEmpty();
    CString name =
        generated ? MakeBitmapFileName(checksum, options.format, options.jpegCompression) : options.fileName;
    renamed = false;
    inPlace = false;
    bool nameRenamed = false;
    // A generated name is the pixels' checksum: whichever page writer
    // names it first writes it, the others share it.
    if (!quiet)
        inPlace = m_pExporter->ChooseOutputName(true, checksum, folder, name, !generated, nameRenamed);
    // Only a change to a name the user chose is reported, as nobody expects a particular generated
    // name.
    renamed = !generated && nameRenamed;
    // Folder and name are joined without a separator, so the folder has to end with one.
    webPath = folder + name;
    if (!(lookAtDisk ? MakeOutputPath(webPath, file) : m_pExporter->JoinOutputPath(webPath, file))) {
        // Markup for the code editor needs no file: without a folder to
        // write into, the picture keeps its name and nothing is written.
        if (m_pExporter->GetMode() == HTMLExport::ModeSingleObject &&
            m_pExporter->GetOutputFolder().IsEmpty()) {
            file.Empty();
            inPlace = true;
            return true;
        }
        webPath.Empty();
        return false;
    }
    return true;
}

// Adds the file to the exporter's lists: written files only when asked, published files and the
// current page's files in either case. An empty path is the case in ChooseImageFile where no
// output folder exists, and there is nothing to list.
void HTMLExportVisitor::RecordImageFile(const CString& file, bool written)
{
    if (file.IsEmpty())
        return;
    if (written)
        m_pExporter->AddWrittenFile(file);
    m_pExporter->AddPublishedFile(file, true);
    m_pExporter->AddPageFile(file);
}

// ---------------------------------------------------------------- pictures

bool HTMLExportVisitor::WritePicture(DrawObject* object, const QUuid& formatOverride, int flags,
                                     const CRect* linkRect, const CString* readyPath, const CString* name,
                                     const CString* extraAttributes)
{
    CRect pixels;
    // With linkRect the picture covers that rectangle cut to the page; otherwise it covers the
    // object's own picture rectangle. False is returned only here, when there is no area to show.
    if (linkRect ? !ClipToPage(*linkRect, pixels, false) : !GetPictureRect(object, pixels))
        return false;
    // What the picture shows keeps its links, titles and anchors.
    LinkAreaList areas;
    // A caller that passes a name gets no link areas, nor does an anchor placeholder or inline
    // output. The areas are cut to a rectangle starting at 0,0, so they are measured from the
    // picture's corner and not from the page's.
    const bool withAreas = !name && !object->GetAnchorPlaceHolder() && !IsInlineWriter();
    if (withAreas) {
        CollectLinkAreas(areas, object, pixels);
        areas.KeepWithin(CRect(0, 0, pixels.Width(), pixels.Height()));
    }
    CString url;
    // With readyPath the image exists already and its URL is used unchanged, so formatOverride
    // plays no part. Otherwise the object is rendered here with the site's options, and a null
    // override keeps the site's format.
    if (!readyPath) {
        PictureOptions options = PictureOptions::FromSite(m_pDocument);
        if (!formatOverride.isNull())
            options.format = formatOverride;
        bool renamed = false;
        const CString path = RenderToImageFile(object, linkRect, pixels, options, 0, renamed, false);
        if (path.IsEmpty())
            return true;
        url = m_pExporter->MakeOutputRelative(path);
    } else {
        url = *readyPath;
    }
    WriteImageElement(object, pixels, url, m_pDocument->GetWebPictureOptions()->GetExportTransparentPNGs(),
                      flags, withAreas ? &areas : nullptr, name, extraAttributes);
    return true;
}

// Renders the object to an image file and returns its web path, empty on failure. The steps depend
// on their order: surface, transform, list of objects, background, objects from back to front,
// then checksum and name. With quiet the file is still saved, but its name is not registered and
// it is not recorded.
CString HTMLExportVisitor::RenderToImageFile(DrawObject* object, const CRect* clip, const CRect& output,
                                             const PictureOptions& options, int flags, bool& renamed,
                                             bool quiet)
{
    renamed = false;
    const QUuid format = options.format;
    const int width = std::max(1, output.Width()), height = std::max(1, output.Height());
    const bool alpha =
        !(flags & RenderOpaqueWhite) && (IsGif(format) || (IsPng(format) && options.transparent));
    auto surface = CreateSurface(CRect(0, 0, width, height), alpha, options.resampleFilter);
    if (!surface) {
        m_pExporter->GetWarnings().Add(kWarningSurface, LoadResString(kSurfaceFailed),
                                       new WebEditCommandDrawObject(object));
        return CString();
    }
    if (flags & RenderContextFlag)
        surface->SetRCFlag(kRenderFlagExport, true);
    if (flags & RenderOpaqueWhite)
        surface->GetBitmap()->Clear(255, 255, 255);

    // Document units onto the picture's pixels: page pixels moved by the
    // picture's top-left. A scale of exactly one pixel per 750 units keeps
    // a picture clipped at the page edge from being squeezed.
    const Spread* page = m_pExporter->GetCurrentPage();
    const CRect pageRect = page && page->GetPageCount() > 0 ? page->GetPageRect(0) : CRect();
    const double scale = 1.0 / kUnitsPerPixel;
    // Example: with the page's left edge at 75000 and output.left at 20, a point at x = 97500
    // lands on 130 - 100 - 20 = pixel 10.
    surface->SetViewTransform(V2DLtGeneral(scale, 0, 0, scale, -pageRect.left * scale - output.left,
                                           -pageRect.top * scale - output.top));

    std::vector<DrawObject*> objects;
    // A transparent PNG leaves the page behind it to the browser, so it holds just the object, or
    // the objects of the current merge run. RenderObjectOnly goes before the run.
    if ((flags & RenderObjectOnly) || (alpha && IsPng(format))) {
        if (m_pMergeRun && !(flags & RenderObjectOnly))
            objects = *m_pMergeRun;
        else
            objects.push_back(object);
    } else {
        // Other pictures take in the objects below, within the clip or the object's bounds. The
        // object is appended if the search missed it, so it is drawn last, on top.
        CollectObjectsBelow(object, clip ? *clip : object->GetWorldBBox(), objects);
        if (std::find(objects.begin(), objects.end(), object) == objects.end())
            objects.push_back(object);
    }

    // A GIF starts from the transparent colour in place of the page background, so pixels nothing
    // covers keep that colour for SaveGif. A transparent PNG gets neither fill.
    if (IsGif(format))
        FillTransparentColour(*surface, CRect(0, 0, width, height));
    else if (!(alpha && IsPng(format)))
        DrawPageBackground(*surface, object);
    // The text is left out of the object itself only; objects below it keep theirs, as they are
    // part of the backdrop.
    for (DrawObject* drawn : objects)
        DrawObjectToSurface(*surface, drawn, !(m_bPictureWithoutText && drawn == object));
    if (auto* alphaSurface = dynamic_cast<VorelGDI::CAlphaBitmapRC*>(surface.get()))
        alphaSurface->SetBitmapAlpha();
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = surface->DetachBitmap();
    if (!bitmap)
        return CString();
    bitmap->SetResolution(96, 96);
    CString webPath, file;
    bool inPlace = false;
    if (!ChooseImageFile(bitmap->GetChecksum(), options, quiet, webPath, file, renamed, inPlace))
        return CString();
    if (inPlace && !options.fileName.IsEmpty())
        return webPath;
    if (!inPlace && !SaveBitmapOutsideLock(*bitmap, file, format, options.jpegCompression))
        return CString();
    if (!quiet)
        RecordImageFile(file, !(flags & RenderNotWritten));
    return webPath;
}

// Renders first with the object's own options, then hands WritePicture the finished URL so that it
// does not render again with the site's. The flags parameter is for the element; the render flags
// are worked out here.
bool HTMLExportVisitor::WriteAsPicture(DrawObject* object, int flags)
{
    CRect pixels;
    if (!GetPictureRect(object, pixels))
        return false;
    const PictureOptions options = GetPictureOptions(object);
    bool renamed = false;
    const CString path =
        RenderToImageFile(object, nullptr, pixels, options,
                          IsMergedWithBackground(object) ? 0 : RenderObjectOnly, renamed, false);
    if (renamed)
        WarnRenamed(object, options.fileName, path);
    if (path.IsEmpty())
        return true;
    const CString url = m_pExporter->MakeOutputRelative(path);
    return WritePicture(object, options.format, flags, nullptr, &url);
}

void HTMLExportVisitor::WarnRenamed(DrawObject* object, const CString& from, const CString& path)
{
    m_pExporter->GetWarnings().AddRenamed(from, path, MakeExportOptionsAction(object));
}

// Decides between drawing the picture and copying its source. Copying needs all of these: nothing
// merged behind, a source that suits the output format, an object that needs no drawing, and a
// source that suits the rectangle. One failure is enough to draw. mergedBehind is set on every
// call, and the caller uses it to choose the render flags.
bool HTMLExportVisitor::DrawsResourcePicture(DrawObject* object, const CRect& pixels, const PictureOptions& options,
                                             bool& mergedBehind)
{
    std::vector<DrawObject*> below;
    CollectObjectsBelow(object, object->GetWorldBBox(), below);
    mergedBehind = IsMergedWithBackground(object) && below.size() > 1;
    return mergedBehind ||
           !CanUseOriginalForFormat(options.format, GetObjectResource(object),
                                    m_pDocument->GetWebPictureOptions()->GetDontResampleIfSimilarSize()) ||
           NeedsDrawing(object) || !CanUseResourceAtRect(object, object->GetWebExportInfo(false), pixels);
}

// Writes an object that shows a resource, copying the source where DrawsResourcePicture allows it.
// False means there is no resource or no rectangle; a failed image still returns true.
// renderedWebPath is filled only on the drawing route, so a caller has to set it beforehand.
bool HTMLExportVisitor::WriteResourcePicture(DrawObject* object, CString* renderedWebPath)
{
    VorelGDI::DocResource* resource = GetObjectResource(object);
    CRect pixels;
    if (!resource || !GetObjectRect(object, pixels))
        return false;
    const PictureOptions options = GetPictureOptions(object);
    bool mergedBehind = false;
    const bool draw = DrawsResourcePicture(object, pixels, options, mergedBehind);
    WebExportInfo* info = object->GetWebExportInfo(false);
    CString path;
    bool renamed = false;
    // After its copy, a page's own picture is written on without the lock:
    // its element reads the object, its link and its settings alone.
    const QScopeGuard relockNow([this] { m_bRelockLater = false; });
    if (!draw) {
        const std::unique_ptr<WebEditCommand> action(MakeExportOptionsAction(object));
        // Set just before the copy and cleared by the guard above on every way out, so it stays
        // set while WritePicture writes the element. The drawing route never sets it.
        m_bRelockLater = IsOnOwnPage(object);
        ExportResourceImage(path, resource, true, options, renamed, action.get(), false);
    } else {
        path = RenderToImageFile(object, nullptr, pixels, options, mergedBehind ? 0 : RenderObjectOnly,
                                 renamed, false);
        if (renderedWebPath)
            *renderedWebPath = path;
        if (mergedBehind && info && info->GetWebPictureOption() == 2) {
            CString text;
            CString description;
            object->GetAnnotationOwnerDescription(description);
            text.Format(LoadResString(kMustBeMerged), path, description);
            m_pExporter->GetWarnings().Add(kWarningMerged, text, MakeExportOptionsAction(object));
        }
    }
    if (renamed)
        WarnRenamed(object, options.fileName, path);
    if (path.IsEmpty())
        return true;
    const CString url = m_pExporter->MakeOutputRelative(path);
    return WritePicture(object, options.format, 0, nullptr, &url);
}

// Chooses how a group is written: its children one by one, its children merged into runs, or one
// picture of the whole. SkipChildren is returned whenever the group has been written here, or its
// children would appear twice.
int HTMLExportVisitor::VisitGroup(DrawObject* group)
{
    WebExportInfo* info = group->GetWebExportInfo(false);
    int mode = GetGroupOutputType(group, m_nOptimisation);
    // Effects and clip areas belong to the group as a whole and would be lost if its children were
    // written apart, so they force a single graphic. The warning is given only if the user had
    // asked for one by one.
    if (mode != GroupSingleGraphic && (group->HasEnabledEffects() || group->HasClipArea())) {
        if (info && info->GetTreeOutputType() == GroupOneByOne)
            m_pExporter->GetWarnings().Add(kWarningGroup, LoadResString(kGroupAsOneGraphic),
                                           new WebEditCommandExportOptions(group, 1));
        mode = GroupSingleGraphic;
    }
    // The nested visitor first gathers the runs and WriteMergedRuns then writes them. Inline
    // output skips this, and its children are visited one by one instead.
    if (mode == GroupOptimised && !IsInlineWriter()) {
        HTMLExportOptimiseVisitor optimiser(this, false);
        optimiser.RunGroup(group);
        WriteMergedRuns(optimiser);
        return Visitor::SkipChildren;
    }
    if (mode != GroupSingleGraphic)
        return Visitor::Continue;
    // The whole group is one run: one picture of it.
    WriteObjectComment(DrawObjectAnnotations::Of(group));
    PrepareObjectCode(group);
    WriteAsPicture(group, 0);
    EndObject();
    return Visitor::SkipChildren;
}
