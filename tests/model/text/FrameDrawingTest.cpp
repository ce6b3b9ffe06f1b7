#include <gtest/gtest.h>

#include <QImage>

#include <numbers>

#include "support/WhiteImage.h"
#include "../GoldenImage.h"
#include "FrameTestSupport.h"
#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"

using namespace FrameTests;

// Most pictures hold no text; one frame shows DejaVu text with the real fonts.
namespace {

constexpr LONG kPx = 750;

class FrameDrawingTest : public ::testing::Test
{
protected:
    FrameDrawingTest() { ModelServices::SetAppAttributes(&m_attributes); }
    ~FrameDrawingTest() override { ModelServices::SetAppAttributes(nullptr); }

    // A frame of two columns with a light fill and a dark two-pixel line.
    Frame* TwoColumnFrame(int width = 80, int height = 40)
    {
        Frame* frame = m_chain.Add(0, CSize(width * kPx, height * kPx));
        frame->SetLeftMargin(6 * kPx);
        frame->SetRightMargin(6 * kPx);
        frame->SetColumnGap(8 * kPx);
        frame->SetColumnCount(2);
        frame->SetColumnFlowBox(0, CRect(6 * kPx, 5 * kPx, (width / 2 - 4) * kPx, (height - 6) * kPx));
        frame->ApplyFirstColumnInsets();
        const VorelGDI::CFillSolid fill(0xE0F0FF);
        const VorelGDI::CFillSolid pen(0x804000);
        const VorelGDI::CLineStyleSolid line(2 * kPx);
        frame->SetBrushFill(&fill);
        frame->SetPenFill(&pen);
        frame->SetLineStyle(&line);
        return frame;
    }
    QImage Draw(Frame* frame, int mode, QSize size = QSize(96, 56))
    {
        QImage image = WhiteImage(size.width(), size.height());
        VorelGDI::CRenderContextStack context(image, 96);
        context.SetDrawMode(mode);
        context.PushWorldTransform(V2DLtGeneral(V2DLtTranslate(8 * kPx, 8 * kPx)));
        frame->Render(context);
        context.PopWorldTransform();
        return image;
    }

    VCAttributesMgr m_attributes;
    // Before the chain, whose layout may use them.
    Story::QtHarfBuzzFontProvider m_realFonts;
    Linked m_chain;
};

int NonWhite(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

} // namespace

TEST_F(FrameDrawingTest, ATwoColumnFrameWithGuidesWhenEditingWithoutText)
{
    Frame* frame = TwoColumnFrame();
    const QImage editing = Draw(frame, VorelGDI::CRenderContext::DrawModeScreen);
    ExpectMatchesGolden(editing, "text-frame-two-columns-editing.png");
    // Column guides run down the inner column edges (x 8 + 36 and 8 + 44
    // pixels) and across the columns' tops and bottoms.
    auto guideDots = [&](int x0, int y0, int dx, int dy, int steps) {
        int dots = 0;
        for (int i = 0; i < steps; ++i)
            dots += editing.pixel(x0 + i * dx, y0 + i * dy) != qRgb(0xFF, 0xF0, 0xE0) ? 1 : 0;
        return dots;
    };
    EXPECT_GT(guideDots(44, 14, 0, 1, 24), 4);
    EXPECT_GT(guideDots(52, 14, 0, 1, 24), 4);
    EXPECT_GT(guideDots(16, 13, 1, 0, 24), 4);
    // Between the guides only the fill shows.
    EXPECT_EQ(guideDots(30, 20, 0, 1, 10), 0);

    // Printing draws no guides; neither does the editing view with
    // "Frames Visible" off.
    const QImage printed = Draw(frame, 1);
    ExpectMatchesGolden(printed, "text-frame-two-columns-print.png");
    m_attributes.Set(CString(u"Frames Visible"), false);
    EXPECT_EQ(Draw(frame, VorelGDI::CRenderContext::DrawModeScreen), printed);
    EXPECT_NE(editing, printed);
}

TEST_F(FrameDrawingTest, ATwoColumnFrameOfDejaVuTextWithAndWithoutGuides)
{
    Frame* frame = TwoColumnFrame(160, 72);
    m_chain.layout->SetFontProvider(&m_realFonts);
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
    m_chain.Story()->SetText(CString(u"Text flows down the first column and on into the second one, "
                                     u"line after line."),
                             Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta));
    m_chain.layout->FullUpdate();
    ASSERT_FALSE(frame->GetTextColumns()[1]->IsEmpty());

    const QSize size(176, 88);
    const QImage editing = Draw(frame, VorelGDI::CRenderContext::DrawModeScreen, size);
    ExpectMatchesGolden(editing, "text-frame-two-columns-text-editing.png");
    m_attributes.Set(CString(u"Frames Visible"), false);
    const QImage unguided = Draw(frame, VorelGDI::CRenderContext::DrawModeScreen, size);
    ExpectMatchesGolden(unguided, "text-frame-two-columns-text-no-guides.png");
    EXPECT_NE(editing, unguided);
    // Dark text ink inside each column (the frame sits 8 pixels in; its
    // columns span 6-76 and 84-154 across, 5-66 down).
    auto ink = [&](int left, int right) {
        int dark = 0;
        for (int y = 8 + 6; y < 8 + 66; ++y)
            for (int x = 8 + left; x < 8 + right; ++x)
                dark += qGray(unguided.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(ink(6, 76), 20);
    EXPECT_GT(ink(84, 154), 20);
}

// Under layer effects the effect picture holds the whole frame with its
// shadow, and the text alone is drawn over it, sharp.
TEST_F(FrameDrawingTest, LayerEffectsDrawTheTextOverTheEffectPicture)
{
    Frame* frame = TwoColumnFrame(160, 72);
    m_chain.layout->SetFontProvider(&m_realFonts);
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphString::FontName, CString(u"DejaVu Sans"));
    m_chain.Story()->SetText(CString(u"Shadowed frames keep their text crisp on top."),
                             Story::CGlyphAtts::GetDefault()->ApplyToCopy(delta));
    m_chain.layout->FullUpdate();
    const QSize size(184, 96);
    const QImage plain = Draw(frame, 1, size);

    CShadowEffect shadow;
    shadow.SetEnabled(true);
    shadow.SetAngleAndDistance(3 * std::numbers::pi / 4, 5);
    shadow.SetRadius(2);
    frame->GetEffects(true)->SetEffect(shadow);
    frame->InvalidateBounds(0);
    const QImage shadowed = Draw(frame, 1, size);
    ExpectMatchesGolden(shadowed, "text-frame-layer-effects.png");

    // The shadow falls beyond the frame's lower right corner (8 + 160 and
    // 8 + 72 pixels), where the plain frame leaves the paper white.
    int shade = 0;
    for (int y = 8 + 74; y < 8 + 77; ++y)
        for (int x = 8 + 20; x < 8 + 150; ++x)
            shade += shadowed.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
    EXPECT_GT(shade, 100);
    // The text over the picture is the plain frame's text, pixel for pixel
    // but for smoothing.
    int dark = 0;
    int moved = 0;
    for (int y = 8 + 6; y < 8 + 66; ++y)
        for (int x = 8 + 6; x < 8 + 76; ++x) {
            if (qGray(plain.pixel(x, y)) >= 128)
                continue;
            ++dark;
            moved += qGray(shadowed.pixel(x, y)) >= 128 ? 1 : 0;
        }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(moved, 0);
}

TEST_F(FrameDrawingTest, HtmlOutlinesDrawTheSidesTheyApplyTo)
{
    struct Case
    {
        const char* name;
        int sides;
    };
    // 1 left, 2 top, 4 right, 8 bottom.
    const Case cases[] = {
        {"text-frame-html-four-sides.png", 15},
        {"text-frame-html-three-sides.png", 2 | 4 | 8},
        {"text-frame-html-two-adjacent-sides.png", 2 | 4},
        {"text-frame-html-two-opposite-sides.png", 2 | 8},
    };
    int previous = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Linked chain;
        Frame* frame = chain.Add(1, CSize(60 * kPx, 30 * kPx));
        frame->SetStoryProxyFlag(true);
        const VorelGDI::CFillSolid pen(0x000000);
        const VorelGDI::CLineStyleSolid line(2 * kPx);
        frame->SetPenFill(&pen);
        frame->SetLineStyle(&line);
        frame->SetOutlineApply(c.sides);
        const QImage image = Draw(frame, 1, QSize(80, 48));
        ExpectMatchesGolden(image, c.name);
        // Fewer sides, less ink (the two opposite long sides stand apart).
        const int ink = NonWhite(image);
        if (previous >= 0 && c.sides != (2 | 8))
            EXPECT_LT(ink, previous);
        EXPECT_GT(ink, 0);
        previous = ink;
    }
}
