/*
 * Holds the one installed maker in a function-local static, which is constructed on first use and
 * so is ready for an early install.
 */
#include "gallery/objects/GalleryCapture.h"

namespace {

GalleryCapture::Maker& InstalledMaker()
{
    static GalleryCapture::Maker maker;
    return maker;
}

} // namespace

void GalleryCapture::InstallMaker(Maker maker)
{
    InstalledMaker() = std::move(maker);
}

std::unique_ptr<GalleryCapture> GalleryCapture::Make()
{
    return InstalledMaker() ? InstalledMaker()() : nullptr;
}
