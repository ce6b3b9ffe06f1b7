/*
 * Builds small WMF, TIFF and EPS byte arrays in memory and drives them through the metafile
 * classes. Bytes made by SMetaFile::Write are read back directly or loaded as an
 * SMetaFileResource, which is then asked for its EPS range, preview metafile and preview image at
 * some resolution. EPSResource gets the bare EPS files, including cut and bit-flipped ones. Drawn
 * results are compared with golden images, the rest by sizes, offsets and pixels. Bounds of the
 * program's metafile count 72000 units to the inch, while EPS boxes count 72.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <random>

#include "model/GoldenImage.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "support/MetafileWriter.h"

using namespace VorelGDI;
using MetafileWriter::BinaryEps;
using MetafileWriter::Rgb;
using MetafileWriter::TextEps;
using MetafileWriter::PutAt;

namespace {

// An orange disc on a teal square, 100 x 50 units.
QByteArray DrawingWmf()
{
    MetafileWriter::Wmf wmf(2);
    wmf.Window(0, 0, 100, 50);
    wmf.Brush(0, Rgb(0, 128, 128));
    wmf.Select(0);
    wmf.Rectangle(0, 0, 50, 50);
    wmf.Brush(0, Rgb(255, 140, 0));
    // A WMF numbers its objects in the order they are made, so the second brush is picked as 1.
    // The disc is drawn after the square and covers part of it.
    wmf.Select(1);
    wmf.Ellipse(40, 5, 95, 45);
    return wmf.Finish(QRect(0, 0, 100, 50), 100);
}

MetafileDisplayList Drawing()
{
    MetafileDisplayList list;
    QString error;
    // A fatal assertion needs a function returning void, so a failed read is only recorded here
    // and the list is returned as it stands.
    EXPECT_TRUE(ReadWmf(DrawingWmf(), list, error)) << error.toStdString();
    return list;
}

QByteArray Tiff(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(30, 90, 200));
    // The left half becomes red and the right half stays blue, which makes a mirrored or shifted
    // preview visible. At 24 pixels wide, columns 0 to 11 are red.
    for (int x = 0; x < size.width() / 2; ++x)
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, qRgb(220, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // TIFF writing comes from a Qt image plugin, so this also fails where that plugin is not
    // installed.
    EXPECT_TRUE(QImageWriter(&buffer, "tiff").write(image));
    return bytes;
}

Kernel::CPtr<SMetaFileResource> Resource(const QByteArray& bytes)
{
    Kernel::CPtr<SMetaFileResource> resource(new SMetaFileResource);
    // A failed load is recorded but the object is still returned, so a caller may go on with a
    // resource that holds nothing.
    EXPECT_TRUE(resource->Create(bytes.constData(), bytes.size(), nullptr));
    return resource;
}

TEST(ProgramMetafileTest, WritesAndReadsItsBoundsVectorsAndWrappedEps)
{
    const MetafileDisplayList list = Drawing();
    const CRect bounds(0, 0, 72000, 36000);
    struct Case
    {
        const char* name;
        QByteArray eps;
        QByteArray postScript;
    };
    // The third case wraps a binary EPS yet expects the plain text EPS back: the reported range
    // must skip the binary header and leave out the WMF section.
    const QByteArray binary = BinaryEps(TextEps(), DrawingWmf(), QByteArray());
    const Case cases[] = {
        {"vectors alone", QByteArray(), QByteArray()},
        {"text EPS", TextEps(), TextEps()},
        {"binary EPS", binary, TextEps()},
    };
    for (const Case& c : cases) {
        const QByteArray file = SMetaFile::Write(bounds, &list, c.eps);
        SMetaFile read;
        QString error;
        ASSERT_TRUE(read.Read(file, error)) << c.name << ": " << error.toStdString();
        EXPECT_EQ(read.GetBounds(), bounds) << c.name;
        EXPECT_EQ(read.HoldsEPS(), !c.eps.isEmpty()) << c.name;
        // The offset counts from the start of the whole metafile, not of the wrapped EPS, hence
        // the cut is taken from the file. Without an EPS the length must be 0, which gives an
        // empty array.
        EXPECT_EQ(file.mid(read.GetPostScriptOffset(), read.GetPostScriptLength()), c.postScript) << c.name;
        ASSERT_NE(read.GetDisplayList(), nullptr);
        EXPECT_EQ(read.GetDisplayList()->records.size(), list.records.size());
    }

    // A PostScript range outside the wrapped file is not passed on.
    QByteArray outside = SMetaFile::Write(bounds, &list, TextEps());
    // The 32-bit value at byte 32 becomes the file size less 4, which pushes the PostScript range
    // past the end of the wrapped bytes.
    PutAt(outside, 32, quint32(outside.size() - 4));
    SMetaFile read;
    QString error;
    // Such a range is no reason to refuse the file: the EPS still counts as held and only its
    // PostScript length drops to 0.
    ASSERT_TRUE(read.Read(outside, error)) << error.toStdString();
    EXPECT_TRUE(read.HoldsEPS());
    EXPECT_EQ(read.GetPostScriptLength(), 0u);
    EXPECT_TRUE(read.HasContent());
}

TEST(ProgramMetafileTest, ResourceMeasuresAndMakesPreviews)
{
    const QByteArray wrapped =
        SMetaFile::Write(CRect(0, 0, 72000, 36000), nullptr, BinaryEps(TextEps(), DrawingWmf(), QByteArray()));
    const Kernel::CPtr<SMetaFileResource> eps = Resource(wrapped);
    EXPECT_TRUE(eps->HoldsEPS());
    EXPECT_EQ(eps->GetBBox(), CRect(0, 0, 72000, 36000));
    EXPECT_EQ(wrapped.mid(eps->GetPostScriptOffset(), eps->GetPostScriptLength()), TextEps());
    ASSERT_NE(eps->GetPreviewMetafile(), nullptr);
    EXPECT_EQ(eps->GetPreviewMetafile()->GetRuntimeClass(), RUNTIME_CLASS(CMetafile));
    // Without vectors of its own the image shows the EPS file's preview;
    // without that either there is nothing to make an image of.
    const Kernel::CPtr<CLtBitmap> shown = eps->GetPreviewImage(96);
    ASSERT_NE(shown, nullptr);
    // The bounds are 1 by 0.5 inch, so 96 dpi gives 96 x 48 pixels for the 100 x 50 unit drawing.
    // The square ends at pixel 48 and the disc begins near pixel 38, so (20, 20) is plain teal.
    EXPECT_EQ(shown->GetImage().pixel(20, 20), qRgb(0, 128, 128));
    EXPECT_EQ(Resource(SMetaFile::Write(CRect(0, 0, 72000, 36000), nullptr, TextEps()))->GetPreviewImage(96), nullptr);

    const MetafileDisplayList list = Drawing();
    const Kernel::CPtr<SMetaFileResource> drawing = Resource(SMetaFile::Write(CRect(0, 0, 72000, 36000), &list, {}));
    EXPECT_FALSE(drawing->HoldsEPS());
    // The preview metafile belongs to a wrapped EPS; the file's own vectors do not count as one.
    EXPECT_EQ(drawing->GetPreviewMetafile(), nullptr);
    const struct
    {
        int dpi;
        QSize size;
        const char* golden;
    } previews[] = {{96, {96, 48}, "program-metafile-preview-96.png"},
                    {150, {150, 75}, "program-metafile-preview-150.png"}};
    // One inch by half an inch gives 96 x 48 pixels at 96 dpi and 150 x 75 at 150 dpi, and the
    // image must also report the resolution it was made for.
    for (const auto& p : previews) {
        const Kernel::CPtr<CLtBitmap> image = drawing->GetPreviewImage(p.dpi);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetImage().size(), p.size);
        EXPECT_EQ(image->GetXResolution(), p.dpi);
        ExpectMatchesGolden(image->GetImage(), p.golden);
    }
    // A resolution below 1 reads as 96.
    for (int dpi : {0, -20}) {
        const Kernel::CPtr<CLtBitmap> image = drawing->GetPreviewImage(dpi);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetImage(), drawing->GetPreviewImage(96)->GetImage()) << dpi;
    }
}

TEST(ProgramMetafileTest, PreviewsStayWithinTheirPixelBound)
{
    const MetafileDisplayList list = Drawing();
    // 500 by 250 inches at 2400 dpi would be 720 million pixels.
    const Kernel::CPtr<SMetaFileResource> large =
        Resource(SMetaFile::Write(CRect(0, 0, 36000000, 18000000), &list, {}));
    const Kernel::CPtr<CLtBitmap> image = large->GetPreviewImage(2400);
    ASSERT_NE(image, nullptr);
    const QSize size = image->GetImage().size();
    // The product is formed in 64 bits, because an oversized image could overflow an int and slip
    // under the limit.
    EXPECT_LE(qint64(size.width()) * size.height(), SMetaFileResource::MaxPreviewPixels);
    // Both sides must shrink by the same factor; the tolerance leaves room for rounding to whole
    // pixels.
    EXPECT_NEAR(double(size.width()) / size.height(), 2.0, 0.01);
    // The reported resolution has to fall with the size, or the smaller image would claim to cover
    // less than the bounds.
    EXPECT_LT(image->GetXResolution(), 2400);
}

TEST(ProgramMetafileTest, EpsPreviewsDraw)
{
    struct Case
    {
        const char* name;
        QByteArray file;
        const char* golden;
    };
    const Case cases[] = {
        {"TIFF preview", BinaryEps(TextEps(), QByteArray(), Tiff({24, 12})), "eps-tiff-preview.png"},
        {"WMF preview", BinaryEps(TextEps(), DrawingWmf(), QByteArray()), "eps-wmf-preview.png"},
    };
    for (const Case& c : cases) {
        Kernel::CPtr<EPSResource> eps(new EPSResource);
        ASSERT_TRUE(eps->Create(c.file.constData(), c.file.size(), nullptr)) << c.name;
        // The box is the PostScript's own. Taken from the 24 x 12 TIFF at 96 per inch it would be
        // 18 x 9.
        EXPECT_EQ(eps->GetEPSBbox(), CRect(0, 0, 72, 36)) << c.name;
        EXPECT_EQ(c.file.mid(eps->GetPostScriptOffset(), eps->GetPostScriptLength()), TextEps()) << c.name;
        ASSERT_TRUE(eps->CreatePreview()) << c.name;
        // With UnitsPerInch as the resolution one unit is one pixel, so the 96 x 48 rectangle
        // below fills the context.
        CBitmapRC rc(96, 48, 32, true, CRenderContextStack::UnitsPerInch);
        // A WMF preview arrives as a metafile and a TIFF one as a bitmap, so a null metafile means
        // the bitmap is the one to draw.
        if (const CGDIMetafile* preview = eps->GetPreviewMetafile())
            rc.PlayMetaFile(*preview, RECT{0, 0, 96, 48});
        else
            rc.DrawBitmap(*eps->GetPreviewBitmap(), RECT{0, 0, 96, 48}, CString());
        ExpectMatchesGolden(rc.GetBitmap()->GetImage(), c.golden);
    }
}

TEST(ProgramMetafileTest, EpsWhosePostScriptLeavesTheFileDrawsItsPreview)
{
    QByteArray file = BinaryEps(TextEps(), QByteArray(), Tiff({24, 12}));
    // In the binary EPS header byte 8 holds the length of the PostScript section, and this value
    // reaches far beyond the file.
    PutAt(file, 8, 0x7FFFFFFF);
    Kernel::CPtr<EPSResource> eps(new EPSResource);
    ASSERT_TRUE(eps->Create(file.constData(), file.size(), nullptr));
    EXPECT_EQ(eps->GetPostScriptLength(), 0u);
    // The box is the preview's size at its resolution (96 per inch).
    EXPECT_EQ(eps->GetEPSBbox(), CRect(0, 0, 18, 9));
    ASSERT_NE(eps->GetPreviewBitmap(), nullptr);
    EXPECT_EQ(eps->GetPreviewBitmap()->GetImage().size(), QSize(24, 12));

    // Without a preview such a file is refused.
    QByteArray bare = BinaryEps(TextEps(), QByteArray(), QByteArray());
    PutAt(bare, 8, 0x7FFFFFFF);
    Kernel::CPtr<EPSResource> refused(new EPSResource);
    // With neither PostScript inside the file nor a preview, nothing is left to show.
    EXPECT_FALSE(refused->Create(bare.constData(), bare.size(), nullptr));
}

} // namespace

namespace {

TEST(ProgramMetafileTest, DamagedEpsFilesAreRefusedOrDrawSafely)
{
    // The TIFF preview comes last: every cut leaves its section outside.
    const QByteArray file = BinaryEps(TextEps(), DrawingWmf(), Tiff({8, 4}));
    for (qsizetype length = 0; length < file.size(); ++length) {
        Kernel::CPtr<EPSResource> eps(new EPSResource);
        const QByteArray cut = file.left(length);
        EXPECT_FALSE(eps->Create(cut.constData(), cut.size(), nullptr)) << "cut at " << length;
    }
    // The fixed seed makes the same sequence of damage on every run, so a failing round can be
    // repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes = file;
        // Three single bits are flipped in a copy, so the good file serves the next round too. Two
        // flips may hit the same bit and cancel out.
        for (int i = 0; i < 3; ++i)
            bytes[qsizetype(random() % bytes.size())] ^= char(1 << (random() % 8));
        Kernel::CPtr<EPSResource> eps(new EPSResource);
        // Refusal is a valid outcome; the checks below apply to files that are accepted.
        if (!eps->Create(bytes.constData(), bytes.size(), nullptr))
            continue;
        // Whatever the damage, an accepted file must report a range that ends inside its bytes.
        EXPECT_LE(qint64(eps->GetPostScriptOffset()) + eps->GetPostScriptLength(), bytes.size());
        // The result is not checked, since a broken preview may fail to load. What matters is that
        // loading and drawing return normally.
        eps->CreatePreview();
        CBitmapRC rc(24, 12, 32, true, CRenderContextStack::UnitsPerInch);
        if (const CGDIMetafile* preview = eps->GetPreviewMetafile())
            rc.PlayMetaFile(*preview, RECT{0, 0, 24, 12});
    }
}

} // namespace
