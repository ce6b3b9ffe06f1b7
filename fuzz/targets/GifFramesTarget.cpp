// GIF files through the frame reader and a bitmap resource: the frame count,
// each of the first frames composed, and the resource showing the frame the
// selector's low bits pick, at the level its next bits pick.

#include "FuzzSupport.h"

#include <algorithm>

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/GifFrameReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    const int frame = input.selector & 7;
    const int level = (input.selector >> 3) & 3;
    const int count = VorelGDI::GifFrameReader::CountFrames(input.bytes);
    for (int index = 0; index < std::min(count, 4); ++index)
        if (VorelGDI::GifFrameReader::ReadFrame(input.bytes, index).isNull())
            Fuzz::NoteRefusal("damaged frame");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    if (!resource->Create(input.bytes.constData(), input.bytes.size(), nullptr)) {
        Fuzz::NoteRefusal("not a picture");
        return 0;
    }
    (void)resource->GenerateBitmapSelectionIndex();
    resource->SetBitmapSelectionIndex(frame);
    resource->SetSubSamplingIndex(level, false, true, false);
    (void)resource->GetDisplayBitmap();
    (void)VorelGDI::BitmapResource::DecodeSubsample(resource->GetSubsampleSource(), level);
    return 0;
}
