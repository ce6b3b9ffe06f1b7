/*
 * Checks that a bitmap resource decodes, stores, copies and scales pictures, and that the drawing
 * context paints them or falls back to a placeholder box. Pictures are built in memory by the
 * helpers, encoded, handed to a resource, then compared by size, resolution, depth and single
 * pixels. Much depends on when decoding happens: GetBitmap(false) only reports what is already
 * there, while GetBitmap(true) may decode, so the order of the checks matters. The drawing tests
 * render into a small bitmap context and read its stored pixels back.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

using namespace VorelGDI;

namespace {

// Drawing units per pixel of the target bitmap, so a coordinate of 10 * Px = 7500 falls on pixel
// 10.
constexpr int Px = 750;

// A picture with a red left half and a blue right half.
QImage HalvesImage(int width, int height, int dpi)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Overwrites the left half of the blue fill, so the fill must come first. With an odd width
    // the division rounds down and the middle column stays blue.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    // QImage stores whole dots per metre: 300 dpi becomes 11811, which converts back to 299.9994.
    // The tests expect exactly 300, so the reading side has to round rather than truncate.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT is needed here because a gtest ASSERT returns without a value and would not compile
    // in a function that returns one. After a failed save the caller still gets whatever bytes
    // were written.
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// An uncompressed BMP of that depth (4 or 16 bits), which Qt reads but
// does not write: every pixel the palette's colour 9 (4 bits) or pure
// 5-bit red (16 bits).
QByteArray Bmp(int bitsPerPixel, int width, int height)
{
    const int paletteSize = bitsPerPixel == 4 ? 16 * 4 : 0;
    // BMP rows are padded to a multiple of 4 bytes. Five pixels at 4 bits are 20 bits and give 4
    // bytes; five at 16 bits are 80 bits and give 12.
    const int stride = ((width * bitsPerPixel + 31) / 32) * 4;
    // Pixels start after the 14-byte file header, the 40-byte info header and the palette: 118 for
    // 4 bits, 54 for 16 bits.
    const int offset = 14 + 40 + paletteSize;
    QByteArray bytes;
    // Appends the lowest byte first, as BMP requires, whatever the byte order of the host. The
    // order of the calls below is the file layout, so none can be moved or dropped without
    // shifting every later field.
    const auto put = [&](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    };
    bytes.append("BM");
    put(offset + stride * height, 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(bitsPerPixel, 2);
    // Compression 0 means plain pixels. For 16 bits it also implies the 5-5-5 layout, which is
    // what makes 0x7C00 pure red further down.
    put(0, 4);
    put(stride * height, 4);
    put(2835, 4);
    put(2835, 4);
    put(bitsPerPixel == 4 ? 16 : 0, 4);
    put(0, 4);
    for (int i = 0; i < paletteSize / 4; ++i)
        put(i == 9 ? 0x000000FF : 0x00404040, 4); // BGRx: colour 9 is blue
    // A positive height means rows are stored bottom up, but since the rows are identical the
    // order has no effect here.
    for (int y = 0; y < height; ++y) {
        // The zero fill matters twice: the 4-bit branch ORs two pixels into one byte, the even x
        // in the high half, and the padding stays zero. A 4-bit row of five pixels becomes 99 99
        // 90 00.
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            if (bitsPerPixel == 4)
                row[x / 2] = char(row[x / 2] | (x % 2 ? 0x09 : 0x90));
            else {
                row[2 * x] = char(0x00);
                row[2 * x + 1] = char(0x7C); // 0x7C00: red at full strength
            }
        }
        bytes.append(row);
    }
    return bytes;
}

// Gives a borrowed pointer that holds no reference, so something else, such as the resource, must
// keep the bitmap alive while it is used. The result is null for an empty pointer as well as for
// another bitmap class, so most callers assert it before use.
CLtBitmap* Pixels(const Kernel::CPtr<CBitmap>& bitmap)
{
    return dynamic_cast<CLtBitmap*>(bitmap.get());
}

// Reads the row memory directly as 32-bit pixels, without bounds or format checks, so the context
// must be created with 32 bits per pixel. Comparing with qRgb also compares the top byte, which
// has to be 0xFF.
QRgb Stored(const CBitmapRC& rc, int x, int y)
{
    return reinterpret_cast<const QRgb*>(rc.GetBitmap()->GetImage().constScanLine(y))[x];
}

} // namespace

TEST(BitmapResourceDecoding, EmbeddedAndLinkedPicturesGiveSizeResolutionAndPixels)
{
    const QImage image = HalvesImage(300, 150, 300);
    TempDir dir;
    const QString path = dir.File(QStringLiteral("halves.png"));
    ASSERT_TRUE(image.save(path));
    const QByteArray png = Encoded(image, "PNG");

    BitmapResource embedded, linked;
    ASSERT_TRUE(embedded.Create(png.constData(), png.size(), nullptr));
    ASSERT_TRUE(linked.Create(CString(path), false, nullptr));
    for (BitmapResource* resource : {&embedded, &linked}) {
        SCOPED_TRACE(resource->IsEmbedded() ? "embedded" : "linked");
        EXPECT_EQ(resource->GetOriginalSize(), CSize(300, 150));
        EXPECT_EQ(resource->GetOriginalRes(), CSize(300, 300));
        CLtBitmap* bitmap = Pixels(resource->GetBitmap(true));
        ASSERT_TRUE(bitmap);
        // The source image is held in 32 bits but has no alpha channel, so the decoded picture is
        // expected at 24.
        EXPECT_EQ(bitmap->GetBitsPerPixel(), 24);
        EXPECT_EQ(bitmap->GetXResolution(), 300);
        EXPECT_EQ(bitmap->GetPixel(10, 10), qRgb(255, 0, 0));
        EXPECT_EQ(bitmap->GetPixel(290, 140), qRgb(0, 0, 255));
        EXPECT_TRUE(resource->IsLoaded());
    }
}

TEST(BitmapResourceDecoding, KeepsTheDepthOfTheFile)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int depth;
    };
    QImage alpha(4, 4, QImage::Format_ARGB32);
    alpha.fill(qRgba(0, 255, 0, 100));
    QImage grey(4, 4, QImage::Format_Grayscale8);
    grey.fill(90);
    // The BMPs are 5 pixels wide so that their rows need padding, which a decoder ignoring the
    // stride would read wrongly.
    const Case cases[] = {
        {"4-bit BMP", Bmp(4, 5, 3), 4},
        {"16-bit BMP", Bmp(16, 5, 3), 16},
        {"8-bit grey PNG", Encoded(grey, "PNG"), 8},
        {"PNG with alpha", Encoded(alpha, "PNG"), 32},
        {"JPEG", Encoded(HalvesImage(8, 8, 72), "JPEG"), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BitmapResource resource;
        ASSERT_TRUE(resource.Create(c.bytes.constData(), c.bytes.size(), nullptr));
        CLtBitmap* bitmap = Pixels(resource.GetBitmap(true));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->GetBitsPerPixel(), c.depth);
        // Of these cases only the PNG with alpha reaches 32 bits, so depth 32 doubles as the mark
        // of transparency.
        EXPECT_EQ(bitmap->IsTransparent(), c.depth == 32);
    }
    BitmapResource bmp4;
    const QByteArray bytes = Bmp(4, 5, 3);
    ASSERT_TRUE(bmp4.Create(bytes.constData(), bytes.size(), nullptr));
    // Pixel (4, 2) is the last column of an odd width, held alone in the high half of its byte. It
    // yields palette index 9, which is blue.
    EXPECT_EQ(Pixels(bmp4.GetBitmap(true))->GetPixel(4, 2), qRgb(0, 0, 255));

    // A depth asked for in the import information reduces the picture.
    BitmapResource reduced;
    const QByteArray png = Encoded(HalvesImage(6, 6, 96), "PNG");
    tagImportInfo info;
    info.nBitsPerPixel = 8;
    ASSERT_TRUE(reduced.Create(png.constData(), png.size(), &info));
    EXPECT_EQ(reduced.GetBitmap(true)->GetBitsPerPixel(), 8);
}

TEST(BitmapResourceDecoding, DamagedOrMissingPicturesGiveNoBitmap)
{
    const QByteArray png = Encoded(HalvesImage(20, 20, 96), "PNG");
    // Three kinds of damage: no picture format at all, a PNG cut in half, and a BMP whose 54
    // header bytes are intact while the pixels stop after 146 of 80000 bytes.
    const QByteArray cases[] = {QByteArray("not a picture at all"), png.left(png.size() / 2),
                                // A header that claims a picture far beyond the bitmap limits.
                                Bmp(16, 40000, 1).left(200)};
    for (const QByteArray& bytes : cases) {
        BitmapResource resource;
        EXPECT_FALSE(resource.Create(bytes.constData(), bytes.size(), nullptr));
        EXPECT_FALSE(resource.GetBitmap(true));
        EXPECT_FALSE(resource.IsLoaded());
    }
    TempDir dir;
    BitmapResource linked;
    const QString path = dir.File(QStringLiteral("gone.png"));
    ASSERT_TRUE(HalvesImage(4, 4, 96).save(path));
    ASSERT_TRUE(linked.Create(CString(path), false, nullptr));
    // Drops the loaded picture before the file goes, so that the next GetBitmap has to return to
    // the path instead of answering from memory.
    linked.FreeResource();
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(linked.GetBitmap(true));
}

TEST(BitmapResourceDelayedLoading, ReadResourcesDecodeOnlyWhenAsked)
{
    const QByteArray png = Encoded(HalvesImage(300, 150, 300), "PNG");
    BitmapResource written;
    ASSERT_TRUE(written.Create(png.constData(), png.size(), nullptr));
    written.SetFileName(CString(u"halves.png"));

    // The order is part of the test: GetBitmap(true) decodes and clears the delay flag, so the
    // checks of the undecoded state must stand before it. A failed ASSERT inside this lambda
    // leaves only the lambda, and the test goes on with the next way of reading.
    const auto check = [&](BitmapResource& read) {
        EXPECT_TRUE(read.GetDelayLoad());
        EXPECT_FALSE(read.IsLoaded());
        // The size is known before anything is decoded.
        EXPECT_EQ(read.GetOriginalSize(), CSize(300, 150));
        EXPECT_EQ(read.GetOriginalRes(), CSize(300, 300));
        EXPECT_FALSE(read.GetBitmap(false));
        ASSERT_TRUE(read.GetBitmap(true));
        EXPECT_FALSE(read.GetDelayLoad());
        // Passing false asks for no decoding, so this relies on both sides holding their bitmap
        // already: the read one from the call above, the written one since Create.
        EXPECT_EQ(*read.GetBitmap(false), *written.GetBitmap(false));
        EXPECT_TRUE(read == written);
    };
    std::unique_ptr<BitmapResource> fromArchive = ArchiveReadObject<BitmapResource>(
        ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&written); }));
    ASSERT_TRUE(fromArchive);
    check(*fromArchive);

    VCClassProperty node;
    ASSERT_TRUE(written.GetProperties(&node));
    BitmapResource fromProperties;
    ASSERT_TRUE(fromProperties.SetProperties(&node));
    check(fromProperties);

    BitmapResource explicitLoad;
    ASSERT_TRUE(explicitLoad.SetProperties(&node));
    // Decodes without going through GetBitmap(true). The node is read a second time here, so
    // SetProperties must leave it intact.
    ASSERT_TRUE(explicitLoad.DelayLoad());
    EXPECT_FALSE(explicitLoad.GetDelayLoad());
    EXPECT_TRUE(explicitLoad.GetBitmap(false));
}

TEST(BitmapResourceStoredForms, AnAttachedBitmapWithoutBytesIsKept)
{
    Kernel::CPtr<CLtBitmap> bitmap(new CLtBitmap(HalvesImage(6, 4, 150)));
    bitmap->SetResolution(150, 150);
    BitmapResource written;
    // Attaching with false keeps the bitmap but makes no encoded bytes, so the stored form has to
    // carry the pixels themselves. That is why GetBitmap(false) succeeds straight after reading,
    // unlike for a resource stored with its encoded bytes.
    written.Attach(bitmap, false);
    EXPECT_FALSE(written.HasOriginal());
    EXPECT_EQ(written.GetOriginalRes(), CSize(150, 150));

    std::unique_ptr<BitmapResource> read =
        ArchiveReadObject<BitmapResource>(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&written); }));
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->GetBitmap(false));
    EXPECT_EQ(*read->GetBitmap(false), *bitmap);
    EXPECT_TRUE(*read == written);

    // With other pixels the resources differ.
    BitmapResource other;
    // Works on a copy, so changing one pixel leaves the bitmap shared with the written resource as
    // it was.
    Kernel::CPtr<CLtBitmap> changed(new CLtBitmap(*bitmap));
    changed->GetImage().setPixel(0, 0, qRgb(1, 1, 1));
    other.Attach(changed, false);
    EXPECT_FALSE(other == written);
}

TEST(BitmapResourceStoredForms, RefusesDamagedOwnFields)
{
    BitmapResource written;
    written.Attach(Kernel::CPtr<CBitmap>(new CLtBitmap(HalvesImage(4, 4, 96))), true);
    VCClassProperty node;
    ASSERT_TRUE(written.GetProperties(&node));
    for (const char16_t* key : {u"OriginalWidth", u"OriginalYResolution"}) {
        SCOPED_TRACE(QString::fromUtf16(key).toStdString());
        VCClassProperty damaged;
        // Fills a fresh node each round, so exactly one key is bad. With the bad resolution the
        // width and height are still valid, yet the size must remain empty: a refused read leaves
        // no original size behind.
        ASSERT_TRUE(written.GetProperties(&damaged));
        damaged.SetValue(key, CVariant(-5));
        BitmapResource read;
        EXPECT_FALSE(read.SetProperties(&damaged));
        EXPECT_EQ(read.GetOriginalSize(), CSize());
    }
}

TEST(BitmapResourceAttach, EmbeddingMakesPngBytes)
{
    Kernel::CPtr<CLtBitmap> bitmap(new CLtBitmap(HalvesImage(10, 6, 96)));
    BitmapResource resource;
    resource.Attach(bitmap, true);
    EXPECT_TRUE(resource.IsEmbedded());
    ASSERT_TRUE(resource.HasOriginal());
    EXPECT_EQ(resource.GetDataExtension(), CString(u"png"));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(resource.GetResourceData()->GetBytes(), "PNG"));
    EXPECT_EQ(decoded.pixel(9, 5), qRgb(0, 0, 255));
    EXPECT_EQ(resource.GetOriginalSize(), CSize(10, 6));
    // A copy decodes the same picture from the bytes.
    std::unique_ptr<DocResource> copy(resource.Clone());
    auto* bitmapCopy = dynamic_cast<BitmapResource*>(copy.get());
    ASSERT_TRUE(bitmapCopy);
    // Frees the copy's decoded bitmap, so the next GetBitmap(true) must rebuild it from the cloned
    // PNG bytes.
    bitmapCopy->FreeResource();
    ASSERT_TRUE(bitmapCopy->GetBitmap(true));
    EXPECT_EQ(Pixels(bitmapCopy->GetBitmap(true))->GetPixel(0, 0), qRgb(255, 0, 0));
}

TEST(BitmapResourceSubSampling, EachLevelHalvesTheDisplayBitmap)
{
    const QByteArray png = Encoded(HalvesImage(64, 32, 96), "PNG");
    BitmapResource resource;
    ASSERT_TRUE(resource.Create(png.constData(), png.size(), nullptr));
    struct Case
    {
        int level;
        QSize size;
    };
    // Each level halves both sides, with a floor of 1: level 3 gives 64 / 8 by 32 / 8 = 8 x 4, and
    // at level 6 the height would be 0 but stays 1. Level 99 is cut to the maximum and must come
    // last, because the index check after the loop reads what it left.
    for (const Case c : {Case{0, {64, 32}}, Case{1, {32, 16}}, Case{3, {8, 4}}, Case{6, {1, 1}}, Case{99, {1, 1}}}) {
        SCOPED_TRACE(c.level);
        resource.SetSubSamplingIndex(c.level, false, true, false);
        const Kernel::CPtr<CBitmap> display = resource.GetDisplayBitmap();
        ASSERT_TRUE(display);
        EXPECT_EQ(QSize(display->GetWidth(), display->GetHeight()), c.size);
    }
    EXPECT_EQ(resource.GetSubSamplingIndex(), BitmapResource::MaxSubSamplingIndex);
    // The full bitmap is untouched by the levels.
    EXPECT_EQ(resource.GetBitmap(true)->GetWidth(), 64);
    resource.SetSubSamplingIndex(2, true, false, false);
    EXPECT_TRUE(resource.IsSubSampleLevelLocked());
    EXPECT_EQ(resource.GetDisplayBitmap()->GetWidth(), 16);
    // At level 2 a display pixel covers 4 x 4 source pixels, so (2, 2) comes from columns 8 to 11,
    // well inside the red half that ends at 32.
    EXPECT_EQ(Pixels(resource.GetDisplayBitmap())->GetPixel(2, 2), qRgb(255, 0, 0));
}

TEST(BitmapResourcePlaceholders, TheProgramsOwnPicturesLoad)
{
    struct Case
    {
        int number;
        const char16_t* type;
        const char16_t* name;
    };
    const Case cases[] = {
        {15476, u"GIF", u"SWFInline.gif"},   {15204, u"GIF", u"Video1.gif"},
        {15205, u"GIF", u"Video2.gif"},      {15206, u"GIF", u"Video3.gif"},
        {15455, u"PNG", u"inline video.png"}, {15456, u"PNG", u"VideoUrl.gif"},
        {15201, u"GIF", u"sound1.gif"},      {15202, u"GIF", u"sound2.gif"},
        {15203, u"GIF", u"sound3.gif"},      {15411, u"PNG", u"inline sound.png"},
        {15412, u"PNG", u"url sound.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        BitmapResource resource;
        // The type and the name's extension need not agree: 15456 is loaded as PNG under a name
        // ending in .gif.
        ASSERT_TRUE(resource.Load(c.number, CString(c.type), CString(c.name)));
        EXPECT_EQ(resource.GetFileName(), CString(c.name));
        CLtBitmap* bitmap = Pixels(resource.GetBitmap(true));
        ASSERT_TRUE(bitmap);
        EXPECT_GE(bitmap->GetWidth(), 16);
        EXPECT_GE(bitmap->GetHeight(), 16);
        EXPECT_EQ(resource.GetOriginalSize(), CSize(bitmap->GetWidth(), bitmap->GetHeight()));
    }
    BitmapResource missing;
    // Number 15204 exists as a GIF, so this shows that the type takes part in the lookup. The next
    // two try an unknown number and a type containing a path step.
    EXPECT_FALSE(missing.Load(15204, CString(u"PNG"), CString(u"Video1.gif")));
    EXPECT_FALSE(missing.Load(99999, CString(u"GIF"), CString(u"none.gif")));
    EXPECT_FALSE(missing.Load(15204, CString(u"../gif"), CString(u"x.gif")));
}

TEST(PictureDrawing, PictureBoxIsAGreyBoxWithACrossAndTheName)
{
    // Pixels of 750 units; a 40 x 30 box at (10, 10).
    CBitmapRC rc(60, 50, 32, false);
    rc.DrawPictureBox(CRect(10 * Px, 10 * Px, 50 * Px, 40 * Px), CString(u"MMMM"), true);
    // At column 14 the diagonals pass near rows 13 and 37, and the name is looked for from column
    // 18 on, so row 30 shows the bare box colour.
    const QRgb box = Stored(rc, 14, 30);
    EXPECT_EQ(box, qRgb(224, 224, 224));
    // The cross runs through the corners and the frame round the edge.
    EXPECT_LT(qRed(Stored(rc, 11, 10)), 224);
    EXPECT_LT(qRed(Stored(rc, 48, 11)), 224);
    EXPECT_LT(qRed(Stored(rc, 30, 10)), 224);
    // The name is dark ink at the centre.
    int ink = 0;
    // Scans 24 x 10 pixels around the box centre at (30, 25). Glyph shapes vary with the font, so
    // only a minimum number of dark pixels is required.
    for (int y = 20; y < 30; ++y)
        for (int x = 18; x < 42; ++x)
            ink += qRed(Stored(rc, x, y)) < 100 ? 1 : 0;
    EXPECT_GT(ink, 5);
    // Nothing outside.
    EXPECT_EQ(Stored(rc, 5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(Stored(rc, 55, 45), qRgb(255, 255, 255));

    // Without a frame the edge between the cross's ends stays box grey.
    CBitmapRC plain(60, 50, 32, false);
    plain.DrawPictureBox(CRect(10 * Px, 10 * Px, 50 * Px, 40 * Px), CString(), false);
    // At column 30 both diagonals are near row 25, so rows 10 and 15 are clear of the cross and
    // only a frame could darken row 10.
    EXPECT_EQ(Stored(plain, 30, 10), qRgb(224, 224, 224));
    EXPECT_EQ(Stored(plain, 30, 15), qRgb(224, 224, 224));
}

TEST(PictureDrawing, BitmapResourcesAndBitmapsWithANameDrawOrFallBack)
{
    const QByteArray png = Encoded(HalvesImage(4, 2, 96), "PNG");
    BitmapResource resource;
    ASSERT_TRUE(resource.Create(png.constData(), png.size(), nullptr));
    CBitmapRC rc(40, 20, 32, false);
    rc.DrawBitmapResource(resource, CRect(0, 0, 40 * Px, 20 * Px));
    // The 4 x 2 picture is stretched tenfold, so the colours meet at column 20. Both samples lie
    // far from that edge, where smoothing could mix them.
    EXPECT_EQ(Stored(rc, 5, 10), qRgb(255, 0, 0));
    EXPECT_EQ(Stored(rc, 35, 10), qRgb(0, 0, 255));

    // A resource without a picture draws the picture box.
    BitmapResource empty;
    CBitmapRC missing(40, 20, 32, false);
    missing.DrawBitmapResource(empty, CRect(0, 0, 40 * Px, 20 * Px));
    EXPECT_EQ(Stored(missing, 8, 10), qRgb(224, 224, 224));

    CBitmapRC named(40, 20, 32, false);
    named.DrawBitmap(CLtBitmap(), CRect(0, 0, 40 * Px, 20 * Px), CString(u"gone.png"));
    EXPECT_EQ(Stored(named, 8, 10), qRgb(224, 224, 224));
    // Draws over the box left by the previous call, so the same pixel turning from grey to red
    // shows that a usable bitmap wins over the name.
    named.DrawBitmap(*resource.GetBitmap(true), CRect(0, 0, 40 * Px, 20 * Px), CString(u"halves"));
    EXPECT_EQ(Stored(named, 8, 10), qRgb(255, 0, 0));
}

TEST(PictureDrawing, CurrentBrushFillAndTransparencyFollowTheStack)
{
    CBitmapRC rc(4, 4);
    EXPECT_TRUE(rc.GetCurrentBrushFill().IsNone());
    EXPECT_TRUE(rc.GetCurrentBrushTransparency() == CTransparency::GetNull());
    rc.PushBrush(CFillSolid(0x0000FF), CTransparencyFlat(100));
    EXPECT_TRUE(rc.GetCurrentBrushFill() == CFillSolid(0x0000FF));
    EXPECT_TRUE(rc.GetCurrentBrushTransparency() == CTransparencyFlat(100));
    // A brush pushed without a transparency reports the null one; it does not inherit the 100 from
    // the entry below.
    rc.PushBrush(CSurfaceBrush(0x00FF00));
    EXPECT_TRUE(rc.GetCurrentBrushFill() == CFillSolid(0x00FF00));
    EXPECT_TRUE(rc.GetCurrentBrushTransparency() == CTransparency::GetNull());
    // An empty brush is still an entry: it hides the green one and needs its own pop. Three pushes
    // are matched by three pops, after which the query gives no fill again, as at the start.
    rc.PushBrush(CSurfaceBrush());
    EXPECT_TRUE(rc.GetCurrentBrushFill().IsNone());
    rc.PopBrush();
    rc.PopBrush();
    EXPECT_TRUE(rc.GetCurrentBrushFill() == CFillSolid(0x0000FF));
    rc.PopBrush();
    EXPECT_TRUE(rc.GetCurrentBrushFill().IsNone());

    EXPECT_FALSE(rc.ShouldUseMicroPreview());
    rc.SetUseMicroPreview(true);
    EXPECT_TRUE(rc.ShouldUseMicroPreview());
}
