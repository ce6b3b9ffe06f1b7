/*
 * Tests metafiles that hold a bitmap picture: loading from a file, cloning, playing, and storing
 * through archives and properties. SavePicture writes a two-pixel PNG, Load reads it into a
 * CMetafile, and ExpectSamePicture decides whether a copy is equal by its frame, resolution and
 * played pixels. Red on the left and blue on the right make stretching and mirroring visible in
 * single pixels. The last case also damages the stored bytes and checks the cause of each refusal.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <memory>

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

using namespace VorelGDI;

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// A picture file of two pixels, red then blue, at 150 dpi.
QString SavePicture(const TempDir& dir)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, kRed);
    image.setPixel(1, 0, kBlue);
    // 150 dots per inch are 150 / 0.0254 = 5905.5 dots per metre, and the file stores whole
    // numbers; reading has to round back to 150.
    image.setDotsPerMeterX(5906);
    image.setDotsPerMeterY(5906);
    const QString path = dir.File(QStringLiteral("piece.png"));
    EXPECT_TRUE(image.save(path));
    return path;
}

// A failed load is recorded, yet the caller still gets an object, never null.
std::unique_ptr<CMetafile> Load(const QString& path)
{
    auto metafile = std::make_unique<CMetafile>();
    EXPECT_TRUE(metafile->FromDisk(CString(path)));
    return metafile;
}

void ExpectSamePicture(const CGDIMetafile& a, const CGDIMetafile& b)
{
    EXPECT_EQ(a.HasContent(), b.HasContent());
    EXPECT_TRUE(EqualRect(a.GetFrame(), b.GetFrame()));
    EXPECT_EQ(a.GetUnitsPerInch(), b.GetUnitsPerInch());
    // Played alike.
    const auto play = [](const CGDIMetafile& m) {
        CBitmapRC rc(4, 1, 32, true, CRenderContextStack::UnitsPerInch);
        // With smoothing off, each source pixel becomes two of the same colour instead of a blend.
        rc.SetBitmapSmoothing(0);
        rc.PlayMetaFile(m, RECT{0, 0, 4, 1});
        return rc.GetBitmap()->GetImage();
    };
    EXPECT_EQ(play(a), play(b));
}

TEST(MetafileTest, PicturesComeFromFilesThatHoldOne)
{
    TempDir dir;
    const QString path = SavePicture(dir);
    const std::unique_ptr<CMetafile> read = Load(path);
    EXPECT_TRUE(read->HasContent());
    EXPECT_TRUE(EqualRect(read->GetFrame(), RECT{0, 0, 2, 1}));
    EXPECT_EQ(read->GetUnitsPerInch(), 150);

    // The name ends in .png but the content is text, so the content has to decide.
    QFile text(dir.File(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    for (const QString& bad :
         {dir.File(QStringLiteral("missing.png")), text.fileName(), dir.Path(), QString()}) {
        CMetafile metafile;
        // Each target first holds a good picture, so the checks below show that a failed load
        // empties it rather than leaving the old one.
        ASSERT_TRUE(metafile.FromDisk(CString(path)));
        EXPECT_FALSE(metafile.FromDisk(CString(bad))) << bad.toStdString();
        EXPECT_FALSE(metafile.HasContent()) << bad.toStdString();
        EXPECT_TRUE(EqualRect(metafile.GetFrame(), RECT{0, 0, 0, 0}));
    }

    const std::unique_ptr<CGDIMetafile> clone(read->Clone());
    EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(CMetafile));
    ExpectSamePicture(*read, *clone);
}

TEST(MetafileTest, PlayingStretchesMirrorsAndFollowsTheWorldTransform)
{
    TempDir dir;
    const std::unique_ptr<CMetafile> metafile = Load(SavePicture(dir));
    struct Case
    {
        RECT rect;
        int shift;
        QRgb first, last;
    };
    // The second rectangle has its left and right edges exchanged, which mirrors the picture. The
    // third moves it by the world transform alone.
    const Case cases[] = {
        {{0, 0, 8, 2}, 0, kRed, kBlue},
        {{8, 0, 0, 2}, 0, kBlue, kRed},
        {{0, 0, 8, 2}, 2, kRed, kBlue},
    };
    for (const Case& c : cases) {
        // Twelve columns leave room around the 8 drawn. With a shift of 2, columns 2 to 5 are red,
        // 6 to 9 blue, and 1 and 10 stay clear.
        CBitmapRC rc(12, 2, 32, true, CRenderContextStack::UnitsPerInch);
        rc.SetBitmapSmoothing(0);
        rc.PushWorldTransform(V2DLtTranslate(c.shift, 0));
        rc.PlayMetaFile(*metafile, c.rect);
        rc.PopWorldTransform();
        const CLtBitmap& image = *rc.GetBitmap();
        EXPECT_EQ(image.GetPixel(c.shift, 1), c.first);
        EXPECT_EQ(image.GetPixel(c.shift + 3, 1), c.first);
        EXPECT_EQ(image.GetPixel(c.shift + 4, 1), c.last);
        EXPECT_EQ(image.GetPixel(c.shift + 7, 1), c.last);
        EXPECT_EQ(qAlpha(image.GetPixel(c.shift + 8, 1)), 0);
        if (c.shift > 0)
            EXPECT_EQ(qAlpha(image.GetPixel(c.shift - 1, 1)), 0);
    }

    // A picture without content draws nothing.
    CBitmapRC rc(4, 4, 32, true);
    rc.PlayMetaFile(CMetafile(), RECT{0, 0, 4, 4});
    EXPECT_EQ(qAlpha(rc.GetBitmap()->GetPixel(1, 1)), 0);
}

TEST(MetafileTest, ThePictureModeIsKeptWithinItsRange)
{
    CBitmapRC rc(2, 2);
    EXPECT_EQ(rc.GetPicMode(), 0);
    rc.SetPicMode(3);
    EXPECT_EQ(rc.GetPicMode(), 3);
    for (int bad : {-1, 4})
        EXPECT_THROW(rc.SetPicMode(bad), CInvalidArgException) << bad;
    // The refused values must leave the last valid mode in place.
    EXPECT_EQ(rc.GetPicMode(), 3);
}

TEST(MetafileTest, StoredFormsKeepThePictureAndRefuseDamage)
{
    TempDir dir;
    const std::unique_ptr<CMetafile> source = Load(SavePicture(dir));
    const CGDIMetafile empty;
    // The cast gives both pointers one type, which the braced list needs. The second original has
    // no content, so an empty metafile must survive storing too.
    for (const CGDIMetafile* original : {static_cast<const CGDIMetafile*>(source.get()), &empty}) {
        const std::unique_ptr<CGDIMetafile> archived = ArchiveObjectRoundTrip<CGDIMetafile>(*original);
        ASSERT_NE(archived, nullptr);
        EXPECT_EQ(archived->GetRuntimeClass(), original->GetRuntimeClass());
        ExpectSamePicture(*original, *archived);
        for (bool writesAll : {false, true}) {
            const std::unique_ptr<CGDIMetafile> properties =
                PropertyRoundTrip<CGDIMetafile>(const_cast<CGDIMetafile&>(*original), writesAll);
            ASSERT_NE(properties, nullptr);
            ExpectSamePicture(*original, *properties);
        }
    }

    // The PNG length follows the form's schema, the size, depth, flag and
    // resolutions (25 bytes): a length past the end is refused before
    // anything is allocated, and the picture kept.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source->Serialize(ar); });
    constexpr qsizetype lengthAt = 25;
    QByteArray longer = bytes;
    // The length is stored low byte first, so this is its highest byte. With 0x7F there the length
    // is over 2,130,000,000 but still positive as a signed number, so a check for negative values
    // alone would let it through.
    longer[lengthAt + 3] = char(0x7F);
    QByteArray cut = bytes.left(bytes.size() - 1);
    for (const QByteArray& damaged : {longer, cut}) {
        CMetafile target;
        // Unlike a failed FromDisk, a failed archive load must leave the target's picture as it
        // was, so there has to be one to begin with.
        ASSERT_TRUE(target.FromDisk(CString(dir.File(QStringLiteral("piece.png")))));
        EXPECT_NE(ArchiveLoadCause(damaged, [&](CArchive& ar) { target.Serialize(ar); }),
                  CArchiveException::none);
        EXPECT_TRUE(EqualRect(target.GetFrame(), RECT{0, 0, 2, 1}));
    }
    EXPECT_EQ(ArchiveLoadCause(longer, [&](CArchive& ar) { CMetafile().Serialize(ar); }),
              CArchiveException::badIndex);

    // An object of another class is no picture.
    const CLtBitmap other;
    const QByteArray bitmap = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&other); });
    EXPECT_EQ(ArchiveLoadCause(bitmap,
                               [&](CArchive& ar) {
                                   CGDIMetafile* read = nullptr;
                                   // The archive records the object's class, and reading through a
                                   // CGDIMetafile pointer checks it. The delete is reached only if
                                   // the read does not throw, and then frees what was made.
                                   ar >> read;
                                   delete read;
                               }),
              CArchiveException::badClass);
}

} // namespace
