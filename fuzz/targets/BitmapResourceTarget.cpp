// Bitmap resources and bitmap fills. The selector's low two bits pick the
// class and the form: 0 resource, 1 fill in the archive form; 2 resource,
// 3 fill in the property form. The next four bits are the sub-sampling
// level a read resource is drawn at (0 the full picture); the bit above
// them asks the resource readers for a tiled resource (border art).

#include "FuzzSupport.h"

#include <QImage>

#include <memory>

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/mfc/CArchive.h"

namespace {

enum Kind
{
    ResourceArchive,
    FillArchive,
    ResourceProperties,
    FillProperties
};

// The fill painted the way a drawable paints it: opaque, then half seen.
void Paint(const VorelGDI::CFillBitmap& fill)
{
    for (int level : {255, 128}) {
        VorelGDI::FillPaint paint;
        VorelGDI::PaintOpacity opacity;
        opacity.level = level;
        fill.GetPaint(paint, opacity);
    }
}

void Use(VorelGDI::CFillBitmap& fill)
{
    const std::unique_ptr<VorelGDI::CFillBitmap> copy(fill.Clone());
    (void)(*copy == fill);
    Paint(fill);
    Fuzz::StoreArchive(&fill);
    Fuzz::StoreProperties(fill);
}

// The tiles used as border art uses them: every tile, the corners' sizes,
// and a rebuild into nine tiles from the full picture.
void UseTiles(VorelGDI::VOZBitmapResource& resource)
{
    if (!resource.HasTiles())
        return;
    for (int index = 0; index < resource.GetTileCount(); ++index) {
        (void)resource.GetTile(index);
        (void)resource.GetTileSourceSize(index);
    }
    resource.SetSubSamplingIndex(0, false, true, false);
    VorelGDI::VOZBitmapResource rebuilt;
    if (rebuilt.CreateFromBitmap(resource.GetOverallBitmap(), 3, 3))
        (void)rebuilt.GetTile(6);
}

// What was read, used as the program uses it: copied, compared, decoded
// (only held bytes: a linked name from the input may name any file on this
// machine), drawn at the level, painted as a fill, freed and stored.
void Use(VorelGDI::BitmapResource& resource, int level)
{
    const Kernel::CPtr<VorelGDI::DocResource> copy(resource.Clone());
    (void)(*copy == resource);
    (void)resource.GetOriginalSize();
    (void)resource.GetOriginalRes();
    if (resource.IsEmbedded()) {
        if (const Kernel::CPtr<VorelGDI::CBitmap> bitmap = resource.GetBitmap(true)) {
            VorelGDI::CFillBitmap fill;
            fill.SetBitmap(bitmap);
            Paint(fill);
        }
        resource.SetSubSamplingIndex(level, false, true, false);
        (void)resource.GetDisplayBitmap();
        if (auto* tiled = dynamic_cast<VorelGDI::VOZBitmapResource*>(&resource))
            UseTiles(*tiled);
        resource.FreeResource();
    }
    Fuzz::StoreArchive(&resource);
    Fuzz::StoreProperties(resource);
}

const CRuntimeClass* Requested(int kind, bool tiled)
{
    if (kind == FillArchive || kind == FillProperties)
        return RUNTIME_CLASS(VorelGDI::CFillBitmap);
    return tiled ? RUNTIME_CLASS(VorelGDI::VOZBitmapResource) : RUNTIME_CLASS(VorelGDI::BitmapResource);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    const int kind = input.selector & 3;
    const int level = (input.selector >> 2) & 15;
    const bool tiled = (input.selector & 64) != 0;
    CObject* object = nullptr;
    if (kind == ResourceArchive || kind == FillArchive) {
        Fuzz::Accepted([&] {
            Fuzz::ReadArchive(input.bytes,
                              [&](CArchive& ar) { object = ar.ReadNewObject(Requested(kind, tiled)); });
        });
    } else {
        object = Fuzz::TakeObject(input.bytes, Requested(kind, tiled));
    }
    if (auto* resource = dynamic_cast<VorelGDI::BitmapResource*>(object)) {
        // Shared: the reference keeps it while it is used.
        const Kernel::CPtr<VorelGDI::BitmapResource> held(resource);
        Use(*resource, level);
        return 0;
    }
    if (auto* fill = dynamic_cast<VorelGDI::CFillBitmap*>(object))
        Use(*fill);
    Fuzz::Release(object);
    return 0;
}
