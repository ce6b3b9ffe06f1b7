// Colour profiles and the pictures that carry them. Selector 0: the bytes
// are a profile, applied to an RGB and a grey picture and used for CMYK
// samples; 1: the bytes are a picture file, its embedded profile found and
// the file decoded as a resource (CMYK JPEG included).

#include "FuzzSupport.h"

#include <QImage>

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/colour/ColourProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if ((input.selector & 1) == 0) {
        QImage rgb(5, 3, QImage::Format_ARGB32);
        rgb.fill(qRgba(10, 120, 230, 128));
        if (!VorelGDI::ColourProfile::ToSRGB(rgb, input.bytes))
            Fuzz::NoteRefusal("profile refused");
        QImage grey(4, 2, QImage::Format_Grayscale8);
        grey.fill(100);
        (void)VorelGDI::ColourProfile::ToSRGB(grey, input.bytes);
        const VorelGDI::ColourProfile::CmykConverter converter(input.bytes);
        const uchar samples[8] = {0, 50, 100, 150, 200, 250, 0, 255};
        QRgb out[2];
        converter.Convert(samples, true, 2, out);
        return 0;
    }
    (void)VorelGDI::ColourProfile::FindEmbedded(input.bytes);
    (void)VorelGDI::CCMYKBitmap::FromJpeg(input.bytes, 1);
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    if (!resource->Create(input.bytes.constData(), input.bytes.size(), nullptr) || !resource->GetBitmap(true))
        Fuzz::NoteRefusal("not a picture");
    return 0;
}
