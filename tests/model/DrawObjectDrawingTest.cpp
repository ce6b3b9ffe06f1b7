/*
 * Draws small object trees into a white QImage and checks the pixels and what the objects recorded
 * while drawing. PaintedBox notes the world transform on entry, paints itself unless the effects
 * did, then goes on to the base class, which draws the children. The context carries the
 * transform, pen and brush stacks, the draw mode and the abort test, so pushes need matching pops
 * and the mode is set before rendering. Positions are pixels times kPx: a probe at pixel 25 lies
 * inside a box from 20 * kPx to 30 * kPx.
 */
#include <gtest/gtest.h>

#include <numbers>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "model/DrawObject.h"
#include "model/ModelServices.h"
#include "model/kinds/KindCapabilities.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/raster/CBevelEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "support/TestShape.h"
#include "support/WhiteImage.h"

#include "GoldenImage.h"

namespace {

using VorelGDI::CRenderContext;
using VorelGDI::CRenderContextStack;

// One 96-dpi pixel.
constexpr LONG kPx = 750;

// Exact test: a pixel one level off pure white already counts as drawn.
bool IsWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// Allows a difference of 8 levels in each colour channel, so 100 against 108 passes and 100
// against 109 fails. Alpha is not compared.
bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
}

// Turns grey into ink: white paper gives 0 and black gives 255, so thresholds read as how dark a
// pixel must be.
int Darkness(const QImage& image, int x, int y)
{
    return 255 - qGray(image.pixel(x, y));
}

// A kind with a fixed box that paints it with its brush, and draws its
// effects the way the drawing kinds do (the base derives its visible box).
class PaintedBox : public TestShape
{
    DECLARE_DYNAMIC(PaintedBox)

public:
    explicit PaintedBox(const VCRect& box) : TestShape(box, VCRect(0, 0, 0, 0)) {}
    int Render(VorelGDI::CRenderContextStack& context) override
    {
        // Recorded before anything else runs, so the entry is the transform the parent had in
        // force, and the number of entries tells how often the box was drawn.
        m_worlds.push_back(context.GetWorldTransform());
        if (m_onRender)
            m_onRender();
        // A result of 2 means the content must not be painted again here; with any other result
        // the box paints itself directly.
        if (RenderEffects(context) != 2)
            RenderContent(context);
        // The base draws the children, so this comes last and they land on top of the box's own
        // fill.
        return DrawObject::Render(context);
    }
    int RenderContent(VorelGDI::CRenderContextStack& context) override
    {
        // The null pen keeps an outline out of the picture, so the pixels checked come from the
        // brush alone.
        context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, 0));
        context.PushBrush(*GetBrushFill(), *GetBrushTransparency());
        context.Rectangle(GetBBox(true));
        context.PopBrush();
        context.PopPen();
        return 0;
    }
    // Counts the calls and then lets the base draw, so a test can tell a call that was made from
    // one that left a mark.
    void RenderHighlight(VorelGDI::CRenderContextStack& context) override
    {
        ++m_highlights;
        DrawObject::RenderHighlight(context);
    }

    std::vector<V2DLtGeneral> m_worlds;
    int m_highlights = 0;
    // Runs in the middle of Render when set; the abort test uses it to raise its flag while a
    // child is drawing.
    std::function<void()> m_onRender;
};
IMPLEMENT_DYNAMIC(PaintedBox, DrawObject)

class PaintedGroup : public PaintedBox
{
    DECLARE_DYNAMIC(PaintedGroup)

public:
    using PaintedBox::PaintedBox;
};
IMPLEMENT_DYNAMIC(PaintedGroup, PaintedBox)
TESSARY_KIND_CAPABILITIES(PaintedGroup, .IsGroup = Yes);

class MergeArea : public DrawObject
{
    DECLARE_DYNAMIC(MergeArea)

public:
    // Answering with itself makes this object a merge area to its callers; both overloads are
    // overridden so that const and non-const callers agree.
    DrawObject* GetMergeArea() override { return this; }
    const DrawObject* GetMergeArea() const override { return this; }
};
IMPLEMENT_DYNAMIC(MergeArea, DrawObject)

PaintedBox* NewBox(const VCRect& box, DWORD colour)
{
    // The callers hand the raw pointer to a parent with AppendChild or wrap it in a unique_ptr.
    auto* object = new PaintedBox(box);
    // The low byte of the colour is red, so 0x0000FF paints red and 0xFF0000 blue. The fill is a
    // local, so the object cannot go on using this address after the return.
    const VorelGDI::CFillSolid fill(colour);
    object->SetBrushFill(&fill);
    return object;
}

// Settings of the application for one test.
class AppSettings
{
public:
    AppSettings() { ModelServices::SetAppAttributes(&m_attributes); }
    // The destructor body runs before m_attributes is destroyed, so the services are not left
    // pointing at a dead object.
    ~AppSettings() { ModelServices::SetAppAttributes(nullptr); }
    VCAttributesMgr m_attributes;
};

// ---------------------------------------------------------------- containers

TEST(DrawObjectDrawingTest, ContainersPushTheirChildrenTransforms)
{
    QImage image = WhiteImage(100, 100);
    CRenderContextStack context(image, 96);
    DrawObject root;
    auto* outer = NewBox(VCRect(0, 0, 10 * kPx, 10 * kPx), 0x0000FF);
    auto* inner = NewBox(VCRect(0, 0, 10 * kPx, 10 * kPx), 0x00FF00);
    auto* away = NewBox(VCRect(0, 0, 10 * kPx, 10 * kPx), 0xFF0000);
    root.AppendChild(outer);
    root.AppendChild(away);
    outer->AppendChild(inner);
    // The outer box lands on pixels 20 to 30 across and 30 to 40 down. The inner one adds its own
    // 40 and 5 to that, so its world offset is 60 and 35.
    outer->SetTransform(V2DLtGeneral(V2DLtTranslate(20 * kPx, 30 * kPx)));
    inner->SetTransform(V2DLtGeneral(V2DLtTranslate(40 * kPx, 5 * kPx)));
    // Off the image: not drawn at all.
    away->SetTransform(V2DLtGeneral(V2DLtTranslate(500 * kPx, 0)));

    EXPECT_EQ(root.Render(context), 0);
    // One entry each: a box reached twice would also be painted twice.
    ASSERT_EQ(outer->m_worlds.size(), 1u);
    ASSERT_EQ(inner->m_worlds.size(), 1u);
    EXPECT_TRUE(outer->m_worlds[0].IsEqual(V2DLtGeneral(V2DLtTranslate(20 * kPx, 30 * kPx))));
    EXPECT_TRUE(inner->m_worlds[0].IsEqual(V2DLtGeneral(V2DLtTranslate(60 * kPx, 35 * kPx))));
    EXPECT_TRUE(away->m_worlds.empty());
    // Pixel 25, 35 is the middle of the red outer box, and 65, 40 the middle of the green inner
    // one.
    EXPECT_EQ(qBlue(image.pixel(25, 35)), 0);
    EXPECT_EQ(qRed(image.pixel(25, 35)), 255);
    EXPECT_EQ(qGreen(image.pixel(65, 40)), 255);
    EXPECT_EQ(qRed(image.pixel(65, 40)), 0);
    // Every transform pushed was popped.
    EXPECT_TRUE(context.GetWorldTransform().IsIdentity());
}

TEST(DrawObjectDrawingTest, AbortStopsAfterTheCurrentChild)
{
    QImage image = WhiteImage(40, 40);
    CRenderContextStack context(image, 96);
    DrawObject root;
    PaintedBox* boxes[3];
    for (auto*& box : boxes) {
        box = NewBox(VCRect(0, 0, 10 * kPx, 10 * kPx), 0);
        root.AppendChild(box);
    }
    // The request comes while the first child draws.
    bool stop = false;
    boxes[0]->m_onRender = [&stop] { stop = true; };
    // The test is asked while rendering, so it captures the flag by reference and sees the change
    // made by the first box.
    context.SetAbortTest([&stop] { return stop; });
    // The result 1 reports that the run was cut short, where a complete run gives 0. The first box
    // still finishes, as its entry below shows.
    EXPECT_EQ(root.Render(context), 1);
    EXPECT_EQ(boxes[0]->m_worlds.size(), 1u);
    EXPECT_TRUE(boxes[1]->m_worlds.empty());
    EXPECT_TRUE(boxes[2]->m_worlds.empty());

    // An aborted context draws nothing.
    EXPECT_FALSE(root.NeedsRender(context));
    // The flag is still set, yet the result is 0: nothing was started, so nothing was cut short.
    EXPECT_EQ(root.Render(context), 0);
}

TEST(DrawObjectDrawingTest, DropHighlightsAndMergeAreasAreHighlightedOnScreenOnly)
{
    // The same page is built for both modes, so a difference in the picture can come from the draw
    // mode alone.
    for (const int mode : {CRenderContext::DrawModeScreen, CRenderContext::DrawModePrint}) {
        QImage image = WhiteImage(40, 20);
        CRenderContextStack context(image, 96);
        context.SetDrawMode(mode);
        DrawObject page;
        // Four boxes of ten pixels stand side by side with no fill of their own, so the probes at
        // 5, 15, 25 and 35 show a highlight or plain paper.
        auto* plain = new PaintedBox(VCRect(0, 0, 10 * kPx, 10 * kPx));
        auto* dropped = new PaintedBox(VCRect(10 * kPx, 0, 20 * kPx, 10 * kPx));
        dropped->SetDropHighlight(true);
        page.AppendChild(plain);
        page.AppendChild(dropped);
        MergeArea merge;
        auto* merged = new PaintedBox(VCRect(20 * kPx, 0, 30 * kPx, 10 * kPx));
        auto* group = new PaintedGroup(VCRect(30 * kPx, 0, 40 * kPx, 10 * kPx));
        merge.AppendChild(merged);
        merge.AppendChild(group);
        page.Render(context);
        merge.Render(context);

        EXPECT_EQ(plain->m_highlights, 0);
        // The count is 1 in both modes: RenderHighlight is called when printing too, and it is the
        // base method that then leaves the paper white.
        EXPECT_EQ(dropped->m_highlights, 1);
        EXPECT_EQ(merged->m_highlights, 1);
        // A group in a merge area gets no highlight call, though the plain box beside it does.
        EXPECT_EQ(group->m_highlights, 0);
        EXPECT_TRUE(IsWhite(image, 5, 5));
        EXPECT_TRUE(IsWhite(image, 35, 5));
        if (mode == CRenderContext::DrawModeScreen) {
            // Light grey at a flat transparency over white.
            const QRgb grey = image.pixel(15, 5);
            EXPECT_LT(qRed(grey), 255);
            EXPECT_GE(qRed(grey), 224);
            // A drop highlight and a merge area highlight have the same colour, so the two pixels
            // match exactly.
            EXPECT_EQ(image.pixel(25, 5), grey);
        } else {
            EXPECT_TRUE(IsWhite(image, 15, 5));
            EXPECT_TRUE(IsWhite(image, 25, 5));
        }
    }
}

// ---------------------------------------------------------------- frame guide

class FrameGuideTest : public ::testing::Test
{
protected:
    FrameGuideTest() : m_image(WhiteImage(96, 48)), m_context(m_image, 96)
    {
        m_box.SetIsFrameObject(true);
        V2DCurve triangle;
        // The corners touch all four sides of the shape's box, 60 to 92 across and 8 to 40 down,
        // so the guide for the clip shape differs plainly from one for the box.
        const POINT points[] = {{60 * kPx, 40 * kPx}, {76 * kPx, 8 * kPx}, {92 * kPx, 40 * kPx}};
        triangle.AddPolyline(points, 3);
        triangle.SetIsClosed(true);
        V2DPolyCurve clip;
        clip.AddCurve(triangle);
        m_shaped.SetClipArea(clip, false);
        m_shaped.SetIsFrameObject(true);
        // The shape must have no line of its own, since a drawn line takes the place of the guide.
        const VorelGDI::CLineStyleNone noLine;
        m_shaped.SetLineStyle(&noLine);
    }
    void Draw()
    {
        m_box.RenderFrameGuide(m_context);
        m_shaped.RenderFrameGuide(m_context);
    }
    // Compares the whole picture with fresh paper, so a single changed pixel counts.
    bool IsBlank() const { return m_image == WhiteImage(96, 48); }

    // Declared first, so the settings are in place before the other members are built and go away
    // after them. In the same way m_image precedes m_context, which draws on it.
    AppSettings m_settings;
    QImage m_image;
    CRenderContextStack m_context;
    PaintedBox m_box{VCRect(6 * kPx, 6 * kPx, 42 * kPx, 30 * kPx)};
    PaintedBox m_shaped{VCRect(60 * kPx, 8 * kPx, 92 * kPx, 40 * kPx)};
};

TEST_F(FrameGuideTest, ADashedSilverBoxOrClipShape)
{
    // The "Frames Visible" setting is not given here and the guides still appear, so a missing
    // setting counts as on.
    Draw();
    ExpectMatchesGolden(m_image, "frame-guide.png");
    // Dashed: along the top edge there are gaps.
    int drawn = 0;
    // Looks at the 32 pixels from 8 to 39 on the top edge, clear of the corners. Between 9 and 31
    // of them must be marked, which rules out both a solid line and a nearly empty one.
    for (int x = 8; x < 40; ++x)
        drawn += IsWhite(m_image, x, 6) ? 0 : 1;
    EXPECT_GT(drawn, 8);
    EXPECT_LT(drawn, 32);
    // The centre of the box, from 6 to 42 and 6 to 30, stays white: the guide is an outline
    // without a fill.
    EXPECT_TRUE(IsWhite(m_image, 24, 18));
}

TEST_F(FrameGuideTest, NothingUnlessVisibleOnScreenAndAFrame)
{
    struct Case
    {
        const char* name;
        bool framesVisible;
        int mode;
        bool frame;
    };
    // Each case breaks one of the three conditions and keeps the other two, so a guide that
    // ignores one of them is caught.
    const Case cases[] = {
        {"setting off", false, CRenderContext::DrawModeScreen, true},
        {"printing", true, CRenderContext::DrawModePrint, true},
        {"not a frame", true, CRenderContext::DrawModeScreen, false},
    };
    for (const Case& c : cases) {
        // Setting, mode and frame flags are all written anew for each case, so none depends on the
        // one before. The image is not cleared, so a mark left by one case also fails the later
        // ones.
        m_settings.m_attributes.Set(CString(u"Frames Visible"), c.framesVisible);
        m_context.SetDrawMode(c.mode);
        m_box.SetIsFrameObject(c.frame);
        m_shaped.SetIsFrameObject(c.frame);
        Draw();
        EXPECT_TRUE(IsBlank()) << c.name;
    }
}

TEST_F(FrameGuideTest, AShapeWithItsOwnLineHasNoGuide)
{
    const VorelGDI::CFillSolid black(0);
    m_shaped.SetPenFill(&black);
    const VorelGDI::CLineStyleSolid line(750);
    m_shaped.SetLineStyle(&line);
    // Checks the setup first: with no effective line the guide would be drawn, and the failure
    // below would mislead.
    ASSERT_FALSE(m_shaped.GetEffectiveLineStyle().IsNone());
    m_shaped.RenderFrameGuide(m_context);
    EXPECT_TRUE(IsBlank());
}

// ---------------------------------------------------------------- outline sides

TEST(DrawObjectDrawingTest, OutlineSidesAreDrawnAsConnectedRuns)
{
    // The bits are 1 left, 2 top, 4 right and 8 bottom. 15 is the closed box, 3 and 14 are single
    // runs, 5 is two separate sides, and 9 joins bottom to left, a run that passes from the last
    // bit back to the first.
    const int sideSets[] = {15, 3, 5, 14, 9};
    // A drawn rectangle is 30 pixels wide, which leaves 5 on either side within its cell.
    constexpr int cell = 40;
    QImage image = WhiteImage(cell * 5, 32);
    CRenderContextStack context(image, 96);
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 1, 0));
    context.PushBrush(VorelGDI::CSurfaceBrush());
    for (int i = 0; i < 5; ++i) {
        DrawObject object;
        object.SetSize(CSize(15 * kPx, 10 * kPx));
        // The scale maps the size onto the drawn rectangle: 30 by 20 pixels.
        object.SetScale(V2DLtScale(2, 2));
        object.SetOutlineApply(sideSets[i]);
        // The extra half pixel puts the edges on pixel centres, so a thin line darkens one row
        // instead of spreading over two.
        context.PushWorldTransform(V2DLtTranslate((i * cell + 5) * kPx + kPx / 2, 6 * kPx + kPx / 2));
        object.RenderOutline(context);
        context.PopWorldTransform();
    }
    context.PopBrush();
    context.PopPen();

    ExpectMatchesGolden(image, "outline-sides.png");
    // The middle of each side is dark exactly when its bit is set.
    for (int i = 0; i < 5; ++i) {
        // For the second cell left is 45, so the probes are at 45 and 75 across and at 6 and 26
        // down, in the middle of the sides.
        const int left = i * cell + 5;
        const int top = 6;
        const int sides = sideSets[i];
        EXPECT_EQ(Darkness(image, left, top + 10) > 100, (sides & 1) != 0) << sides << " left";
        EXPECT_EQ(Darkness(image, left + 15, top) > 100, (sides & 2) != 0) << sides << " top";
        EXPECT_EQ(Darkness(image, left + 30, top + 10) > 100, (sides & 4) != 0) << sides << " right";
        EXPECT_EQ(Darkness(image, left + 15, top + 20) > 100, (sides & 8) != 0) << sides << " bottom";
        // The centre stays white for every set, as the outline is not filled.
        EXPECT_TRUE(IsWhite(image, left + 15, top + 10));
    }
}

// ---------------------------------------------------------------- effects

class EffectsDrawingTest : public ::testing::Test
{
protected:
    // A dark blue square drawn for printing, so the effects are built at once.
    QImage Draw(const CLayerEffect* effect)
    {
        QImage image = WhiteImage(64, 64);
        CRenderContextStack context(image, 96);
        // The mode has to be set before Render.
        context.SetDrawMode(CRenderContext::DrawModePrint);
        std::unique_ptr<PaintedBox> box(NewBox(VCRect(16 * kPx, 16 * kPx, 44 * kPx, 44 * kPx), 0x803010));
        // With no effect given the box is drawn plainly, which makes the picture the others are
        // compared with. GetEffects(true) gives a set to write to even on a new box.
        if (effect)
            box->GetEffects(true)->SetEffect(*effect);
        DrawObject root;
        // The root takes over the box; release keeps the unique_ptr from deleting it as well.
        root.AppendChild(box.release());
        root.Render(context);
        return image;
    }
};

TEST_F(EffectsDrawingTest, AShadowFallsOutsideTheObject)
{
    CShadowEffect shadow;
    shadow.SetEnabled(true);
    shadow.SetAngleAndDistance(3 * std::numbers::pi / 4, 6); // down and to the right
    shadow.SetRadius(3);
    const QImage plain = Draw(nullptr);
    const QImage shadowed = Draw(&shadow);
    ExpectMatchesGolden(shadowed, "shadowed.png");
    // Somewhere outside the square the shadow darkens the paper, and the
    // square itself is unchanged.
    int darkened = 0;
    // The square covers pixels 16 to 43, its far edges at 44 being outside. Differences of 10
    // levels or less from white are not counted as shadow.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x < 16 || x >= 44 || y < 16 || y >= 44) && Darkness(shadowed, x, y) > 10)
                ++darkened;
    EXPECT_GT(darkened, 20);
    EXPECT_TRUE(Near(shadowed.pixel(30, 30), plain.pixel(30, 30)));

    // Disabled, it draws nothing extra.
    shadow.SetEnabled(false);
    // Compared without tolerance: a disabled effect has to give the very same pixels as no effect.
    EXPECT_EQ(Draw(&shadow), plain);
}

TEST_F(EffectsDrawingTest, ABevelShadesTheObjectsEdges)
{
    CBevelEffect bevel;
    bevel.SetEnabled(true);
    const QImage plain = Draw(nullptr);
    const QImage bevelled = Draw(&bevel);
    ExpectMatchesGolden(bevelled, "bevelled.png");
    EXPECT_NE(bevelled, plain);
    // An inner bevel stays on the object.
    EXPECT_TRUE(IsWhite(bevelled, 8, 8));
    // Both probes lie on the diagonal outside the square, which ends at 44, so a bevel spreading
    // outwards would show there.
    EXPECT_TRUE(IsWhite(bevelled, 56, 56));
}

// ---------------------------------------------------------------- form marker

TEST(DrawObjectDrawingTest, TheFormMarkerIsDrawnForNumberedObjectsOnScreen)
{
    QImage image = WhiteImage(64, 32);
    CRenderContextStack context(image, 96);
    PaintedBox object(VCRect(0, 0, 40 * kPx, 20 * kPx));

    // The object has no form number yet, so even on screen nothing is drawn. The next step adds
    // the number but prints, and only the third meets both conditions.
    object.RenderFormMarker(context);
    EXPECT_EQ(image, WhiteImage(64, 32));

    object.SetFormNumber(3);
    context.SetDrawMode(CRenderContext::DrawModePrint);
    object.RenderFormMarker(context);
    EXPECT_EQ(image, WhiteImage(64, 32));

    context.SetDrawMode(CRenderContext::DrawModeScreen);
    object.RenderFormMarker(context);
    EXPECT_NE(image, WhiteImage(64, 32));
    // The marker is measured from "XXX" and shrunk by 250 on every side; the
    // visible box then takes it in.
    LOGFONT font = GetDefaultGuiFont();
    // A negative height asks for the character height, not the line cell. 12000 units are 16
    // pixels here, or 12 points.
    font.lfHeight = -12000;
    // The extent is measured with the font on top of the stack, so the push has to come first.
    context.PushFont(font);
    const CSize extent = context.GetTextExtent(CString(u"XXX"));
    context.PopFont();
    const VCRect visible = object.GetVisibleBBox();
    EXPECT_EQ(visible.left, 0);
    EXPECT_EQ(visible.top, 0);
    // The marker widens the box only where it reaches past it; otherwise the object's own 40 by 20
    // pixels remain.
    EXPECT_EQ(visible.right, std::max<LONG>(40 * kPx, extent.cx - 250));
    EXPECT_EQ(visible.bottom, std::max<LONG>(20 * kPx, extent.cy - 250));
}

} // namespace
