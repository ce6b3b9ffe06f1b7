/*
 * Tests pictures that are decoded from their file bytes at full or reduced size, and the parts
 * around them: level choice and locking, the memory budget, files with several images, CMYK and
 * profile colour, and the export cache. Most tests make a file in memory, wrap it with Embedded,
 * and check the size and a few pixels of what is decoded. A level n picture is 2 to the power n
 * times smaller on each side. The level and memory managers are shared by the whole process, so
 * tests that change their settings put them back. ForEachDamaged feeds the parsers broken input,
 * where a result may be refused or must keep to the limits.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include "BitmapFixtures.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/BitmapResourceResolutionManager.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/ColourProfile.h"
#include "platform/gdi/bitmaps/GifFrameReader.h"
#include "platform/gdi/bitmaps/VCMemoryManager.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

using namespace VorelGDI;

namespace {

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// RGB32 has no transparency, so the fill reads back as the same opaque qRgb value.
QImage Solid(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

Kernel::CPtr<BitmapResource> Embedded(const QByteArray& bytes)
{
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    // Only reports a failure and goes on, since a function with a return value cannot use ASSERT.
    EXPECT_TRUE(resource->Create(bytes.constData(), bytes.size(), nullptr));
    return resource;
}

const CLtBitmap* Pixels(const Kernel::CPtr<CBitmap>& bitmap)
{
    // The pointer is borrowed and lasts only as long as the bitmap. It is null when the bitmap is
    // no CLtBitmap.
    return dynamic_cast<const CLtBitmap*>(bitmap.get());
}

// Every truncation and a fixed run of byte flips of the bytes.
void ForEachDamaged(const QByteArray& bytes, const std::function<void(const QByteArray&)>& use)
{
    // Lengths run from zero to one byte short of the whole, so the undamaged bytes are not passed
    // here.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        use(bytes.left(size));
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    QRandomGenerator random(20261227);
    for (int round = 0; round < 300; ++round) {
        QByteArray flipped = bytes;
        // Three bytes are overwritten at random. A byte may get the value it had, or be hit twice,
        // so the copy can still be valid and callers must accept a good result too.
        for (int flips = 0; flips < 3; ++flips)
            flipped[random.bounded(int(flipped.size()))] = char(random.bounded(256));
        use(flipped);
    }
}

} // namespace

TEST(BitmapLevels, TheLevelIsTheLargestPowerOfTwoWithinTheRatioAndTheMaximum)
{
    struct Case
    {
        int sourceWidth, sourceHeight, deviceWidth, deviceHeight, maxLevel, level;
    };
    // Level n stands for a reduction by 2 to the power n. 4000 on 500 is a ratio of 8, level 3,
    // while 4000 on 2001 stays just below 2 and gives 0. For 1000 x 3000 on 500 x 375 the ratios
    // are 2 and 8, and the smaller one gives level 1. A ratio of 40 would allow 32, level 5, but
    // the maximum cuts it to 4 or 2. A zero side gives level 0 and must not be divided by.
    const Case cases[] = {
        {4000, 3000, 500, 375, 4, 3},  // ratio 8
        {4000, 3000, 4000, 3000, 4, 0}, {4000, 3000, 2001, 1501, 4, 0}, // ratio 1
        {4000, 3000, 100, 75, 4, 4},    // ratio 40, capped
        {4000, 3000, 100, 75, 2, 2},    {1000, 3000, 500, 375, 4, 1}, // the smaller side's ratio
        {4000, 3000, -500, 375, 4, 3},  // mirrored
        {4000, 3000, 0, 375, 4, 0},     {0, 3000, 500, 375, 4, 0},
        {4000, 3000, 8000, 6000, 4, 0}, // enlarged
    };
    BitmapResourceResolutionManager& manager = BitmapResourceResolutionManager::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sourceWidth << "x" << c.sourceHeight << " on " << c.deviceWidth << "x"
                                        << c.deviceHeight << " max " << c.maxLevel);
        manager.SetMaxLevel(c.maxLevel);
        EXPECT_EQ(manager.ChooseLevel(c.sourceWidth, c.sourceHeight, c.deviceWidth, c.deviceHeight), c.level);
    }
    // The manager is a single instance, so the last maximum from the table would otherwise carry
    // over into later tests.
    manager.SetMaxLevel(BitmapResourceResolutionManager::DefaultMaxLevel);
}

TEST(BitmapLevels, ALockedLevelHoldsUntilEveryLockIsReleased)
{
    Kernel::CPtr<BitmapResource> resource = Embedded(Png(Solid(64, 32, qRgb(200, 10, 10))));
    // Each of these two calls adds a lock, which is why two releases are needed further down.
    EXPECT_TRUE(resource->SetSubSamplingIndex(0, true, false, false));
    EXPECT_TRUE(resource->SetSubSamplingIndex(0, true, false, false));
    // The background asks for a smaller level while drawing holds the full one.
    EXPECT_FALSE(resource->SetSubSamplingIndex(3, false, true, false));
    // A level decoded beforehand is refused as well while the lock is held, so neither way can
    // swap the bitmap during drawing.
    EXPECT_FALSE(resource->TakeSubsample(3, 0, BitmapResource::DecodeSubsample(resource->GetSubsampleSource(), 3)));
    EXPECT_EQ(resource->GetSubSamplingIndex(), 0);
    resource->DecrementSubSampleLevelLock();
    // One of the two locks is still held.
    EXPECT_TRUE(resource->IsSubSampleLevelLocked());
    resource->DecrementSubSampleLevelLock();
    resource->DecrementSubSampleLevelLock(); // one too many is harmless
    // The surplus release must not push the count below zero; the calls that follow rely on the
    // level being free again.
    EXPECT_FALSE(resource->IsSubSampleLevelLocked());
    EXPECT_TRUE(resource->SetSubSamplingIndex(3, false, true, false));
    // Level 3 divides by 8: 64 / 8 = 8 pixels.
    EXPECT_EQ(resource->GetDisplayBitmap()->GetWidth(), 8);
}

TEST(BitmapLevels, ALevelDecodedFromTheSourceCopyIsTakenLater)
{
    Kernel::CPtr<BitmapResource> resource = Embedded(Png(Solid(64, 32, qRgb(10, 200, 10))));
    // The source holds what a decode needs. DecodeSubsample is static and works from it without
    // touching the resource, so the decoding can be separated from the moment the result is taken.
    const BitmapResource::SubsampleSource source = resource->GetSubsampleSource();
    ASSERT_FALSE(source.IsEmpty());
    const Kernel::CPtr<CBitmap> level2 = BitmapResource::DecodeSubsample(source, 2);
    ASSERT_TRUE(level2);
    // Level 2 divides both sides by 4: 64 x 32 becomes 16 x 8.
    EXPECT_EQ(QSize(level2->GetWidth(), level2->GetHeight()), QSize(16, 8));
    // The arguments are the level, the image of the file it was decoded from, and the bitmap. The
    // image index lets the resource turn down a result for an image no longer selected.
    ASSERT_TRUE(resource->TakeSubsample(2, 0, level2));
    EXPECT_EQ(resource->GetSubSamplingIndex(), 2);
    // The bitmap handed over is shown itself; it is not decoded again.
    EXPECT_EQ(resource->GetDisplayBitmap(), level2);
    EXPECT_EQ(Pixels(resource->GetDisplayBitmap())->GetPixel(3, 3), qRgb(10, 200, 10));
    // Nothing to decode from, or a level of another image: refused.
    EXPECT_FALSE(BitmapResource::DecodeSubsample(BitmapResource::SubsampleSource(), 1));
    // Image 4 is not the selected one, which is 0.
    EXPECT_FALSE(resource->TakeSubsample(1, 4, level2));
    EXPECT_FALSE(resource->TakeSubsample(1, 0, nullptr));
}

// The export cache's worker decodes a picture not in memory from the
// source copy and hands the full image over later; the level drawn on
// screen stays, and a picture that has its bitmap by then keeps it.
TEST(BitmapLevels, AFullPictureDecodedFromTheSourceCopyIsTakenLater)
{
    Kernel::CPtr<BitmapResource> resource = Embedded(Png(Solid(64, 32, qRgb(10, 10, 200))));
    ASSERT_TRUE(resource->SetSubSamplingIndex(2, false, true, false));
    // Drops the full bitmap but leaves the chosen level in place, as the check after the hand-over
    // shows.
    resource->FreeResource();
    // With false, GetBitmap returns what is in memory and does not decode; with true it would load
    // the picture again and spoil the setup.
    ASSERT_FALSE(resource->GetBitmap(false));
    // Level 0 is the full size.
    const Kernel::CPtr<CBitmap> full = BitmapResource::DecodeSubsample(resource->GetSubsampleSource(), 0);
    ASSERT_TRUE(full);
    EXPECT_FALSE(resource->TakeFullBitmap(3, full)) << "another image of the file";
    ASSERT_TRUE(resource->TakeFullBitmap(0, full));
    EXPECT_EQ(resource->GetBitmap(false), full);
    EXPECT_EQ(resource->GetSubSamplingIndex(), 2);
    // This point lies outside a 16 x 8 level, so it can only come from the 64 x 32 picture.
    EXPECT_EQ(Pixels(resource->GetBitmap(false))->GetPixel(40, 20), qRgb(10, 10, 200));
    // A second decode gives a different bitmap object. It is turned down, so users of the one
    // already held keep seeing the same object.
    EXPECT_FALSE(resource->TakeFullBitmap(0, BitmapResource::DecodeSubsample(resource->GetSubsampleSource(), 0)))
        << "a bitmap is held already";
    EXPECT_EQ(resource->GetBitmap(false), full);
}

TEST(BitmapMemory, TheLeastRecentlyDrawnAreReleasedOverTheBudget)
{
    VCMemoryManager& manager = VCMemoryManager::GetInstance();
    // The manager outlives the test, so its budget is saved here and set back at the end.
    const qint64 oldBudget = manager.GetBudget();
    const QByteArray png = Png(Solid(64, 64, qRgb(1, 2, 3)));
    Kernel::CPtr<BitmapResource> a = Embedded(png), b = Embedded(png), c = Embedded(png), d = Embedded(png);
    Kernel::CPtr<BitmapResource> plain(new BitmapResource);
    // Attached directly as pixels, with no file bytes behind it, so releasing it would lose the
    // picture.
    plain->Attach(Kernel::CPtr<CBitmap>(new CLtBitmap(Solid(64, 64, qRgb(9, 9, 9)))), false);
    // Touching sets the order of use: a becomes the oldest and plain the newest. GetBitmap comes
    // first so that there is memory to count.
    for (BitmapResource* r : {a.get(), b.get(), c.get(), d.get(), plain.get()}) {
        ASSERT_TRUE(r->GetBitmap(true));
        manager.Touch(r);
    }
    // The five pictures have the same size, so one usage figure serves as the unit for the budget.
    const qint64 each = a->GetMemoryUsage();
    ASSERT_GT(each, 0);
    b->LockBitmap();
    // Newest first: plain, d, c, b (locked), a. Room for three.
    manager.SetBudget(3 * each);
    // Five are held and three fit, so two must go. From the oldest on, a is released, b is passed
    // over because of its lock, and c is released. That leaves b, d and plain.
    manager.ManageMemory();
    EXPECT_EQ(a->GetMemoryUsage(), 0);
    EXPECT_GT(b->GetMemoryUsage(), 0);  // locked
    EXPECT_EQ(c->GetMemoryUsage(), 0);
    EXPECT_GT(d->GetMemoryUsage(), 0);
    EXPECT_GT(plain->GetMemoryUsage(), 0); // nothing to decode it again from
    EXPECT_LE(manager.GetUsage(), 3 * each);
    // A released picture decodes again when asked.
    ASSERT_TRUE(a->GetBitmap(true));
    EXPECT_EQ(Pixels(a->GetBitmap(true))->GetPixel(0, 0), qRgb(1, 2, 3));
    b->UnlockBitmap();
    // A resource that goes away leaves the manager.
    BitmapResource* gone = d.get();
    d = nullptr;
    EXPECT_FALSE(manager.IsKnown(gone));
    manager.SetBudget(oldBudget);
    for (BitmapResource* r : {a.get(), b.get(), c.get(), plain.get()})
        manager.Remove(r);
}

namespace {

// A red frame fills the canvas, a green corner is cleared after being shown, a blue square is
// replaced by what lay under it, and a yellow corner comes last. The tests below refer to these
// frames by index, so order and disposal values matter.
const std::vector<BitmapFixtures::GifFrame> kFrames = {
    {QRect(0, 0, 10, 10), QColor(255, 0, 0), 1},
    {QRect(0, 0, 4, 4), QColor(0, 255, 0), 2},
    {QRect(6, 6, 2, 2), QColor(0, 0, 255), 3},
    {QRect(8, 0, 2, 2), QColor(255, 255, 0), 1},
};

} // namespace

TEST(BitmapFrames, EachGifFrameIsComposedWithTheDisposalOfThoseBefore)
{
    const QByteArray gif = BitmapFixtures::AnimatedGif(10, 10, kFrames);
    ASSERT_EQ(GifFrameReader::CountFrames(gif), 4);
    struct Case
    {
        int frame;
        QPoint at;
        QRgb colour;
    };
    // A fully transparent pixel, which is what a cleared area turns into.
    const QRgb clear = 0;
    // A frame's disposal takes effect before the next frame is drawn. Pixel (1, 1) is still green
    // in frame 1 and is cleared from frame 2 on; pixel (6, 6) is blue in frame 2 and red again in
    // frame 3.
    const Case cases[] = {
        {0, {1, 1}, qRgb(255, 0, 0)},
        {1, {1, 1}, qRgb(0, 255, 0)},   {1, {5, 5}, qRgb(255, 0, 0)},
        {2, {1, 1}, clear},             {2, {6, 6}, qRgb(0, 0, 255)}, // frame 1 cleared its area
        {3, {6, 6}, qRgb(255, 0, 0)},   {3, {1, 1}, clear},           // frame 2 was put back
        {3, {9, 1}, qRgb(255, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " at " << c.at.x() << "," << c.at.y());
        // Any frame can be asked for directly, so the reader has to replay the earlier ones each
        // time to get the right canvas.
        const QImage image = GifFrameReader::ReadFrame(gif, c.frame);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixel(c.at), c.colour);
    }
    QString error;
    // Index 4 is one past the last frame. The null image must come with an error text.
    EXPECT_TRUE(GifFrameReader::ReadFrame(gif, 4, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST(BitmapFrames, AResourceCountsAndShowsTheFramesOfItsFile)
{
    Kernel::CPtr<BitmapResource> gif = Embedded(BitmapFixtures::AnimatedGif(10, 10, kFrames));
    // Four images in the file; selection index 0 marks the first as the default choice.
    EXPECT_EQ(gif->GetBitmapImageCount(), 4);
    EXPECT_EQ(gif->GenerateBitmapSelectionIndex(), 0);
    ASSERT_TRUE(gif->GetBitmap(true));
    ASSERT_TRUE(gif->SetBitmapSelectionIndex(1));
    EXPECT_EQ(Pixels(gif->GetBitmap(true))->GetPixel(1, 1), qRgb(0, 255, 0));
    // Levels decode the selected frame too.
    gif->SetSubSamplingIndex(1, false, true, false);
    // Level 1 halves the 10 pixel canvas to 5.
    EXPECT_EQ(gif->GetDisplayBitmap()->GetWidth(), 5);
    // This pixel stands for the top-left 2 x 2 of the canvas, inside the green corner of frame 1.
    // Red here would mean that frame 0 was decoded.
    EXPECT_EQ(Pixels(gif->GetDisplayBitmap())->GetPixel(0, 0), qRgb(0, 255, 0));
    // The source copy carries the whole file, so level 0 still gives the full 10 pixels after a
    // smaller level was set.
    EXPECT_EQ(BitmapResource::DecodeSubsample(gif->GetSubsampleSource(), 0)->GetWidth(), 10);
    // A frame that does not exist changes nothing.
    EXPECT_FALSE(gif->SetBitmapSelectionIndex(4));
    EXPECT_FALSE(gif->SetBitmapSelectionIndex(-1));
    EXPECT_EQ(gif->GetBitmapSelectionIndex(), 1);
    // A picture of one image has no selection.
    EXPECT_EQ(Embedded(Png(Solid(4, 4, qRgb(0, 0, 0))))->GenerateBitmapSelectionIndex(), -1);
}

TEST(BitmapFrames, DamagedGifFilesAreRefusedWithinTheLimits)
{
    const QByteArray gif = BitmapFixtures::AnimatedGif(10, 10, kFrames);
    ForEachDamaged(gif, [](const QByteArray& bytes) {
        const int count = GifFrameReader::CountFrames(bytes);
        // Damage may change the number of frames found, but it must stay within one of the four in
        // the file.
        EXPECT_LE(count, 4 + 1);
        // Goes one index past the real frames, so an index out of range is also tried on damaged
        // bytes.
        for (int frame = 0; frame < 5; ++frame) {
            const QImage image = GifFrameReader::ReadFrame(bytes, frame);
            if (!image.isNull()) {
                EXPECT_TRUE(CLtBitmap::IsAllowedSize(image.width(), image.height()));
            }
        }
    });
    // A canvas of 65535 x 65535 is refused before anything is allocated.
    QByteArray huge = gif;
    // Bytes 6 to 9 of a GIF hold the canvas width and height, 16 bits each, so these values make
    // both 65535.
    huge[6] = huge[7] = huge[8] = huge[9] = char(0xFF);
    QString error;
    EXPECT_TRUE(GifFrameReader::ReadFrame(huge, 0, &error).isNull());
    // The exact text shows that the size check refused the file, and not some later step that
    // happened to fail.
    EXPECT_EQ(error, QStringLiteral("canvas size out of range"));
}

TEST(BitmapColour, CmykJpegKeepsItsSamplesAndDrawsAsRgb)
{
    // No cyan, full magenta and yellow, no black: red in CMYK.
    const unsigned char red[4] = {0, 255, 255, 0};
    // The stored samples are inverted in one of the two files. Both must read back as the same ink
    // amounts, so the decoder has to take the marker into account.
    for (const bool adobe : {false, true}) {
        SCOPED_TRACE(adobe);
        const QByteArray jpeg = BitmapFixtures::CmykJpeg(16, 8, red, adobe);
        ASSERT_TRUE(CCMYKBitmap::IsCmykJpeg(jpeg));
        Kernel::CPtr<BitmapResource> resource = Embedded(jpeg);
        const auto* cmyk = dynamic_cast<const CCMYKBitmap*>(resource->GetBitmap(true).get());
        ASSERT_TRUE(cmyk);
        // The pixel is packed with cyan in the top byte, then magenta, yellow and black. JPEG
        // loses a little even at top quality, hence the margin of 3.
        const quint32 samples = cmyk->GetCMYKPixel(3, 3);
        EXPECT_LE(int(samples >> 24), 3);
        EXPECT_GE(int((samples >> 16) & 0xFF), 252);
        EXPECT_GE(int((samples >> 8) & 0xFF), 252);
        EXPECT_LE(int(samples & 0xFF), 3);
        const QRgb rgb = cmyk->GetPixel(3, 3);
        EXPECT_GE(qRed(rgb), 240);
        EXPECT_LE(qGreen(rgb), 15);
        EXPECT_EQ(resource->GetOriginalSize(), CSize(16, 8));
        // Levels come from the decoder's own scaling.
        resource->SetSubSamplingIndex(1, false, true, false);
        // The reduced picture is still CMYK, so its ink values remain available at smaller levels.
        EXPECT_TRUE(dynamic_cast<const CCMYKBitmap*>(resource->GetDisplayBitmap().get()));
        EXPECT_EQ(resource->GetDisplayBitmap()->GetWidth(), 8);
    }
    // An RGB JPEG is none of its business.
    QByteArray rgbJpeg;
    QBuffer buffer(&rgbJpeg);
    buffer.open(QIODevice::WriteOnly);
    Solid(8, 8, qRgb(1, 2, 3)).save(&buffer, "JPEG");
    // Recognition and decoding must both turn an RGB file away, so that it goes to the ordinary
    // decoder.
    EXPECT_FALSE(CCMYKBitmap::IsCmykJpeg(rgbJpeg));
    EXPECT_FALSE(CCMYKBitmap::FromJpeg(rgbJpeg, 0));
    // A damaged file may still decode, but whatever comes out must have a size that CLtBitmap
    // allows.
    ForEachDamaged(BitmapFixtures::CmykJpeg(16, 8, red, true), [](const QByteArray& bytes) {
        if (Kernel::CPtr<CCMYKBitmap> bitmap = CCMYKBitmap::FromJpeg(bytes, 0)) {
            EXPECT_TRUE(CLtBitmap::IsAllowedSize(bitmap->GetWidth(), bitmap->GetHeight()));
        }
    });
}

// A CMYK JPEG is decoded only as far as its own bytes go: a header that
// claims far more pixels than the file could hold is refused before any
// buffer is made for them, and data that end early stop the decode.
TEST(BitmapColour, ACmykJpegIsDecodedOnlyAsFarAsItsBytesGo)
{
    // 161 bytes that claim 23,850 by 11,031 pixels.
    const QByteArray claims = QByteArray::fromHex(
        "ffd8ffee000e41647d010203000400000000ffdb00430001010101010101010101010101010101010101010101010100"
        "9e0101010101010101010101010101017e01010101010101010101010101010101010101010101ffc00014082b175d2a"
        "044311004d11005911004b1100010000000000524f46494c4500010100000100000009f8f9faffda000e0443004d0059"
        "004b00003ff9b7aff3ff00afed62bfffd9");
    // The file is recognised as CMYK, so the refusals below come from the decoder and not from the
    // type test.
    ASSERT_TRUE(CCMYKBitmap::IsCmykJpeg(claims));
    // The claim is about 263 million pixels. Asking for a reduced level must not get round the
    // check, although its output would be far smaller.
    for (const int level : {0, 3, 6}) {
        SCOPED_TRACE(level);
        QString error;
        EXPECT_FALSE(CCMYKBitmap::FromJpeg(claims, level, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("claims more pixels"))) << error.toStdString();
    }

    const unsigned char red[4] = {0, 255, 255, 0};
    const QByteArray whole = BitmapFixtures::CmykJpeg(64, 64, red, true);
    // The undamaged file must decode first; otherwise a refusal of the cut one would prove
    // nothing.
    ASSERT_TRUE(CCMYKBitmap::FromJpeg(whole, 0));
    // The bytes FF DA start the scan, where the compressed pixels begin.
    const qsizetype scan = whole.indexOf(QByteArray("\xff\xda", 2));
    ASSERT_GT(scan, 0);
    // Keeps the headers and half of what follows. With 1000 bytes and the scan at 600, the cut
    // file has 800. The headers still describe the full picture, and only the data run out.
    const QByteArray cut = whole.left(scan + (whole.size() - scan) / 2);
    for (const int level : {0, 1, 4}) {
        SCOPED_TRACE(level);
        QString error;
        EXPECT_FALSE(CCMYKBitmap::FromJpeg(cut, level, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(BitmapColour, AnEmbeddedProfileIsConvertedToSrgb)
{
    QImage image = Solid(8, 8, qRgb(128, 64, 32));
    // Only labels the pixels as Adobe RGB; their numbers stay the same. Saving then embeds the
    // matching profile in the PNG.
    image.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    const QByteArray png = Png(image);
    const QByteArray profile = ColourProfile::FindEmbedded(png);
    ASSERT_FALSE(profile.isEmpty());
    Kernel::CPtr<BitmapResource> resource = Embedded(png);
    const QRgb decoded = Pixels(resource->GetBitmap(true))->GetPixel(2, 2);
    // Qt's own conversion provides the reference. The two may round differently, so the channels
    // are compared with a tolerance of 3.
    const QRgb expected = image.convertedToColorSpace(QColorSpace::SRgb).pixel(2, 2);
    // Without this check, a decoder that ignored the profile might go unnoticed if the colours
    // happened to lie close together.
    EXPECT_NE(decoded, qRgb(128, 64, 32));
    EXPECT_NEAR(qRed(decoded), qRed(expected), 3);
    EXPECT_NEAR(qGreen(decoded), qGreen(expected), 3);
    EXPECT_NEAR(qBlue(decoded), qBlue(expected), 3);

    // Damaged profiles leave the pixels alone.
    ForEachDamaged(profile, [](const QByteArray& bytes) {
        QImage pixels = Solid(4, 4, qRgb(128, 64, 32));
        // Damage can leave a usable profile, so success is accepted with any colours. A refusal,
        // however, must come before the first pixel is changed.
        if (!ColourProfile::ToSRGB(pixels, bytes)) {
            EXPECT_EQ(pixels.pixel(1, 1), qRgb(128, 64, 32));
        }
    });
    QImage pixels = Solid(4, 4, qRgb(128, 64, 32));
    QByteArray lying = profile;
    // A profile begins with its own size, highest byte first, so this claims some 2 GB.
    lying[0] = char(0x7F); // a size beyond the bytes
    EXPECT_FALSE(ColourProfile::ToSRGB(pixels, lying));
    EXPECT_EQ(pixels.pixel(1, 1), qRgb(128, 64, 32));
}

// A PNG's compressed profile is inflated only up to the profile limit: a
// small chunk that would grow past it is refused, not allocated.
TEST(BitmapColour, ACompressedProfileInflatesOnlyWithinTheLimit)
{
    const auto pngWithProfile = [](const QByteArray& payload) {
        // The chunk holds a name, its terminating zero, the compression method 0 and a zlib
        // stream. qCompress puts a 4 byte length in front of that stream, which mid(4) removes.
        QByteArray chunk = QByteArray("icc") + '\0' + '\0' + qCompress(payload).mid(4);
        // The lengths are given explicitly here and below because the literals may contain zero
        // bytes, which would otherwise end them early.
        QByteArray file("\x89PNG\r\n\x1a\n", 8);
        const quint32 length = quint32(chunk.size());
        // PNG lengths are stored with the highest byte first.
        for (int shift : {24, 16, 8, 0})
            file += char((length >> shift) & 0xFF);
        // The checksums are left at zero and there is no image header. FindEmbedded must still
        // find the profile, so it goes by the chunks alone.
        file += "iCCP" + chunk + QByteArray(4, '\0');
        file += QByteArray("\0\0\0\0IEND", 8) + QByteArray(4, '\0');
        return file;
    };
    const QByteArray small(1000, 'p');
    EXPECT_EQ(ColourProfile::FindEmbedded(pngWithProfile(small)), small);
    // One byte more than allowed. Equal bytes compress to very little, so the file itself stays
    // small.
    const QByteArray huge(ColourProfile::MaxProfileSize + 1, '\0');
    const QByteArray bomb = pngWithProfile(huge);
    EXPECT_LT(bomb.size(), 100000);
    EXPECT_TRUE(ColourProfile::FindEmbedded(bomb).isEmpty());
    // A profile of exactly the limit is accepted, so the limit is inclusive.
    EXPECT_TRUE(ColourProfile::FindEmbedded(pngWithProfile(QByteArray(ColourProfile::MaxProfileSize, 'q'))).size() ==
                ColourProfile::MaxProfileSize);
}

TEST(ExportCacheData, BothFormsKeepEverythingButTheFolder)
{
    CExportCacheData data;
    data.SetCachePath(CString(u"/tmp/somewhere"));
    ASSERT_TRUE(data.SetFileName(CString(u"pic7")));
    ASSERT_TRUE(data.SetExtension(CString(u"jpg")));
    // The values are chosen to show narrowing: this checksum uses the top bit of 32, and the
    // source time further down needs more than 32 bits.
    data.SetChecksum(0xDEADBEEF);
    data.SetQuality(85);
    data.SetCurrent(true);
    data.SetSourceTime(1700000000123);
    // Status values are combined as flags, so both bits must survive together.
    data.SetStatus(CExportCacheData::StatusRendered | CExportCacheData::StatusCopiedFromSource);
    data.SetPersistedImage(true);
    const auto archived = ArchiveObjectRoundTrip<CExportCacheData>(data);
    const auto properties = PropertyRoundTrip<CExportCacheData>(data, true);
    for (const CExportCacheData* read : {archived.get(), properties.get()}) {
        ASSERT_TRUE(read);
        // The folder is set in data and empty in the copy, yet the two must be equal, so the
        // comparison leaves the folder out.
        EXPECT_EQ(*read, data);
        EXPECT_TRUE(read->GetCachePath().IsEmpty());
        // A saved copy starts out drawing from the cache.
        EXPECT_TRUE(read->GetLoadFromCache());
    }
    CExportCacheData other = data;
    other.SetQuality(50);
    EXPECT_NE(other, data);
}

TEST(ExportCacheData, ANameThatIsNotOnePlainComponentIsRefused)
{
    CExportCacheData data;
    // Refuses parent folders, both kinds of separator, a leading dot and a space, since the name
    // becomes part of a path in the cache folder.
    for (const char16_t* name : {u"../escape", u"a/b", u".hidden", u"..", u"a\\b", u"x y"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_FALSE(data.SetFileName(CString(name)));
    }
    EXPECT_FALSE(data.SetExtension(CString(u"p/ng")));
    // A refused name is not stored, so the object stays without one.
    EXPECT_TRUE(data.GetFileName().IsEmpty());
    // Stored forms carrying such names are refused too.
    CExportCacheData named;
    // A valid name with an easily found byte pattern, to be altered in the stored form.
    ASSERT_TRUE(named.SetFileName(CString(u"aaaaaaaaa")));
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&named); });
    // Strings are stored as 16-bit characters, low byte first, so each letter is followed by a
    // zero byte.
    const qsizetype at = bytes.indexOf(QByteArray("a\0a\0a\0", 6));
    ASSERT_GE(at, 0);
    // The replacement is as long as what it replaces, so the stored length remains right and only
    // the content is wrong: the name becomes "../aaaaaa".
    bytes.replace(at, 6, QByteArray(".\0.\0/\0", 6));
    EXPECT_EQ(ArchiveCause([&] { ArchiveReadObject<CExportCacheData>(bytes); }),
              CArchiveException::genericException);
}

TEST(ExportCacheData, AScreenDrawingComesFromTheCacheFileInsideItsFolder)
{
    TempDir dir;
    const QString folder = dir.File(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The cached picture is blue and the resource's own picture red, so one pixel tells which of
    // the two was drawn.
    ASSERT_TRUE(Solid(20, 10, qRgb(0, 0, 200)).save(folder + QStringLiteral("/pic1.png")));
    // A file outside the folder, reached through a link inside it.
    ASSERT_TRUE(Solid(20, 10, qRgb(9, 9, 9)).save(dir.File(QStringLiteral("outside.png"))));
    // The name pic2 is a valid plain name, so the name check lets it through. Only following the
    // link shows that the file lies outside the folder.
    ASSERT_TRUE(QFile::link(dir.File(QStringLiteral("outside.png")), folder + QStringLiteral("/pic2.png")));

    Kernel::CPtr<BitmapResource> resource = Embedded(Png(Solid(80, 40, qRgb(200, 0, 0))));
    CExportCacheData data;
    data.SetCachePath(CString(folder));
    data.SetFileName(CString(u"pic1"));
    data.SetExtension(CString(u"png"));
    EXPECT_FALSE(resource->LoadFromExportCache(&data)); // not asked to
    data.SetLoadFromCache(true);
    ASSERT_TRUE(resource->LoadFromExportCache(&data));
    EXPECT_EQ(Pixels(resource->GetDisplayBitmap())->GetPixel(1, 1), qRgb(0, 0, 200));
    // Once a level is set the picture itself is drawn.
    resource->SetSubSamplingIndex(0, false, true, false);
    // Choosing a level ends the use of the cache file, even when the level is 0.
    EXPECT_FALSE(resource->IsShowingExportCache());
    EXPECT_EQ(Pixels(resource->GetDisplayBitmap())->GetPixel(1, 1), qRgb(200, 0, 0));

    data.SetFileName(CString(u"pic2"));
    // The check of the resolved path gives an empty path for such a file, and loading then fails.
    EXPECT_TRUE(data.GetCheckedCacheFile().isEmpty());
    EXPECT_FALSE(resource->LoadFromExportCache(&data));
    // A valid name without a file behind it must fail in the same way.
    data.SetFileName(CString(u"missing"));
    EXPECT_FALSE(resource->LoadFromExportCache(&data));
}

TEST(BitmapFrames, TiffPagesAndIconImagesAreChosenThroughTheReader)
{
    using BitmapFixtures::TiffPage;
    TiffPage cmykPage;
    cmykPage.width = 6;
    cmykPage.height = 4;
    cmykPage.cmyk = true;
    // The other inks stay 0, so the page is pure cyan.
    cmykPage.ink[0] = 255; // cyan
    const QByteArray tiff = BitmapFixtures::Tiff({{8, 6, QColor(255, 0, 0)}, {4, 4, QColor(0, 0, 255)}, cmykPage});
    Kernel::CPtr<BitmapResource> pages = Embedded(tiff);
    ASSERT_EQ(pages->GetBitmapImageCount(), 3);
    EXPECT_EQ(pages->GenerateBitmapSelectionIndex(), 0);
    EXPECT_EQ(Pixels(pages->GetBitmap(true))->GetPixel(1, 1), qRgb(255, 0, 0));
    ASSERT_TRUE(pages->SetBitmapSelectionIndex(1));
    // The pages differ in size, so the width shows that the selection has changed the picture and
    // not just the index.
    EXPECT_EQ(pages->GetBitmap(true)->GetWidth(), 4);
    EXPECT_EQ(Pixels(pages->GetBitmap(true))->GetPixel(1, 1), qRgb(0, 0, 255));
    // The separated page keeps its ink.
    ASSERT_TRUE(pages->SetBitmapSelectionIndex(2));
    const auto* cmyk = dynamic_cast<const CCMYKBitmap*>(pages->GetBitmap(true).get());
    // The page must arrive as a CMYK bitmap; converted to RGB on reading, it would have lost its
    // ink values.
    ASSERT_TRUE(cmyk);
    // Cyan is the top byte of the packed pixel. Full cyan takes away red entirely, so the same
    // pixel reads as (0, 255, 255) in RGB.
    EXPECT_EQ(cmyk->GetCMYKPixel(2, 2), 0xFF000000u);
    EXPECT_EQ(cmyk->GetPixel(2, 2), qRgb(0, 255, 255));

    // Of an icon's images the largest is shown first.
    Kernel::CPtr<BitmapResource> icon = Embedded(BitmapFixtures::Icon({16, 48, 32}));
    EXPECT_EQ(icon->GetBitmapImageCount(), 3);
    // The sizes are 16, 48 and 32 in file order, so the largest has index 1.
    EXPECT_EQ(icon->GenerateBitmapSelectionIndex(), 1);
    ASSERT_TRUE(icon->SetBitmapSelectionIndex(1));
    EXPECT_EQ(icon->GetBitmap(true)->GetWidth(), 48);
}

TEST(BitmapColour, DamagedCmykTiffIsRefusedWithinTheLimits)
{
    BitmapFixtures::TiffPage page;
    page.width = 5;
    page.height = 3;
    page.cmyk = true;
    // Half black only, so the samples are not just 0 and 255.
    page.ink[3] = 128;
    ForEachDamaged(BitmapFixtures::Tiff({page}), [](const QByteArray& bytes) {
        // The undamaged file has one page, so index 1 asks for a page that is not there.
        for (int pageIndex = 0; pageIndex < 2; ++pageIndex) {
            if (Kernel::CPtr<CCMYKBitmap> bitmap = CCMYKBitmap::FromTiff(bytes, 0, pageIndex)) {
                EXPECT_TRUE(CLtBitmap::IsAllowedSize(bitmap->GetWidth(), bitmap->GetHeight()));
                // Four bytes per pixel with no padding: 5 x 3 gives 60. The width is widened first
                // so that the product is not computed in int.
                EXPECT_EQ(bitmap->GetCMYKSamples().size(), qsizetype(bitmap->GetWidth()) * bitmap->GetHeight() * 4);
            }
        }
    });
}

TEST(ExportCacheData, DamagedStoredFormsAreRefusedOrReadAsValidData)
{
    CExportCacheData data;
    data.SetFileName(CString(u"pic12"));
    data.SetExtension(CString(u"png"));
    data.SetChecksum(99);
    data.SetStatus(CExportCacheData::StatusPlainBitmap);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&data); });
    // ArchiveCause catches the exception of a refused read, so the result stays null; a successful
    // read hands over the object.
    const auto read = [](const QByteArray& damaged) {
        std::unique_ptr<CExportCacheData> result;
        ArchiveCause([&] { result = ArchiveReadObject<CExportCacheData>(damaged); });
        return result;
    };
    // Stricter than the run below: a form cut short at any length must be refused, never read with
    // defaults for the rest.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(read(bytes.left(size)));
    }
    ForEachDamaged(bytes, [&](const QByteArray& damaged) {
        // Changed bytes may still form valid data, such as another checksum. Whatever is accepted
        // must keep the rules the setters enforce for names.
        if (const std::unique_ptr<CExportCacheData> result = read(damaged)) {
            EXPECT_TRUE(result->GetFileName().IsEmpty() || CExportCacheData::IsValidFileName(result->GetFileName()));
            EXPECT_TRUE(CExportCacheData::IsValidExtension(result->GetExtension()));
            // Quality runs from -1 to 100, and a stored value outside that range must not get
            // through.
            EXPECT_GE(result->GetQuality(), -1);
            EXPECT_LE(result->GetQuality(), 100);
        }
    });
}
