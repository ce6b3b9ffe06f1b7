// What pictures and media resources answer whatever their kind: the
// resource an object shows, natural sizes, drawing, bitmaps, the shared
// placeholder pictures, placement in areas and usable file names.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "model/DrawObjectTestKinds.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/SoundResource.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "support/TempDir.h"

namespace {

constexpr int Px = 750;

// Two kinds that the resource rows know by name: one matched with what
// derives from it, one matched exactly.
class VideoObject : public DrawObject
{
    DECLARE_DYNAMIC(VideoObject)
};
IMPLEMENT_DYNAMIC(VideoObject, DrawObject)

class LoopingVideoObject : public VideoObject
{
    DECLARE_DYNAMIC(LoopingVideoObject)
};
IMPLEMENT_DYNAMIC(LoopingVideoObject, VideoObject)

// Left half red, right half blue.
QImage Halves(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

Kernel::CPtr<VorelGDI::BitmapResource> BitmapOf(const QImage& image, int dpi)
{
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(image));
    bitmap->SetResolution(dpi, dpi);
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Attach(bitmap, true);
    return resource;
}

Kernel::CPtr<VorelGDI::EPSResource> EpsOf(int widthPoints, int heightPoints)
{
    const QByteArray eps = QStringLiteral("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 %1 %2\nshowpage\n")
                               .arg(widthPoints)
                               .arg(heightPoints)
                               .toLatin1();
    Kernel::CPtr<VorelGDI::EPSResource> resource(new VorelGDI::EPSResource);
    EXPECT_TRUE(resource->Create(eps.constData(), eps.size(), nullptr));
    resource->LoadResource(nullptr);
    return resource;
}

Kernel::CPtr<AnimatedGIFResource> GifOf(const QImage& frame, int frameWidth, int frameHeight)
{
    Kernel::CPtr<AnimatedGIFResource> gif(new AnimatedGIFResource);
    gif->SetBitmap(new VorelGDI::CLtBitmap(frame));
    gif->SetSize(frameWidth, frameHeight);
    return gif;
}

QRgb PixelAt(const VorelGDI::CBitmapRC& rc, int x, int y)
{
    return rc.GetBitmap()->GetImage().pixel(x, y) | 0xff000000u;
}

} // namespace

// ---------------------------------------------------------------------------
// Sizes

TEST(ResourceHelpersTest, NaturalSizesOfEachKind)
{
    TempDir dir;
    Kernel::CPtr<VorelGDI::DocResource> at300 = BitmapOf(Halves(300, 150), 300);
    Kernel::CPtr<VorelGDI::DocResource> eps = EpsOf(100, 50);
    Kernel::CPtr<VorelGDI::DocResource> gif = GifOf(Halves(20, 10), 20, 10);
    Kernel::CPtr<VorelGDI::DocResource> noFrame = GifOf(Halves(20, 10), 0, 10);
    Kernel::CPtr<VorelGDI::DocResource> sound(new SoundResource);
    // A metafile holding a 40 by 20 picture at 96 dpi.
    const QString picture = dir.File("wide.png");
    ASSERT_TRUE(Halves(40, 20).save(picture, "PNG"));
    Kernel::CPtr<VorelGDI::DocResource> metafile(new VorelGDI::MetafileResource);
    ASSERT_TRUE(metafile->Create(CString(picture), false, nullptr));

    struct Case
    {
        const char* what;
        VorelGDI::DocResource* resource;
        bool useResolution;
        bool measured;
        CSize size;
    };
    const Case cases[] = {
        {"bitmap at its resolution", at300.get(), true, true, {72000, 36000}},
        {"bitmap at 96 dpi", at300.get(), false, true, {300 * Px, 150 * Px}},
        {"eps", eps.get(), false, true, {100000, 50000}},
        {"gif", gif.get(), false, true, {20 * Px, 10 * Px}},
        {"gif without frame size", noFrame.get(), true, false, {0, 0}},
        {"metafile", metafile.get(), false, true, {40 * Px, 20 * Px}},
        {"sound", sound.get(), false, false, {0, 0}},
        {"none", nullptr, false, false, {0, 0}},
    };
    for (const Case& c : cases) {
        CSize size(-1, -1);
        EXPECT_EQ(GetResourceSize(c.resource, c.useResolution, size), c.measured) << c.what;
        EXPECT_EQ(size, c.size) << c.what;
    }

    struct PixelCase
    {
        const char* what;
        VorelGDI::DocResource* resource;
        bool measured;
        CSize size;
    };
    const PixelCase pixelCases[] = {
        {"bitmap", at300.get(), true, {300, 150}}, {"eps", eps.get(), true, {100, 50}},
        {"gif", gif.get(), true, {20, 10}},         {"metafile", metafile.get(), true, {40, 20}},
        {"sound", sound.get(), false, {-1, -1}},    {"none", nullptr, false, {-1, -1}},
    };
    for (const PixelCase& c : pixelCases) {
        CSize size(-1, -1);
        EXPECT_EQ(GetResourcePixelSize(c.resource, size), c.measured) << c.what;
        EXPECT_EQ(size, c.size) << c.what;
    }
}

TEST(ResourceHelpersTest, ObjectsAnswerThroughTheirKindsRow)
{
    static Kernel::CPtr<VorelGDI::DocResource> shown;
    shown = EpsOf(72, 72);
    const auto accessor = [](const DrawObject*) { return shown.get(); };
    ASSERT_TRUE(SetObjectResourceAccessor("BitmapObject", accessor));
    ASSERT_TRUE(SetObjectResourceAccessor("VideoObject", accessor));
    EXPECT_FALSE(SetObjectResourceAccessor("QuickShape", accessor));

    DrawObjectKinds::BitmapObject bitmapObject;
    VideoObject video;
    LoopingVideoObject looping;
    DrawObjectKinds::PictureObject picture;
    EXPECT_EQ(GetObjectResource(&bitmapObject), shown.get());
    EXPECT_EQ(GetObjectResource(&video), shown.get());
    // The media rows take their class only.
    EXPECT_EQ(GetObjectResource(&looping), nullptr);
    EXPECT_EQ(GetObjectResource(&picture), nullptr);
    EXPECT_EQ(GetObjectResource(nullptr), nullptr);

    CSize size(-1, -1);
    EXPECT_TRUE(GetObjectPixelSize(&video, size));
    EXPECT_EQ(size, CSize(96, 96));
    EXPECT_FALSE(GetObjectPixelSize(&picture, size));
    EXPECT_EQ(size, CSize(0, 0));

    SetObjectResourceAccessor("BitmapObject", nullptr);
    SetObjectResourceAccessor("VideoObject", nullptr);
    shown = nullptr;
    EXPECT_EQ(GetObjectResource(&video), nullptr);
}

// ---------------------------------------------------------------------------
// Drawing and bitmaps

TEST(ResourceHelpersTest, DrawingEachKind)
{
    // No resource: the framed box with the name.
    VorelGDI::CBitmapRC none(60, 50);
    const CString name(u"MMMM");
    DrawResource(none, nullptr, CRect(10 * Px, 10 * Px, 50 * Px, 40 * Px), &name);
    EXPECT_EQ(PixelAt(none, 14, 30), qRgb(224, 224, 224));
    EXPECT_LT(qRed(PixelAt(none, 30, 10)), 224) << "the frame";
    int ink = 0;
    for (int y = 20; y < 30; ++y)
        for (int x = 18; x < 42; ++x)
            ink += qRed(PixelAt(none, x, y)) < 100 ? 1 : 0;
    EXPECT_GT(ink, 5) << "the name";
    EXPECT_EQ(PixelAt(none, 5, 5), qRgb(255, 255, 255));

    // A bitmap, with or without a name.
    Kernel::CPtr<VorelGDI::DocResource> bitmap = BitmapOf(Halves(4, 2), 96);
    for (const CString* label : {static_cast<const CString*>(nullptr), &name}) {
        VorelGDI::CBitmapRC rc(40, 20);
        DrawResource(rc, bitmap.get(), CRect(0, 0, 40 * Px, 20 * Px), label);
        EXPECT_EQ(PixelAt(rc, 5, 10), qRgb(255, 0, 0));
        EXPECT_EQ(PixelAt(rc, 35, 10), qRgb(0, 0, 255));
    }

    // A GIF whose frame is twice its first bitmap fills the left-top part.
    Kernel::CPtr<VorelGDI::DocResource> gif = GifOf(Halves(4, 2), 8, 4);
    VorelGDI::CBitmapRC scaled(40, 20);
    DrawResource(scaled, gif.get(), CRect(0, 0, 40 * Px, 20 * Px));
    EXPECT_EQ(PixelAt(scaled, 5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(scaled, 15, 5), qRgb(0, 0, 255));
    EXPECT_EQ(PixelAt(scaled, 25, 5), qRgb(255, 255, 255));
    EXPECT_EQ(PixelAt(scaled, 5, 15), qRgb(255, 255, 255));

    // An EPS without previews shows the box; a sound nothing at all.
    Kernel::CPtr<VorelGDI::DocResource> eps = EpsOf(10, 10);
    Kernel::CPtr<VorelGDI::DocResource> sound(new SoundResource);
    VorelGDI::CBitmapRC other(40, 20);
    DrawResource(other, eps.get(), CRect(0, 0, 20 * Px, 20 * Px));
    DrawResource(other, sound.get(), CRect(20 * Px, 0, 40 * Px, 20 * Px));
    EXPECT_EQ(PixelAt(other, 4, 10), qRgb(224, 224, 224));
    EXPECT_EQ(PixelAt(other, 30, 5), qRgb(255, 255, 255));
}

TEST(ResourceHelpersTest, BitmapsOfEachKind)
{
    TempDir dir;
    const QString picture = dir.File("wide.png");
    ASSERT_TRUE(Halves(40, 20).save(picture, "PNG"));
    Kernel::CPtr<VorelGDI::DocResource> metafile(new VorelGDI::MetafileResource);
    ASSERT_TRUE(metafile->Create(CString(picture), false, nullptr));
    const Kernel::CPtr<VorelGDI::CBitmap> played = GetResourceBitmap(metafile.get());
    const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(played.get());
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->GetWidth(), 40);
    EXPECT_EQ(pixels->GetHeight(), 20);
    EXPECT_EQ(pixels->GetPixel(5, 10) | 0xff000000u, qRgb(255, 0, 0));
    EXPECT_EQ(pixels->GetPixel(35, 10) | 0xff000000u, qRgb(0, 0, 255));

    Kernel::CPtr<VorelGDI::BitmapResource> bitmap = BitmapOf(Halves(4, 2), 96);
    EXPECT_EQ(GetResourceBitmap(bitmap.get()), bitmap->GetDisplayBitmap());

    // A GIF read from its file loads its first frame when asked (Qt writes
    // no GIF; the reader goes by the content).
    const QString gifPath = dir.File("anim.gif");
    ASSERT_TRUE(Halves(6, 3).save(gifPath, "PNG"));
    Kernel::CPtr<AnimatedGIFResource> gif(new AnimatedGIFResource);
    ASSERT_TRUE(gif->Create(CString(gifPath), false, nullptr));
    gif->FreeResource();
    ASSERT_FALSE(gif->GetBitmap());
    const Kernel::CPtr<VorelGDI::CBitmap> frame = GetResourceBitmap(gif.get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetWidth(), 6);

    Kernel::CPtr<VorelGDI::DocResource> sound(new SoundResource);
    EXPECT_FALSE(GetResourceBitmap(sound.get()));
    EXPECT_FALSE(GetResourceBitmap(nullptr));
    EXPECT_FALSE(GetResourceBitmap(EpsOf(10, 10).get())) << "an EPS without previews";
}

// ---------------------------------------------------------------------------
// Placeholders

TEST(ResourceHelpersTest, PlaceholderPicturesAreSharedPerPicture)
{
    struct Case
    {
        bool video;
        int displayType;
        const char16_t* fileName; // null: no picture
    };
    const Case cases[] = {
        {false, 0, u"sound1.gif"},       {false, 1, u"sound2.gif"},       {false, 2, u"sound3.gif"},
        {false, 3, nullptr},             {false, 4, u"inline sound.png"}, {false, 5, u"inline sound.png"},
        {false, 6, u"url sound.png"},    {false, 7, nullptr},             {false, -1, nullptr},
        {true, 0, u"Video1.gif"},        {true, 1, u"Video2.gif"},        {true, 2, u"Video3.gif"},
        {true, 3, nullptr},              {true, 4, u"inline video.png"},  {true, 5, u"inline video.png"},
        {true, 6, u"VideoUrl.gif"},      {true, 9, nullptr},
    };
    for (const Case& c : cases) {
        const auto get = c.video ? GetVideoPlaceholderBitmap : GetSoundPlaceholderBitmap;
        const Kernel::CPtr<VorelGDI::BitmapResource> picture = get(c.displayType);
        const std::string what = (c.video ? "video " : "sound ") + std::to_string(c.displayType);
        if (!c.fileName) {
            EXPECT_FALSE(picture) << what;
            continue;
        }
        ASSERT_TRUE(picture) << what;
        EXPECT_EQ(picture->GetFileName(), CString(c.fileName)) << what;
        EXPECT_EQ(picture->GetManager(), nullptr) << what;
        EXPECT_TRUE(picture->GetBitmap(true)) << what;
        EXPECT_EQ(get(c.displayType), picture) << what;
    }
    EXPECT_EQ(GetSoundPlaceholderBitmap(4), GetSoundPlaceholderBitmap(5));
    EXPECT_NE(GetSoundPlaceholderBitmap(0), GetSoundPlaceholderBitmap(1));
    ASSERT_TRUE(GetSwfPlaceholderBitmap());
    EXPECT_EQ(GetSwfPlaceholderBitmap()->GetFileName(), CString(u"SWFInline.gif"));
    EXPECT_EQ(GetSwfPlaceholderBitmap(), GetSwfPlaceholderBitmap());

    EXPECT_EQ(Kernel::GetEnumName(GetMediaDisplayTypeNames(), 5), CString(u"InlineStartOnLoad"));
    EXPECT_EQ(Kernel::GetEnumFromName(GetMediaDisplayTypeNames(), CString(u"SoundDisplayUrl"), -1), 6);
}

// ---------------------------------------------------------------------------
// Placement and file names

TEST(ResourceHelpersTest, PlacementOffsets)
{
    struct Case
    {
        int type;
        CRect area;
        CPoint expected;
    };
    const CRect origin(0, 0, 400, 300);
    // The right page of a spread: the same placement, measured from its left.
    const CRect rightPage(1000, 200, 1400, 500);
    const Case cases[] = {
        {1, origin, {150, 0}},      {2, origin, {300, 0}},      {3, origin, {0, 125}},
        {4, origin, {150, 125}},    {5, origin, {300, 125}},    {6, origin, {0, 250}},
        {7, origin, {150, 250}},    {8, origin, {300, 250}},    {0, origin, {0, 0}},
        {10, origin, {0, 0}},       {2, rightPage, {300, 0}},   {5, rightPage, {300, 125}},
        {6, rightPage, {0, 250}},   {7, rightPage, {150, 250}}, {8, rightPage, {300, 250}},
        {9, rightPage, {7, 11}},
    };
    for (const Case& c : cases) {
        CPoint offset(-1, -1);
        GetPlacementOffset(offset, CSize(100, 50), c.area, PicturePlacement{c.type, 7, 11});
        EXPECT_EQ(offset.x, c.expected.x) << "type " << c.type << " left " << c.area.left;
        EXPECT_EQ(offset.y, c.expected.y) << "type " << c.type << " left " << c.area.left;
    }
}

TEST(ResourceHelpersTest, UsableFileNames)
{
    TempDir dir;
    const CString existing(dir.File("there.wav"));
    QFile file(existing.ToQString());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const CString missing(dir.File("gone.wav"));
    SoundResource own;
    own.SetFileName(missing);
    own.SetEmbedding(true);

    EXPECT_TRUE(IsUsableFileName(CString(), false, nullptr));
    EXPECT_TRUE(IsUsableFileName(existing, false, nullptr));
    EXPECT_FALSE(IsUsableFileName(missing, false, &own));
    EXPECT_TRUE(IsUsableFileName(missing, true, &own));
    own.SetEmbedding(false);
    EXPECT_FALSE(IsUsableFileName(missing, true, &own));
}
