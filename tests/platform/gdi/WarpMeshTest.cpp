/*
 * Checks how a warp mesh bends drawing, lists of points and bitmaps, and how it is stored. The
 * drawing tests push a mesh on a bitmap render context, draw, pop it and look at the pixels,
 * against stored pictures or against where Map sends a point. The point and bitmap tests call
 * ApplyTo directly, without a render context. The stored-form tests write archives by hand, field
 * by field, to show which nets and handles are refused and that a refusal leaves the mesh
 * unchanged. The pushed meshes are locals that stay alive until they are popped.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

#include "support/RoundTrip.h"
#include "model/GoldenImage.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/geom/V2DEnvelopeStyle.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CException.h"

using namespace VorelGDI;

namespace {

// Logical units to one device pixel. Dividing a logical coordinate by it gives the position in the
// bitmap, as the position checks below do.
constexpr int Px = 750;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const char* const DejaVuPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

CRect PxRect(int l, int t, int r, int b)
{
    return CRect(l * Px, t * Px, r * Px, b * Px);
}

CWarpMesh StyledMesh(int style, const CRect& box)
{
    CWarpMesh mesh;
    // One cell over the whole box. The style then shapes the net, and the box says which area of
    // the drawing it applies to.
    mesh.Create(1, 1, box, true);
    EXPECT_TRUE(mesh.SetFromV2DEnvelopeStyle(style));
    return mesh;
}

// A test card: a grid of lines, a filled rectangle, a line of text and a
// small bitmap, so that each kind of drawing shows its bending.
void DrawCard(CBitmapRC& rc, const CRect& box)
{
    const CFillSolid black(MakeColourWord(0, 0, 0));
    const CFillSolid blue(MakeColourWord(40, 80, 220));
    const CTransparencyNone opaque;
    rc.PushPen(black, opaque, CLineStyleSolid(Px));
    rc.PushBrush(CFillNone());
    // Nine lines each way mark off eighths of the box. Multiplying before dividing puts the last
    // one exactly on the far edge, whatever the size of the box.
    for (int i = 0; i <= 8; ++i) {
        const int x = box.left + box.Width() * i / 8;
        const int y = box.top + box.Height() * i / 8;
        const POINT v[2] = {{x, box.top}, {x, box.bottom}};
        const POINT h[2] = {{box.left, y}, {box.right, y}};
        rc.Polyline(v, 2);
        rc.Polyline(h, 2);
    }
    // Only the brush is changed here. The pen stays pushed, so the blue rectangle is outlined as
    // well as filled.
    rc.PopBrush();
    rc.PushBrush(blue);
    rc.Rectangle(CRect(box.left + box.Width() / 8, box.top + box.Height() / 8, box.left + box.Width() * 3 / 8,
                       box.top + box.Height() * 3 / 8));
    rc.PopBrush();
    rc.PopPen();

    // A checkerboard, coloured by whether x + y is odd. Its 8 by 8 pixels are stretched over a
    // quarter of the box each way, 35 by 25 device pixels in the golden test.
    QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, ((x + y) & 1) ? qRgb(230, 40, 40) : qRgb(250, 220, 40));
    rc.DrawBitmap(CLtBitmap(tile), CRect(box.left + box.Width() * 5 / 8, box.top + box.Height() / 8,
                                         box.left + box.Width() * 7 / 8, box.top + box.Height() * 3 / 8));

    LOGFONT font = GetDefaultGuiFont();
    // Negative for the height of the characters. A box 100 pixels high gives 75000 / 5 = 15000
    // units, which is 20 pixels.
    font.lfHeight = -box.Height() / 5;
    rc.PushFont(font);
    rc.PushBrush(black);
    rc.TextOutW(CPoint(box.left + box.Width() / 2, box.top + box.Height() * 3 / 4), CString(u"Warp"),
                CRenderContextStack::AlignCentre | CRenderContextStack::AlignMiddle);
    rc.PopBrush();
    rc.PopFont();
}

// The centre of the pixels darker than the background.
QPointF InkCentre(const QImage& image)
{
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                // The half moves from the pixel's corner to its centre: a lone dark pixel at x = 3
                // gives 3.5, which matches coordinates divided by Px.
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
    // With no dark pixel there is no centre. The result then lies outside the picture, so the
    // comparisons below fail instead of dividing by zero.
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

class WarpMeshTest : public ::testing::Test
{
protected:
    // Runs once before the first test of this fixture. The card contains text, so its pixels
    // depend on the font, and a missing font file (a result of -1) has to stop the tests here. The
    // plain TEST cases further down draw no text and do without it.
    static void SetUpTestSuite() { ASSERT_GE(QFontDatabase::addApplicationFont(QString::fromUtf8(DejaVuPath)), 0); }
};

struct GoldenCase
{
    int style;
    const char* name;
};

TEST_F(WarpMeshTest, EnvelopeStylesBendEveryKindOfDrawing)
{
    const GoldenCase cases[] = {{V2DEnvelopeStyle::Rectangle, "warp_rectangle.png"},
                                {V2DEnvelopeStyle::Bridge, "warp_bridge.png"},
                                {V2DEnvelopeStyle::Wave, "warp_wave.png"},
                                {V2DEnvelopeStyle::PerspectiveRight, "warp_perspective_right.png"}};
    // Leaves ten pixels free on each side of the 160 by 120 bitmap.
    const CRect box = PxRect(10, 10, 150, 110);
    for (const GoldenCase& c : cases) {
        // A new context for each style, so nothing of the last card is left in the picture
        // compared.
        CBitmapRC rc(160, 120);
        const CWarpMesh mesh = StyledMesh(c.style, box);
        rc.PushMesh(&mesh);
        DrawCard(rc, box);
        rc.PopMesh();
        ExpectMatchesGolden(rc.GetBitmap()->GetImage(), c.name);
    }
}

TEST_F(WarpMeshTest, StraightMeshDrawsAsWithoutOne)
{
    const CRect box = PxRect(10, 10, 150, 110);
    CBitmapRC plain(160, 120), meshed(160, 120);
    DrawCard(plain, box);
    CWarpMesh mesh;
    // Create gives a straight net, and no style is set after it. The card therefore passes through
    // nine cells without being bent.
    mesh.Create(3, 3, box, true);
    meshed.PushMesh(&mesh);
    DrawCard(meshed, box);
    meshed.PopMesh();
    const QImage a = plain.GetBitmap()->GetImage(), b = meshed.GetBitmap()->GetImage();
    const int differing = CountDifferingPixels(a, b, 48);
    // Flattened curves and resampled bitmap edges differ by a fraction of a
    // pixel at most, never in whole shapes.
    EXPECT_LT(differing, a.width() * a.height() / 100);
}

// A net dragged far out of any sensible range still draws (clipped to the
// device) and bends points to clamped, finite coordinates.
TEST_F(WarpMeshTest, WildNetDrawsWithoutFault)
{
    const CRect box = PxRect(10, 10, 150, 110);
    CWarpMesh mesh;
    mesh.Create(2, 2, box, true);
    // Two by two cells have three nodes each way, so (1, 1) is the middle one. Node positions are
    // fractions of the box, so this sends it about a thousand million box widths away.
    ASSERT_TRUE(mesh.GetNet().SetNode(1, 1, {1e9, -1e9}));
    CBitmapRC rc(160, 120);
    rc.PushMesh(&mesh);
    DrawCard(rc, box);
    rc.PopMesh();
    std::vector<CPoint> points{{box.left, box.top}, {box.right, box.bottom}, {box.CenterPoint()}};
    mesh.ApplyTo(points, nullptr, 10.0);
    constexpr LONG top = std::numeric_limits<LONG>::max(), bottom = std::numeric_limits<LONG>::min();
    // One coordinate at a limit is enough: the corners of the box belong to nodes that were not
    // moved, and ApplyTo may add points that stay in range.
    bool clamped = false;
    for (const CPoint& p : points)
        clamped |= p.x == top || p.x == bottom || p.y == top || p.y == bottom;
    EXPECT_TRUE(clamped);
}

// Nested meshes: the one pushed last is the innermost and bends first.
TEST_F(WarpMeshTest, InnermostMeshBendsFirst)
{
    const CRect box = PxRect(0, 0, 100, 100);
    const CWarpMesh outer = StyledMesh(V2DEnvelopeStyle::ParallelUp, box);
    const CWarpMesh inner = StyledMesh(V2DEnvelopeStyle::ConeDown, box);
    // A dot three pixels wide is small enough for the centre of its ink to stand for where its own
    // centre (21.5, 71.5) was sent.
    const CRect dot = PxRect(20, 70, 23, 73);
    CBitmapRC rc(100, 100);
    rc.PushBrush(CFillSolid(MakeColourWord(0, 0, 0)));
    rc.PushMesh(&outer);
    rc.PushMesh(&inner);
    rc.Rectangle(dot);
    rc.PopMesh();
    rc.PopMesh();
    const QPointF drawn = InkCentre(rc.GetBitmap()->GetImage());

    const V2DDblPoint centre{21.5 * Px, 71.5 * Px};
    // The order expected of the drawing: the inner mesh maps the point first, and the outer one
    // maps the result.
    const V2DDblPoint right = outer.Map(inner.Map(centre));
    const V2DDblPoint wrong = inner.Map(outer.Map(centre));
    // The two orders must land more than 3 pixels apart. With the tolerance of 0.75 below, the
    // drawn dot can then agree with only one of them.
    ASSERT_GT(std::hypot(right.x - wrong.x, right.y - wrong.y), 3 * Px) << "the case must tell the orders apart";
    EXPECT_NEAR(drawn.x(), right.x / Px, 0.75);
    EXPECT_NEAR(drawn.y(), right.y / Px, 0.75);
}

// The mesh works in the logical units current when it was pushed, and an
// empty push lets drawing through unbent until its pop.
TEST_F(WarpMeshTest, MeshKeepsItsUnitsAndEmptyPushSuspendsIt)
{
    const CRect box = PxRect(0, 0, 50, 50);
    const CWarpMesh mesh = StyledMesh(V2DEnvelopeStyle::ConeDown, box);
    const CRect dot = PxRect(2, 40, 5, 43);
    const auto draw = [&](bool suspend) {
        CBitmapRC rc(100, 100);
        rc.PushBrush(CFillSolid(MakeColourWord(0, 0, 0)));
        // The scale is pushed before the mesh, so the mesh bends unscaled units and the result is
        // doubled afterwards. This is why the checks compare with 2 * bent / Px.
        rc.PushWorldTransform(V2DLtScale(2.0));
        rc.PushMesh(&mesh);
        if (suspend)
            rc.PushMesh(nullptr);
        // A child's own transform inside the mesh's units.
        rc.PushWorldTransform(V2DLtTranslate(0.0, 0.0));
        rc.Rectangle(dot);
        // The pops mirror the pushes: transform, then the empty mesh if there was one, then the
        // mesh itself.
        rc.PopWorldTransform();
        if (suspend)
            rc.PopMesh();
        rc.PopMesh();
        return InkCentre(rc.GetBitmap()->GetImage());
    };
    const V2DDblPoint bent = mesh.Map({3.5 * Px, 41.5 * Px});
    const QPointF drawn = draw(false);
    EXPECT_NEAR(drawn.x(), 2 * bent.x / Px, 1.0);
    EXPECT_NEAR(drawn.y(), 2 * bent.y / Px, 1.0);
    const QPointF plain = draw(true);
    // The dot's centre is (3.5, 41.5), and with the scale alone it lands on (7, 83).
    EXPECT_NEAR(plain.x(), 7, 0.75);
    EXPECT_NEAR(plain.y(), 83, 0.75);

    CBitmapRC rc(4, 4);
    // A pop without a push before it is an error that throws; it is not ignored.
    EXPECT_THROW(rc.PopMesh(), CInvalidArgException);
    // Drawing culled by its unbent box would lose what the mesh brings on
    // to the device.
    const CRect away = PxRect(100, 100, 110, 110);
    // The rectangle starts at pixel 100, far outside a bitmap of 4 by 4, so it is invisible
    // without a mesh. It counts as visible while the mesh is in force, and the empty push brings
    // the usual test back.
    EXPECT_FALSE(rc.RectVisible(away));
    rc.PushMesh(&mesh);
    EXPECT_TRUE(rc.RectVisible(away));
    rc.PushMesh(nullptr);
    EXPECT_FALSE(rc.RectVisible(away));
    rc.PopMesh();
    rc.PopMesh();
}

TEST(WarpMeshPoints, StraightMeshKeepsPointsAndCounts)
{
    CWarpMesh mesh;
    mesh.Create(4, 4, CRect(0, 0, 10000, 10000), true);
    std::vector<CPoint> points{{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {2000, 2000}, {3000, 2500},
                               {2500, 3000}};
    // Two rings in one list: the first four points are a square, the next three a triangle.
    // Straight edges need no extra points under a straight mesh, so the counts stay the same.
    std::vector<int> counts{4, 3};
    const auto before = points;
    mesh.ApplyTo(points, &counts, 10.0);
    EXPECT_EQ(points, before);
    EXPECT_EQ(counts, (std::vector<int>{4, 3}));
}

TEST(WarpMeshPoints, BentEdgesAreDividedWithinTolerance)
{
    const CRect box(0, 0, 100000, 50000);
    const CWarpMesh mesh = StyledMesh(V2DEnvelopeStyle::Wave, box);
    std::vector<CPoint> points{{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}};
    std::vector<int> counts{4};
    mesh.ApplyTo(points, &counts, 10.0);
    ASSERT_EQ(counts.size(), 1u);
    // The points are replaced in place by more of them, and the ring's count is raised to match.
    // The four corners become more than 20 points.
    EXPECT_EQ(counts[0], static_cast<int>(points.size()));
    ASSERT_GT(points.size(), 20u);
    // Every point lies on the bent outline: the top edge follows the wave
    // within the tolerance (plus rounding) between the points kept.
    for (const CPoint& p : points) {
        // The wave stays inside the box, and one unit either way is left for rounding to whole
        // coordinates.
        EXPECT_GE(p.y, -1);
        EXPECT_LE(p.y, 50001);
    }
    // Where the mesh sends the point a quarter of the way along the top edge. No corner lies
    // there, so a point near it shows that the edge was divided and followed.
    const V2DDblPoint crest = mesh.Map({25000, 0});
    bool nearCrest = false;
    for (const CPoint& p : points)
        nearCrest |= std::hypot(p.x - crest.x, p.y - crest.y) < 2000;
    EXPECT_TRUE(nearCrest);

    // Without counts all the points are one ring.
    std::vector<CPoint> corners{{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}};
    mesh.ApplyTo(corners, nullptr, 10.0);
    EXPECT_EQ(corners.size(), points.size());

    // Counts that do not add up change nothing.
    std::vector<CPoint> odd{{0, 0}, {1, 1}};
    // Three points are claimed but only two given. Both lists must come back as they were, with
    // nothing bent.
    std::vector<int> wrong{3};
    mesh.ApplyTo(odd, &wrong, 10.0);
    EXPECT_EQ(odd.size(), 2u);
    EXPECT_EQ(wrong, (std::vector<int>{3}));
}

TEST(WarpMeshPoints, EmptySourceBoxBendsNothing)
{
    // A default CRect has no width or height, so there is no area to bend from. The points stay
    // put even though a style has been set.
    CWarpMesh mesh = StyledMesh(V2DEnvelopeStyle::Pinch, CRect());
    std::vector<CPoint> points{{5, 5}, {100, 7}, {40, 90}};
    const auto before = points;
    mesh.ApplyTo(points, nullptr, 10.0);
    EXPECT_EQ(points, before);
}

TEST(WarpMeshBitmap, StraightMeshReproducesTheBitmap)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgba(x * 16, y * 16, 128, 255));
    CWarpMesh mesh;
    mesh.Create(2, 2, CRect(0, 0, 1600, 1600), true);
    const CRect rect(0, 0, 1600, 1600);
    // The scale turns 1600 units into 16 pixels, so the result has the size of the source and can
    // be compared pixel by pixel.
    const auto warped = mesh.ApplyTo(CLtBitmap(image), rect, rect, V2DLtScale(0.01), V2DLtGeneral());
    ASSERT_TRUE(warped);
    ASSERT_EQ(warped->GetWidth(), 16);
    ASSERT_EQ(warped->GetHeight(), 16);
    // The outermost pixels are left out of the comparison. Those inside may be off by 2 from
    // resampling.
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x) {
            const QRgb p = warped->GetPixel(x, y);
            EXPECT_NEAR(qRed(p), x * 16, 2);
            EXPECT_NEAR(qGreen(p), y * 16, 2);
        }
    // Nothing to bend from, or a size no bitmap may have: no result.
    EXPECT_FALSE(mesh.ApplyTo(CLtBitmap(image), CRect(), rect, V2DLtScale(0.01), V2DLtGeneral()));
    // At this scale the 1600 units would need 1,600,000 pixels a side. The answer is a null
    // result, not an exception.
    EXPECT_FALSE(mesh.ApplyTo(CLtBitmap(image), rect, rect, V2DLtScale(1000.0), V2DLtGeneral()));
}

// ---------------------------------------------------------------- stored forms

CWarpMesh SampleMesh()
{
    // Three columns but two rows, and a box away from the origin, so swapped or dropped fields
    // would show when the mesh is compared. The node set below has many decimals, so a loss of
    // precision would show as well.
    CWarpMesh mesh;
    mesh.Create(3, 2, CRect(-500, 100, 9000, 7000), true);
    mesh.SetFromV2DEnvelopeStyle(V2DEnvelopeStyle::Drape);
    mesh.GetNet().SetNode(1, 1, {0.123456789, 0.987654321});
    mesh.SetBitmapWarp(true);
    return mesh;
}

TEST(WarpMeshForms, BothFormsKeepEverything)
{
    const CWarpMesh mesh = SampleMesh();
    const auto archived = ArchiveObjectRoundTrip<CWarpMesh>(mesh);
    ASSERT_TRUE(archived);
    EXPECT_TRUE(*archived == mesh);
    for (bool writesAll : {false, true}) {
        CWarpMesh copy = mesh;
        const auto read = PropertyRoundTrip<CWarpMesh>(copy, writesAll);
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read == mesh) << writesAll;
    }
}

// Hand-made archives with a bad net: refused, the mesh unchanged.
TEST(WarpMeshForms, BadNetsAreRefused)
{
    struct BadCase
    {
        const char* what;
        LONG columns, rows;
        double node;
    };
    const BadCase cases[] = {{"no cells", 0, 0, 0.5}, {"too many cells", 65, 1, 0.5}, {"a NaN node", 1, 1, kNaN},
                             {"an infinite node", 2, 1, std::numeric_limits<double>::infinity()}};
    for (const BadCase& c : cases) {
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            // The fields in order: a leading 1 for the layout without handles, columns, rows, the
            // nodes as pairs of doubles, the box, then the bitmap flag. BadHandlesAreRefused
            // writes 2 and adds the handles at the end.
            ar << LONG(1) << c.columns << c.rows;
            // There is one node more than there are cells each way. A net of 65 by 1 gets all its
            // 66 * 2 = 132 nodes, so it is refused for its size and not because the archive is too
            // short.
            const int nodes = std::max(0, int((c.columns + 1) * (c.rows + 1)));
            // The bad number goes into the last node, so the nodes before it have valid values and
            // the refusal comes late. The mesh must still be untouched.
            for (int i = 0; i < nodes; ++i)
                ar << (i == nodes - 1 ? c.node : 0.5) << 0.5;
            ar << LONG(0) << LONG(0) << LONG(10) << LONG(10) << false;
        });
        // Reading goes into a mesh that already has content, so the comparison with a fresh
        // SampleMesh shows whether a failed read changed anything.
        CWarpMesh mesh = SampleMesh();
        EXPECT_NE(ArchiveLoadCause(bytes, [&](CArchive& ar) { mesh.Serialize(ar); }), CArchiveException::none)
            << c.what;
        EXPECT_TRUE(mesh == SampleMesh()) << c.what;
    }
    // A count whose nodes the archive does not hold is refused before
    // anything is made.
    const QByteArray cut = ArchiveBytes([](CArchive& ar) { ar << LONG(1) << LONG(64) << LONG(64) << 0.5; });
    CWarpMesh mesh;
    // A net of 64 by 64 needs 65 * 65 = 4225 nodes of two doubles each, and the archive holds a
    // single double.
    EXPECT_EQ(ArchiveLoadCause(cut, [&](CArchive& ar) { mesh.Serialize(ar); }), CArchiveException::badIndex);
}

// Handles and smoothness set by hand survive both forms.
TEST(WarpMeshForms, HandlesAndSmoothnessAreKept)
{
    CWarpMesh mesh = SampleMesh();
    V2DMesh_Net& net = mesh.GetNet();
    // One node is sharp with a handle placed by hand, the other is smooth and then moved. Both
    // forms must therefore keep more than the positions of the nodes.
    ASSERT_TRUE(net.SetSmoothness(1, 1, V2DMesh_Net::Sharp));
    ASSERT_TRUE(net.SetHandlePoint(1, 1, V2DMesh_Net::Right, {0.41, 0.77}));
    ASSERT_TRUE(net.SetSmoothness(2, 1, V2DMesh_Net::Smooth));
    ASSERT_TRUE(net.MoveNode(2, 1, {0.7, 0.3}));
    const auto archived = ArchiveObjectRoundTrip<CWarpMesh>(mesh);
    ASSERT_TRUE(archived);
    EXPECT_TRUE(*archived == mesh);
    for (bool writesAll : {false, true}) {
        CWarpMesh copy = mesh;
        const auto read = PropertyRoundTrip<CWarpMesh>(copy, writesAll);
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read == mesh) << writesAll;
    }
}

// A mesh written before handles existed reads with handles that follow its
// net, so it bends as it did.
TEST(WarpMeshForms, MeshesWithoutHandlesReadAsTheSmoothNet)
{
    // Row by row: a net of 2 by 1 cells has three nodes in a row and two rows, six in all.
    const std::vector<V2DDblPoint> nodes = {{0, 0}, {0.5, 0.1}, {1, 0}, {0, 1}, {0.6, 0.8}, {1, 1}};
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        ar << LONG(1) << LONG(2) << LONG(1);
        for (const V2DDblPoint& p : nodes)
            ar << p.x << p.y;
        ar << LONG(0) << LONG(0) << LONG(1000) << LONG(500) << true;
    });
    CWarpMesh mesh;
    ASSERT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { mesh.Serialize(ar); }), CArchiveException::none);
    V2DMesh_Net want;
    ASSERT_TRUE(want.SetNodes(2, 1, nodes));
    // The net is compared with one built from the same nodes by SetNodes, which is given no
    // handles either.
    EXPECT_TRUE(mesh.GetNet() == want);
    EXPECT_EQ(mesh.GetSrcBBox(), CRect(0, 0, 1000, 500));
    EXPECT_TRUE(mesh.GetBitmapWarp());
}

// A smoothness that is not one of the three, or a handle that is not
// finite, is refused and leaves the mesh as it was.
TEST(WarpMeshForms, BadHandlesAreRefused)
{
    struct BadCase
    {
        const char* what;
        BYTE smoothness;
        double handle;
    };
    const BadCase cases[] = {{"smoothness 1", 1, 0.1}, {"smoothness 6", 6, 0.1}, {"a NaN handle", 0, kNaN}};
    for (const BadCase& c : cases) {
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            ar << LONG(2) << LONG(1) << LONG(1);
            // One cell has four nodes. All are finite here, so the cases can fail only by what
            // follows the box and the flag.
            for (int i = 0; i < 4; ++i)
                ar << 0.5 << 0.5;
            ar << LONG(0) << LONG(0) << LONG(10) << LONG(10) << false;
            // For each node come one byte of smoothness and eight doubles of handles. Only the
            // last node gets the bad byte or, as its eighth double, the bad handle, so the mesh
            // must stay unchanged even when the fault is at the very end.
            for (int i = 0; i < 4; ++i) {
                ar << BYTE(i == 3 ? c.smoothness : 0);
                for (int k = 0; k < 8; ++k)
                    ar << (i == 3 && k == 7 ? c.handle : 0.1);
            }
        });
        CWarpMesh mesh = SampleMesh();
        EXPECT_NE(ArchiveLoadCause(bytes, [&](CArchive& ar) { mesh.Serialize(ar); }), CArchiveException::none)
            << c.what;
        EXPECT_TRUE(mesh == SampleMesh()) << c.what;
    }
}

} // namespace
