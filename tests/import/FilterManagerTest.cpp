/*
 * Exercises FilterManager with pictures encoded on the spot: finding filters, loading from files
 * and memory, exporting, file dialog texts and bitmaps kept as properties. The pictures come from
 * Quadrants, pass through an encoder, and are decoded by the manager and compared at chosen pixels
 * or as whole images. Filters are compared by address, so different lookups have to lead to the
 * same object. A manager registers itself in a static pointer, so every test makes its own as a
 * local and lets it go at the end.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cstdlib>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/kernel/CVariant.h"
#include "TestPictures.h"
#include "support/TempDir.h"

using Kernel::CPtr;
using VorelGDI::CLtBitmap;
using VorelGDI::FilterManager;
using VorelGDI::ImportFilter;
using TestPictures::Encode;
using TestPictures::Quadrants;

namespace {

// Asks for writing, but the result also decides whether reading is expected: a format that cannot
// be written here must have no import filter either.
bool CanWrite(const char* format)
{
    return QImageWriter::supportedImageFormats().contains(format);
}

// Colour distance allowing for lossy formats.
bool Near(QRgb actual, QColor expected, int tolerance)
{
    // The channels are judged one by one and alpha is ignored. With a tolerance of 24, 231 still
    // passes for 255 and 230 does not.
    return std::abs(qRed(actual) - expected.red()) <= tolerance &&
           std::abs(qGreen(actual) - expected.green()) <= tolerance &&
           std::abs(qBlue(actual) - expected.blue()) <= tolerance;
}

// The top left quadrant is left out because it is half transparent in some of the pictures; tests
// that depend on it read pixel (5, 5) themselves.
void ExpectQuadrants(const CLtBitmap& bitmap, int tolerance)
{
    // The size is settled first, so that the pixels read below lie inside the bitmap. A failure
    // returns from this helper, not from the test.
    ASSERT_EQ(bitmap.GetWidth(), 40);
    ASSERT_EQ(bitmap.GetHeight(), 30);
    EXPECT_TRUE(Near(bitmap.GetPixel(30, 5), QColor(0, 255, 0), tolerance));
    EXPECT_TRUE(Near(bitmap.GetPixel(5, 25), QColor(0, 0, 255), tolerance));
    EXPECT_TRUE(Near(bitmap.GetPixel(30, 25), QColor(255, 255, 0), tolerance));
}

} // namespace

TEST(FilterManager, IsTheOneInstanceWhileItLives)
{
    // Holds only if no manager from an earlier test is still alive.
    ASSERT_EQ(FilterManager::m_pInstance, nullptr);
    {
        FilterManager manager;
        EXPECT_EQ(FilterManager::GetInstance(), &manager);
        // A second manager does not take the place of the first. Locals go in reverse order, so it
        // is also destroyed while the first is still alive.
        FilterManager second;
        EXPECT_EQ(FilterManager::GetInstance(), &manager);
    }
    EXPECT_EQ(FilterManager::m_pInstance, nullptr);
}

TEST(FilterManager, ReadsEachFormatFromARealFile)
{
    struct Case
    {
        const char* writer;
        const char* extension;
        const char* filter;
        int tolerance;
    };
    // Formats with tolerance 0 have to give back the exact colours; JPEG and WebP may be off by up
    // to 24 in a channel.
    const Case cases[] = {
        {"png", "png", "png", 0},  {"jpeg", "jpg", "jpeg", 24}, {"gif", "gif", "gif", 0},
        {"bmp", "bmp", "bmp", 0},  {"tiff", "tif", "tiff", 0},  {"webp", "webp", "webp", 24},
        {"tga", "tga", "tga", 0},
    };
    TempDir dir;
    FilterManager manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        const bool gif = QByteArray(c.writer) == "gif";
        const bool tga = QByteArray(c.writer) == "tga";
        // GIF and TGA are written by the tests' own encoders, so they do not depend on what Qt can
        // write.
        if (!gif && !tga && !CanWrite(c.writer)) {
            // Without the image-format plugins these formats are not offered.
            EXPECT_EQ(manager.ImportFilterFromExtension(CString(QString::fromLatin1(c.extension))), nullptr);
            continue;
        }
        const QString path = dir.File(QStringLiteral("picture.") + QString::fromLatin1(c.extension));
        const QImage image = Quadrants(40, 30, false);
        WriteAll(path, gif   ? TestPictures::EncodeGif(image)
                        : tga ? TestPictures::EncodeTga(image)
                              : Encode(image, c.writer));

        // Takes what follows the last dot, "jpg" for "picture.jpg"; dots in the directory's name
        // do no harm.
        const ImportFilter* filter = manager.ImportFilterFromExtension(CString(path.section('.', -1)));
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->GetName(), CString(QString::fromLatin1(c.filter)));
        // The search by file has to reach the same object as the search by extension.
        EXPECT_EQ(manager.FindReadingFilter(CString(path)), filter);

        CPtr<CLtBitmap> byFilter = manager.LoadBitmap(CString(path), filter);
        ASSERT_TRUE(byFilter);
        ExpectQuadrants(*byFilter, c.tolerance);
        CPtr<CLtBitmap> generic = manager.LoadBitmap(CString(path));
        ASSERT_TRUE(generic);
        ExpectQuadrants(*generic, c.tolerance);
        // The wrong filter reads nothing.
        const ImportFilter* other = manager.ImportFilterFromName(CString(u"bmp"));
        // In the BMP row both are the same filter, and reading with it would rightly succeed.
        if (other != filter) {
            EXPECT_FALSE(manager.LoadBitmap(CString(path), other));
        }
    }
    // Also a picture whose name says nothing: generic loading goes by content.
    const QString unnamed = dir.File(QStringLiteral("picture.dat"));
    WriteAll(unnamed, TestPictures::EncodeGif(Quadrants(40, 30, false)));
    CPtr<CLtBitmap> byContent = manager.LoadBitmap(CString(unnamed));
    ASSERT_TRUE(byContent);
    ExpectQuadrants(*byContent, 0);
    // A path without a file gives an empty pointer.
    EXPECT_FALSE(manager.LoadBitmap(CString(dir.File(QStringLiteral("missing.png")))));
}

TEST(FilterManager, DecodesFromMemoryWithResolutionAndTheDepthWish)
{
    FilterManager manager;
    QImage image = Quadrants();
    // The image holds whole dots per metre, so the resolution takes a detour: 300 / 0.0254 rounds
    // to 11811, which is 299.9994 per inch again, and 150 / 0.0254 rounds to 5906, which is
    // 150.01. The loader must round to give 300 and 150; cutting off would make 299 of the first.
    // The two differ so that swapped axes are noticed.
    image.setDotsPerMeterX(qRound(300 / 0.0254));
    image.setDotsPerMeterY(qRound(150 / 0.0254));
    const QByteArray png = Encode(image, "png");

    CPtr<CLtBitmap> full = manager.LoadBitmapFromMemory(png);
    ASSERT_TRUE(full);
    ExpectQuadrants(*full, 0);
    EXPECT_TRUE(full->IsTransparent());
    EXPECT_EQ(qAlpha(full->GetPixel(5, 5)), 128);
    EXPECT_EQ(full->GetXResolution(), 300);
    EXPECT_EQ(full->GetYResolution(), 150);
    EXPECT_EQ(manager.FindReadingFilterFromMemory(png), manager.ImportFilterFromName(CString(u"png")));

    // At 24 bits per pixel the alpha is gone and the colour stays.
    VorelGDI::tagImportInfo info;
    info.nBitsPerPixel = 24;
    // No filter is named, so the format is found from the content while the depth wish still
    // applies.
    CPtr<CLtBitmap> opaque = manager.LoadBitmapFromMemory(png, nullptr, &info);
    ASSERT_TRUE(opaque);
    ExpectQuadrants(*opaque, 0);
    EXPECT_FALSE(opaque->IsTransparent());
    EXPECT_EQ(opaque->GetBitsPerPixel(), 24);
    EXPECT_EQ(full->GetBitsPerPixel(), 32);
    // The alpha is dropped, not blended: this pixel was half transparent, and laid over white its
    // green and blue would have risen to about 127.
    EXPECT_EQ(opaque->GetPixel(5, 5), qRgba(255, 0, 0, 255));
    EXPECT_EQ(opaque->GetContainerFormat(), CLtBitmap::PngContainerFormat);
}

TEST(FilterManager, RefusesDamagedAndOversizedPictures)
{
    FilterManager manager;
    const QImage image = Quadrants(64, 48, false);
    const QByteArray png = Encode(image, "png");
    const QByteArray jpeg = Encode(image, "jpeg");
    const QByteArray gif = TestPictures::EncodeGif(image);
    const QByteArray bmp = Encode(image, "bmp");

    // A valid PNG header claiming 100000 x 100000 pixels, then nothing.
    QByteArray huge = png.left(33);
    // Writes a number with its highest byte first, as PNG keeps them: 100000 is 0x000186A0 and
    // becomes 00 01 86 A0.
    const auto put32 = [&](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            huge[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
    };
    // The width follows the 8 bytes of signature and the 4 each of chunk length and type, so it
    // starts at 16 and the height at 20. The whole header chunk ends at 33, where the data was
    // cut. At 4 bytes a pixel the claimed size would need 40 GB, so it has to be refused, not
    // allocated.
    put32(16, 100000);
    put32(20, 100000);
    // (The header's checksum is left wrong on purpose in one variant.)
    QByteArray hugeBadCrc = huge;

    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"truncated png", png.left(png.size() / 2)},
        {"truncated jpeg", jpeg.left(jpeg.size() / 2)},
        {"truncated gif", gif.left(gif.size() / 2)},
        {"truncated bmp", bmp.left(bmp.size() / 2)},
        {"png header only", png.left(33)},
        {"huge png", huge},
        {"huge png, bad checksum", hugeBadCrc},
        {"zero bytes", QByteArray()},
        {"one byte", QByteArray(1, '\x89')},
        {"text", QByteArray("This is plain text, not a picture at all.\n")},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(manager.LoadBitmapFromMemory(c.bytes));
        // Makes a file name of the case name: "huge png, bad checksum" becomes
        // "huge_png__bad_checksum". There is no extension to go by.
        const QString path = dir.File(QString::fromLatin1(c.name).replace(' ', '_').replace(',', '_'));
        WriteAll(path, c.bytes);
        EXPECT_FALSE(manager.LoadBitmap(CString(path)));
        // Naming a filter outright must not get round the refusal, so each import filter is tried
        // on the same bytes.
        for (const ImportFilter& filter : manager.GetImportFilters())
            EXPECT_FALSE(manager.LoadBitmapFromMemory(c.bytes, &filter)) << filter.GetName().ToQString().toStdString();
    }
}

TEST(FilterManager, ExportsPngThatReadsBackExactly)
{
    FilterManager manager;
    CLtBitmap bitmap(Quadrants());
    ASSERT_TRUE(bitmap.IsTransparent());
    QByteArray png;
    ASSERT_TRUE(manager.ExportBitmap(bitmap, CString(u"png"), png));
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    CPtr<CLtBitmap> back = manager.LoadBitmapFromMemory(png);
    ASSERT_TRUE(back);
    // PNG loses nothing, so the images are compared whole, alpha included.
    EXPECT_EQ(back->GetImage(), bitmap.GetImage());
    EXPECT_TRUE(back->IsTransparent());

    // A bitmap that draws opaque is written opaque.
    CLtBitmap opaque(Quadrants());
    // The pixels still carry their alpha; just the way the bitmap draws is changed, and the export
    // has to follow that.
    opaque.SetTransparent(false);
    // The type name is given in capitals this time. The array still holds the first export, which
    // must be replaced: if the new bytes were put behind the old ones, the transparent picture
    // would be read again.
    ASSERT_TRUE(manager.ExportBitmap(opaque, CString(u"PNG"), png));
    back = manager.LoadBitmapFromMemory(png);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->IsTransparent());
    EXPECT_EQ(qAlpha(back->GetPixel(5, 5)), 255);

    // An empty bitmap and an unknown type name both make the export fail.
    EXPECT_FALSE(manager.ExportBitmap(CLtBitmap(), CString(u"png"), png));
    EXPECT_FALSE(manager.ExportBitmap(bitmap, CString(u"no-such-type"), png));
}

TEST(FilterManager, FindsFiltersByGuidExtensionAndName)
{
    FilterManager manager;
    const ImportFilter* png = manager.ImportFilterFromGuid(CString(u"{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}"));
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->GetName(), CString(u"png"));
    // Ids match without regard to case.
    EXPECT_EQ(manager.ImportFilterFromGuid(CString(u"{1b7cfaf4-713f-473c-bbcd-6137425faeaf}")), png);
    EXPECT_EQ(manager.ImportFilterFromGuid(CString(u"{00000000-0000-0000-0000-000000000000}")), nullptr);
    // An empty id finds nothing, not the first filter that happens to have none.
    EXPECT_EQ(manager.ImportFilterFromGuid(CString()), nullptr);
    // The leading dot and the case of an extension do not matter.
    const ImportFilter* jpeg = manager.ImportFilterFromExtension(CString(u".JPEG"));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(manager.ImportFilterFromExtension(CString(u"jpg")), jpeg);
    EXPECT_EQ(manager.ImportFilterFromName(CString(u"JPEG")), jpeg);
    EXPECT_EQ(jpeg->GetPatterns(), CString(u"*.jpg;*.jpeg;*.jpe;*.jfif"));
    EXPECT_EQ(manager.ImportFilterFromExtension(CString(u"eps")), nullptr);
    EXPECT_EQ(manager.ImportFilterFromExtension(CString()), nullptr);
}

TEST(FilterManager, GivesFileDialogFilterTexts)
{
    FilterManager manager;
    // Gathers the patterns in the manager's own order, so the expected text fits whichever formats
    // are installed.
    QStringList all;
    for (const ImportFilter& filter : manager.GetImportFilters())
        all << filter.GetPatterns().ToQString();
    // The text is a row of descriptions and patterns, each followed by a bar, with one more bar at
    // the very end. For "png" it starts "PNG files|*.png|All Pictures|" and closes with "All Files
    // (*.*)|*.*||".
    const QString pictures = QStringLiteral("All Pictures|") + all.join(';') + '|';
    const QString files = QStringLiteral("All Files (*.*)|*.*||");
    struct Case
    {
        const char16_t* extension;
        QString expected;
    };
    const Case cases[] = {
        {u"png", "PNG files|*.png|" + pictures + files},
        {u".JPG", "JPEG files|*.jpg;*.jpeg;*.jpe;*.jfif|" + pictures + files},
        // Not a picture (a missing sound file, say): its own type and all files.
        {u"mp3", "MP3 files|*.mp3|" + files},
        {u"", pictures + files},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager.GetImportFilter(CString(c.extension)).ToQString(), c.expected);
}

TEST(FilterManager, KeepsBitmapsAsImageProperties)
{
    FilterManager manager;
    CLtBitmap bitmap(Quadrants());
    const QUuid png = CLtBitmap::PngContainerFormat;

    VCClassPropertySession written;
    ASSERT_TRUE(manager.AddImageProperty(written.GetRoot(), CString(u"Preview"), bitmap, png, 32));
    ASSERT_TRUE(manager.AddImageProperty(written.GetRoot(), CString(u"AdjustedBitmap"), bitmap, png, 24));
    // A null container id is refused, and so is a depth of 16 in the next line.
    EXPECT_FALSE(manager.AddImageProperty(written.GetRoot(), CString(u"Other"), bitmap, QUuid(), 32));
    EXPECT_FALSE(manager.AddImageProperty(written.GetRoot(), CString(u"Other"), bitmap, png, 16));
    // The refused calls must not leave a half-made child behind.
    EXPECT_EQ(written.GetRoot()->FindChild(CString(u"Other")), nullptr);

    VCClassPropertySession read;
    // The tree goes through XML into a second session, so the bitmaps below are rebuilt from text
    // and not taken from the first tree.
    VCPropertyXml::Read(VCPropertyXml::Write(*written.GetRoot()), *read.GetRoot());
    CPtr<CLtBitmap> preview = manager.GetImageProperty(read.GetRoot(), CString(u"Preview"));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetImage(), bitmap.GetImage());
    CPtr<CLtBitmap> adjusted = manager.GetImageProperty(read.GetRoot(), CString(u"AdjustedBitmap"));
    ASSERT_TRUE(adjusted);
    // Stored at 24 bits, so the half-transparent quadrant comes back as full red.
    EXPECT_FALSE(adjusted->IsTransparent());
    EXPECT_EQ(adjusted->GetPixel(5, 5), qRgba(255, 0, 0, 255));
    EXPECT_FALSE(manager.GetImageProperty(read.GetRoot(), CString(u"Missing")));

    // Damaged values give nothing.
    struct Case
    {
        const char* name;
        const char16_t* key;
        CString value;
    };
    // Each case spoils one of the two values and leaves the other sound. The second one is proper
    // base64 and fails only when its bytes are decoded as a picture; the third keeps good picture
    // data and fails on the container id alone.
    const Case cases[] = {
        {"not base64", u"Data", CString(u"@@@not base64@@@")},
        {"not a picture", u"Data", CString(QString::fromLatin1(QByteArray("plain text").toBase64()))},
        {"unknown container", u"Format", CString(u"{00000000-0000-0000-0000-000000000000}")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VCClassPropertySession damaged;
        // The property is added anew for every case and is valid at this point, so the value
        // replaced below is the sole cause of the refusal.
        ASSERT_TRUE(manager.AddImageProperty(damaged.GetRoot(), CString(u"Preview"), bitmap, png, 32));
        damaged.GetRoot()->FindChild(CString(u"Preview"))->SetValue(CString(c.key), CVariant(c.value));
        EXPECT_FALSE(manager.GetImageProperty(damaged.GetRoot(), CString(u"Preview")));
    }
}
