// Drawing of bitmap pictures: the resolution level, the adjustments and the
// bent bitmap of the warp objects around them.
#include "model/pictures/BitmapObject.h"

#include "model/IDornelDoc.h"
#include "model/IModelUIServices.h"
#include "model/ModelClock.h"
#include "model/ModelServices.h"
#include "model/settings/AdjustImageThreadManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/BitmapResourceResolutionManager.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/bitmaps/VCMemoryManager.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/raster/CFilterParams.h"

namespace {

// Gives null for an empty pointer as well as for a bitmap of another class, since dynamic_cast
// passes null through.
const VorelGDI::CLtBitmap* Pixels(const Kernel::CPtr<VorelGDI::CBitmap>& bitmap)
{
    return dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap.get());
}

// Holds a level of the resource for one drawing.
class LevelHold
{
public:
    // Takes no lock itself: it notes a resource whose level is already locked, and the destructor
    // then gives back one lock for it.
    void Lock(VorelGDI::BitmapResource* resource)
    {
        if (resource && resource->IsSubSampleLevelLocked())
            m_resources[m_count++] = resource;
    }
    ~LevelHold()
    {
        for (int i = 0; i < m_count; ++i)
            m_resources[i]->DecrementSubSampleLevelLock();
    }

private:
    // Render hands over at most two resources, the picture's own and the adjusted one. A third
    // would need a larger array.
    VorelGDI::BitmapResource* m_resources[2] = {nullptr, nullptr};
    int m_count = 0;
};

} // namespace

// Returns true only after the full-size pixels were reloaded for a context that refuses subsampled
// ones; Render then has level locks to release when the drawing ends. On the other paths it
// returns false, whether the level was changed, queued or left alone.
bool BitmapObject::ChooseLevel(VorelGDI::CRenderContextStack& context, VorelGDI::BitmapResource& source,
                               bool fromCache)
{
    if (source.IsSubSampleLevelLocked())
        return false;
    if (!source.GetBitmap(false) && source.GetSubsampleSource().IsEmpty())
        return false;
    IDornelDoc* document = GetDocument();
    if (!context.AllowSubsampled()) {
        // Printing and export draw every pixel the file has.
        if (document) {
            document->LockRendering();
            document->SuspendBackgroundWork(true, true, false);
        }
        ReloadAtLevel(0, true);
        if (document) {
            document->UnlockRendering();
            document->ResumeBackgroundWork();
        }
        return true;
    }
    // The picture's size goes through its scale and the raster transform to give the size in
    // device pixels. A mirroring transform swaps the edges, so the rectangle is normalised before
    // its width and height are used.
    RECT device{0, 0, m_Size.cx, m_Size.cy};
    m_Scale.ApplyTo(device);
    context.GetRasterTransform().ApplyTo(device);
    CRect deviceRect(device);
    deviceRect.NormalizeRect();
    const CSize pixels = source.GetOriginalSize();
    const int level = VorelGDI::BitmapResourceResolutionManager::GetInstance().ChooseLevel(
        pixels.cx, pixels.cy, deviceRect.Width(), deviceRect.Height());
    const int current = source.GetSubSamplingIndex();
    // A higher index means fewer pixels, with 0 the full size. Holding 1 when 3 is enough switches
    // here at once; holding 3 when 1 is needed goes to the queue below. Pixels from the export
    // cache are queued even when the index already matches.
    if ((current < level && !fromCache) || (current > level && !document)) {
        // Fewer pixels than are held now are enough: they are cheap to make.
        // Without a document there is no background loading either.
        source.SetSubSamplingIndex(level, false, false, true);
    } else if (current > level || fromCache) {
        // Finer pixels come from the background; the coarse ones show meanwhile.
        IModelUIServices* ui = ModelServices::GetUIServices();
        // While a busy tool works on this selected picture no load is queued, so the pixels it
        // holds stay as they are.
        const bool toolHoldsIt = ui && ui->IsToolBusy() && ui->IsSelectedInActiveView(this);
        // Without a document (a cached export copy shown) nothing loads.
        if (!toolHoldsIt && document)
            document->QueueBitmapSubsample(this, &source, level);
    }
    return false;
}

// The order matters: the cache is tried first because its outcome steers ChooseLevel, and the
// level is settled before anything is drawn. The hold lives until the return, so full-size levels
// stay locked through the effects and the content.
int BitmapObject::Render(VorelGDI::CRenderContextStack& context)
{
    VorelGDI::BitmapResource* source = GetSource();
    if (!source)
        return PictureObject::Render(context);
    bool fromCache = false;
    if (dynamic_cast<VorelGDI::CScreenRC*>(&context))
        fromCache = source->LoadFromExportCache(m_pExportCacheData.get());
    LevelHold hold;
    if (ChooseLevel(context, *source, fromCache)) {
        hold.Lock(m_pResource.get());
        if (m_pAdjustedResource)
            hold.Lock(m_pAdjustedResource.get());
    }
    // The cached copy serves one drawing; later ones use the resource's own pixels.
    if (m_pExportCacheData)
        m_pExportCacheData->SetLoadFromCache(false);
    // The source is marked as used before ManageMemory runs at the end of this drawing.
    VorelGDI::VCMemoryManager::GetInstance().Touch(source);

    // A result of 2 from the effects skips the content and the frame guide; the form marker is
    // drawn either way.
    if (RenderEffects(context) != 2) {
        RenderContent(context);
        RenderFrameGuide(context);
    }
    RenderFormMarker(context);
    VorelGDI::VCMemoryManager::GetInstance().ManageMemory();
    return 0;
}

void BitmapObject::DrawResource(VorelGDI::CRenderContextStack& context, VorelGDI::BitmapResource& resource,
                                const CRect& rect)
{
    // Covers a resource still at a coarse level when the context wants full pixels. The level lock
    // taken with index 0 is given back after the drawing, under the same flag.
    const bool forceFull = !context.AllowSubsampled() && resource.GetSubSamplingIndex() != 0;
    if (forceFull)
        resource.SetSubSamplingIndex(0, true, true, false);
    resource.LockBitmap();
    context.DrawBitmapResource(resource, rect);
    resource.UnlockBitmap();
    if (forceFull)
        resource.DecrementSubSampleLevelLock();
}

bool BitmapObject::RenderWarped(VorelGDI::CRenderContextStack& context, const CRect&)
{
    if (!FindWarpAncestor(this))
        return false;
    // The bent bitmap is refreshed only when it is marked invalid and no adjustment is running.
    // During an adjustment both flags stay set as they are, so the refresh happens at a later
    // drawing.
    const bool refresh = !IsAdjusting() && !m_bWarpValid;
    VorelGDI::BitmapResource* source = GetSource();
    const VorelGDI::CLtBitmap* bitmap = Pixels(source->GetDisplayBitmap());
    const VorelGDI::CLtBitmap* warped = GetWarpedBitmap(bitmap, &context, refresh && m_bWarpDirty);
    if (refresh) {
        m_bWarpDirty = false;
        m_bWarpValid = true;
    }
    return DrawWarpedBitmap(context, warped);
}

void BitmapObject::RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    if (!m_pResource) {
        PictureObject::RenderPicture(context, rect);
        return;
    }
    m_pResource->SetBitmapSelectionIndex(m_nBitmapSelectionIndex);
    if (!RenderWarped(context, rect)) {
        // An adjusted resource already contains the filter's result, so the parameters are pushed
        // only when the plain resource is drawn. Otherwise the adjustment would show twice.
        if (m_pAdjustedResource) {
            DrawResource(context, *m_pAdjustedResource, rect);
        } else {
            const bool atDrawTime = m_pFilterParams && m_pFilterParams->CanApplyAtDrawTime();
            if (atDrawTime)
                context.PushImageAdjustments(*m_pFilterParams);
            DrawResource(context, *m_pResource, rect);
            if (atDrawTime)
                context.PopImageAdjustments();
        }
    }
    RenderEditorMarker(context);
}

// Returns null while the waiting time runs or an adjustment was just requested or refused;
// otherwise the base class makes the preview. A refused request keeps its pending flag and is
// tried again after the retry delay.
DrawObject* BitmapObject::UpdatePreview(int resolution, bool force)
{
    if (!m_pResource)
        return PictureObject::UpdatePreview(resolution, force);
    if (!force && m_nPreviewNotBefore != 0 && ModelClock::Now() < m_nPreviewNotBefore)
        return nullptr;
    if (m_bAdjustmentPending && m_pFilterParams && !m_pFilterParams->CanApplyAtDrawTime()) {
        const Kernel::CPtr<VorelGDI::CBitmap> full = m_pResource->GetBitmap(true);
        if (full) {
            // The resource is held at full size just while the request is made, and the lock is
            // returned whatever the answer.
            m_pResource->SetSubSamplingIndex(0, true, false, false);
            const Request request = RequestAdjustment(full.get(), m_pFilterParams.get());
            m_pResource->DecrementSubSampleLevelLock();
            if (request == Request::Queued) {
                SetAdjusting(true);
                m_bAdjustmentPending = false;
            } else {
                InvalidatePreview(AdjustImageThreadManager::RetryDelay);
            }
            return nullptr;
        }
        // Without full pixels there is nothing to adjust, so the request is dropped and the
        // preview is made from what is there.
        m_bAdjustmentPending = false;
    }
    // Makes the next RenderWarped refresh its bitmap.
    if (HasEnabledEffects())
        m_bWarpValid = false;
    return PictureObject::UpdatePreview(resolution, force);
}
