// Masters drawn under the pages, layer by layer, over the draw modes and
// layer settings; and a page with its master drawn by the single-page model
// as the view shows it.
#include <gtest/gtest.h>

#include <QImage>

#include "../../model/GoldenImage.h"
#include "../../model/shapes/ShapeTestSupport.h"
#include "TileTestSupport.h"
#include "app/tile/PasteboardColour.h"
#include "document/CExportRenderer.h"
#include "document/MasterPageDraw.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "print/CPrintRenderer.h"
#include "support/WhiteImage.h"

using namespace TileTest;
using ShapeTest::kPx;

namespace {

// Colours here keep red in the low byte and blue in the high one, the order in which IsColour
// takes them apart.
constexpr DWORD kRed = 0x0000FF;
constexpr DWORD kBlue = 0xFF0000;
// Pages of 100 by 100 pixels.
constexpr LONG kPage = 100 * kPx;

// Position and side are given in pixels and scaled by kPx, so a square made with 10, 10, 30 covers
// pixels 10 to 40 of the 96 dpi test images. It has no outline, so nothing is painted beyond those
// edges.
PolyCurveObject* AddSquare(Layer* layer, int left, int top, int side, DWORD colour)
{
    auto* square = new PolyCurveObject;
    square->SetCurve(ShapeTest::Curves({ShapeTest::Square(left * kPx, top * kPx, side * kPx)}));
    ShapeTest::SetSolidBrush(*square, colour);
    ShapeTest::SetNoLine(*square);
    layer->AddObject(square, true);
    return square;
}

// Compares channel by channel and lets each differ by less than 40, so small rendering differences
// pass while red, blue and white stay distinct. For 0xFF0000 the expected channels are red 0,
// green 0 and blue 255.
bool IsColour(const QImage& image, int x, int y, DWORD colour)
{
    const QRgb p = image.pixel(x, y);
    return std::abs(qRed(p) - int(colour & 0xFF)) < 40 && std::abs(qGreen(p) - int((colour >> 8) & 0xFF)) < 40 &&
           std::abs(qBlue(p) - int((colour >> 16) & 0xFF)) < 40;
}

// A spread of two pages side by side whose layer shows master 0 under its
// first page, with a red square on the master and a blue one on the page.
struct MasterSite
{
    // The spreads and masters of the new document are deleted first, so index 0 in both lists
    // means the ones inserted here. The master's square is centred on pixel (25, 25) and the
    // page's own on (75, 75), the points the tests sample.
    MasterSite()
    {
        doc.OnNewDocument();
        doc.DeleteAllSpreads();
        doc.DeleteAllMasterSpreads();
        Spread* master = MakeSpread(doc, CSize(kPage, kPage));
        doc.InsertMasterSpread(master, 0);
        AddSquare(master->GetNextLayer(), 10, 10, 30, kRed);
        spread = MakeSpread(doc, CSize(kPage, kPage), 2);
        doc.InsertSpread(spread, 0);
        layer = spread->GetNextLayer();
        // The first argument is the page's index within the spread. Page 1 gets no master here;
        // tests that need one there set it themselves.
        layer->SetMasterSpread(0, master);
        AddSquare(layer, 60, 60, 30, kBlue);
    }
    // Renders the spread with its masters at 96 dpi.
    QImage Draw(int drawMode, const CRect* clip = nullptr, bool pageNumbers = false)
    {
        // Two pages of 100 pixels side by side fill the image exactly, so page 1 starts at x =
        // 100.
        QImage image = WhiteImage(200, 100);
        VorelGDI::CRenderContextStack rc(image, 96);
        rc.SetDrawMode(drawMode);
        MasterPageDraw drawer;
        drawer.DrawMasterLayers(rc, &doc, spread, clip, false, pageNumbers, false);
        // Painting ends before the image is handed back, so callers read finished pixels.
        rc.EndPainting();
        return image;
    }
    DornelDoc doc;
    Spread* spread = nullptr;
    Layer* layer = nullptr;
};

} // namespace

TEST(MasterPageDrawTest, DrawModesAndLayerSettings)
{
    struct Row
    {
        const char* name;
        int drawMode;
        bool visible;
        bool printable;
        bool masterpageVisible;
        bool master;
        bool own;
    };
    // In modes 0, 2 and 5 the rows turn on visibility, in 1, 3 and 4 on printability. Mode 6 draws
    // a layer with both switched off, and mode 7 draws nothing even with both on. The last row
    // shows that the masterpage setting takes away the master alone and leaves the layer's own
    // objects.
    const Row rows[] = {
        {"screen, visible", 0, true, true, true, true, true},
        {"screen, hidden", 0, false, true, true, false, false},
        {"screen, visible but not printable", 0, true, false, true, true, true},
        {"print, printable", 1, true, true, true, true, true},
        {"print, not printable", 1, true, false, true, false, false},
        {"image, visible", 2, true, false, true, true, true},
        {"mode 3, not printable", 3, true, false, true, false, false},
        {"mode 4, printable", 4, true, true, true, true, true},
        {"mode 5, hidden", 5, false, true, true, false, false},
        {"HTML picture, hidden", 6, false, false, true, true, true},
        {"an unknown mode", 7, true, true, true, false, false},
        {"masters switched off on the layer", 0, true, true, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh site for each row keeps one row's layer settings out of the next.
        MasterSite site;
        LayerInfo* info = site.layer->GetInfo();
        info->SetVisible(row.visible);
        info->SetPrintable(row.printable);
        info->SetMasterpageVisible(row.masterpageVisible);
        const QImage image = site.Draw(row.drawMode);
        EXPECT_EQ(IsColour(image, 25, 25, kRed), row.master);
        EXPECT_EQ(IsColour(image, 75, 75, kBlue), row.own);
    }
}

TEST(MasterPageDrawTest, PagesBeyondTheMasterListGetNone)
{
    MasterSite site;
    // The list covers the first page only: the second page shows no master.
    ASSERT_EQ(site.layer->GetMasterSpreadCount() > 1 ? site.layer->GetMasterSpread(1) : nullptr, nullptr);
    const QImage image = site.Draw(0);
    EXPECT_TRUE(IsColour(image, 25, 25, kRed));
    // Pixel (125, 25) is the same spot on the second page as (25, 25) on the first; white means no
    // master was drawn there.
    EXPECT_TRUE(IsColour(image, 125, 25, 0xFFFFFF));
    // Both pages: the same master is drawn at each page's corner.
    site.layer->SetMasterSpread(1, site.doc.GetMasterSpread(0));
    const QImage both = site.Draw(0);
    EXPECT_TRUE(IsColour(both, 125, 25, kRed));
}

TEST(MasterPageDrawTest, ClipsThatCutThroughAPageDrawNoMaster)
{
    MasterSite site;
    // With a master on both pages, a missing square on the second can only come from the clip.
    site.layer->SetMasterSpread(1, site.doc.GetMasterSpread(0));
    // Holds the first page wholly and cuts the second.
    const CRect clip(0, 0, 150 * kPx, kPage);
    // The clip reaches x = 150, so pixel (125, 25) lies inside it. White there shows that the
    // master of a cut page is left out as a whole, not merely trimmed at the clip's edge.
    const QImage image = site.Draw(0, &clip);
    EXPECT_TRUE(IsColour(image, 25, 25, kRed));
    EXPECT_TRUE(IsColour(image, 125, 25, 0xFFFFFF));

    MasterPageDraw drawer;
    CRect rect;
    CPoint offset;
    Page* second = site.spread->GetPage(1);
    EXPECT_FALSE(drawer.GetPagePlacement(rect, offset, &site.doc, site.spread, second, &clip));
    // Starts at x = 300, past the spread's right edge at 200, so it does not touch the page at
    // all.
    const CRect apart(300 * kPx, 0, 400 * kPx, kPage);
    EXPECT_FALSE(drawer.GetPagePlacement(rect, offset, &site.doc, site.spread, second, &apart));
    const CRect wide(-kPage, -kPage, 3 * kPage, 2 * kPage);
    ASSERT_TRUE(drawer.GetPagePlacement(rect, offset, &site.doc, site.spread, second, &wide));
    // The rectangle returned is the whole clip, not the page's bounds; the page's own place comes
    // back in the offset, 100 pixels to the right.
    EXPECT_EQ(rect, wide);
    EXPECT_EQ(offset, CPoint(kPage, 0));
}

TEST(MasterPageDrawTest, PageNumberModeDrawsOnlyLabels)
{
    MasterSite site;
    const QImage image = site.Draw(0, nullptr, true);
    EXPECT_FALSE(IsColour(image, 25, 25, kRed));
    EXPECT_FALSE(IsColour(image, 75, 75, kBlue));
    // Something dark near the first page's centre: its label.
    int dark = 0;
    // The area scanned overlaps both squares, and pure red (grey 87) and pure blue (grey 39) would
    // count as dark too. The two checks above are therefore needed before dark pixels can stand
    // for the label.
    for (int y = 30; y < 70; ++y)
        for (int x = 10; x < 90; ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 0);
}

TEST(MasterPageDrawTest, SinglePageWithItsMasterAtFullSize)
{
    // The attributes are registered by address, so they are declared outside the inner block: the
    // site, view and engine are destroyed before the pointer is cleared at the end.
    VCAttributesMgr settings;
    ModelServices::SetAppAttributes(&settings);
    // A fixed pasteboard colour keeps the golden image independent of the system's colours.
    SetPasteboardSystemColourOverride(0xA0A0A0);
    {
        MasterSite site;
        site.layer->SetMasterSpread(1, site.doc.GetMasterSpread(0));
        RecordingView view;
        TileEngine engine;
        engine.SetOwner(&site.doc, &view);
        engine.Init();
        // Draw is not told which spread to show, so the test first makes sure that Init settled on
        // the site's.
        ASSERT_EQ(engine.GetCurrentSpread(), site.spread);

        // The pages with 20 pixels of pasteboard around them, at 100 %.
        QImage image = WhiteImage(240, 140);
        VorelGDI::CRenderContextStack rc(image, 96);
        // Scales kPx units to one pixel and shifts by the 20-pixel margin, so the spread's (25,
        // 25) lands on (45, 45), (125, 25) on (145, 45) and (75, 75) on (95, 95).
        rc.SetViewTransform(V2DLtGeneral(1.0 / kPx, 0, 0, 1.0 / kPx, 20, 20));
        engine.DrawBackground(rc, &site.doc);
        engine.Draw(rc, &site.doc);
        rc.EndPainting();
        EXPECT_TRUE(IsColour(image, 45, 45, kRed));
        EXPECT_TRUE(IsColour(image, 145, 45, kRed));
        EXPECT_TRUE(IsColour(image, 95, 95, kBlue));
        ExpectMatchesGolden(image, "tile/single-page-with-master.png");
    }
    SetPasteboardSystemColourOverride(-1);
    ModelServices::SetAppAttributes(nullptr);
}

namespace {

// Each renderer gets the same target, the spread's full size, so one pixel position can be
// compared across the different exports.
QImage DrawExport(CExportRenderer& renderer)
{
    QImage image = WhiteImage(200, 100);
    VorelGDI::CRenderContextStack rc(image, 96);
    renderer.Render(rc, CRect(0, 0, 2 * kPage, kPage));
    rc.EndPainting();
    return image;
}

} // namespace

// What an export draws: the spread with its masters or without them, the
// selected objects alone (where the page shows them, never the masters),
// or one object.
TEST(ExportRenderer, DrawsTheSpreadTheSelectionOrTheObject)
{
    MasterSite site;
    // A box placed by its own transform, on the spread's second page.
    PolyCurveObject* moved = AddSquare(site.layer, 0, 0, 20, kRed);
    // The curve itself stays at 0 to 20; the transform alone carries it to x 150 to 170 and y 10
    // to 30. Pixel (160, 20) thus tests the placed box and (5, 5) the untransformed one.
    moved->SetTransform(V2DLtGeneral(V2DLtTranslate(150 * kPx, 10 * kPx)));

    CExportRenderer withMasters(site.spread, &site.doc, true);
    const QImage spread = DrawExport(withMasters);
    EXPECT_TRUE(IsColour(spread, 25, 25, kRed)) << "the master's square";
    EXPECT_TRUE(IsColour(spread, 75, 75, kBlue));
    EXPECT_TRUE(IsColour(spread, 160, 20, kRed)) << "the moved box";

    CExportRenderer ownOnly(site.spread, &site.doc, false);
    const QImage own = DrawExport(ownOnly);
    EXPECT_TRUE(IsColour(own, 25, 25, 0xFFFFFF)) << "no master";
    EXPECT_TRUE(IsColour(own, 75, 75, kBlue));

    Selection selection(&site.doc);
    selection.AddObject(moved);
    CExportRenderer selected(&selection, &site.doc, nullptr);
    const QImage chosen = DrawExport(selected);
    EXPECT_TRUE(IsColour(chosen, 160, 20, kRed)) << "the selected box where it stands";
    EXPECT_TRUE(IsColour(chosen, 5, 5, 0xFFFFFF)) << "not at its untransformed place";
    EXPECT_TRUE(IsColour(chosen, 25, 25, 0xFFFFFF)) << "no master";
    EXPECT_TRUE(IsColour(chosen, 75, 75, 0xFFFFFF)) << "no unselected object";

    // Made from the object alone, with no spread or document, so the box's transform does not
    // show: it appears at (5, 5) instead of (160, 20).
    CExportRenderer single(moved);
    const QImage alone = DrawExport(single);
    EXPECT_TRUE(IsColour(alone, 5, 5, kRed)) << "an object alone in its own frame";
    EXPECT_TRUE(IsColour(alone, 75, 75, 0xFFFFFF));
}

// A printed sheet shows the spread with its masters; a printed selection
// shows the selected objects alone, never the masters under them.
TEST(PrintRenderer, ASelectionPrintsWithoutTheMasterPages)
{
    MasterSite site;
    PolyCurveObject* chosen = AddSquare(site.layer, 150, 10, 20, kBlue);
    PrintPlacement placement;
    placement.m_pSpread = site.spread;
    placement.m_Clip = CRect(0, 0, 2 * kPage, kPage);
    const PrintPlacementList sheet{placement};
    // Both prints share the sheet and the draw mode and differ only in the selection; null prints
    // the whole spread.
    const auto print = [&sheet, &site](const Selection* selection) {
        QImage image = WhiteImage(200, 100);
        VorelGDI::CRenderContextStack rc(image, 96);
        // Mode 1 is the print mode of the table above, where a layer's printable setting decides
        // whether it is drawn.
        rc.SetDrawMode(1);
        CPrintRenderer(sheet, &site.doc, selection).Render(rc, CRect(0, 0, 2 * kPage, kPage));
        rc.EndPainting();
        return image;
    };

    const QImage whole = print(nullptr);
    EXPECT_TRUE(IsColour(whole, 25, 25, kRed)) << "the master's square";
    EXPECT_TRUE(IsColour(whole, 75, 75, kBlue));
    EXPECT_TRUE(IsColour(whole, 160, 20, kBlue));

    Selection selection(&site.doc);
    selection.AddObject(chosen);
    const QImage selected = print(&selection);
    EXPECT_TRUE(IsColour(selected, 160, 20, kBlue)) << "the selected square";
    EXPECT_TRUE(IsColour(selected, 25, 25, 0xFFFFFF)) << "no master";
    EXPECT_TRUE(IsColour(selected, 75, 75, 0xFFFFFF)) << "no unselected object";
}
