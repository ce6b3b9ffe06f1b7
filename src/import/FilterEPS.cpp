/*
 * Shows EPS files through the preview they carry. GetPreview loads the file into a resource and
 * lets MakeEPSPreview append at most one bitmap to the caller's list; GetInfo describes that
 * bitmap through FilterWMF. A failure leaves the list as it was.
 */
#include "import/FilterEPS.h"

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/kernel/CBaseBitmap.h"

void FilterEPS::GetPreview(const CString& path, Previews& previews, const CSize& size)
{
    Kernel::CPtr<VorelGDI::EPSResource> resource(new VorelGDI::EPSResource(nullptr));
    if (!resource->Create(path, false, nullptr))
        return;
    // Must come before MakeEPSPreview, which only reads the previews the resource already holds.
    resource->CreatePreview();
    MakeEPSPreview(*resource, previews, size);
}

void FilterEPS::MakeEPSPreview(VorelGDI::EPSResource& resource, Previews& previews, const CSize& size)
{
    // A metafile preview settles the matter: the bitmap is not tried even if playing the metafile
    // adds nothing.
    if (const VorelGDI::CGDIMetafile* metafile = resource.GetPreviewMetafile()) {
        FilterWMF::AppendPlayed(*metafile, previews, size);
        return;
    }
    const Kernel::CPtr<VorelGDI::CLtBitmap>& bitmap = resource.GetPreviewBitmap();
    if (!bitmap || !bitmap->IsValid() || size.cx <= 0 || size.cy <= 0)
        return;
    const CSize fitted =
        Kernel::CBaseBitmap::GetThumbnailSize(CSize(bitmap->GetWidth(), bitmap->GetHeight()), size);
    // The resource keeps its own preview: the list gets a resampled copy.
    Kernel::CPtr<VorelGDI::CLtBitmap> copy(new VorelGDI::CLtBitmap(*bitmap));
    if (copy->Resize(fitted.cx, fitted.cy, VorelGDI::CLtBitmap::ResampleSmooth))
        previews.push_back(copy);
}

bool FilterEPS::GetInfo(const CString& path, FilterImageInfo& info) const
{
    // Starts empty, so an empty list afterwards means no preview.
    Previews previews;
    GetPreview(path, previews, CSize(100, 100));
    return FilterWMF::InfoFromPreviews(previews, GetGuid(), info);
}

Kernel::CPtr<VorelGDI::CLtBitmap> FilterEPS::Load(const CString& path)
{
    (void)path;
    return nullptr;
}
