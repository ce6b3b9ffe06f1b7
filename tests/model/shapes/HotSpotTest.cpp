/*
 * Checks the polygon and the link of a hot spot: how a rectangle becomes a polygon plus a
 * translation, how the link's kind is worded in the description, and that the outline is painted
 * for the screen but not for the other draw modes tried. The remaining tests follow the polygon
 * through both stored forms, a transform, copies and saved positions, including an empty polygon
 * and a truncated archive.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "support/RoundTrip.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/HotSpotPosition.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContext.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "support/RenderedOnWhite.h"

namespace {

// Model length of one pixel in the 60 by 60 pictures that GreenPixels counts.
constexpr int kPx = 750;

// Keeps the order given, and the comparisons with GetPolygon depend on it: the same corners listed
// from another start would not match.
V2DArrayPoint Points(std::initializer_list<POINT> points)
{
    V2DArrayPoint out;
    for (const POINT& p : points)
        out.Add(p);
    return out;
}

class PageNames : public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    // Page 3 alone has a name, so asking for a wrong index would leave the name out of the
    // description.
    CString GetPageName(int pageIndex) override { return pageIndex == 3 ? CString(u"Home") : CString(); }
};

// Green pixels the render left on a white picture.
int GreenPixels(HotSpot& spot, int mode)
{
    const QImage image = RenderedOnWhite(spot, 60, 60, spot.GetLocalTransform(),
                                         [&](VorelGDI::CRenderContextStack& context) { context.SetDrawMode(mode); });
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The comparison adds 0 or 1. Green must exceed both red and blue by more than 40, so
            // white and grey are left out: (200, 255, 200) counts because 255 > 240, but (220,
            // 255, 220) does not.
            green += qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40;
        }
    return green;
}

} // namespace

TEST(HotSpot, ARectangleGivesTheCornersFromTheOriginAndATranslation)
{
    HotSpot spot;
    spot.FitToRect(CRect(100, 200, 400, 600), true);
    // The rectangle's width is 400 - 100 = 300 and its height 600 - 200 = 400. The polygon starts
    // at the origin, and the corner (100, 200) goes into the transform.
    EXPECT_EQ(spot.GetPolygon(), Points({{0, 0}, {300, 0}, {300, 400}, {0, 400}}));
    EXPECT_EQ(spot.GetTransform(), V2DLtGeneral(V2DLtTranslate(100, 200)));
    EXPECT_EQ(spot.GetSize(), CSize(300, 400));
    // The box is the polygon's, placed by the transform.
    EXPECT_EQ(spot.GetWorldBBox(), CRect(100, 200, 400, 600));
}

TEST(HotSpot, TheDescriptionNamesTheLinkByItsKind)
{
    PageNames document;
    Spread spread;
    // The page name in the "site page" case comes from this document. It is declared before the
    // spread and so outlives it.
    spread.SetDocument(&document);
    auto* spot = new HotSpot;
    spread.AppendChild(spot);
    Kernel::CPtr<FileResource> file(new FileResource);
    file->SetFileName(CString(u"/home/u/docs/prices.pdf"));

    struct Case
    {
        const char* name;
        // Left empty for the case in which the spot has no link object at all. The "kind 0" case
        // has a link that was cleared, and both must read the same.
        std::function<void(Hyperlink&)> set;
        const char16_t* description;
    };
    const Case cases[] = {
        {"none", nullptr, u"Hotspot to None"},
        {"kind 0", [](Hyperlink& l) { l.Clear(); }, u"Hotspot to None"},
        {"web page", [](Hyperlink& l) { l.SetURL(CString(u"http://a.example/x")); }, u"Hotspot to http://a.example/x"},
        // The colons are gone, also the one of the page's own prefix.
        {"site page", [](Hyperlink& l) { l.SetSitePage(3); }, u"Hotspot to Page Home"},
        {"e-mail", [](Hyperlink& l) { l.SetEmail(CString(u"a@b.example")); }, u"Hotspot to Email (a@b.example)"},
        {"file", [&file](Hyperlink& l) { l.SetFile(file.get(), CString()); }, u"Hotspot to File (prices.pdf)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The object leaves the old link to its caller.
        std::unique_ptr<Hyperlink> old(spot->GetHyperlink());
        if (c.set) {
            auto* link = new Hyperlink;
            c.set(*link);
            spot->SetHyperlink(link);
        } else {
            spot->SetHyperlink(nullptr);
        }
        EXPECT_EQ(spot->GetDescription(), CString(c.description));
    }
    // The spot is taken out of the spread before it is deleted, so the spread does not keep a
    // pointer to a freed child.
    spot->Unlink();
    delete spot;
}

TEST(HotSpot, OnlyTheScreenShowsTheOutline)
{
    HotSpot spot;
    spot.FitToRect(CRect(10 * kPx, 10 * kPx, 40 * kPx, 40 * kPx), true);
    // The box is 30 pixels on each side, so its outline is about 120 pixels long. Asking for more
    // than 60 leaves room for gaps and softened edges.
    EXPECT_GT(GreenPixels(spot, VorelGDI::CRenderContext::DrawModeScreen), 60);
    for (int mode : {VorelGDI::CRenderContext::DrawModePrint, VorelGDI::CRenderContext::DrawModeImage,
                     VorelGDI::CRenderContext::DrawModeHTMLPicture})
        EXPECT_EQ(GreenPixels(spot, mode), 0) << mode;
    // Without a polygon there is no outline, not even in screen mode.
    HotSpot empty;
    EXPECT_EQ(GreenPixels(empty, VorelGDI::CRenderContext::DrawModeScreen), 0);
}

TEST(HotSpot, BothStoredFormsKeepThePolygon)
{
    HotSpot spot;
    spot.FitToRect(CRect(1000, 2000, 9000, 7000), true);
    // Negative coordinates and a point above the origin make sure that signs survive storage.
    spot.SetPolygon(Points({{0, 0}, {8000, 0}, {4000, -5000}, {-3, 5000}}));
    auto link = new Hyperlink;
    link->SetURL(CString(u"http://a.example/"));
    spot.SetHyperlink(link);

    auto archived = ArchiveObjectRoundTrip<HotSpot>(spot);
    ASSERT_TRUE(archived);
    EXPECT_EQ(archived->GetPolygon(), spot.GetPolygon());
    EXPECT_EQ(archived->GetTransform(), spot.GetTransform());
    ASSERT_TRUE(archived->GetHyperlink());
    EXPECT_EQ(archived->GetHyperlink()->GetURL(), CString(u"http://a.example/"));

    for (bool all : {false, true}) {
        auto read = PropertyRoundTrip<HotSpot>(spot, all);
        ASSERT_TRUE(read) << all;
        EXPECT_EQ(read->GetPolygon(), spot.GetPolygon()) << all;
    }
    // An empty polygon has to come back empty rather than make the reading fail.
    HotSpot empty;
    auto read = PropertyRoundTrip<HotSpot>(empty, false);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->GetPolygon().IsEmpty());
}

TEST(HotSpot, SchemaZeroHasNoPolygonAndAnOverlongCountIsRefused)
{
    HotSpot spot;
    spot.FitToRect(CRect(0, 0, 900, 900), true);
    // Writes schema 0 followed by the base class data alone, so the reader finds no polygon and
    // must leave its own empty.
    const QByteArray old = ArchiveBytes([&](CArchive& ar) {
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        spot.DrawObject::Serialize(ar);
    });
    HotSpot read;
    EXPECT_EQ(ArchiveLoad(old, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_TRUE(read.GetPolygon().IsEmpty());

    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { spot.Serialize(ar); });
    // The last point is cut off: the count promises more than is there.
    bytes.chop(8);
    HotSpot cut;
    // The load must end with an archive exception instead of accepting a shorter polygon.
    EXPECT_NE(ArchiveLoadCause(bytes, [&](CArchive& ar) { cut.Serialize(ar); }), CArchiveException::none);
}

TEST(HotSpot, TransformsMoveThePointsAndCopiesKeepThem)
{
    HotSpot spot;
    spot.FitToRect(CRect(0, 0, 100, 50), true);
    // The scale goes into the points themselves: x = 100 becomes 200 and y = 50 becomes 150.
    spot.Transform(V2DLtGeneral(V2DLtScale(2, 3)));
    EXPECT_EQ(spot.GetPolygon(), Points({{0, 0}, {200, 0}, {200, 150}, {0, 150}}));
    std::unique_ptr<DrawObject> clone(spot.Clone());
    EXPECT_EQ(static_cast<HotSpot&>(*clone).GetPolygon(), spot.GetPolygon());
    HotSpot other;
    other.CopyFrom(&spot);
    EXPECT_EQ(other.GetPolygon(), spot.GetPolygon());
    // Copying a spot onto itself must not lose the points, as it would if the target were emptied
    // before the source was read.
    other.CopyHotSpot(other);
    EXPECT_EQ(other.GetPolygon(), spot.GetPolygon());
}

TEST(HotSpot, AFullPositionGivesBackThePolygon)
{
    HotSpot spot;
    spot.FitToRect(CRect(0, 0, 100, 100), true);
    const V2DArrayPoint before = spot.GetPolygon();
    // Both positions are taken before the edit; the argument 1 asks for the full one and 0 for the
    // placement alone.
    std::unique_ptr<ObjectPosition> full(spot.CreatePosition(1));
    std::unique_ptr<ObjectPosition> placement(spot.CreatePosition(0));
    V2DArrayPoint edited = before;
    edited[2] = CPoint(500, 700);
    spot.SetPolygon(edited);
    // The placement goes first: it must leave the edited polygon alone, which could not be seen
    // once the full position had put the old one back.
    placement->Restore(true);
    EXPECT_EQ(spot.GetPolygon(), edited);
    full->Restore(true);
    EXPECT_EQ(spot.GetPolygon(), before);
}
