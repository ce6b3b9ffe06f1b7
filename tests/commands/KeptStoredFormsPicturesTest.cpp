// The kept stored forms of raster pictures: the resource in each of its
// sources, and the picture object holding one.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "model/pictures/BitmapObject.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/raster/CRedEyeParams.h"
#include "support/KeptForms.h"

namespace {

Kernel::CPtr<VorelGDI::CBitmap> Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgba(200, 40, 10, 255));
    image.setDotsPerMeterX(5906);
    image.setDotsPerMeterY(3937);
    return Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image));
}

} // namespace

TEST(KeptStoredForms, BitmapResource)
{
    VorelGDI::BitmapResource plain;
    ExpectKeptForms("bitmap-resource-default", plain);
    // Neither bytes nor a link: the bitmap itself is stored.
    VorelGDI::BitmapResource held;
    held.Attach(Picture(3, 2), false);
    ExpectKeptForms("bitmap-resource-held", held);
    // The bytes are the picture; the bitmap is decoded from them.
    VorelGDI::BitmapResource embedded;
    embedded.Attach(Picture(2, 2), true);
    ExpectKeptForms("bitmap-resource-embedded", embedded);
    // A link: the file is read again when the picture is wanted.
    VorelGDI::BitmapResource linked;
    linked.Attach(Picture(4, 1), false);
    linked.SetEmbedding(false);
    linked.SetFileName(CString(u"pictures/kept-link.png"));
    ExpectKeptForms("bitmap-resource-linked", linked);
}

TEST(KeptStoredForms, VOZBitmapResource)
{
    VorelGDI::VOZBitmapResource plain;
    ExpectKeptForms("tiled-bitmap-resource-default", plain);
    // Neither bytes nor a link: the bitmap and its grid.
    VorelGDI::VOZBitmapResource held;
    ASSERT_TRUE(held.CreateFromBitmap(Picture(5, 4), 3, 2));
    ExpectKeptForms("tiled-bitmap-resource-held", held);
    // Border art: the bytes are the picture, cut nine ways.
    VorelGDI::VOZBitmapResource embedded;
    ASSERT_TRUE(embedded.CreateFromBitmap(Picture(6, 6), 3, 3));
    embedded.SetEmbedding(true);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(qRgb(20, 90, 160));
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    embedded.SetResourceData(new Kernel::RefRawData(png), CString(u"png"));
    embedded.SetFileName(CString(u"border.png"));
    ExpectKeptForms("tiled-bitmap-resource-embedded", embedded);
}

TEST(KeptStoredForms, BitmapObject)
{
    BitmapObject plain;
    ExpectKeptForms("bitmap-object-default", plain);
    auto* resource = new VorelGDI::BitmapResource();
    resource->Attach(Picture(3, 2), false);
    BitmapObject picture(resource);
    picture.FitToRect(CRect(100, 200, 1600, 1200), false);
    const CBrightnessContrastParams adjustment(12, -30);
    picture.SetFilterParams(&adjustment, nullptr, false);
    picture.SetBitmapSelectionIndex(2);
    ExpectKeptForms("bitmap-object", picture);
}

TEST(KeptStoredForms, LevelsParams)
{
    CLevelsParams plain;
    ExpectKeptForms("levels-params-default", plain);
    CLevelsParams levels;
    levels.SetChannel(CLevelsParams::ChannelMaster, {10, 240, 120, 5, 250});
    levels.SetGamma(CLevelsParams::ChannelBlue, 80);
    levels.SetOutput2(CLevelsParams::ChannelAlpha, 200);
    ExpectKeptForms("levels-params", levels);
}

TEST(KeptStoredForms, RedEyeParams)
{
    CRedEyeParams plain;
    ExpectKeptForms("red-eye-params-default", plain);
    CRedEyeParams eyes;
    eyes.AddPoint(CPoint(12, 30));
    eyes.AddPoint(CPoint(-4, 7));
    eyes.AddRect(CRect(40, 50, 10, 20));
    ExpectKeptForms("red-eye-params", eyes);
}
