/*
 * Makes resized copies of bitmaps that are CLtBitmap objects with pixels; other bitmaps give null.
 * One overload lets Qt scale, the other gives the caller's run function a destination to fill
 * through its resampler. Both then wrap the result in a new CLtBitmap, passing on the source's
 * stated depth and resolution.
 */
#include "platform/gdi/bitmaps/ResizedClone.h"

#include "platform/gdi/bitmaps/CLtBitmap.h"

namespace VorelGDI {

Kernel::CPtr<CBitmap> CreateResizedClone(const CBitmap& bitmap, int width, int height, int resampleType)
{
    const auto* own = dynamic_cast<const CLtBitmap*>(&bitmap);
    if (!own || width < 1 || height < 1 || own->GetImage().isNull())
        return nullptr;
    const QImage& image = own->GetImage();
    // Smooth scaling needs whole colours; a palette picture is widened first.
    const QImage source = image.depth() < 32 ? image.convertToFormat(own->IsTransparent()
                                                                          ? QImage::Format_ARGB32_Premultiplied
                                                                          : QImage::Format_RGB32)
                                             : image;
    const QImage scaled = source.scaled(width, height, Qt::IgnoreAspectRatio,
                                        resampleType == 0 ? Qt::FastTransformation : Qt::SmoothTransformation);
    // The depth passed is the source's, not that of the scaled image: an 8-bit picture scaled as
    // 32-bit still passes 8.
    auto* made = new CLtBitmap(scaled, own->GetBitsPerPixel());
    made->SetResolution(own->GetXResolution(), own->GetYResolution());
    return Kernel::CPtr<CBitmap>(made);
}

Kernel::CPtr<CBitmap> CreateResizedClone(const CBitmap& bitmap, int width, int height,
                                         const IBitmapResampler& resampler, const ResampleRun& run)
{
    const auto* own = dynamic_cast<const CLtBitmap*>(&bitmap);
    if (!own || !own->IsValid() || width < 1 || height < 1 || !run)
        return nullptr;
    // A new QImage has uninitialised pixels, so run has to write every one of them before
    // returning true.
    QImage result(width, height, own->IsTransparent() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (!run(resampler, own->GetImage(), result))
        return nullptr;
    auto* made = new CLtBitmap(result, own->GetBitsPerPixel());
    made->SetResolution(own->GetXResolution(), own->GetYResolution());
    return Kernel::CPtr<CBitmap>(made);
}

} // namespace VorelGDI
