/*
 * Stores bitmaps in the archive form and in the property form, reads them back, and compares
 * pixels and settings. MakeBitmap supplies repeatable pixels and ExpectSame compares two bitmaps
 * property by property. Crafted writes the archive form field by field, so that single fields can
 * contradict each other in ways the class would not write itself. Damaged input must be refused:
 * the archive reader throws, while the property reader returns false and leaves its target as it
 * was.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>

#include <functional>
#include <random>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

// A bitmap whose pixels cover every alpha level, with colours that a
// premultiplied form can hold.
Kernel::CPtr<CLtBitmap> MakeBitmap(int width, int height)
{
    Kernel::CPtr<CLtBitmap> bitmap(new CLtBitmap);
    // An EXPECT and not an ASSERT, because the ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(bitmap->Create(width, height, 32, 1, 0));
    // The fixed seed gives the same pixels on each run, so two bitmaps of one size come out alike.
    std::mt19937 random(7);
    QImage& image = bitmap->GetImage();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Alpha counts up pixel by pixel and wraps at 256. A 37 x 11 bitmap has 407 pixels and
        // passes through the full range, while a 5 x 9 one stops at 44.
        for (int x = 0; x < width; ++x)
            line[x] = qPremultiply(
                qRgba(random() & 0xFF, random() & 0xFF, random() & 0xFF, (x + y * width) & 0xFF));
    }
    bitmap->SetTransparent(true);
    // The two resolutions differ, so a form that mixed up x and y would be noticed.
    bitmap->SetResolution(150, 72);
    return bitmap;
}

void ExpectSame(const CLtBitmap& a, const CLtBitmap& b)
{
    // Properties are compared singly before the pixels, so a failure names what was lost.
    EXPECT_EQ(a.GetWidth(), b.GetWidth());
    EXPECT_EQ(a.GetHeight(), b.GetHeight());
    EXPECT_EQ(a.GetBitsPerPixel(), b.GetBitsPerPixel());
    EXPECT_EQ(a.IsTransparent(), b.IsTransparent());
    EXPECT_EQ(a.GetXResolution(), b.GetXResolution());
    EXPECT_EQ(a.GetYResolution(), b.GetYResolution());
    EXPECT_EQ(a.GetImage().format(), b.GetImage().format());
    EXPECT_TRUE(a.GetImage() == b.GetImage()) << "pixels differ";
}

QByteArray Png(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    // Opaque red, which the undamaged archive case expects to read back.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// The archive form written by hand: class record, then the fields.
QByteArray Crafted(LONG width, LONG height, LONG depth, LONG xDpi, const QByteArray& png, DWORD declared)
{
    return ArchiveBytes([&](CArchive& out) {
        // The class record tells the reader which object to create, so it has to precede the
        // fields.
        out.WriteClass(RUNTIME_CLASS(CLtBitmap));
        // The order must match what CLtBitmap reads. The declared length is passed separately from
        // the PNG, so that it can disagree with the bytes that follow.
        out << width << height << depth << true << xDpi << LONG(96) << declared;
        if (!png.isEmpty())
            out.Write(png.constData(), static_cast<UINT>(png.size()));
        out << CString();
    });
}

} // namespace

TEST(BitmapArchiveForm, RoundTripKeepsEveryPixelAndSetting)
{
    // The second bitmap was never given a size, so the empty state has to survive as well.
    for (const auto& bitmap : {MakeBitmap(37, 11), Kernel::CPtr<CLtBitmap>(new CLtBitmap)}) {
        Kernel::CPtr<CLtBitmap> read;
        ArchiveRoundTrip([&](CArchive& ar) { ar.WriteObject(bitmap.get()); },
                         [&](CArchive& ar) { ar >> read; });
        ASSERT_TRUE(read);
        // The pointer read into must be the only owner; a higher count would mean the archive left
        // a reference behind and the bitmap would leak.
        EXPECT_EQ(read->GetRefCount(), 1);
        ExpectSame(*bitmap, *read);
    }
}

TEST(BitmapArchiveForm, NullAndSharedBitmaps)
{
    const auto shared = MakeBitmap(4, 4);
    // The middle pointer starts out holding a bitmap, so reading a null has to clear it and not
    // just leave it alone.
    Kernel::CPtr<CLtBitmap> first, none(new CLtBitmap), second;
    ArchiveRoundTrip(
        [&](CArchive& ar) {
            ar.WriteObject(shared.get());
            ar.WriteObject(nullptr);
            ar.WriteObject(shared.get());
        },
        [&](CArchive& ar) { ar >> first >> none >> second; });
    EXPECT_FALSE(none);
    ASSERT_TRUE(first);
    // The second mention of the bitmap must resolve to the object already read, not to an equal
    // copy. Its two references are then first and second.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first->GetRefCount(), 2);
}

TEST(BitmapArchiveForm, RefusesDamagedOrAbsurdData)
{
    const QByteArray png = Png({3, 2});
    struct Case
    {
        const char* what;
        LONG width, height, depth, xDpi;
        QByteArray png;
        DWORD declared;
    };
    // The first row is valid and shows that Crafted writes the right layout; without it, the
    // refusals below could all come from a mistake in that layout. The other rows depart from it
    // in one respect, such as a width of 4 for a PNG that is 3 wide.
    const Case cases[] = {
        {"good", 3, 2, 32, 96, png, DWORD(png.size())},
        {"side over the limit", CLtBitmap::MaxSide + 1, 2, 32, 96, png, DWORD(png.size())},
        {"too many pixels", 30000, 30000, 32, 96, png, DWORD(png.size())},
        {"negative size", -3, 2, 32, 96, png, DWORD(png.size())},
        {"a depth no bitmap stands for", 3, 2, 12, 96, png, DWORD(png.size())},
        {"resolution zero", 3, 2, 32, 0, png, DWORD(png.size())},
        {"size differs from the picture", 4, 2, 32, 96, png, DWORD(png.size())},
        {"no data", 3, 2, 32, 96, QByteArray(), 0},
        {"data for an empty bitmap", 0, 0, 0, 96, png, DWORD(png.size())},
        {"length past the end", 3, 2, 32, 96, png, 0x7FFFFFF0u},
        {"not a PNG", 3, 2, 32, 96, QByteArray(40, 'x'), 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = Crafted(c.width, c.height, c.depth, c.xDpi, c.png, c.declared);
        Kernel::CPtr<CLtBitmap> read;
        const auto readBitmap = [&](CArchive& ar) { ar >> read; };
        if (std::string(c.what) == "good") {
            ArchiveLoad(bytes, readBitmap);
            ASSERT_TRUE(read);
            // The last pixel of the 3 x 2 picture, so the whole image must have been decoded.
            EXPECT_EQ(read->GetPixel(2, 1), qRgba(255, 0, 0, 255));
        } else {
            EXPECT_THROW(ArchiveLoad(bytes, readBitmap), CArchiveException);
            // The exception must leave the pointer empty, with no half-read bitmap in it.
            EXPECT_FALSE(read);
        }
    }
}

TEST(BitmapPropertyForm, RoundTripThroughXml)
{
    for (const auto& bitmap : {MakeBitmap(5, 9), Kernel::CPtr<CLtBitmap>(new CLtBitmap)}) {
        VCClassProperty written;
        written.PutObject("CLtBitmap", bitmap.get());
        VCClassProperty read;
        // Goes through the XML text, so the values must survive being written out and parsed, not
        // just copied between nodes.
        VCPropertyXml::Read(VCPropertyXml::Write(written), read);
        IPropHandler* object = nullptr;
        ASSERT_TRUE(read.TakeObject(object, RUNTIME_CLASS(CLtBitmap)));
        // The object arrives as a bare pointer, and CPtr takes over its ownership. An object of
        // another class would give null and stop the test at the next check.
        Kernel::CPtr<CLtBitmap> copy(dynamic_cast<CLtBitmap*>(object));
        ASSERT_TRUE(copy);
        ExpectSame(*bitmap, *copy);
    }
}

TEST(BitmapPropertyForm, RefusedValuesLeaveTheBitmapUnchanged)
{
    const auto original = MakeBitmap(3, 3);
    // Each entry spoils one value. Some are out of range or of the wrong type; a width of 4 is
    // possible in itself but contradicts the 3 pixel wide picture in the data.
    const std::function<void(VCClassProperty&)> damage[] = {
        [](VCClassProperty& n) { n.SetValue(u"Width", CVariant(CLtBitmap::MaxSide + 1)); },
        [](VCClassProperty& n) { n.SetValue(u"Width", CVariant(4)); },
        [](VCClassProperty& n) { n.SetValue(u"BitsPerPixel", CVariant(12)); },
        [](VCClassProperty& n) { n.SetValue(u"ContainerFormat", CVariant(u"{not a GUID}")); },
        [](VCClassProperty& n) { n.SetValue(u"Transparent", CVariant(2)); },
        [](VCClassProperty& n) { n.SetValue(u"XResolution", CVariant(0)); },
        [](VCClassProperty& n) { n.SetValue(u"Data", CVariant(u"not*base64!")); },
        [](VCClassProperty& n) { n.SetValue(u"Data", CVariant(u"")); },
        [](VCClassProperty& n) { n.SetValue(u"Height", CVariant(u"tall")); },
    };
    for (std::size_t i = 0; i < std::size(damage); ++i) {
        SCOPED_TRACE(i);
        VCClassProperty node;
        ASSERT_TRUE(original->GetProperties(&node));
        damage[i](node);
        // The target differs from the stored bitmap in size and resolution, so values taken over
        // before the refusal would show.
        const auto target = MakeBitmap(2, 2);
        target->SetResolution(300, 300);
        // QImage shares its pixels until one side writes, so this copy keeps the old content even
        // if the target is changed later.
        const QImage before = target->GetImage();
        EXPECT_FALSE(target->SetProperties(&node));
        EXPECT_TRUE(target->GetImage() == before);
        // The stored form carries 150, so 300 shows that the resolution was not taken over.
        EXPECT_EQ(target->GetXResolution(), 300);
    }
}
