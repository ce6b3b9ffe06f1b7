#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/DrawObject.h"
#include "platform/kernel/CPtr.h"
#include "web/export/IPublishedGallery.h"

template <typename Owner> class AttributeTable;
class CGalleryObject;
class DornelDoc;
class GalleryCapture;
class PhotoGallery_Base;
class PhotoGallery_Standard;
class PhotoGallery_ThumbGrid;

namespace VorelGDI {
class CLtBitmap;
}

// The page drawable of a JavaScript photo gallery: a rectangle showing an
// image set as a slideshow (types 0 to 6) or a thumbnail grid (7 to 10).
// The style object of its type holds the layout and writes the published
// markup; on the page the gallery shows the picture captured from a
// browser rendering of it. Stored as named properties: the drawable, the
// type, the image set, the style, then the captured picture.
class PhotoGalleryObject : public DrawObject, public IPublishedGallery
{
    DECLARE_SERIAL(PhotoGalleryObject)

public:
    static const AttributeTable<PhotoGalleryObject>& GetAttributeTable();
    static constexpr int kLastSlideshowType = 6;
    static constexpr int kLastType = 10;
    static bool IsSlideshowType(int type) { return type >= 0 && type <= kLastSlideshowType; }

    PhotoGalleryObject();
    PhotoGalleryObject(const PhotoGalleryObject& other);
    ~PhotoGalleryObject() override;

    CGalleryObject* GetImageSet() const { return m_pImageSet.get(); }
    // Takes the set over, deleting the present one.
    void SetImageSet(CGalleryObject* set);
    // Forgets the set without deleting it: the caller has taken it over.
    CGalleryObject* DetachImageSet() { return m_pImageSet.release(); }
    int GetGalleryType() const { return m_nGalleryType; }
    PhotoGallery_Base* GetStyle() const { return m_pStyle.get(); }
    // The style of the type's family (a new one only across families),
    // reset to the type's defaults; the rectangle stays. Crossing families
    // resizes the set's pictures for the new family.
    void SetGalleryType(int type);
    // The same with the caller's two styles, neither made nor deleted here
    // (the caller keeps the one not in use).
    void SwapStyleObjects(int type, PhotoGallery_Standard* standard, PhotoGallery_ThumbGrid* grid, bool wait);
    // The style's rectangle from the drawable's visible box, in pixels; a
    // slideshow's image area follows the change of size.
    void SyncStyleToBounds();
    // The script files the type needs in the export folder.
    const std::vector<CString>& GetScriptFiles() const { return m_scriptFiles; }

    // While the set is preview-limited the preview shows only its first
    // ten positions.
    bool IsPreviewLimited() const;
    CString GetPreviewPath() const;
    bool WritePreviewPage(const CString& path, bool scrolling, bool black) const;
    // The live preview page with its scripts and buttons in the export
    // folder.
    void UpdateLivePreview(bool scrolling);

    // A new picture from the preview pages on black and white, taken by
    // the gallery's capture browser; finished runs when it ends (at once
    // when the program has no capture browser).
    void RefreshCachedBitmap(std::function<void()> finished);
    // Where the capture pages lie.
    CString GetCapturePage(bool black) const;

    VorelGDI::CLtBitmap* GetCachedBitmap() const { return m_pCachedBitmap.get(); }
    void SetCachedBitmap(VorelGDI::CLtBitmap* bitmap);
    bool IsLoadedFromArchive() const { return m_bLoadedFromArchive; }
    bool IsLoadedFromDocument() const { return m_bLoadedFromDocument; }
    bool IsSavedInDocument() const { return m_bSavedInDocument; }
    void SetCacheRefreshPending(bool pending) { m_bCacheRefreshPending = pending; }
    bool IsCacheRefreshPending() const { return m_bCacheRefreshPending; }
    void SetDrawCachedBitmap(bool draw) { m_bDrawCachedBitmap = draw; }
    // The preview and script files of the export folder to the document's
    // gallery register (kept when a saved document needs them), or deleted.
    void ReleaseCacheFiles();

    // Publishing.
    void PrepareGalleryOutput(HTMLExport& exporter) override;
    void WriteGalleryHtml(HTMLExport& exporter, HTMLExportVisitor& visitor) override;

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    void RecalcBoundingBoxes() override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    const CRuntimeClass* GetEditToolClass() const override;
    bool ExchangeProperties(PropertyExchange& ex) override;
    // The archive holds only the drawable; older documents' galleries are
    // read from their own archive form and never written in it.
    void Serialize(CArchive& ar) override;

private:
    // Older documents' galleries, converted while they are read.
    bool ConvertOldProperties(PropertyExchange& ex, DornelDoc* document);
    void ReadOldArchive(CArchive& ar, UINT schema);
    void BeginOldForm(DornelDoc* document);
    void UseImageAreaForSet();
    void EndOldForm(bool fromArchive);

    void CopyGallery(const PhotoGalleryObject& other);
    void BuildScriptFileList(int type);
    // The family change of SetGalleryType and SwapStyleObjects: the set's
    // sizes for the new family, its pictures made again.
    void ResizeSetForFamily(bool toGrid, bool wait);
    // The type's script files into the export folder (only missing ones
    // with onlyMissing).
    void CopyScriptFiles(bool onlyMissing) const;

    std::unique_ptr<CGalleryObject> m_pImageSet;
    int m_nGalleryType = 0;
    std::unique_ptr<PhotoGallery_Base> m_pStyle;
    std::vector<CString> m_scriptFiles;
    bool m_bLoadedFromDocument = false;
    bool m_bLoadedFromArchive = false;
    bool m_bCacheRefreshPending = false;
    bool m_bDrawCachedBitmap = true;
    bool m_bSavedInDocument = false;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pCachedBitmap;
    std::unique_ptr<GalleryCapture> m_pCapture;
};
