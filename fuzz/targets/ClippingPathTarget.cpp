// Clipping paths. Selector 0: the bytes are an image resource block, read
// for its clipping path; 1: the bytes are a picture file, its resolution and
// resource block read through the metadata layer and its clip area taken by
// a bitmap resource.

#include "FuzzSupport.h"

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/imagemeta/ClippingPathReader.h"
#include "platform/imagemeta/ImageMetadata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    ImageMeta::ClippingPath path;
    if ((input.selector & 1) == 0) {
        if (!ImageMeta::ClippingPathReader::Read(input.bytes, path))
            Fuzz::NoteRefusal("no clipping path");
        return 0;
    }
    ImageMeta::ImageMetadata::Resolution resolution;
    (void)ImageMeta::ImageMetadata::ReadResolution(input.bytes, resolution);
    (void)ImageMeta::ClippingPathReader::Read(ImageMeta::ImageMetadata::ReadImageResources(input.bytes), path);
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    if (!resource->Create(input.bytes.constData(), input.bytes.size(), nullptr)) {
        Fuzz::NoteRefusal("not a picture");
        return 0;
    }
    if (const V2DPolyCurve* clip = resource->GetClipArea())
        (void)clip->GetBBox();
    return 0;
}
