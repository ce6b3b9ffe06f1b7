#pragma once

#include <memory>
#include <mutex>

#include "model/pictures/PictureObject.h"
#include "model/settings/AdjustImageThreadClient.h"
#include "model/shapes/WarpCache.h"
#include "platform/kernel/CPtr.h"

class CFilterParams;
class IDornelDoc;

namespace VorelGDI {
class BitmapResource;
class CExportCacheData;
} // namespace VorelGDI

// The picture kind for raster images. On top of the picture base it holds
// the bitmap resource, optional image adjustments with the adjusted bitmap
// the worker made from them, where its pre-rendered export copy lives, the
// image of a multi-image file it shows and the bent bitmap of the warp
// objects around it. Screen drawing asks only for the resolution level the
// zoom needs and lets the document load finer levels in the background.
//
// Stored forms: docs/formats.md "Bitmap pictures".
class BitmapObject : public PictureObject, public WarpCache, public AdjustImageThreadClient
{
    DECLARE_SERIAL(BitmapObject)

public:
    static const AttributeTable<BitmapObject>& GetAttributeTable();

    // The container format of an adjusted bitmap made by the worker.
    static const CString AdjustedContainerGuid;

    BitmapObject();
    BitmapObject(const BitmapObject& other);
    explicit BitmapObject(VorelGDI::DocResource* resource);
    BitmapObject& operator=(const BitmapObject&) = delete;
    ~BitmapObject() override;

    // ---- what bitmap pictures add
    virtual VorelGDI::BitmapResource* GetBitmapResource() const { return m_pResource.get(); }
    // Copies the picture part, shares the resources and copies the
    // adjustments and the export-cache data; nothing from itself.
    virtual void CopyFromBitmap(const BitmapObject* source);

    // Takes a bitmap resource (another kind is ignored): the Size becomes
    // its pixel size, a linked resource being replaced keeps the picture's
    // size on the page, a clipping path in the file becomes the clip area.
    void SetBitmapResource(VorelGDI::DocResource* resource);
    VorelGDI::BitmapResource* GetAdjustedResource() const { return m_pAdjustedResource.get(); }
    // Replaces the adjustments (a clone of params, or none) and cancels the
    // worker's job for the old ones. Parameters that cannot run while
    // drawing take the adjusted bitmap given, or wait for the worker; with
    // keepAdjusted the adjusted bitmap stays as it is.
    void SetFilterParams(const CFilterParams* params, VorelGDI::BitmapResource* adjusted, bool keepAdjusted);
    const CFilterParams* GetFilterParams() const { return m_pFilterParams.get(); }
    // The first brightness and contrast set in the adjustments.
    bool GetBrightnessContrast(int& brightness, int& contrast) const;
    bool IsAdjustmentPending() const { return m_bAdjustmentPending; }
    void MarkAdjustmentsChanged();
    void SetAdjusting(bool adjusting);
    bool IsAdjusting() const;

    VorelGDI::CExportCacheData* GetExportCacheData() const { return m_pExportCacheData.get(); }
    void SetExportCachePath(const CString& folder);
    // The document's export-cache folder (null: the object's own document).
    void SetExportCachePathFromDocument(IDornelDoc* document);

    int GetBitmapSelectionIndex() const { return m_nBitmapSelectionIndex; }
    void SetBitmapSelectionIndex(int index) { m_nBitmapSelectionIndex = index; }
    // Shows the resource (and the adjusted one) at that resolution level,
    // held until the drawing that asked for it ends.
    void ReloadAtLevel(int level, bool loadNow);
    bool IsWarpValid() const { return m_bWarpValid; }

    // ---- the image-adjustment worker
    void OnAdjustedImage(const Kernel::CPtr<VorelGDI::CBitmap>& bitmap) override;

    // ---- the warp cache
    DrawObject* GetCacheOwner() override { return this; }

    // ---- PictureObject
    VorelGDI::DocResource* GetResource() const override;
    void CopyFromPicture(const PictureObject* source) override;
    void DetachResource() override;
    bool NeedsAttributeRendering() const override;
    void RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect) override;

    // ---- DrawObject
    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    DrawObject* GetContentObject() override { return this; }
    const DrawObject* GetContentObject() const override { return this; }
    VCRect GetBBox(bool normalise = false) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    void SelectResourceFrame(int index) override;
    CSize GetDefaultSize() const override;
    CSize GetNaturalSize() const override;
    CString GetDescription() const override;
    CString GetTypeName() const override;
    bool TakeResource(VorelGDI::DocResource* resource) override;
    DrawObject* UpdatePreview(int resolution, bool force) override;
    void CopyFrom(const DrawObject* other) override;
    bool GetContentSize(CSize& size) const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // The resource drawn: the adjusted one when there is one.
    VorelGDI::BitmapResource* GetSource() const;
    void ResetCachedSizes();
    void InvalidateWarp();
    // Adjustments that only the worker can apply wait for it.
    void QueueAdjustmentIfNeeded();
    // The level the context needs and, on screen, the background loading of
    // a finer one; answers whether a full-resolution level was locked.
    bool ChooseLevel(VorelGDI::CRenderContextStack& context, VorelGDI::BitmapResource& source, bool fromCache);
    void DrawResource(VorelGDI::CRenderContextStack& context, VorelGDI::BitmapResource& resource,
                      const CRect& rect);
    bool RenderWarped(VorelGDI::CRenderContextStack& context, const CRect& rect);
    void TakeClipPath(bool fitted, const V2DLtGeneral& mapping);

    Kernel::CPtr<VorelGDI::BitmapResource> m_pResource;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pAdjustedResource;
    std::unique_ptr<CFilterParams> m_pFilterParams;
    bool m_bWarpDirty = true;
    bool m_bAdjustmentPending = false;
    std::unique_ptr<VorelGDI::CExportCacheData> m_pExportCacheData;
    int m_nCachedWidth = 0;
    int m_nCachedHeight = 0;
    int m_nCachedExtra = 0;
    int m_nBitmapSelectionIndex = 0;
    bool m_bAdjusting = false;
    mutable std::mutex m_adjustingLock;
    bool m_bWarpValid = false;
};
