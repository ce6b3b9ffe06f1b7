// The kept stored forms of what a picture's paint is adjusted by: its
// brightness and contrast, its see-through key and opacity, and a picture
// used as a transparency.

#include <gtest/gtest.h>

#include <QImage>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CColourAttributes.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, PictureSettings)
{
    VorelGDI::CColourAttributes neutral;
    ExpectKeptForms("colour-attributes-default", neutral);
    VorelGDI::CColourAttributes adjusted(-40, 120);
    ExpectKeptForms("colour-attributes", adjusted);

    VorelGDI::CTransparencyAttributes opaque;
    ExpectKeptForms("transparency-attributes-default", opaque);
    VorelGDI::CTransparencyAttributes keyed;
    keyed.SetTransparencyColour(0x12FF34);
    keyed.SetTransparencyIndex(17);
    keyed.SetOpacity(90);
    ExpectKeptForms("transparency-attributes", keyed);

    VorelGDI::CTransparencyBitmap empty;
    ExpectKeptForms("transparency-bitmap-default", empty);
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(qRgba(200, 200, 200, 255));
    image.setPixel(0, 1, qRgba(10, 20, 30, 255));
    VorelGDI::CTransparencyBitmap mask;
    mask.SetBitmap(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)));
    mask.SetControlsForTiling(CPoint(0, 600), CPoint(400, 600), CPoint(0, 200));
    mask.SetWhiteTransparent(true);
    ExpectKeptForms("transparency-bitmap", mask);
}
