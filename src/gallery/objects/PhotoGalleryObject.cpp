/*
 * Ties a gallery on the page to its image set, its style and its capture browser. The type decides
 * the family: slideshow types use a PhotoGallery_Standard style and the others a
 * PhotoGallery_ThumbGrid. ResizeSetForFamily casts on that basis, so type, style and set sizes
 * change together, through SetGalleryType or SwapStyleObjects. Preview pages and their scripts go
 * to the set's export folder, and Render draws the bitmap last given to SetCachedBitmap, or a
 * placeholder. Storing and reading pass through the set and the style, and the preview files are
 * released on destruction.
 */
#include "gallery/objects/PhotoGalleryObject.h"

#include <QDir>
#include <QFile>

#include "document/DornelDoc.h"
#include "document/gallery/CGalleryManager.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashGalleryFiles.h"
#include "gallery/objects/GalleryCapture.h"
#include "gallery/objects/GalleryMarkup.h"
#include "gallery/objects/GallerySupportFolders.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "web/export/HTMLExport.h"
#include "web/objects/BaseSquare.h"

IMPLEMENT_SERIAL(PhotoGalleryObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr UINT kDescription = 6976;
constexpr UINT kExportPrefix = 6977;
constexpr int kUnitsPerPixel = 750;
// The names are relative: they are joined to the script folder for reading and to the export
// folder for writing and release.
const char16_t* const kSlideshowFiles[] = {u"jquery.js", u"jquery.timers.js", u"jquery.tzgallery.js", u"blank.gif"};

} // namespace

TESSARY_KIND_CAPABILITIES(PhotoGalleryObject, .CanHaveLayerEffects = No, .SuitsFixedGraphic = No,
                          .CapabilityC = No, .CanHaveFill = No, .CanHaveTransparency = No, .CanRotate = No,
                          .CanHaveLineAndBorder = No, .CanHaveBorder = No, .CanHaveLineStyle = No,
                          .CapabilityN = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(PhotoGalleryObject)

const AttributeTable<PhotoGalleryObject>& PhotoGalleryObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = PhotoGalleryObject;
    // The type is applied through SetGalleryType, which makes the style:
    // its row is exchanged by hand.
    static const AttributeTable<Self> table(RUNTIME_CLASS(PhotoGalleryObject), &DrawObject::GetAttributeTable(),
                                            Field(&Self::m_nGalleryType, u"GalleryType", AlwaysInt{}, 0,
                                                  Property));
    return table;
}

PhotoGalleryObject::PhotoGalleryObject()
    : m_pImageSet(std::make_unique<CGalleryObject>()), m_pStyle(std::make_unique<PhotoGallery_Standard>())
{
    // The style made above already suits type 0, so this call fills in the script list and the
    // style's defaults.
    SetGalleryType(0);
}

PhotoGalleryObject::PhotoGalleryObject(const PhotoGalleryObject& other)
    : DrawObject(), IPublishedGallery(other), m_pImageSet(std::make_unique<CGalleryObject>()),
      m_pStyle(std::make_unique<PhotoGallery_Standard>())
{
    // The set and style made above are placeholders, which CopyGallery replaces with clones.
    CopyGallery(other);
}

PhotoGalleryObject::~PhotoGalleryObject()
{
    // The capture browser reports to this gallery: it goes first.
    m_pCapture.reset();
    // Needs the image set and the style, which still exist here because members are destroyed
    // after the destructor's body.
    ReleaseCacheFiles();
}

void PhotoGalleryObject::SetImageSet(CGalleryObject* set)
{
    // Takes ownership and deletes the previous set. Null is allowed, which is why the other
    // methods test for a set.
    m_pImageSet.reset(set);
}

void PhotoGalleryObject::BuildScriptFileList(int type)
{
    // Stays empty for the grid types, so CopyScriptFiles then has nothing to copy.
    m_scriptFiles.clear();
    if (IsSlideshowType(type))
        for (const char16_t* name : kSlideshowFiles)
            m_scriptFiles.emplace_back(name);
}

void PhotoGalleryObject::ResizeSetForFamily(bool toGrid, bool wait)
{
    if (!m_pImageSet)
        return;
    if (toGrid) {
        // The cast holds only when the new style is already in place, so callers swap the style
        // before they call this.
        const int side = static_cast<PhotoGallery_ThumbGrid*>(m_pStyle.get())->GetThumbSize();
        m_pImageSet->SetThumbAspect(true);
        m_pImageSet->SetThumbSize(CSize(side, side));
        // Clears the size a slideshow had imposed, so that the default image size applies again.
        m_pImageSet->SetBespokeImageSize(CSize(0, 0));
        m_pImageSet->SetImageSize(m_pImageSet->GetDefaultImageSize());
    } else {
        // A slideshow's pictures are made to the style's image area: an area 600 by 400 gives
        // pictures fitted to 600 by 400.
        const CRect& area = static_cast<PhotoGallery_Standard*>(m_pStyle.get())->GetImageRect();
        m_pImageSet->SetThumbAspect(false);
        m_pImageSet->ResetThumbSize();
        m_pImageSet->SetBespokeImageSize(CSize(area.Width(), area.Height()));
        m_pImageSet->SetImageSize(CSize(area.Width(), area.Height()));
    }
    // Both kinds of file are remade, since the picture size and the thumbnail rules were both set
    // anew.
    m_pImageSet->RegenerateImages(true, true, wait);
}

void PhotoGalleryObject::SetGalleryType(int type)
{
    // An unknown type falls back to 0 instead of being refused, so a stored value out of range
    // still gives a working gallery.
    if (type < 0 || type > kLastType)
        type = 0;
    BuildScriptFileList(type);
    // Compares with the type still held in the field, which is why the field is assigned last. A
    // change within one family keeps the style object and only applies the new type's defaults.
    const bool wasSlideshow = IsSlideshowType(m_nGalleryType);
    if (wasSlideshow && !IsSlideshowType(type)) {
        m_pStyle = std::make_unique<PhotoGallery_ThumbGrid>();
        // A new style knows nothing of the object's place on the page; it gets its rectangle
        // before the set takes sizes from it.
        SyncStyleToBounds();
        ResizeSetForFamily(true, false);
    } else if (!wasSlideshow && IsSlideshowType(type)) {
        m_pStyle = std::make_unique<PhotoGallery_Standard>();
        SyncStyleToBounds();
        ResizeSetForFamily(false, false);
    }
    m_pStyle->ApplyStyleDefaults(type);
    m_nGalleryType = type;
}

void PhotoGalleryObject::SwapStyleObjects(int type, PhotoGallery_Standard* standard, PhotoGallery_ThumbGrid* grid,
                                          bool wait)
{
    // Unlike SetGalleryType, a bad type or a missing style changes nothing.
    if (type < 0 || type > kLastType || !standard || !grid)
        return;
    BuildScriptFileList(type);
    const bool wasSlideshow = IsSlideshowType(m_nGalleryType);
    // The caller owns both styles: the one in use is never deleted here.
    PhotoGallery_Base* current = m_pStyle.release();
    // Stays the current style when the family does not change, and is then simply put back.
    PhotoGallery_Base* next = current;
    if (wasSlideshow && !IsSlideshowType(type)) {
        // The incoming style takes the shared settings from the outgoing one here, where
        // SetGalleryType would build a fresh style and sync it to the bounds.
        grid->CopyBase(*standard);
        next = grid;
    } else if (!wasSlideshow && IsSlideshowType(type)) {
        standard->CopyBase(*grid);
        next = standard;
    }
    m_pStyle.reset(next);
    // The set is resized only when the style was really exchanged; a change inside a family leaves
    // its files alone.
    if (next != current)
        ResizeSetForFamily(!IsSlideshowType(type), wait);
    m_pStyle->ApplyStyleDefaults(type);
    m_nGalleryType = type;
}

void PhotoGalleryObject::SyncStyleToBounds()
{
    RECT world = CRect(GetVisibleBBox(true));
    GetWorldTransform().ApplyTo(world);
    CRect box(world);
    // The transform may mirror the box, so the edges are put in order before they are converted.
    box.NormalizeRect();
    // Taken before the new rectangle is set, because the standard style needs the old one to
    // follow the change.
    const CRect before = m_pStyle->GetGalleryRect();
    // Integer division drops the remainder towards zero: an edge at 7600 units becomes pixel 10.
    const CRect pixels(box.left / kUnitsPerPixel, box.top / kUnitsPerPixel, box.right / kUnitsPerPixel,
                       box.bottom / kUnitsPerPixel);
    m_pStyle->SetGalleryRect(pixels);
    if (auto* standard = dynamic_cast<PhotoGallery_Standard*>(m_pStyle.get()))
        standard->FollowGalleryResize(before);
}

bool PhotoGalleryObject::IsPreviewLimited() const
{
    return m_pImageSet && m_pImageSet->IsPreviewLimited();
}

CString PhotoGalleryObject::GetPreviewPath() const
{
    return m_pImageSet ? m_pImageSet->GetExportFolder() + u"preview.html" : CString();
}

bool PhotoGalleryObject::WritePreviewPage(const CString& path, bool scrolling, bool black) const
{
    return m_pStyle->WritePreviewHtml(*this, path, scrolling, black);
}

void PhotoGalleryObject::CopyScriptFiles(bool onlyMissing) const
{
    const CString scripts = GetJavaScriptDir();
    for (const CString& name : m_scriptFiles) {
        // Without a script folder the source is empty, so CopyFile fails unless onlyMissing is set
        // and the target is already there. Callers make sure that there is an image set.
        const CString from = scripts.IsEmpty() ? CString() : scripts + name;
        if (!GalleryMarkup::CopyFile(from, m_pImageSet->GetExportFolder() + name, onlyMissing))
            VCAssertFailed("JavaScript File failed to copy", "PhotoGalleryObject", __FILE__, __LINE__);
    }
}

void PhotoGalleryObject::UpdateLivePreview(bool scrolling)
{
    // Without an export path there is no folder to write the preview into.
    if (!m_pImageSet || m_pImageSet->GetExportPath().IsEmpty())
        return;
    WritePreviewPage(GetPreviewPath(), scrolling, false);
    // Replaces scripts already in the folder, whereas the capture copies only those that are
    // missing.
    CopyScriptFiles(false);
    m_pStyle->CopyPreviewButtons(m_pImageSet->GetExportFolder());
}

CString PhotoGalleryObject::GetCapturePage(bool black) const
{
    if (!m_pImageSet || m_pImageSet->GetExportPath().IsEmpty())
        return CString();
    return m_pImageSet->GetExportFolder() + (black ? u"preview_black.html" : u"preview_white.html");
}

void PhotoGalleryObject::RefreshCachedBitmap(std::function<void()> finished)
{
    if (!m_pImageSet || m_pImageSet->GetExportPath().IsEmpty()) {
        // The callback runs on the early exits too, so a caller waiting for it is not left
        // hanging.
        if (finished)
            finished();
        return;
    }
    // Scripts, buttons and both pages must be in the folder before the capture starts loading
    // them.
    CopyScriptFiles(true);
    m_pStyle->CopyMissingPreviewButtons(m_pImageSet->GetExportFolder());
    const CString black = GetCapturePage(true);
    const CString white = GetCapturePage(false);
    WritePreviewPage(black, false, true);
    WritePreviewPage(white, false, false);
    // The capture browser is made on first need and kept for later refreshes.
    if (!m_pCapture)
        m_pCapture = GalleryCapture::Make();
    if (!m_pCapture) {
        // With no browser to load them the two pages serve no purpose, so they are removed at
        // once.
        QFile::remove(black.ToQString());
        QFile::remove(white.ToQString());
        if (finished)
            finished();
        return;
    }
    m_pCapture->StartCapture(this, black, white, m_pStyle->GetGalleryRect(), std::move(finished));
}

void PhotoGalleryObject::SetCachedBitmap(VorelGDI::CLtBitmap* bitmap)
{
    // Null is accepted and brings back the placeholder in Render.
    m_pCachedBitmap = bitmap;
    if (IDornelDoc* document = GetDocument())
        document->UpdateAllViews(nullptr, 8, nullptr);
}

void PhotoGalleryObject::ReleaseCacheFiles()
{
    if (!m_pImageSet || m_pImageSet->GetExportPath().IsEmpty())
        return;
    // Files are kept only for a gallery that was saved in or loaded from a document, and only
    // while the program is not set to delete cache files.
    const bool keep = !CGalleryObject::DeletesCacheFiles() && (m_bSavedInDocument || m_bLoadedFromDocument);
    DornelDoc* document = m_pImageSet->GetDocument();
    CGalleryManager* manager = document ? &document->GetGalleryManager() : nullptr;
    const QDir folder(m_pImageSet->GetExportPath().ToQString());
    QStringList names{QStringLiteral("preview.html")};
    // Goes through the full list and not m_scriptFiles, since a gallery that is now a grid may
    // have copied the scripts while it was a slideshow.
    for (const char16_t* name : kSlideshowFiles)
        names << QString::fromUtf16(name);
    for (const QString& name : names) {
        const CString path(folder.filePath(name));
        // With a manager the files are registered with the keep flag; without one they are deleted
        // here, whatever keep says.
        if (manager)
            manager->RegisterFile(path, keep);
        else
            QFile::remove(path.ToQString());
    }
    m_pStyle->ReleasePreviewButtons(*m_pImageSet, manager, manager && keep);
}

// ---------------------------------------------------------------- publishing

void PhotoGalleryObject::PrepareGalleryOutput(HTMLExport& exporter)
{
    if (!m_pImageSet)
        return;
    // A set that has no document yet is attached to the exporter's before it is asked to export.
    if (!m_pImageSet->GetDocument())
        m_pImageSet->AttachToDocument(exporter.GetDocument());
    m_pImageSet->CloseCache(false);
    // Each exported path is reported twice, once as a written file and once as belonging to the
    // page.
    m_pImageSet->ExportImages(exporter.GetCurrentPath(HTMLExport::PathImagesAbsolute), [&](const CString& path) {
        exporter.AddWrittenFile(path);
        exporter.AddPageFile(path);
    });
}

void PhotoGalleryObject::WriteGalleryHtml(HTMLExport& exporter, HTMLExportVisitor& visitor)
{
    m_pStyle->WriteHtml(*this, exporter, visitor);
}

// ---------------------------------------------------------------- drawing

CString PhotoGalleryObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void PhotoGalleryObject::FitToRect(const CRect& rect, bool)
{
    BaseSquare::FitToRect(*this, rect);
}

CSize PhotoGalleryObject::GetDefaultSize() const
{
    // Both sides come from the style's width, so the default shape is a square.
    const int side = m_pStyle->GetWidth() * 72000;
    return CSize(side, side);
}

void PhotoGalleryObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // Overwrites what the base class worked out: the three boxes are the same mapped square, with
    // nothing added for the visible one.
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

void PhotoGalleryObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

int PhotoGalleryObject::Render(VorelGDI::CRenderContextStack& context)
{
    // Returns before the base class renders, so nothing at all is drawn while the flag is off.
    if (!m_bDrawCachedBitmap)
        return 0;
    const int result = DrawObject::Render(context);
    const VCRect box = GetBBox(true);
    if (m_pCachedBitmap)
        context.DrawBitmap(*m_pCachedBitmap, box);
    else
        context.DrawPictureBox(box, GetDescription(), true);
    return result;
}

void PhotoGalleryObject::CopyGallery(const PhotoGalleryObject& other)
{
    // Copying onto itself would drop the cached bitmap and clear the loaded and saved flags.
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    // Set and style are cloned, so later edits to one gallery do not reach the other.
    m_pImageSet.reset(other.m_pImageSet ? other.m_pImageSet->Clone() : nullptr);
    m_pStyle.reset(other.m_pStyle->Clone());
    m_nGalleryType = other.m_nGalleryType;
    m_bCacheRefreshPending = other.m_bCacheRefreshPending;
    m_bDrawCachedBitmap = other.m_bDrawCachedBitmap;
    // The copy is in no document yet. With these flags cleared ReleaseCacheFiles does not ask to
    // keep its files until it is saved or loaded itself.
    m_bLoadedFromDocument = false;
    m_bLoadedFromArchive = false;
    m_bSavedInDocument = false;
    // The picture is not taken over, so the copy draws the placeholder until it is given its own.
    m_pCachedBitmap = nullptr;
    BuildScriptFileList(m_nGalleryType);
}

void PhotoGalleryObject::CopyFrom(const DrawObject* other)
{
    // A drawing object of another kind can supply only the part common to all of them.
    if (const auto* gallery = dynamic_cast<const PhotoGalleryObject*>(other))
        CopyGallery(*gallery);
    else
        DrawObject::CopyFrom(other);
}

DrawObject* PhotoGalleryObject::Clone() const
{
    return new PhotoGalleryObject(*this);
}

const CRuntimeClass* PhotoGalleryObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

// ---------------------------------------------------------------- stored forms

bool PhotoGalleryObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring()) {
        Attributes::Exchange(GetAttributeTable(), ex, *this);
        bool ok = !m_pImageSet || m_pImageSet->ExchangeProperties(ex);
        // The style is exchanged first in the expression, so it is stored even when the set has
        // failed.
        ok = m_pStyle->ExchangeProperties(ex) && ok;
        if (m_pCachedBitmap)
            Kernel::Props::WriteObject(ex.GetNode(), u"CachedBitmap", m_pCachedBitmap.get());
        // Other kinds of store leave the flag alone, because it decides whether the files outlive
        // this object.
        if (CGalleryObject::IsDocumentSave(ex))
            m_bSavedInDocument = true;
        return ok;
    }
    // Older documents' galleries list their pictures under "Image".
    if (ex.GetNode()->FindChild(u"Image"))
        return ConvertOldProperties(ex, FlashGalleryFiles::DocumentOfRead(ex));
    // Read into a local, since the field must still hold the old type when SetGalleryType compares
    // the families. A missing value leaves type 0.
    int type = 0;
    ::ExchangeAlways(ex, u"GalleryType", type, 0);
    // A new object is a slideshow: reading a grid makes its style.
    SetGalleryType(type);
    // Follows SetGalleryType, so that the right class of style does the reading and stored values
    // come after the defaults applied there.
    bool ok = !m_pImageSet || m_pImageSet->ExchangeProperties(ex);
    ok = m_pStyle->ExchangeProperties(ex) && ok;
    bool found = false;
    // Cleared first, so an object read a second time does not keep an old picture when none is
    // stored.
    m_pCachedBitmap = nullptr;
    if (auto bitmap = Kernel::Props::ReadOwnedObject<VorelGDI::CLtBitmap>(ex.GetNode(), u"CachedBitmap", found))
        m_pCachedBitmap = bitmap.release();
    m_bLoadedFromDocument = true;
    // Set even when a stored bitmap was found, which serves until a refresh replaces it.
    m_bCacheRefreshPending = true;
    return ok;
}
