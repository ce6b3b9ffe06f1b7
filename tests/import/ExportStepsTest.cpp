/*
 * Exports a drawn ellipse and a bitmap picture to real files and reads them back with Qt to
 * compare size, alpha and colours with what was asked. The request travels in a tagExportInfo: a
 * test takes a filter's defaults, changes them and stores them in the filter, and only then calls
 * SaveToFile, which takes no such information itself. Both objects come out at 96 by 48 pixels at
 * the default resolution, so the same sample points serve for both. One test calls
 * CreateExportBitmap directly, to see how it alters the information it is given.
 */
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "TestPictures.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/Selection.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "support/TempDir.h"

using VorelGDI::FilterManager;
using VorelGDI::tagExportInfo;

namespace {

constexpr LONG kInch = 72000;
constexpr int kEllipse = 1;
// The ellipse's fill, as a colour word and as a pixel.
constexpr DWORD kFillWord = 0x3080F0;
// The colour word keeps red in its lowest byte, so 0x3080F0 is red F0, green 80 and blue 30. QRgb
// keeps red above green and blue, hence the reversed order.
const QRgb kFillPixel = qRgb(0xF0, 0x80, 0x30);

std::unique_ptr<QuickShape> Ellipse()
{
    auto shape = std::make_unique<QuickShape>();
    shape->SetShapeType(kEllipse);
    // One inch by half an inch, which is 96 by 48 pixels at 96 pixels per inch.
    shape->FitToRect(CRect(kInch, kInch, 2 * kInch, kInch + kInch / 2), false);
    const VorelGDI::CFillSolid fill(kFillWord);
    shape->SetBrushFill(&fill);
    return shape;
}

// A picture of the ellipse's colour with a white square in the middle.
std::unique_ptr<DrawObject> Picture(const TempDir& dir, Kernel::CPtr<VorelGDI::BitmapResource>& resource)
{
    // The same pixel size as the exported ellipse. The white square covers x 44 to 51 and y 20 to
    // 27, so it includes the centre point (48, 24).
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(kFillPixel);
    for (int y = 20; y < 28; ++y)
        for (int x = 44; x < 52; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    WriteAll(dir.File(QStringLiteral("picture.png")), TestPictures::Encode(image, "png"));
    // The resource goes back through the reference parameter, so the caller shares in holding it
    // for as long as it uses the picture.
    resource = new VorelGDI::BitmapResource(nullptr);
    if (!resource->Create(CString(dir.File(QStringLiteral("picture.png"))), true, nullptr))
        return nullptr;
    std::unique_ptr<DrawObject> picture(DrawObject::CreatePictureObjectForResource(resource.get()));
    if (picture)
        picture->FitToRect(CRect(0, 0, kInch, kInch / 2), false);
    return picture;
}

// Allows each channel to differ by up to 8 and ignores alpha. A red of 240 matches 232 but not
// 231.
bool NearColours(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 && std::abs(qBlue(a) - qBlue(b)) <= 8;
}

} // namespace

// Each filter writes each area at each depth, with and without the
// transparent colour, as the export information asks.
TEST(ExportSteps, WriteWhatTheExportInformationAsks)
{
    TempDir dir;
    DornelDoc document;
    DNFilterManager filters;
    std::unique_ptr<QuickShape> ellipse = Ellipse();
    Kernel::CPtr<VorelGDI::BitmapResource> resource;
    std::unique_ptr<DrawObject> picture = Picture(dir, resource);
    ASSERT_TRUE(picture);
    Selection selection(&document, ellipse.get());

    enum Area { Object, BitmapObject };
    const char* const extensions[] = {"png", "tiff", "jpg", "bmp"};
    int written = 0;
    for (const char* extension : extensions) {
        VorelGDI::ImportFilter* filter = nullptr;
        // The list is walked through const references, while SetExportInfo needs a filter that can
        // be changed, so the match is looked up again by its id. A null filter after the loop
        // means no export filter has the extension.
        for (const VorelGDI::ImportFilter& each : filters.GetExportFilters())
            if (each.GetExtensions().contains(QLatin1String(extension)))
                filter = filters.FindFilter(FilterManager::Export, each.GetGuid());
        // Only TIFF may be absent; for the other three extensions a missing filter fails the test.
        if (!filter && QLatin1String(extension) == QLatin1String("tiff"))
            continue; // the image-format plugins are not installed
        ASSERT_TRUE(filter) << extension;
        for (Area area : {Object, BitmapObject}) {
            for (int bits : {24, 32, 40}) {
                for (bool keyed : {false, true}) {
                    // Serves both as the trace text and as the file name, so each combination
                    // writes a file of its own.
                    const std::string name = std::string(extension) + (area == Object ? " object " : " picture ") +
                                             std::to_string(bits) + (keyed ? " keyed" : "");
                    SCOPED_TRACE(name);
                    // The filter keeps what the last round stored, so all the fields that vary are
                    // set again here: depth, options and key colour.
                    tagExportInfo info = filter->GetDefaultExportInfo();
                    info.nBitsPerPixel = bits;
                    info.dwOptions = (bits == 32 ? 0x04 : 0) | (keyed ? tagExportInfo::TransparentColourSet : 0);
                    // The colour is filled in for each round but counts only when
                    // TransparentColourSet is among the options.
                    info.crTransparent = kFillWord;
                    filter->SetExportInfo(info);
                    const QString path = dir.File(QString::fromStdString(name) + QLatin1Char('.') +
                                                  QLatin1String(extension));
                    DrawObject* object = area == Object ? static_cast<DrawObject*>(ellipse.get()) : picture.get();
                    ASSERT_EQ(filters.SaveToFile(&document, object, CString(path)),
                              DNFilterManager::ExportResult::Written);
                    ++written;
                    const QImage read(path);
                    ASSERT_FALSE(read.isNull()) << "Qt reads it back";
                    EXPECT_EQ(read.size(), area == Object ? QSize(96, 48) : QSize(96, 48));
                    QFile in(path);
                    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
                    const QByteArray bytes = in.readAll();
                    // Forty bits gives four ink channels only in TIFF; the other formats must
                    // still write an ordinary picture at that depth.
                    const bool cmyk = bits == 40 && QLatin1String(extension) == QLatin1String("tiff");
                    EXPECT_EQ(bool(VorelGDI::CCMYKBitmap::FromTiff(bytes, 0, 0)), cmyk) << "four channels";
                    // The middle: the fill (the picture's white square aside),
                    // cleared by the key except in CMYK; a corner: outside
                    // the ellipse, transparent only where alpha is kept.
                    const QRgb middle = read.pixel(area == Object ? 48 : 20, 24);
                    const QRgb corner = read.pixel(1, 1);
                    // A transparent colour keeps an alpha channel as 32 bits
                    // do, in the formats that hold one; an opaque picture
                    // needs none.
                    const bool holdsAlpha = QLatin1String(extension) == QLatin1String("png") ||
                                            QLatin1String(extension) == QLatin1String("tiff");
                    // For example, PNG at 24 bits has alpha when keyed, and PNG at 32 bits has it
                    // for the ellipse even without a key, but not for the opaque picture. BMP and
                    // JPEG have none in any case, nor has a TIFF at 40 bits.
                    const bool alpha = holdsAlpha && !cmyk && (keyed || (bits == 32 && area == Object));
                    // Qt reads inks into a format with alpha, all opaque.
                    if (!cmyk)
                        EXPECT_EQ(read.hasAlphaChannel(), alpha);
                    // JPEG, and inks read back as screen colours, keep colours
                    // near what they were.
                    const bool lossy = QLatin1String(extension) == QLatin1String("jpg") || cmyk;
                    // Outside the lossy cases the colours must match exactly. The alpha byte is
                    // forced to FF on both sides, because alpha has its own checks.
                    const auto same = [&](QRgb a, QRgb b) {
                        return lossy ? NearColours(a, b) : (a | 0xFF000000u) == (b | 0xFF000000u);
                    };
                    const QRgb white = qRgb(255, 255, 255);
                    // The key colour is the fill itself, so the middle is what gets cleared:
                    // transparent where alpha is kept, white where the format has none. Inks
                    // ignore the key and keep the fill.
                    if (keyed && !cmyk) {
                        if (alpha)
                            EXPECT_EQ(qAlpha(middle), 0);
                        else
                            EXPECT_TRUE(same(middle, white)) << std::hex << middle;
                    } else {
                        EXPECT_TRUE(same(middle, kFillPixel)) << std::hex << middle;
                    }
                    // The picture fills its corners with colour, so only the ellipse has an empty
                    // corner to look at.
                    if (area == Object) {
                        if (alpha)
                            EXPECT_EQ(qAlpha(corner), 0);
                        else
                            EXPECT_TRUE(same(corner, white)) << std::hex << corner;
                    }
                }
            }
        }
    }
    // Two areas, three depths and two key settings make 12 files per extension, so PNG, JPEG and
    // BMP alone give 36 and TIFF brings it to 48. The count guards against loops that silently
    // skip their work.
    EXPECT_GE(written, 36);
}

// A transparent colour the picture does not hold is dropped from the
// options; one it holds stays.
TEST(ExportSteps, ATransparentColourNotInThePictureIsCleared)
{
    DNFilterManager filters;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(kFillPixel);
    const VorelGDI::CLtBitmap bitmap(image);
    tagExportInfo info;
    info.dwOptions = tagExportInfo::TransparentColourSet | 0x04;
    // Pure green, while each pixel of the image has the fill colour, so the key matches nothing.
    info.crTransparent = 0x00FF00;
    // The information is passed by reference and changed: the bitmap is still made, but the option
    // is taken out.
    ASSERT_TRUE(filters.CreateExportBitmap(bitmap, info));
    EXPECT_FALSE(info.HasTransparentColour());
    // The call above has cleared the option, so it must be set again before the second try.
    info.dwOptions = tagExportInfo::TransparentColourSet | 0x04;
    info.crTransparent = kFillWord;
    Kernel::CPtr<VorelGDI::CLtBitmap> keyed = filters.CreateExportBitmap(bitmap, info);
    ASSERT_TRUE(keyed);
    EXPECT_TRUE(info.HasTransparentColour());
    EXPECT_TRUE(keyed->IsTransparent());
    EXPECT_EQ(qAlpha(keyed->GetImage().pixel(2, 2)), 0);
}

// The export's resolution sets the picture's pixels and what it states.
TEST(ExportSteps, TheResolutionSetsThePixelSize)
{
    TempDir dir;
    DornelDoc document;
    DNFilterManager filters;
    std::unique_ptr<QuickShape> ellipse = Ellipse();
    VorelGDI::ImportFilter* png = filters.FindFilter(FilterManager::Export, CString(u"{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}"));
    ASSERT_TRUE(png);
    for (int dpi : {96, 192, 300}) {
        SCOPED_TRACE(dpi);
        tagExportInfo info = png->GetDefaultExportInfo();
        // The resolution is the only default changed, so any difference in pixel size comes from
        // it.
        info.nResolution = dpi;
        png->SetExportInfo(info);
        const QString path = dir.File(QStringLiteral("at%1.png").arg(dpi));
        ASSERT_EQ(filters.SaveToFile(&document, ellipse.get(), CString(path)), DNFilterManager::ExportResult::Written);
        const QImage read(path);
        // The ellipse is an inch by half an inch.
        EXPECT_EQ(read.size(), QSize(dpi, dpi / 2));
        // PNG states whole dots per metre, so the way back needs rounding: 96 per inch is stored
        // as 3780, and 3780 * 0.0254 = 96.01.
        EXPECT_EQ(qRound(read.dotsPerMeterX() * 0.0254), dpi);
    }
}
