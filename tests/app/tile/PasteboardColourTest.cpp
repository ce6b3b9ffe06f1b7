// The pasteboard's colours and the gradient the engine fills it with.
#include <gtest/gtest.h>

#include <QImage>

#include "TileTestSupport.h"
#include "app/tile/PasteboardColour.h"
#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/render/CRenderContextStack.h"

using namespace TileTest;
using VorelGDI::MakeColourWord;

namespace {

// Holds the system colour override and the application attributes for one scope. The engine is
// given the address of the attributes member, so the object must outlive the calls that read
// settings. Instances must not nest, because the destructor sets fixed values instead of restoring
// what was there before.
struct ScopedDesktop
{
    ScopedDesktop(DWORD colour)
    {
        SetPasteboardSystemColourOverride(colour);
        ModelServices::SetAppAttributes(&attributes);
    }
    ~ScopedDesktop()
    {
        // The reset value is -1 and not 0, because 0 is black and a usable override: the gradient
        // test passes it.
        SetPasteboardSystemColourOverride(-1);
        ModelServices::SetAppAttributes(nullptr);
    }
    VCAttributesMgr attributes;
};

} // namespace

TEST(PasteboardColourTest, NearGreySystemColoursBecomeTheFixedGrey)
{
    struct Row
    {
        const char* name;
        DWORD colour;
        DWORD expected;
    };
    // The rows sit on both sides of the limits around a middle of 128. Red 121 is 7 away and snaps
    // to 0x888888, while 120 is 8 away and stays. The last row has red only 4 from blue, so it is
    // the green to blue distance of 8 that keeps it.
    const Row rows[] = {
        {"near grey", MakeColourWord(130, 126, 131), 0x888888},
        {"red 7 below the middle", MakeColourWord(121, 121, 121), 0x888888},
        {"red 8 below the middle", MakeColourWord(120, 120, 120), MakeColourWord(120, 120, 120)},
        {"lighter grey stays", MakeColourWord(140, 140, 140), MakeColourWord(140, 140, 140)},
        {"blue 8 away from red", MakeColourWord(128, 128, 136), MakeColourWord(128, 128, 136)},
        {"green 8 away from blue", MakeColourWord(128, 124, 132), MakeColourWord(128, 124, 132)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AdjustPasteboardSystemColour(row.colour), row.expected);
        // Checks the same row through the getter. The override lasts for one pass of the loop, so
        // the next row starts from the reset state.
        ScopedDesktop desktop(row.colour);
        EXPECT_EQ(GetPasteboardSystemColour(false), row.expected);
    }
}

TEST(PasteboardColourTest, GradientEndsFollowTheSettings)
{
    // Blue is 60 away from red, so the near-grey rule leaves this colour alone and the
    // expectations can use it unadjusted.
    const DWORD system = MakeColourWord(100, 120, 160);
    ScopedDesktop desktop(system);
    // Gradient on by default: a tint above, a shade below.
    EXPECT_EQ(GetPasteboardColour1(false), VorelGDI::CColour::GetTintedRGB(system, 90));
    EXPECT_EQ(GetPasteboardColour2(false), ShadeColour(system));
    EXPECT_NE(GetPasteboardColour1(false), GetPasteboardColour2(false));

    desktop.attributes.Set(CString(u"Pasteboard Paper Gradient"), false);
    EXPECT_EQ(GetPasteboardColour1(false), system);
    EXPECT_EQ(GetPasteboardColour2(false), system);

    // The gradient is still switched off here, yet two different colours come back: the custom
    // setting wins over the gradient setting.
    desktop.attributes.Set(CString(u"Pasteboard Paper Custom"), true);
    desktop.attributes.Set(CString(u"Pasteboard Paper Colour 1"), DWORD(0x102030));
    desktop.attributes.Set(CString(u"Pasteboard Paper Colour 2"), DWORD(0x405060));
    EXPECT_EQ(GetPasteboardColour1(false), DWORD(0x102030));
    EXPECT_EQ(GetPasteboardColour2(false), DWORD(0x405060));
    // The web variant has settings of its own.
    EXPECT_EQ(GetPasteboardColour1(true), VorelGDI::CColour::GetTintedRGB(system, 90));
}

TEST(PasteboardColourTest, ShadeIsMoreSaturatedAndDarker)
{
    const QColor base(100, 120, 160);
    const DWORD shaded = ShadeColour(MakeColourWord(100, 120, 160));
    const QColor result(VorelGDI::GetRedOf(shaded), VorelGDI::GetGreenOf(shaded), VorelGDI::GetBlueOf(shaded));
    // The base has a saturation of about 61 and a lightness of 130, so about 67 and 105 are
    // expected. The tolerance of 2 absorbs rounding on the way through whole RGB channels.
    EXPECT_NEAR(result.hslSaturation(), std::min(base.hslSaturation() * 110 / 100, 255), 2);
    EXPECT_NEAR(result.lightness(), base.lightness() - 25, 2);
    // Black stays black, white loses lightness only.
    EXPECT_EQ(ShadeColour(0), DWORD(0));
}

TEST(PasteboardColourTest, GradientRunsDownTheExtentRowByRow)
{
    ScopedDesktop desktop(0);
    desktop.attributes.Set(CString(u"Pasteboard Paper Custom"), true);
    desktop.attributes.Set(CString(u"Pasteboard Paper Colour 1"), MakeColourWord(0, 0, 0));
    desktop.attributes.Set(CString(u"Pasteboard Paper Colour 2"), MakeColourWord(200, 100, 50));
    EngineFixture f;
    // Without a scroll view the extent is the model's paper, mapped here
    // with its top-left corner on the image's.
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    // A start colour that unpainted pixels would betray: at row 0 the gradient is black, and green
    // 2 and blue 3 fall outside the tolerance of 1.
    image.fill(qRgba(1, 2, 3, 255));
    VorelGDI::CRenderContextStack rc(image, 96);
    const CRect paper = f.engine.GetPaperRect();
    // At 96 dpi a pixel is 750 units. The offset takes paper.left and paper.top to pixel 0, 0.
    rc.SetViewTransform(V2DLtGeneral(1.0 / 750, 0, 0, 1.0 / 750, -paper.left / 750.0, -paper.top / 750.0));
    f.engine.FillPasteboard(rc, &f.site.doc);
    rc.EndPainting();

    // The colour depends on the height of the extent, not of the image. With an extent of 1056
    // pixels, row 29 has red 5; stretched over the 30 image rows it would have 193.
    const double height = paper.Height() / 750.0;
    for (int y : {0, 10, 29}) {
        SCOPED_TRACE(y);
        const QRgb pixel = image.pixel(5, y);
        EXPECT_NEAR(qRed(pixel), int(200 * y / height), 1);
        EXPECT_NEAR(qGreen(pixel), int(100 * y / height), 1);
        EXPECT_NEAR(qBlue(pixel), int(50 * y / height), 1);
        EXPECT_EQ(image.pixel(5, y), image.pixel(35, y));
    }
}

TEST(PasteboardColourTest, GradientLeavesWhatItCannotFill)
{
    EngineFixture f;
    QImage grey(4, 4, QImage::Format_Grayscale8);
    grey.fill(7);
    // The grey image must keep its fill of 7. The null image below has no result to compare, so
    // that call only has to return.
    f.engine.FillPasteboardGradient(&grey, CRect(0, 0, 4, 4), CPoint(0, 0));
    EXPECT_EQ(grey.pixelColor(1, 1).red(), 7);
    f.engine.FillPasteboardGradient(nullptr, CRect(0, 0, 4, 4), CPoint(0, 0));
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgba(9, 9, 9, 255));
    // The rectangle has equal edges and so no area; the pixel at its corner must keep its colour.
    f.engine.FillPasteboardGradient(&image, CRect(2, 2, 2, 2), CPoint(0, 0));
    EXPECT_EQ(image.pixel(2, 2), qRgba(9, 9, 9, 255));
}
