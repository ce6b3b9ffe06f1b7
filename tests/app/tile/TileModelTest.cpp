// The page arrangements: the multi-page grid and its lookups, the single
// page's pasteboard shifts and paper, navigation limits, the tiled view's
// columns, and the drawing steps of the single page over its settings.
#include <gtest/gtest.h>

#include <QImage>

#include "TileTestSupport.h"
#include "app/tile/TileLayout.h"
#include "app/tile/TileSingle.h"
#include "app/tile/TileTiled.h"
#include "model/ModelServices.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/Layout.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TestShape.h"

using namespace TileTest;

namespace {

// Settings the models read, installed for one test.
struct ScopedSettings
{
    // Hands out a pointer to this object's own member, so it has to be declared before the
    // fixtures that read settings and outlive them. The destructor installs null, not the manager
    // that was there before, so two of these cannot be nested.
    ScopedSettings() { ModelServices::SetAppAttributes(&attributes); }
    ~ScopedSettings() { ModelServices::SetAppAttributes(nullptr); }
    void Set(const char16_t* key, bool value) { attributes.Set(CString(key), value); }
    VCAttributesMgr attributes;
};


std::vector<CSize> Spreads(int count, CSize size = CSize(kLetterW, kLetterH))
{
    return std::vector<CSize>(size_t(count), size);
}

} // namespace

TEST(TileModelTest, FiveSpreadsInFourColumnsMakeTwoRows)
{
    EngineFixture f(Spreads(5));
    f.engine.SetTileMode(TileEngine::ModeLayout, 0);
    auto* layout = dynamic_cast<TileLayout*>(f.engine.GetModel());
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->GetColumns(), 4);
    const int gap = TileLayout::GetGap();
    const auto& placements = layout->GetPlacements();
    ASSERT_EQ(placements.size(), 5u);
    // Spread i of the first row starts at i cells of page width plus gap: spread 2 has its left
    // edge at 2 * (kLetterW + gap). The gap lies between the pages and is not part of the
    // placement rectangle.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(placements[size_t(i)].m_Rect,
                  CRect(i * (kLetterW + gap), 0, i * (kLetterW + gap) + kLetterW, kLetterH));
        EXPECT_EQ(placements[size_t(i)].m_pSpread, f.site.spread(i));
    }
    // The second row starts again at the left, one cell lower.
    EXPECT_EQ(placements[4].m_Rect, CRect(0, kLetterH + gap, kLetterW, 2 * kLetterH + gap));
    // The cells, grown on every side by the smaller of width and height.
    const CRect cells(0, 0, 4 * (kLetterW + gap), 2 * (kLetterH + gap));
    const int grow = std::min(cells.Width(), cells.Height());
    CRect expected = cells;
    expected.InflateRect(grow, grow);
    EXPECT_EQ(layout->GetPaperRect(), expected);
    // The placement moves spread coordinates onto the paper.
    CPoint corner(0, 0);
    // The transform changes the point in place through its POINT base. Starting from the origin
    // leaves just the translation, which must equal the placement's corner.
    f.engine.GetPlacementTransform(4).ApplyTo(static_cast<POINT&>(corner));
    EXPECT_EQ(corner, placements[4].m_Rect.TopLeft());
}

TEST(TileModelTest, MultiPageLookups)
{
    EngineFixture f(Spreads(3));
    f.engine.SetTileMode(TileEngine::ModeLayout, 0);
    auto* layout = dynamic_cast<TileLayout*>(f.engine.GetModel());
    ASSERT_NE(layout, nullptr);
    const CRect a = layout->GetPlacements()[0].m_Rect;
    const CRect b = layout->GetPlacements()[1].m_Rect;
    const int gapMiddle = (a.right + b.left) / 2;

    struct Row
    {
        const char* name;
        CPoint point;
        int index;
    };
    const Row points[] = {
        {"inside the first", a.CenterPoint(), 0},
        {"inside the second", b.CenterPoint(), 1},
        {"in the gap between them", CPoint(gapMiddle, a.CenterPoint().y), -1},
        {"below the row", CPoint(a.CenterPoint().x, a.bottom + 10), -1},
    };
    // Index -1 stands for both the gap and the space below the row. IsOverPasteboard has to agree
    // with it, or a point could belong to a page and to the pasteboard at once.
    for (const Row& row : points) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(layout->GetSpreadIndexAt(row.point), row.index);
        EXPECT_EQ(f.engine.IsOverPasteboard(row.point), row.index == -1);
    }
    // At y = 10 the point is level with the pages, so the horizontal gap alone decides. The engine
    // answers with the pasteboard spread here, where the model's lookup gives -1.
    EXPECT_EQ(f.engine.GetSpreadAtPoint(CPoint(gapMiddle, 10)), f.site.pasteboard());

    struct RectRow
    {
        const char* name;
        CRect rect;
        int index;
    };
    // The spread with the larger overlap wins. The first rectangle covers 1,000 units of the first
    // page and 5,000 of the second, so it gives 1; with 3,000 on both, the lower index is kept.
    // The last one stops 10 units short of both pages, touches neither and gives -1.
    const RectRow rects[] = {
        {"more on the second", CRect(a.right - 1000, 0, b.left + 5000, 1000), 1},
        {"more on the first", CRect(a.right - 5000, 0, b.left + 1000, 1000), 0},
        {"equal overlaps take the earlier", CRect(a.right - 3000, 0, b.left + 3000, 1000), 0},
        {"only the gap", CRect(a.right + 10, 0, b.left - 10, 1000), -1},
    };
    for (const RectRow& row : rects) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(layout->GetSpreadIndexForRect(row.rect), row.index);
    }
}

TEST(TileModelTest, SetGridClampsAndBecomesTheDefault)
{
    EngineFixture f(Spreads(5));
    f.engine.SetTileMode(TileEngine::ModeLayout, 0);
    // A row count of 0 is raised to 1. Five spreads in two columns need three rows, yet GetRows
    // still answers 1: placements wrap on the columns, so spread 2 (2 % 2 = 0) starts again at the
    // left.
    f.engine.SetGrid(0, 2);
    auto* layout = dynamic_cast<TileLayout*>(f.engine.GetModel());
    EXPECT_EQ(layout->GetRows(), 1);
    EXPECT_EQ(layout->GetColumns(), 2);
    EXPECT_EQ(layout->GetPlacements()[2].m_Rect.left, 0);
    // A new multi-page model starts with the grid last chosen.
    f.engine.SetTileMode(TileEngine::ModeSingle, 0);
    f.engine.SetTileMode(TileEngine::ModeLayout, 0);
    EXPECT_EQ(dynamic_cast<TileLayout*>(f.engine.GetModel())->GetColumns(), 2);
    EXPECT_EQ(TileEngine::GetDefaultLayoutColumns(), 2);
    // The default is asked of the class, not of an engine, so it outlasts this model. Ending on
    // four columns also leaves the count that the tests which set no grid of their own are written
    // for.
    f.engine.SetGrid(1, 4);
    EXPECT_EQ(TileEngine::GetDefaultLayoutColumns(), 4);
    EXPECT_EQ(TileEngine::GetDefaultLayoutRows(), 1);
}

TEST(TileModelTest, ShowSpreadNumberAtAndPastTheCount)
{
    // With three spreads the valid indices are 0 to 2. Number 4 lies past the count and is
    // ignored, so the current spread stays 0; number 3, equal to the count, is taken as the last
    // spread, index 2; number 1 is used as it is.
    for (int mode : {int(TileEngine::ModeSingle), int(TileEngine::ModeLayout), int(TileEngine::ModeTiled)}) {
        SCOPED_TRACE(mode);
        EngineFixture f(Spreads(3));
        f.engine.SetTileMode(mode, 0);
        f.engine.SetCurrentSpread(0);
        f.engine.ShowSpreadNumber(4);
        EXPECT_EQ(f.engine.GetCurrentSpreadIndex(), 0);
        f.engine.ShowSpreadNumber(3);
        EXPECT_EQ(f.engine.GetCurrentSpreadIndex(), 2);
        f.engine.ShowSpreadNumber(1);
        EXPECT_EQ(f.engine.GetCurrentSpreadIndex(), 1);
    }
}

TEST(TileModelTest, FirstEntryPushesAPasteboardObjectOffThePage)
{
    const std::vector<CSize> sizes = {CSize(kLetterW, kLetterH), CSize(2 * kLetterW, kLetterH)};
    EngineFixture f(sizes);
    f.engine.SetCurrentSpread(0);
    f.engine.SetTileMode(TileEngine::ModeLayout, 0);
    Layer* pasteboard = f.site.pasteboard()->GetLastLayer();
    // Three cases for the shift: an object lying on the page, one already right of it by 50,000
    // units, and one whose bottom edge, at -80000, is above the page's top. The last shares its
    // horizontal range with the page but does not overlap it.
    TestShape* overPage = AddShape(pasteboard, CRect(10000, 20000, 30000, 40000));
    TestShape* beside = AddShape(pasteboard, CRect(kLetterW + 50000, 20000, kLetterW + 60000, 30000));
    TestShape* above = AddShape(pasteboard, CRect(10000, -90000, 20000, -80000));

    // Back to one page at a time: the first spread entered after the switch.
    f.engine.OnCmdMsg(TileEngine::ID_VIEW_NORMAL_LAYOUT, CN_COMMAND);
    auto* single = dynamic_cast<TileSingle*>(f.engine.GetModel());
    ASSERT_NE(single, nullptr);
    // The object over the page is put 1,000 units right of the page's edge, whatever its old
    // position was. The other two do not cover the page and keep their places.
    EXPECT_EQ(PaperBox(f.engine, overPage).left, kLetterW + 1000);
    EXPECT_EQ(PaperBox(f.engine, beside).left, kLetterW + 50000);
    EXPECT_EQ(PaperBox(f.engine, above).left, 10000);

    // To a spread twice as wide: what lies right of the old page moves by
    // the difference.
    f.engine.SetCurrentSpread(1);
    // The page's right edge moves out by one kLetterW, and so do the two objects right of the old
    // edge, keeping their distances of 1,000 and 50,000 units. The one above the page is not right
    // of that edge and stays at 10000.
    EXPECT_EQ(PaperBox(f.engine, overPage).left, 2 * kLetterW + 1000);
    EXPECT_EQ(PaperBox(f.engine, beside).left, 2 * kLetterW + 50000);
    EXPECT_EQ(PaperBox(f.engine, above).left, 10000);
    EXPECT_EQ(single->GetLeftPagesRect(), CRect(0, 0, 2 * kLetterW, kLetterH));
}

TEST(TileModelTest, SinglePaperTakesInThePasteboardObjects)
{
    EngineFixture f(Spreads(1));
    auto* single = dynamic_cast<TileSingle*>(f.engine.GetModel());
    ASSERT_NE(single, nullptr);
    // With an empty pasteboard the paper reaches two page widths to the left and right of the page
    // and one page height above and below it.
    const CRect around(-2 * kLetterW, -kLetterH, 3 * kLetterW, 2 * kLetterH);
    EXPECT_EQ(single->GetPaperRect(), around);
    // The shape ends 1,000 units past four page widths, beyond the default right edge of three.
    // The paper stretches exactly to the shape's edge, with no margin added, while the content
    // rectangle remains the page alone.
    AddShape(f.site.pasteboard()->GetLastLayer(), CRect(4 * kLetterW, 0, 4 * kLetterW + 1000, 1000));
    EXPECT_EQ(single->GetPaperRect().right, 4 * kLetterW + 1000);
    EXPECT_EQ(single->GetContentRect(), CRect(0, 0, kLetterW, kLetterH));
}

TEST(TileModelTest, TiledColumnsFollowTheWindowWidth)
{
    struct Row
    {
        const char* name;
        int windowWidth;
        int columns;
    };
    // 612,000 units of page plus a 28,346-unit gap: 854 pixels a cell.
    const Row rows[] = {
        {"narrower than one spread", 300, 1},
        {"two cells", 1800, 2},
        {"wide enough for all", 6000, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EngineFixture f(Spreads(5));
        V2DScrollView32 scroll;
        scroll.show();
        // The width has to be set before the switch to the tiled mode, because the column count is
        // checked straight after it with no further layout.
        scroll.resize(row.windowWidth, 400);
        f.view.scroll = &scroll;
        f.engine.SetTileMode(TileEngine::ModeTiled, 0);
        auto* tiled = dynamic_cast<TileTiled*>(f.engine.GetModel());
        ASSERT_NE(tiled, nullptr);
        EXPECT_EQ(tiled->GetColumns(), row.columns);
        // Rows are the spreads divided by the columns, rounded up: 5 rows for one column, (5 + 2 -
        // 1) / 2 = 3 for two, and 1 for five.
        EXPECT_EQ(tiled->GetRows(), (5 + row.columns - 1) / row.columns);
        // One row centre a spread; the pasteboard is not shown.
        EXPECT_EQ(tiled->GetRowCentres().size(), 5u);
        EXPECT_FALSE(f.engine.IsSpreadShown(f.site.pasteboard()));
        // The scroll view was declared after the fixture and is destroyed first, so the fixture
        // must let go of it before the scope ends.
        f.view.scroll = nullptr;
    }
}

namespace {

// Notes the drawing steps as the single-page model takes them.
class RecordingSingle : public TileSingle
{
public:
    using TileSingle::TileSingle;
    void DrawPass(TileDrawPass pass, VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread,
                  int bleed) override
    {
        // The step is noted before the base class draws it, so the list keeps the order in which
        // steps begin. Both lists get one entry a step, so equal indices belong together.
        passes.push_back(pass);
        bleeds.push_back(bleed);
        TileSingle::DrawPass(pass, rc, document, spread, bleed);
    }
    std::vector<TileDrawPass> passes;
    std::vector<int> bleeds;
};

} // namespace

TEST(TileModelTest, SingleDrawPassesFollowTheSettings)
{
    using P = TileDrawPass;
    struct Row
    {
        const char* name;
        bool guidesVisible;
        bool guidesToBack;
        bool gridToBack;
        bool showBleed;
        bool cropPreview;
        bool pageHints;
        bool backSpread;
        std::vector<P> passes;
    };
    // The three guide passes move behind the master layers with the guides setting, the snap grid
    // with its own. The bleed follows the guides: it comes after them, in front or behind. Crop
    // preview drops guides, grid and bleed even where they are switched on, and puts the remaining
    // page steps between CropClip and CropClipEnd. A filled back spread is drawn before the
    // pasteboard, and PageBackground is left out so as not to paint over it.
    const Row rows[] = {
        {"defaults: guides in front",
         true, false, false, false, false, true, false,
         {P::Pasteboard, P::PageBackground, P::MasterLayers, P::PageGuides, P::SnapGrid, P::GridGuides,
          P::RulerGuides, P::PageHints}},
        {"guides, grid and bleed to the back",
         true, true, true, true, false, true, false,
         {P::Pasteboard, P::PageBackground, P::PageGuides, P::SnapGrid, P::GridGuides, P::RulerGuides, P::Bleed,
          P::MasterLayers, P::PageHints}},
        {"bleed in front with the guides",
         true, false, true, true, false, false, false,
         {P::Pasteboard, P::PageBackground, P::SnapGrid, P::MasterLayers, P::PageGuides, P::GridGuides,
          P::RulerGuides, P::Bleed}},
        {"guides hidden keep the grid",
         false, false, false, false, false, true, false,
         {P::Pasteboard, P::PageBackground, P::MasterLayers, P::SnapGrid, P::PageHints}},
        {"crop preview cuts to the page, no guides",
         true, false, false, true, true, true, false,
         {P::Pasteboard, P::CropClip, P::PageBackground, P::MasterLayers, P::PageHints, P::CropClipEnd}},
        {"a back spread with content replaces the page background",
         true, true, false, false, false, false, true,
         {P::SpecialSpreadBack, P::Pasteboard, P::PageGuides, P::GridGuides, P::RulerGuides, P::MasterLayers,
          P::SnapGrid}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Made afresh for each row, so no setting carries over to the next, and declared before
        // the fixture so that it is still installed while the fixture is torn down.
        ScopedSettings settings;
        settings.Set(u"Guides Visible", row.guidesVisible);
        settings.Set(u"Guides To Back", row.guidesToBack);
        settings.Set(u"Grid Dots To Back", row.gridToBack);
        settings.Set(u"Show Bleed", row.showBleed);
        settings.Set(u"Crop Preview", row.cropPreview);
        settings.Set(u"PageHints", row.pageHints);
        EngineFixture f(Spreads(1));
        Layout withBleed(f.site.doc.GetDocModel()->GetLayout());
        // The pages have a bleed in each row, so whether it reaches the drawing depends on the
        // settings and not on the document.
        withBleed.m_Bleed = 9000;
        f.site.doc.GetDocModel()->ApplyLayoutToAllPages(withBleed);
        if (row.backSpread)
            AddShape(f.site.doc.GetSpecialSpread(1)->GetLastLayer(), CRect(0, 0, 1000, 1000));

        // This model is built beside the engine's own and drawn directly. A small image is enough,
        // since the steps and their bleed are checked and not the pixels.
        RecordingSingle model(&f.engine);
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        VorelGDI::CRenderContextStack rc(image, 8);
        model.Draw(rc, &f.site.doc);
        EXPECT_EQ(model.passes, row.passes);
        // Crop preview outranks the bleed setting: the row that has both switched on must pass 0
        // to its steps.
        const bool bleeds = row.showBleed && !row.cropPreview;
        for (int bleed : model.bleeds)
            EXPECT_EQ(bleed, bleeds ? 9000 : 0);
    }
}

TEST(TileModelTest, NothingIsDrawnBeforeTheDocumentIsReady)
{
    // A bare document, without the spreads that the fixture would put into it. Drawing has to stop
    // before the first step, so not even the pasteboard is noted.
    DornelDoc unopened;
    TileEngine engine;
    engine.SetOwner(&unopened, nullptr);
    engine.Init();
    RecordingSingle model(&engine);
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    VorelGDI::CRenderContextStack rc(image, 8);
    model.Draw(rc, &unopened);
    EXPECT_TRUE(model.passes.empty());
}

TEST(TileModelTest, MultiPageNavigationKeepsTheViewOverTheSameSpot)
{
    EngineFixture f(Spreads(3));
    V2DScrollView32 scroll;
    scroll.show();
    scroll.resize(800, 600);
    f.view.scroll = &scroll;
    f.engine.SetTileMode(TileEngine::ModeLayout, 0);
    auto* layout = dynamic_cast<TileLayout*>(f.engine.GetModel());
    ASSERT_NE(layout, nullptr);
    scroll.SetPaperRect(layout->GetPaperRect());
    const CRect first = layout->GetPlacements()[0].m_Rect;
    const CRect second = layout->GetPlacements()[1].m_Rect;
    const CRect client = scroll.GetEffectiveClientRect();
    // The centre of the view 100,000 units into the first spread.
    const CSize half = scroll.ClientToPaper(CSize(client.Width() / 2, client.Height() / 2));
    scroll.ScrollTo(CPoint(first.left + 100000 - half.cx, first.top + 200000 - half.cy));

    f.engine.OnCmdMsg(TileEngine::ID_PAGE_NEXT, CN_COMMAND);
    ASSERT_EQ(f.engine.GetCurrentSpreadIndex(), 1);
    const CPoint centre = scroll.ClientToPaper(client.CenterPoint());
    // The offset of 100,000 by 200,000 from the page's corner must be the same on the second page.
    // The tolerance of 1,500 units allows for scroll positions being rounded to whole pixels.
    EXPECT_NEAR(centre.x, second.left + 100000, 1500);
    EXPECT_NEAR(centre.y, second.top + 200000, 1500);
    f.view.scroll = nullptr;
}

TEST(TileModelTest, SpreadViewRectFramesThePagesAndTheBleed)
{
    ScopedSettings settings;
    EngineFixture f(Spreads(1));
    // The frame is two percent of the page on each side: 12,240 units for a width of 612,000 and
    // 15,840 for a height of 792,000.
    const int dx = int(0.02 * kLetterW);
    const int dy = int(0.02 * kLetterH);
    EXPECT_EQ(f.engine.GetSpreadViewRect(), CRect(-dx, -dy, kLetterW + dx, kLetterH + dy));

    Layout withBleed(f.site.doc.GetDocModel()->GetLayout());
    withBleed.m_Bleed = 9000;
    f.site.doc.GetDocModel()->ApplyLayoutToAllPages(withBleed);
    settings.Set(u"Show Bleed", true);
    // The bleed is added outside the frame, and the two percent are still taken from the bare
    // page: the left edge goes from -12,240 to -21,240.
    EXPECT_EQ(f.engine.GetSpreadViewRect(), CRect(-dx - 9000, -dy - 9000, kLetterW + dx + 9000, kLetterH + dy + 9000));

    // No current spread: a small square.
    f.engine.SetTileMode(TileEngine::ModeLayout, -1);
    f.engine.SetTileMode(TileEngine::ModeSingle, -1);
    EXPECT_EQ(f.engine.GetSpreadViewRect(), CRect(0, 0, 1000, 1000));
}

TEST(TileModelTest, MultiPageShiftKeepsPasteboardObjectsBesideTheGrowingGrid)
{
    EngineFixture f(Spreads(3));
    f.engine.SetTileMode(TileEngine::ModeLayout, 0);
    auto* layout = dynamic_cast<TileLayout*>(f.engine.GetModel());
    ASSERT_NE(layout, nullptr);
    const int cell = kLetterW + TileLayout::GetGap();
    Layer* pasteboard = f.site.pasteboard()->GetLastLayer();
    // Three spreads leave the fourth column of the row empty. This object lies 10,000 units into
    // that column, while the next one lies under the row, lower than the added page will reach.
    TestShape* beside = AddShape(pasteboard, CRect(3 * cell + 10000, 5000, 3 * cell + 20000, 15000));
    TestShape* below = AddShape(pasteboard, CRect(5000, 2 * kLetterH, 15000, 2 * kLetterH + 10000));

    f.site.doc.InsertSpread(MakeSpread(f.site.doc, CSize(kLetterW, kLetterH)), 3);
    // The engine learns of the inserted spread through hint 11, which also makes the new spread
    // current. The shift is a separate call and needs the grid to have grown first.
    f.engine.OnUpdate(nullptr, 11, nullptr);
    EXPECT_EQ(f.engine.GetCurrentSpreadIndex(), 3);
    f.engine.ShiftPasteboardObjects();
    // The fourth cell now lies where the object was: it goes right of it.
    EXPECT_EQ(PaperBox(f.engine, beside).left, 4 * cell);
    EXPECT_EQ(PaperBox(f.engine, below).left, 5000);
    // The shift compares the grid's bounds with the previous ones. Once it has made them equal, a
    // repeated call finds no growth; otherwise objects would drift further with each call.
    EXPECT_EQ(layout->GetPreviousBounds(), layout->GetBounds());
    // A second shift without a change moves nothing.
    f.engine.ShiftPasteboardObjects();
    EXPECT_EQ(PaperBox(f.engine, beside).left, 4 * cell);
}

TEST(TileModelTest, TiledNavigationCentresTheRowOfTheCurrentSpread)
{
    EngineFixture f(Spreads(6));
    V2DScrollView32 scroll;
    scroll.show();
    scroll.resize(1800, 500);
    f.view.scroll = &scroll;
    f.engine.SetTileMode(TileEngine::ModeTiled, 0);
    auto* tiled = dynamic_cast<TileTiled*>(f.engine.GetModel());
    ASSERT_NE(tiled, nullptr);
    ASSERT_EQ(tiled->GetColumns(), 2);
    scroll.SetPaperRect(tiled->GetPaperRect());
    // Spread 4 starts the third row.
    f.engine.ShowSpreadNumber(4);
    const CRect client = scroll.GetEffectiveClientRect();
    const CPoint centre = scroll.ClientToPaper(client.CenterPoint());
    // Row centres are kept by spread and not by row. With two columns, spreads 4 and 5 share the
    // third row's centre and spread 3 belongs to the second. Just the vertical position is
    // checked, within rounding.
    EXPECT_NEAR(centre.y, tiled->GetRowCentres()[4].y, 1500);
    EXPECT_EQ(tiled->GetRowCentres()[4], tiled->GetRowCentres()[5]);
    EXPECT_NE(tiled->GetRowCentres()[3], tiled->GetRowCentres()[4]);
    f.view.scroll = nullptr;
}

namespace {

// Notes the bottom offset of the master's object whenever a spread's
// masters are drawn.
class OffsetRecordingLayout : public TileLayout
{
public:
    OffsetRecordingLayout(TileEngine* engine, DrawObject* watched) : TileLayout(engine), m_pWatched(watched) {}
    void DrawPass(TileDrawPass pass, VorelGDI::CRenderContextStack& rc, DornelDoc* document, Spread* spread,
                  int bleed) override
    {
        // The offset is read before the base class draws the masters, so it must already have been
        // set for this page when the step is called. The watched object belongs to the document
        // and has to outlive the model.
        if (pass == TileDrawPass::MasterLayers)
            offsets.push_back(m_pWatched->GetBottomOffset());
        TileLayout::DrawPass(pass, rc, document, spread, bleed);
    }
    std::vector<int> offsets;

private:
    DrawObject* m_pWatched;
};

} // namespace

// The multi-page view draws every page's master at that page's height, and
// leaves the master at the current page's for editing.
TEST(TileModelTest, MultiPageDrawsEachPagesMasterAtItsOwnHeight)
{
    EngineFixture f({CSize(kLetterW, kLetterH), CSize(kLetterW, kLetterH + 200000), CSize(kLetterW, kLetterH - 90000)});
    Spread* master = f.site.master(0);
    for (int i = 0; i < 3; ++i)
        f.site.spread(i)->GetNextLayer()->SetMasterSpread(0, master);
    // The footer stands on the bottom edge of a letter-high master. Attached to the bottom, it is
    // offset by the page's height less the master's: 0, 200,000 and -90,000 for the three pages.
    TestShape* footer = AddShape(master->GetNextLayer(), CRect(0, kLetterH - 50000, 100000, kLetterH));
    footer->SetAttachedToBottom(true);
    f.engine.SetCurrentSpread(1);
    // Sets the master to the current page's height, here 200,000 units taller. The check that
    // follows makes sure there is a non-zero offset for the drawing to disturb.
    f.engine.PrepareCurrentSpread();
    ASSERT_EQ(footer->GetBottomOffset(), 200000);

    OffsetRecordingLayout model(&f.engine, footer);
    // The model did not come from SetTileMode, so its placements have to be laid out by hand
    // before Draw can go through the pages.
    model.Layout();
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    VorelGDI::CRenderContextStack rc(image, 8);
    model.Draw(rc, &f.site.doc);
    EXPECT_EQ(model.offsets, (std::vector<int>{0, 200000, -90000}));
    // Without putting the offset back, the master would keep the -90,000 of the page drawn last,
    // and editing on the current page would show the footer in the wrong place.
    EXPECT_EQ(footer->GetBottomOffset(), 200000) << "the current page's height stands";
}
