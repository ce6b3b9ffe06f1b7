/*
 * Checks an object that bends its content through a mesh: the bounds, outlines and drawing that
 * result, the stored forms, and the attributes shared with the content. WarpAround wraps a shape
 * in a one-cell mesh with a given envelope style, and NestedScene puts two such warps around a
 * picture. The picture draws through a cache of its bent bitmap, which depends on the zoom and on
 * the meshes around it, so a changed mesh has to invalidate both bounds and cache down through the
 * nesting.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>

#include "model/Border.h"
#include "model/GoldenImage.h"
#include "model/Hyperlink.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/WarpCache.h"
#include "model/shapes/WarpObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/geom/V2DEnvelopeStyle.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "support/RoundTrip.h"
#include "support/TestShape.h"

using VorelGDI::CWarpMesh;

namespace {

// Document units in one pixel at 96 dpi.
constexpr int Px = 750;

// A checkerboard of 4-pixel squares whose red grows with x in one kind and whose blue grows with y
// in the other, so a shifted or bent area differs from its surroundings. qRgb keeps the low eight
// bits, so on a wide card the ramp starts again: red is 254 at x = 78 and 257 - 256 = 1 at x = 79.
QImage TestCard(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (((x / 4) + (y / 4)) & 1) ? qRgb(20 + 3 * x, 40, 200) : qRgb(250, 220, 40 + 4 * y));
    return image;
}

// A picture stand-in: a bitmap over a fixed box, bent through the warp
// cache (or, for comparison, drawn as it is under the meshes).
class WarpTestPicture : public TestShape, public WarpCache
{
    DECLARE_DYNAMIC(WarpTestPicture)

public:
    WarpTestPicture(const VCRect& box, const QImage& image) : TestShape(box), m_bitmap(image) {}

    // The cache is a base class beside the shape, and this gives it the drawing object it works
    // for.
    DrawObject* GetCacheOwner() override { return this; }
    int Render(VorelGDI::CRenderContextStack& context) override { return RenderContent(context); }
    int RenderContent(VorelGDI::CRenderContextStack& context) override
    {
        // Null comes back when the cache is switched off or has no bent bitmap to offer. The plain
        // bitmap is then drawn over the unbent box, and any meshes pushed on the context do the
        // bending.
        const VorelGDI::CLtBitmap* warped = m_bUseCache ? GetWarpedBitmap(&m_bitmap, &context, false) : nullptr;
        if (warped) {
            // The bitmap is already bent, so a null mesh is pushed around the drawing; under the
            // meshes of the surrounding warps it would be bent a second time. The bent bitmap also
            // goes to its own box, not to the base box.
            context.PushMesh(nullptr);
            context.DrawBitmap(*warped, GetWarpedBBox());
            context.PopMesh();
        } else {
            context.DrawBitmap(m_bitmap, GetBaseBBox(true));
        }
        return 0;
    }

    VorelGDI::CLtBitmap m_bitmap;
    // Turning this off sends the same scene through the render context's own bending, for
    // comparison.
    bool m_bUseCache = true;
};
IMPLEMENT_DYNAMIC(WarpTestPicture, DrawObject)
// Pictures bend by bitmap.
TESSARY_KIND_CAPABILITIES(WarpTestPicture, .HasLayerEffectsObject = Yes);

// The order matters: the content is in place before the mesh is made, and the style needs a mesh
// to act on. The style is passed as a command number counted from IdReattachMeshWarp, so style 0
// is that command itself and leaves the new mesh unbent.
std::unique_ptr<WarpObject> WarpAround(DrawObject* content, int style)
{
    auto warp = std::make_unique<WarpObject>();
    warp->AppendChild(content);
    warp->CreateMesh(1, 1);
    warp->ApplyEnvelopeStyle(WarpObject::IdReattachMeshWarp + style);
    return warp;
}

// Two warps around one picture: the inner one arches it, the outer one
// waves it.
struct NestedScene
{
    // picture and inner are plain pointers into the tree held by outer, and are valid only as long
    // as outer is.
    WarpTestPicture* picture;
    WarpObject* inner;
    std::unique_ptr<WarpObject> outer;

    NestedScene()
    {
        // The box is 120 x 80 pixels at 96 dpi, the size of the card, so one bitmap pixel matches
        // one unbent pixel on the canvas. The margin of 10 pixels leaves room for the bending.
        picture = new WarpTestPicture(VCRect(10 * Px, 10 * Px, 130 * Px, 90 * Px), TestCard(120, 80));
        auto innerWarp = WarpAround(picture, V2DEnvelopeStyle::Bridge);
        // The pointer has to be taken before release() below, which leaves innerWarp empty.
        inner = innerWarp.get();
        outer = WarpAround(innerWarp.release(), V2DEnvelopeStyle::Wave);
        // Its content is no picture, so the outer mesh bends bitmaps only
        // when told to.
        CWarpMesh mesh = *outer->GetMesh();
        mesh.SetBitmapWarp(true);
        outer->SetMesh(&mesh);
    }
    QImage Draw(int dpi = 96)
    {
        // The canvas scales with the resolution and keeps showing the same area: 140 x 100 pixels
        // at 96 dpi, 70 x 50 at 48.
        VorelGDI::CBitmapRC rc(140 * dpi / 96, 100 * dpi / 96, 32, false, dpi);
        outer->Render(rc);
        return rc.GetBitmap()->GetImage();
    }
};

TEST(WarpObjectTest, PictureUnderNestedWarpsIsBentInnermostFirst)
{
    NestedScene scene;
    const QImage cached = scene.Draw();
    ExpectMatchesGolden(cached, "warp_nested_picture.png");
    // The render context bends a plain bitmap through the pushed meshes,
    // innermost first: the cache must give the same picture.
    scene.picture->m_bUseCache = false;
    // The same scene is drawn again with the meshes unchanged, so a difference can come only from
    // the way the bitmap was bent.
    const QImage direct = scene.Draw();
    const int differing = CountDifferingPixels(cached, direct, 64);
    // The two ways sample pixels differently, so a few may differ: fewer than 280 of the 14000,
    // which is 2 percent.
    EXPECT_LT(differing, cached.width() * cached.height() / 50);
}

TEST(WarpObjectTest, LargerZoomRebuildsTheWarpedBitmapSmallerReusesIt)
{
    NestedScene scene;
    scene.Draw(48);
    const int small = scene.picture->GetWarpedWidth();
    // The picture is 120 pixels wide at 96 dpi, so half the resolution needs 60.
    EXPECT_EQ(small, 60);
    scene.Draw(96);
    EXPECT_EQ(scene.picture->GetWarpedWidth(), 120);
    VorelGDI::CBitmapRC rc(70, 50, 32, false, 48);
    const VorelGDI::CLtBitmap* first = scene.picture->GetWarpedBitmap(&scene.picture->m_bitmap, &rc, false);
    const VorelGDI::CLtBitmap* again = scene.picture->GetWarpedBitmap(&scene.picture->m_bitmap, &rc, false);
    // Going back to 48 dpi must not shrink the bitmap. Both calls return the same one, and its
    // width is still the 120 made for 96 dpi.
    EXPECT_EQ(first, again);
    EXPECT_EQ(scene.picture->GetWarpedWidth(), 120);
    // A changed mesh drops the bent bitmap of every picture inside.
    CWarpMesh mesh = *scene.outer->GetMesh();
    mesh.SetFromV2DEnvelopeStyle(V2DEnvelopeStyle::Pinch);
    scene.outer->SetMesh(&mesh);
    EXPECT_TRUE(scene.picture->GetWarpedBBox().IsRectEmpty());
    // The mesh was changed on the outer warp, yet the inner one loses its bounds too, so the
    // invalidation has to travel down the tree.
    EXPECT_FALSE(scene.inner->AreBoundsValid());
}

// Starts from a filled cache, since emptying one that holds nothing would prove little. A null
// context gives no bitmap and also clears the one kept, and a picture with no warp around it gets
// none even with a context.
TEST(WarpObjectTest, NoBitmapWarpNoContextOrNoWarpEmptiesTheCache)
{
    NestedScene scene;
    scene.Draw();
    ASSERT_FALSE(scene.picture->GetWarpedBBox().IsRectEmpty());
    VorelGDI::CBitmapRC rc(10, 10);
    EXPECT_EQ(scene.picture->GetWarpedBitmap(&scene.picture->m_bitmap, nullptr, false), nullptr);
    EXPECT_EQ(scene.picture->GetWarpedWidth(), 0);
    WarpTestPicture alone(VCRect(0, 0, 1000, 1000), TestCard(4, 4));
    EXPECT_EQ(alone.GetWarpedBitmap(&alone.m_bitmap, &rc, false), nullptr);
}

TEST(WarpObjectTest, BoundsFollowTheMeshOverTheContentBox)
{
    WarpObject empty;
    EXPECT_TRUE(empty.GetBBox(true).IsRectEmpty());
    // An empty box from a warp without content is not recorded as valid bounds.
    EXPECT_FALSE(empty.AreBoundsValid());
    const VCRect box(1000, 2000, 11000, 7000);
    auto warp = WarpAround(new TestShape(box), V2DEnvelopeStyle::Rectangle);
    EXPECT_EQ(warp->GetBBox(true), box);
    EXPECT_EQ(warp->GetContentBox(), box);
    // A node pulled up and out by half the box grows the bounds by that.
    CWarpMesh mesh = *warp->GetMesh();
    // Node positions are fractions of the source box. That box is 10000 x 5000, so moving the top
    // left node to (-0.5, -0.5) shifts it by 5000 across and 2500 up, to (-4000, -500).
    ASSERT_TRUE(mesh.GetNet().SetNode(0, 0, {-0.5, -0.5}));
    warp->SetMesh(&mesh);
    const VCRect grown = warp->GetBBox(true);
    EXPECT_NEAR(grown.left, 1000 - 5000, 2);
    EXPECT_NEAR(grown.top, 2000 - 2500, 2);
    // The other corners did not move, so these edges must match exactly, while the moved ones
    // above get 2 units for rounding.
    EXPECT_EQ(grown.right, box.right);
    EXPECT_EQ(grown.bottom, box.bottom);
    // Without content nothing is drawn and nothing is visited.
    VorelGDI::CBitmapRC rc(4, 4);
    EXPECT_EQ(empty.RenderContent(rc), 0);
}

// The wrap shape is the content's outline bent through the mesh and fitted
// with curves again.
TEST(WarpObjectTest, OutlineCurvesAreBentThroughTheMesh)
{
    const VCRect box(0, 0, 100000, 50000);
    auto warp = WarpAround(new TestShape(box), V2DEnvelopeStyle::Bridge);
    V2DPolyCurve outline;
    warp->GetOutlineCurves(outline);
    ASSERT_EQ(outline.GetCount(), 1);
    EXPECT_TRUE(outline.GetCurve(0).IsClosed());
    V2DPolyPolygon flat;
    outline.ExpandAdaptive(flat, 10);
    // The distance from the point to the flattened outline's edges.
    const auto nearest = [&flat](int x, int y) {
        // Each edge runs from a point to the next, and the modulo joins the last to the first. All
        // points are taken as one ring, which fits because the outline was checked to have a
        // single closed curve.
        const std::vector<CPoint>& p = flat.GetPoints();
        double best = 1e18;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const CPoint& a = p[i];
            const CPoint& b = p[(i + 1) % p.size()];
            const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
            // The point is projected onto the edge and clamped to its ends, so the distance is to
            // the segment and not to the endless line. Two equal points give length 0, where t = 0
            // avoids a division by zero.
            const double t = length ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
            best = std::min(best, std::hypot(a.x + t * dx - x, a.y + t * dy - y));
        }
        return best;
    };
    // Arched top: the corners come down by 0.3 of the height, the middle
    // stays; the bottom stays straight (edges the mesh leaves straight have
    // no points between their ends, and the curves must not bulge there).
    EXPECT_LT(nearest(0, 15000), 1000);
    // The height is 50000, so 0.3 of it puts the bent corner at (0, 15000), while the middle of
    // the top stays at y = 0. Distances under 1000 count as lying on the outline, and the old
    // corner (0, 0) must be more than 10000 away.
    EXPECT_LT(nearest(50000, 0), 1000);
    EXPECT_LT(nearest(50000, 50000), 1000);
    EXPECT_GT(nearest(0, 0), 10000);
}

TEST(WarpObjectTest, EnvelopeCommandsGiveTheirStyles)
{
    struct Case
    {
        UINT command;
        int style; // 0: no change
    };
    // The literal numbers tie the commands to their styles independently of the sum that
    // WarpAround uses.
    const Case cases[] = {{WarpObject::IdMeshWarpNone, 0},      {WarpObject::IdReattachMeshWarp, 0},
                          {38273, V2DEnvelopeStyle::Rectangle}, {38281, V2DEnvelopeStyle::PerspectiveRight},
                          {38283, V2DEnvelopeStyle::Bridge},    {38296, V2DEnvelopeStyle::WaveInvert}};
    for (const Case& c : cases) {
        auto warp = WarpAround(new TestShape(VCRect(0, 0, 8000, 4000)), V2DEnvelopeStyle::Pinch);
        const CWarpMesh before = *warp->GetMesh();
        // Called for its side effect: the bounds are worked out first, so finding them invalid
        // afterwards is the work of the command, even of one that leaves the mesh as it is.
        warp->GetBBox();
        warp->ApplyEnvelopeStyle(c.command);
        EXPECT_FALSE(warp->AreBoundsValid()) << c.command;
        // Starts from the Pinch mesh the warp had before. With style 0 the expectation stays that
        // mesh, so those commands must not flatten it.
        CWarpMesh expected = before;
        if (c.style)
            expected.SetFromV2DEnvelopeStyle(c.style);
        EXPECT_TRUE(warp->GetMesh()->GetNet() == expected.GetNet()) << c.command;
    }
}

TEST(WarpObjectTest, StoredFormsKeepTheMesh)
{
    auto warp = WarpAround(new DrawObject, V2DEnvelopeStyle::Drape);
    CWarpMesh mesh = *warp->GetMesh();
    // Switched on by hand so that the archive check below has something other than the mesh's
    // shape to lose.
    mesh.SetBitmapWarp(true);
    warp->SetMesh(&mesh);
    const auto archived = ArchiveObjectRoundTrip<WarpObject>(*warp);
    ASSERT_TRUE(archived);
    ASSERT_TRUE(archived->GetMesh());
    EXPECT_TRUE(archived->GetMesh()->GetNet() == warp->GetMesh()->GetNet());
    EXPECT_TRUE(archived->GetMesh()->GetBitmapWarp());
    EXPECT_FALSE(archived->GetUsePathBBox());
    for (bool writesAll : {false, true}) {
        const auto read = PropertyRoundTrip<WarpObject>(*warp, writesAll);
        ASSERT_TRUE(read) << writesAll;
        ASSERT_TRUE(read->GetMesh());
        EXPECT_TRUE(read->GetMesh()->GetNet() == warp->GetMesh()->GetNet());
        EXPECT_TRUE(read->GetContentObject());
    }
}

// A warp stored without a mesh reads with a 1 x 1 mesh over the empty
// rectangle.
TEST(WarpObjectTest, WarpWithoutMeshReadsWithOneCellMesh)
{
    WarpObject bare;
    // Confirms the starting point: a new warp has no mesh until one is made or read.
    ASSERT_FALSE(bare.GetMesh());
    const auto read = PropertyRoundTrip<WarpObject>(bare, false);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->GetMesh());
    EXPECT_EQ(read->GetMesh()->GetNet().GetColumns(), 1);
    EXPECT_EQ(read->GetMesh()->GetNet().GetRows(), 1);
    EXPECT_TRUE(read->GetMesh()->GetSrcBBox().IsRectEmpty());
    EXPECT_TRUE(read->GetBBox(true).IsRectEmpty());
    // The archive form always holds a mesh: storing one without writes the
    // mesh it reads back with.
    const auto archived = ArchiveObjectRoundTrip<WarpObject>(bare);
    ASSERT_TRUE(archived && archived->GetMesh());
    EXPECT_EQ(archived->GetMesh()->GetNet().GetColumns(), 1);
}

// Bad meshes handed in give defined results, never coordinates that are
// not finite.
TEST(WarpObjectTest, DegenerateMeshesGiveFiniteGeometry)
{
    auto warp = WarpAround(new TestShape(VCRect(0, 0, 10000, 10000)), V2DEnvelopeStyle::Cross);
    CWarpMesh zero;
    // Asks for zero columns and rows over an empty rectangle. The mesh still gets at least one
    // cell, as the next check shows, so later code has a cell to work with.
    zero.Create(0, 0, CRect(), true);
    EXPECT_EQ(zero.GetNet().GetColumns(), 1);
    warp->SetMesh(&zero);
    V2DPolyCurve outline;
    warp->GetOutlineCurves(outline);
    for (int i = 0; i < outline.GetCount(); ++i)
        for (int j = 0; j < outline.GetCurve(i).GetPointCount(); ++j) {
            const CPoint& p = outline.GetCurve(i).GetPoint(j);
            // Twice the side of the content box is a generous limit. It catches coordinates blown
            // up by dividing by the empty source box.
            EXPECT_LE(std::abs(p.x), 20000);
            EXPECT_LE(std::abs(p.y), 20000);
        }
    const VCRect box = warp->GetBBox(true);
    // Although the mesh was made over an empty rectangle, the bounds come out as the content's own
    // box.
    EXPECT_EQ(box, VCRect(0, 0, 10000, 10000));
    VorelGDI::CBitmapRC rc(20, 20);
    // There is no check on the result; this step only has to finish with such a mesh.
    warp->Render(rc);
}

// Attributes move both ways: TakeContentAttributes brings those of the content up to the warp, and
// later setters on the warp pass down to the content.
TEST(WarpObjectTest, TakesTheContentsAttributesAndPassesSettersOn)
{
    auto* content = new TestShape(VCRect(0, 0, 1000, 1000));
    const VorelGDI::CFillSolid red(VorelGDI::MakeColourWord(255, 0, 0));
    content->SetBrushFill(&red);
    content->SetAttachedToBottom(true);
    content->SetWrapOutlineRect(CRect(0, 0, 1000, 1000), 3, 1);
    // Passing true creates the export info if needed; the checks below pass false, so they see
    // only what is already there.
    content->GetWebExportInfo(true);
    auto warp = WarpAround(content, V2DEnvelopeStyle::Rectangle);
    warp->TakeContentAttributes();
    ASSERT_TRUE(warp->GetBrushFill());
    EXPECT_TRUE(*warp->GetBrushFill() == red);
    EXPECT_TRUE(warp->IsAttachedToBottom());
    EXPECT_EQ(warp->GetWrapOutline().GetWrapStyle(), 3);
    EXPECT_TRUE(warp->GetWebExportInfo(false));
    // The pointers must differ: the warp has an info object of its own and does not share the
    // content's.
    EXPECT_NE(warp->GetWebExportInfo(false), content->GetWebExportInfo(false));

    const VorelGDI::CFillSolid blue(VorelGDI::MakeColourWord(0, 0, 255));
    warp->SetBrushFill(&blue);
    ASSERT_TRUE(content->GetBrushFill());
    EXPECT_TRUE(*content->GetBrushFill() == blue);
    warp->SetAnchorName(CString(u"top"));
    EXPECT_EQ(content->GetAnchorName(), CString(u"top"));
}

// Every attribute set on the warp is taken here and goes on to its content;
// the link is the content's alone.
TEST(WarpObjectTest, EveryAttributeAndTheLinkReachTheContent)
{
    auto* content = new TestShape(VCRect(0, 0, 1000, 1000));
    auto warp = WarpAround(content, V2DEnvelopeStyle::Rectangle);
    const VorelGDI::CFillSolid red(VorelGDI::MakeColourWord(255, 0, 0));
    const VorelGDI::CTransparencyFlat half(128);
    const VorelGDI::CLineStyleSolid thick(4000);
    const Border border(CString(u"Celtic"), 9000);
    warp->SetPenFill(&red);
    warp->SetPenTransparency(&half);
    warp->SetBrushTransparency(&half);
    warp->SetLineStyle(&thick);
    warp->SetBorder(&border);
    // The same checks run on the warp and on its content, since a setter that reached just one of
    // them would break the pair. For the border, only its presence is compared.
    for (const DrawObject* object : {static_cast<const DrawObject*>(warp.get()), static_cast<const DrawObject*>(content)}) {
        ASSERT_TRUE(object->GetPenFill() && object->GetPenTransparency() && object->GetBrushTransparency());
        EXPECT_TRUE(*object->GetPenFill() == red);
        EXPECT_TRUE(*object->GetPenTransparency() == half);
        EXPECT_TRUE(*object->GetBrushTransparency() == half);
        ASSERT_TRUE(object->GetLineStyle());
        EXPECT_TRUE(*object->GetLineStyle() == thick);
        EXPECT_NE(object->GetBorder(), nullptr);
    }
    auto* link = new Hyperlink;
    link->SetURL(CString(u"https://example.org/"));
    warp->SetHyperlink(link);
    // Both queries must give the very pointer handed in, so the warp passes the link through
    // instead of copying it.
    EXPECT_EQ(content->GetHyperlink(), link);
    EXPECT_EQ(warp->GetHyperlink(), link);
}

TEST(WarpObjectTest, TextsAndPrefix)
{
    WarpObject warp;
    EXPECT_EQ(warp.GetDescription(), CString(u"Mesh Warp"));
    EXPECT_EQ(warp.GetExportPrefixId(), 3319u);
    // Accept has to cope with a null visitor and still return its result.
    EXPECT_EQ(warp.Accept(nullptr), 2);
}

} // namespace

// A warp whose content has gone (deleted on its own) still answers its
// bounds, with effects on it too.
TEST(WarpObjectTest, AnEmptyWarpWithEffectsHasEmptyBounds)
{
    // Style 0 leaves the mesh unbent, as the shape of the warp does not matter here.
    std::unique_ptr<WarpObject> warp = WarpAround(new TestShape(VCRect(0, 0, 1000, 1000)), 0);
    CShadowEffect shadow;
    shadow.SetAngleAndDistance(3.14159, 20);
    shadow.SetEnabled(true);
    // Passing true gives the warp an effects object to hold the shadow.
    warp->GetEffects(true)->SetEffect(shadow);
    ASSERT_TRUE(warp->HasEnabledEffects());
    // Deleted behind the warp's back, so the warp must no longer refer to it when the bounds are
    // asked for below.
    delete warp->GetContentObject();
    // Bounds worked out earlier would otherwise be returned as they are; this makes GetBBox
    // compute them again without content.
    warp->InvalidateBounds(0);
    EXPECT_TRUE(warp->GetBBox(true).IsRectEmpty());
}
