/*
 * Draws a small fixed picture through a bitmap render context while colour passes are pushed on
 * it, and compares the resulting pixels with values worked out by hand and with golden images. A
 * pass is a value object (mapper, transparency, brightness and contrast) or a plain number that is
 * pushed before drawing and popped afterwards in reverse order. The value objects are also stored
 * and read back, in archive and property form, and fed corrupt bytes. The last test covers what
 * callers ask of a context before choosing how to draw, such as its resolution and whether it
 * takes PostScript.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

#include "model/GoldenImage.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/colour/CColourAttributes.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/render/CVectorRC.h"
#include "platform/gdi/bitmaps/IImageAdjustments.h"
#include "platform/mfc/CException.h"
#include "support/RoundTrip.h"

using namespace VorelGDI;

namespace {

// Red goes to blue, which shows in pixels. Green goes to itself under a name, which pixels cannot
// show, so the round-trip test can tell whether the name was kept.
CColourMapper TwoColourMapper()
{
    CColourMapper mapper;
    mapper.SetMapping(MakeColourWord(255, 0, 0), CRGBColour(0, 0, 255));
    mapper.SetMapping(MakeColourWord(0, 255, 0), CRGBColour(MakeColourWord(0, 255, 0), CString(u"Kept")));
    return mapper;
}

// Sets key, index and opacity together, so a stored form that loses one of them no longer equals
// the original.
CTransparencyAttributes KeyedHalf()
{
    CTransparencyAttributes attributes;
    attributes.SetTransparencyColour(MakeColourWord(255, 255, 255));
    attributes.SetTransparencyIndex(7);
    attributes.SetOpacity(128);
    return attributes;
}

// Four columns of pure colours over a grey ramp: red, green, white, and
// a ramp from black to white down the rows.
CLtBitmap TestPicture()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Row 0 gives 0, row 5 gives 85 and row 15 gives 15 * 17 = 255, so the ramp reaches
            // both ends exactly.
            const int grey = y * 17;
            const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(255, 255, 255), qRgb(grey, grey, grey)};
            // x / 4 picks the column: x 0 to 3 is red, 4 to 7 green, 8 to 11 white and 12 to 15
            // the ramp.
            image.setPixel(x, y, colours[x / 4]);
        }
    return CLtBitmap(image);
}

// The picture drawn 1:1 (one pixel a pixel) into a white context after
// push, with pop after it.
QImage DrawWith(const std::function<void(CRenderContextStack&)>& push,
                const std::function<void(CRenderContextStack&)>& pop)
{
    // One pixel is 750 logical units, so 16 * 750 covers the 16 pixel context without scaling. Any
    // resampling would blend neighbouring columns and spoil the exact pixel checks.
    CBitmapRC rc(16, 16);
    push(rc);
    rc.DrawBitmap(TestPicture(), CRect(0, 0, 16 * 750, 16 * 750));
    pop(rc);
    return rc.GetBitmap()->GetImage().convertToFormat(QImage::Format_ARGB32);
}

// Doubles each colour channel's distance from 128.
class ContrastDouble : public IImageAdjustments
{
public:
    void AdjustImage(QImage& image) const override
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Grey 85 becomes (85 - 128) * 2 + 128 = 42. The clamp matters at the ends: 255
                // would give 382 and 0 would give -128. Alpha is passed through unchanged.
                auto twice = [](int v) { return std::clamp((v - 128) * 2 + 128, 0, 255); };
                image.setPixel(x, y, qRgba(twice(qRed(p)), twice(qGreen(p)), twice(qBlue(p)), qAlpha(p)));
            }
    }
};

} // namespace

TEST(PictureColourValues, EachKindRoundTripsInBothFormsAndComparesByValue)
{
    const CColourMapper mapper = TwoColourMapper();
    const CTransparencyAttributes keyed = KeyedHalf();
    // Contrast 255 is the largest value next to the 256 that the corrupt-form test expects to be
    // refused.
    const CColourAttributes adjusted(-40, 255);
    {
        const auto read = ArchiveObjectRoundTrip<CColourMapper>(mapper);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(*read == mapper);
        // Asked for directly, so the name is checked even if the comparison above were to ignore
        // it.
        EXPECT_EQ(read->GetMapping(MakeColourWord(0, 255, 0))->GetName(), CString(u"Kept"));
        for (bool all : {false, true}) {
            CColourMapper copy = mapper;
            const auto props = PropertyRoundTrip<CColourMapper>(copy, all);
            ASSERT_NE(props, nullptr);
            EXPECT_TRUE(*props == mapper);
        }
    }
    {
        const auto read = ArchiveObjectRoundTrip<CTransparencyAttributes>(keyed);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(*read == keyed);
        for (bool all : {false, true}) {
            CTransparencyAttributes copy = keyed;
            const auto props = PropertyRoundTrip<CTransparencyAttributes>(copy, all);
            ASSERT_NE(props, nullptr);
            EXPECT_TRUE(*props == keyed);
        }
    }
    {
        const auto read = ArchiveObjectRoundTrip<CColourAttributes>(adjusted);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(*read == adjusted);
        CColourAttributes copy = adjusted;
        const auto props = PropertyRoundTrip<CColourAttributes>(copy, false);
        ASSERT_NE(props, nullptr);
        EXPECT_TRUE(*props == adjusted);
    }
    // Equality looks at every value.
    CColourMapper other = mapper;
    // Maps green to the same colour value as before but without the name, so the two mappers
    // differ in nothing else.
    other.SetMapping(MakeColourWord(0, 255, 0), CRGBColour(MakeColourWord(0, 255, 0)));
    EXPECT_FALSE(other == mapper);
    CTransparencyAttributes opaque = keyed;
    opaque.SetOpacity(255);
    EXPECT_FALSE(opaque == keyed);
    // Full opacity does not make the attributes opaque while a key colour is set. Once the key is
    // cleared they count as opaque, although no call here resets the index 7.
    EXPECT_TRUE(opaque.IsTransparent());
    opaque.ClearTransparencyColour();
    EXPECT_FALSE(opaque.IsTransparent());
    EXPECT_TRUE(CColourMapper().IsEmpty());
}

TEST(PictureColourValues, CorruptStoredFormsAreRefused)
{
    struct Case
    {
        const char* name;
        std::function<void(CArchive&)> write;
        std::function<void(CArchive&)> read;
    };
    // The reading lambdas capture these by reference and several cases load into the same object.
    // Values left behind by a failed load therefore pile up and show in the checks after the loop.
    CColourMapper mapper;
    CTransparencyAttributes transparency;
    CColourAttributes colours;
    const Case cases[] = {
        // A count of entries far beyond the bytes that follow.
        {"mapper count", [](CArchive& ar) { ar << BYTE(1); ar.WriteCount(1u << 30); },
         [&](CArchive& ar) { mapper.Serialize(ar); }},
        // Sources must ascend: a repeated one would be dropped silently.
        {"mapper order",
         [](CArchive& ar) {
             ar << BYTE(1);
             ar.WriteCount(2);
             for (int i = 0; i < 2; ++i) {
                 // Both entries have source 5 and the count of 2 matches them, so neither a wrong
                 // count nor missing bytes accounts for the refusal.
                 ar << ULONG(5);
                 CColour::WriteInline(ar, CRGBColour(1));
             }
         },
         [&](CArchive& ar) { mapper.Serialize(ar); }},
        {"mapper version", [](CArchive& ar) { ar << BYTE(9); }, [&](CArchive& ar) { mapper.Serialize(ar); }},
        {"key with high byte",
         [](CArchive& ar) { ar << BYTE(1) << BYTE(1) << ULONG(0x01000000) << LONG(-1) << BYTE(255); },
         [&](CArchive& ar) { transparency.Serialize(ar); }},
        {"index out of range", [](CArchive& ar) { ar << BYTE(1) << BYTE(1) << ULONG(0) << LONG(256) << BYTE(255); },
         [&](CArchive& ar) { transparency.Serialize(ar); }},
        {"truncated attributes", [](CArchive& ar) { ar << BYTE(1) << BYTE(1); },
         [&](CArchive& ar) { transparency.Serialize(ar); }},
        {"contrast out of range", [](CArchive& ar) { ar << BYTE(1) << LONG(0) << LONG(256); },
         [&](CArchive& ar) { colours.Serialize(ar); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Asserts that loading fails, not with which cause, so a change of cause passes unnoticed
        // here.
        EXPECT_NE(ArchiveLoadCause(ArchiveBytes(c.write), c.read), CArchiveException::none);
    }
    // A load that throws must leave its target as it was, which here is the default state.
    EXPECT_TRUE(mapper.IsEmpty());
    EXPECT_TRUE(transparency == CTransparencyAttributes());
    EXPECT_TRUE(colours == CColourAttributes());
}

TEST(PictureColourPasses, EachPassHasItsPixelMeaning)
{
    const QRgb white = qRgb(255, 255, 255);
    struct Case
    {
        const char* golden;
        std::function<void(CRenderContextStack&)> push, pop;
        // Exact pixels: red column, green column, white column, black and
        // white ends of the ramp.
        QRgb red, green, whiteColumn, black, rampWhite;
    };
    const CColourMapper mapper = TwoColourMapper();
    CTransparencyAttributes key;
    // The key is the red of the first column, so that column alone turns into the white
    // background.
    key.SetTransparencyColour(MakeColourWord(255, 0, 0));
    const CColourAttributes bright(50, 0);
    // More of the arithmetic: green has luminance 150, so the re-colour gives 200 + 55 * 150 / 255
    // = 232 in blue. Shade -50 takes 255 to 127, dropping the fraction. Brightness 50 lifts 0 to
    // 50, and 255 stays at the limit.
    const Case cases[] = {
        {"picture-recolour.png", [](CRenderContextStack& rc) { rc.PushReColour(MakeColourWord(0, 0, 200)); },
         [](CRenderContextStack& rc) { rc.PopReColour(); },
         // Red has luminance 76: 0 + 255 * 76 / 255 = 76, 0 + ..., 200 + 55 * 76 / 255 = 216.
         qRgb(76, 76, 216), qRgb(150, 150, 232), white, qRgb(0, 0, 200), white},
        {"picture-shade.png", [](CRenderContextStack& rc) { rc.PushShade(-50); },
         [](CRenderContextStack& rc) { rc.PopShade(); }, qRgb(127, 0, 0), qRgb(0, 127, 0), qRgb(127, 127, 127),
         qRgb(0, 0, 0), qRgb(127, 127, 127)},
        {"picture-colour-mapper.png", [&](CRenderContextStack& rc) { rc.PushColourMapper(mapper); },
         [](CRenderContextStack& rc) { rc.PopColourMapper(); }, qRgb(0, 0, 255), qRgb(0, 255, 0), white,
         qRgb(0, 0, 0), white},
        // The key shows the white context beneath.
        {"picture-colour-key.png", [&](CRenderContextStack& rc) { rc.PushTransparencyAttributes(key); },
         [](CRenderContextStack& rc) { rc.PopTransparencyAttributes(); }, white, qRgb(0, 255, 0), white,
         qRgb(0, 0, 0), white},
        {"picture-brightness-contrast.png", [&](CRenderContextStack& rc) { rc.PushColourAttributes(bright); },
         [](CRenderContextStack& rc) { rc.PopColourAttributes(); }, qRgb(255, 50, 50), qRgb(50, 255, 50), white,
         qRgb(50, 50, 50), white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const QImage image = DrawWith(c.push, c.pop);
        // The sample points lie inside their columns, away from the edges. Row 8 is arbitrary for
        // the flat columns, while the ramp needs rows 0 and 15 for pure black and white.
        EXPECT_EQ(image.pixel(1, 8), c.red);
        EXPECT_EQ(image.pixel(5, 8), c.green);
        EXPECT_EQ(image.pixel(9, 8), c.whiteColumn);
        EXPECT_EQ(image.pixel(13, 0), c.black);
        EXPECT_EQ(image.pixel(13, 15), c.rampWhite);
        // The golden image covers the pixels between the samples; the exact values above still
        // hold the pass to its meaning if that image is replaced.
        ExpectMatchesGolden(image, c.golden);
    }
}

TEST(PictureColourPasses, LaterPassesApplyFirstAndReachVectorColours)
{
    // The mapper (pushed last) sees the picture's own red before the
    // re-colour changes it; the other way round the red would be gone.
    const CColourMapper mapper = TwoColourMapper();
    const QImage image = DrawWith(
        [&](CRenderContextStack& rc) {
            // Red maps to blue and is then re-coloured. In the opposite order red would first
            // become 255, 76, 76, which the mapper has no entry for.
            rc.PushReColour(MakeColourWord(255, 0, 0));
            rc.PushColourMapper(mapper);
        },
        [](CRenderContextStack& rc) {
            rc.PopColourMapper();
            rc.PopReColour();
        });
    // Blue (luminance 29) re-coloured to red: 255, 29, 29.
    EXPECT_EQ(image.pixel(1, 8), qRgb(255, 29, 29));

    // A brush pushed under a pass paints the mapped colour; after the pop
    // colours are their own again.
    CBitmapRC rc(4, 2);
    rc.PushColourMapper(mapper);
    rc.PushBrush(CFillSolid(MakeColourWord(255, 0, 0)));
    // Popped before anything is painted. The rectangle still comes out blue, so the colour is
    // settled when the brush is pushed, not when it is used.
    rc.PopColourMapper();
    rc.Rectangle(CRect(0, 0, 2 * 750, 2 * 750));
    rc.PopBrush();
    rc.PushBrush(CFillSolid(MakeColourWord(255, 0, 0)));
    rc.Rectangle(CRect(2 * 750, 0, 4 * 750, 2 * 750));
    rc.PopBrush();
    const QImage& drawn = rc.GetBitmap()->GetImage();
    // The mask drops the alpha byte. QRgb holds red in the high colour byte, so 0x0000FF is blue
    // and 0xFF0000 is red.
    EXPECT_EQ(drawn.pixel(0, 1) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(drawn.pixel(3, 1) & 0xFFFFFF, 0xFF0000u);
}

TEST(PictureColourPasses, ImageAdjustmentsAndOpacityAndBalance)
{
    const ContrastDouble doubled;
    CTransparencyAttributes half;
    half.SetOpacity(128);
    const QImage image = DrawWith(
        [&](CRenderContextStack& rc) {
            rc.PushTransparencyAttributes(half);
            // Pushed after the opacity, so it works on the picture's own greys before they are
            // blended with the background.
            rc.PushImageAdjustments(doubled);
        },
        [](CRenderContextStack& rc) {
            rc.PopImageAdjustments();
            rc.PopTransparencyAttributes();
        });
    // Ramp row 5 is grey 85: doubled to 42, then half over white: (42 + 255) / 2.
    EXPECT_NEAR(qRed(image.pixel(13, 5)), 148, 1);

    CBitmapRC rc(2, 2);
    rc.PushShade(10);
    // A pop must match the kind on top. The refused pop leaves the shade in place, which is why
    // the next PopShade succeeds and the one after it, on an empty stack, throws.
    EXPECT_THROW(rc.PopReColour(), CInvalidArgException);
    rc.PopShade();
    EXPECT_THROW(rc.PopShade(), CInvalidArgException);
    EXPECT_THROW(rc.PushShade(101), CInvalidArgException);
    // Also shows that the refused PushShade(101) left no pass behind.
    EXPECT_FALSE(rc.HasColourPasses());
}

namespace {

// A context that takes PostScript, as a PostScript printer would: it
// records what it is sent.
class PostScriptRecorder : public CBitmapRC
{
public:
    // Flag 1 is what marks a context as taking PostScript; the test below checks that a plain
    // bitmap context has it off.
    PostScriptRecorder() : CBitmapRC(2, 2) { SetRCFlag(1, true); }
    // Returning true tells the caller that the data was taken and no preview is needed. The data
    // and first rectangle are copied, so the records outlive the call.
    bool OutputDataDirect(const QByteArray& data, const RECT& rect, const RECT&) override
    {
        sent.push_back(data);
        rects.push_back(CRect(rect));
        return true;
    }
    std::vector<QByteArray> sent;
    std::vector<CRect> rects;
};

} // namespace

TEST(RenderContextKinds, RasterVectorScreenAndPostScriptQuestions)
{
    CBitmapRC bitmap(4, 4, 32, false, 150);
    EXPECT_TRUE(bitmap.HasRasterDpi());
    EXPECT_EQ(bitmap.GetRasterDpi(), 150);
    EXPECT_TRUE(bitmap.AllowSubsampled());
    for (int mode : {1, 3}) {
        bitmap.SetDrawMode(mode);
        EXPECT_FALSE(bitmap.AllowSubsampled()) << mode;
    }
    // Back to a mode that allows subsampling, since under mode 3 the next check would pass
    // whatever the setter did.
    bitmap.SetDrawMode(0);
    bitmap.SetAllowSubsampled(false);
    EXPECT_FALSE(bitmap.AllowSubsampled());
    EXPECT_FALSE(bitmap.IsPrinterDC());

    CVectorRC vector(0);
    EXPECT_FALSE(vector.HasRasterDpi());
    // Callers hold contexts by this base type, so the concrete kind must be recoverable from it
    // with dynamic_cast.
    CRenderContextStack* asStack = &vector;
    EXPECT_NE(dynamic_cast<CVectorRC*>(asStack), nullptr);

    CScreenRC screen(8, 8);
    EXPECT_TRUE(screen.GetIsForCurrentScreen());
    asStack = &screen;
    EXPECT_NE(dynamic_cast<CScreenRC*>(asStack), nullptr);
    EXPECT_EQ(dynamic_cast<CScreenRC*>(static_cast<CRenderContextStack*>(&bitmap)), nullptr);

    // Real contexts take no PostScript: the caller draws the preview.
    EXPECT_FALSE(bitmap.GetRCFlag(1));
    EXPECT_FALSE(bitmap.OutputDataDirect(QByteArray("%!PS"), CRect(0, 0, 1, 1), CRect(0, 0, 1, 1)));
    EXPECT_FALSE(bitmap.OutputFileDirect(CString(u"/tmp/x.eps"), true, 0, 4, CRect(0, 0, 1, 1), CRect()));
    PostScriptRecorder recorder;
    // Called through the base, so the override has to be reached by virtual dispatch, as drawing
    // code would reach it.
    CRenderContextStack& rc = recorder;
    EXPECT_TRUE(rc.OutputDataDirect(QByteArray("%!PS"), CRect(1, 2, 3, 4), CRect()));
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_EQ(recorder.sent[0], QByteArray("%!PS"));
}
