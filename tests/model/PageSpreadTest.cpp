/*
 * Checks how pages, layers, spreads and spread arrays keep their geometry and their links to each
 * other, by building small spreads in memory and comparing exact coordinates, counts and pointers.
 * Helpers supply the input: pages side by side, a rich spread with two layers, and the
 * hand-written bytes of the one-layer form. The storage tests send such input through an archive
 * or through named properties and compare what comes back with what went in. The drawing tests
 * look at single pixels of an image, or let a probe shape record what its spread answers in the
 * middle of a draw.
 */
#include "model/CPageHint.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/SpreadRect.h"
#include "model/settings/Layout.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "SpreadListDocument.h"
#include "support/RoundTrip.h"
#include "support/TestShape.h"
#include "support/OwnedPage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ListDocument = SpreadListDocument;

// Notes what its spread answers about pages while it is drawn.
class PageNumberProbe : public TestShape
{
public:
    // The bounds are far larger than the small query rectangle in Render, which asks about the
    // corner at the origin.
    PageNumberProbe() : TestShape(VCRect(0, 0, 1000, 1000)) {}
    // Both answers are recorded before the nested master is drawn, so the lists show the state set
    // up for this draw and not what the inner call leaves behind. The nested draw passes 7 and 5,
    // numbers that occur nowhere else in the test, so an answer taken from that call would stand
    // out.
    int Render(VorelGDI::CRenderContextStack&) override
    {
        auto* spread = static_cast<Spread*>(GetSpread());
        m_SpreadNumbers.push_back(spread->GetEffectiveSpreadNumber());
        m_PageIndexes.push_back(spread->GetPageIndexAt(CRect(0, 0, 10, 10), false));
        if (m_pNested)
            Page::DrawMaster(context(), m_pNested, 7, 5);
        return 0;
    }
    // Dereferences m_pContext, so a probe with a nested master needs that pointer set before it is
    // drawn. A probe without one never reaches this call and may leave it null.
    VorelGDI::CRenderContextStack& context() { return *m_pContext; }

    std::vector<int> m_SpreadNumbers;
    std::vector<int> m_PageIndexes;
    Spread* m_pNested = nullptr;
    VorelGDI::CRenderContextStack* m_pContext = nullptr;
};

// The layer is created with as many master slots as the spread has pages at that moment, which
// keeps slot index and page index in step. Pages added later are the business of InsertPage, which
// extends the layers already there. The spread takes the new layer as its child; the returned
// pointer is for further setup.
Layer* AddLayer(Spread& spread, const char16_t* name, bool visible = true, bool printable = true)
{
    LayerInfo info;
    info.SetName(CString(name));
    info.SetVisible(visible);
    info.SetPrintable(printable);
    auto* layer = new Layer(info, spread.GetPageCount());
    spread.AppendChild(layer);
    return layer;
}

// Two pages of 100000 units square, side by side.
void AddSideBySidePages(Spread& spread)
{
    // An index of -1 appends, so the first page gets index 0 and the second index 1. The edge at x
    // = 100000 is shared, and the lookup cases rely on that.
    spread.InsertPage(new Page(CRect(0, 0, 100000, 100000)), nullptr, -1);
    spread.InsertPage(new Page(CRect(100000, 0, 200000, 100000)), nullptr, -1);
}

// Counts direct children only. A layer lying inside another layer counts as one, whatever it
// holds.
int ChildCount(const Tree* node)
{
    int count = 0;
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        ++count;
    return count;
}

// A page made from a rectangle gets sides of at least 18750 units, measured from its left and top
// edge. SetRect takes the rectangle as given, which the 5 by 5 page shows further down.
TEST(PageTest, RectanglesAreClampedOnlyThroughSetBounds)
{
    struct Case
    {
        CRect given;
        CRect expected;
    };
    // The right and bottom edges move and the left and top stay. In the second case the width is
    // 0, so right becomes 500 + 18750 = 19250, while the height of 899400 is kept. In the last
    // case the rectangle is inverted, and both far edges become 10 + 18750 = 18760.
    const Case cases[] = {
        {CRect(0, 0, 100, 100), CRect(0, 0, 18750, 18750)},
        {CRect(500, 600, 500, 900000), CRect(500, 600, 19250, 900000)},
        {CRect(0, 0, 40000, 40000), CRect(0, 0, 40000, 40000)},
        {CRect(10, 10, 0, 0), CRect(10, 10, 18760, 18760)},
    };
    Spread master;
    for (const Case& c : cases) {
        const OwnedPage owned = MakeOwnedPage(c.given);
        Page& page = *owned;
        EXPECT_EQ(page.GetRect(), c.expected);
        // A master is set first so that the null after SetBounds means something: new bounds drop
        // the page's master.
        page.SetMasterSpread(&master);
        page.SetBounds(c.given.left, c.given.top, c.given.right, c.given.bottom);
        EXPECT_EQ(page.GetMasterSpread(), nullptr);
    }
    EXPECT_EQ(MakeOwnedPage()->GetRect(), CRect(0, 0, 595276, 841890));
    // Each side is raised on its own: the width of 10 becomes 18750, the height of 50000 stays.
    EXPECT_EQ(MakeOwnedPage(CSize(10, 50000))->GetRect(), CRect(0, 0, 18750, 50000));
    const OwnedPage owned = MakeOwnedPage();
    Page& page = *owned;
    page.SetRect(CRect(0, 0, 5, 5));
    EXPECT_EQ(page.GetRect(), CRect(0, 0, 5, 5));

    Layout layout;
    layout.SetMargins(CRect(1000, 2000, 3000, 4000));
    page.SetRect(CRect(0, 0, 50000, 60000));
    page.SetLayout(layout);
    // Margins are distances from the four edges, not a rectangle on the page: right is 50000 -
    // 3000 = 47000 and bottom is 60000 - 4000 = 56000.
    EXPECT_EQ(page.GetMarginRect(), CRect(1000, 2000, 47000, 56000));
}

TEST(PageTest, ArchiveAndPropertiesKeepRectangleAndLayout)
{
    const OwnedPage owned = MakeOwnedPage(CRect(1000, 2000, 300000, 400000));
    Page& page = *owned;
    Layout layout;
    // Four different margins, and values unlike each other in the other fields, so that two fields
    // swapped in storage would show up in the comparison.
    layout.SetMargins(CRect(1, 2, 3, 4));
    layout.m_Columns = 3;
    layout.m_ColGap = 900;
    layout.m_Mirror = true;
    layout.m_CentreGuides = true;
    layout.m_Bleed = 250;
    CGridGuides guide;
    guide.m_Column = false;
    guide.m_YCoordinate = 7000;
    guide.m_Gap = 40;
    layout.AddGridGuide(guide);
    page.SetLayout(layout);

    const std::unique_ptr<Page> archived = ArchiveObjectRoundTrip<Page>(page);
    ASSERT_NE(archived, nullptr);
    EXPECT_EQ(archived->GetRect(), page.GetRect());
    // The centre guides travel only in the named properties.
    Layout archivedLayout = layout;
    archivedLayout.m_CentreGuides = false;
    EXPECT_EQ(*archived->GetLayout(), archivedLayout);
    EXPECT_EQ(archived->GetMasterSpread(), nullptr);

    // The first pass lets the writer leave out values equal to their defaults, the second writes
    // all of them. Both must read back the same, so a value left out has to be restored by the
    // reader.
    for (const bool writesAll : {false, true}) {
        const std::unique_ptr<Page> read = PropertyRoundTrip<Page>(page, writesAll);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetRect(), page.GetRect());
        EXPECT_EQ(*read->GetLayout(), layout);
    }
}

TEST(PageTest, PaperShadowAndMarginsDrawWhereTheLayoutSays)
{
    // 750 units to the pixel at 96 dpi.
    auto draw = [](const Layout& layout, bool marginsOnly) {
        // The image covers 80 pixels, or 60000 units, each way. The page from 7500 to 45000
        // therefore fills pixels 10 to 60 and leaves grey on all sides, enough to see the shadow
        // and the untouched background.
        QImage image(80, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(128, 128, 128));
        {
            // The inner block ends the context's life before the image is returned, and
            // EndPainting is called first, so painting has finished when the pixels are read.
            VorelGDI::CRenderContextStack context(image, 96);
            const OwnedPage owned = MakeOwnedPage(CRect(7500, 7500, 45000, 45000));
            Page& page = *owned;
            page.SetLayout(layout);
            if (marginsOnly)
                page.DrawMargins(context);
            else
                page.DrawPage(context);
            context.EndPainting();
        }
        return image;
    };
    QImage untouched(80, 80, QImage::Format_ARGB32_Premultiplied);
    untouched.fill(QColor(128, 128, 128));
    // With a default layout there is nothing for DrawMargins to draw, so the whole image must
    // equal the plain grey one.
    EXPECT_EQ(draw(Layout(), true), untouched);

    const QImage page = draw(Layout(), false);
    EXPECT_EQ(QColor(page.pixel(30, 30)), QColor(Qt::white));
    // The shadow lies three pixels right and down of the paper.
    EXPECT_EQ(QColor(page.pixel(61, 61)), QColor(Qt::black));
    // With its shift of three pixels the shadow ends near pixel 63, so pixel 70 is still
    // background.
    EXPECT_EQ(QColor(page.pixel(70, 70)), QColor(128, 128, 128));

    Layout centred;
    centred.m_CentreGuides = true;
    const QImage lines = draw(centred, true);
    // The centre of the page is (7500 + 45000) / 2 = 26250 units, which is pixel 35. The vertical
    // guide passes through (35, 20), and (20, 20) lies on neither guide. The test asks only for a
    // colour other than grey, so the colour and style of the line can change freely.
    EXPECT_NE(QColor(lines.pixel(35, 20)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(lines.pixel(20, 20)), QColor(128, 128, 128));
}

TEST(SpreadTest, ANewSpreadHasOneLayerAndNoPage)
{
    // A spread outside any list has number -1 and no document. Without pages the two size queries
    // differ: GetPageRectChecked answers an empty rectangle, while GetFirstPageSize throws, so
    // callers of the latter have to know that a page exists.
    Spread spread;
    EXPECT_EQ(spread.GetLayerCount(), 1);
    EXPECT_EQ(spread.GetPageCount(), 0);
    EXPECT_EQ(spread.GetSpreadNumber(), -1);
    EXPECT_EQ(spread.GetDocument(), nullptr);
    EXPECT_EQ(spread.Clone(), nullptr);
    EXPECT_EQ(spread.GetPageRectChecked(0), CRect());
    EXPECT_THROW(spread.GetFirstPageSize(), CInvalidArgException);
    // Objects go into the last layer; layers become children.
    auto* object = new TestShape(VCRect(0, 0, 10, 10));
    spread.AppendChild(object);
    EXPECT_EQ(object->GetParent(), spread.GetLastLayer());
    AddLayer(spread, u"Top");
    EXPECT_EQ(spread.GetLayerCount(), 2);
}

// Each layer holds one master slot per page, and inserting or removing a page must shift the slots
// of all layers, not just those of the first. The two layers get different masters here, so a
// shift applied to the wrong layer would be noticed.
TEST(SpreadTest, InsertingAndRemovingAPageShiftsEveryLayersMasters)
{
    ListDocument document;
    auto* masterA = new Spread;
    auto* masterB = new Spread;
    document.m_Masters.Add(masterA);
    document.m_Masters.Add(masterB);
    auto* spread = new Spread;
    document.m_Spreads.Add(spread);
    AddLayer(*spread, u"Second");
    // InsertPage puts the given master into the new slot of both layers. The next call then
    // changes the slot of the last layer alone, which leaves A in the first layer and B in the
    // second.
    spread->InsertPage(new Page, masterA, -1);
    spread->GetLastLayer()->SetMasterSpread(0, masterB);

    // Inserting at index 0 with no master turns the slots into null, A in the first layer and
    // null, B in the second.
    spread->InsertPage(new Page(CRect(600000, 0, 1200000, 800000)), nullptr, 0);
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
        ASSERT_EQ(layer->GetMasterSpreadCount(), 2);
        EXPECT_EQ(layer->GetMasterSpread(0), nullptr);
    }
    EXPECT_EQ(spread->GetNextLayer()->GetMasterSpread(1), masterA);
    EXPECT_EQ(spread->GetLastLayer()->GetMasterSpread(1), masterB);
    EXPECT_TRUE(spread->LayerUsesMaster(masterB));
    // Page 1 still has master A in the first layer, yet UsesMaster says no, because page 0 now has
    // none. Once page 0 is removed the same call says yes. LayerUsesMaster, in contrast, finds B
    // at index 1 of the last layer.
    EXPECT_FALSE(spread->UsesMaster(masterA));

    // RemovePage takes the page out and hands it to the caller, who must delete it; the unique_ptr
    // does so.
    std::unique_ptr<Page> removed(spread->RemovePage(0));
    EXPECT_EQ(removed->GetRect(), CRect(600000, 0, 1200000, 800000));
    EXPECT_EQ(spread->GetNextLayer()->GetMasterSpread(0), masterA);
    EXPECT_EQ(spread->GetLastLayer()->GetMasterSpread(0), masterB);
    EXPECT_EQ(spread->GetMaster(), masterA);
    EXPECT_TRUE(spread->UsesMaster(masterA));
    // Whether a spread is a master follows from the list it was added to. Both kinds are plain
    // Spread objects.
    EXPECT_TRUE(masterA->IsMasterSpread());
    EXPECT_FALSE(spread->IsMasterSpread());
}

TEST(SpreadTest, PageLookupPrefersTheLargestOverlapThenTheNearestCentre)
{
    ListDocument document;
    auto* spread = new Spread;
    document.m_Spreads.Add(spread);
    AddSideBySidePages(*spread);
    struct Case
    {
        const char* name;
        CRect rect;
        int expected;
    };
    // The second rectangle has 10000 units of width on page 0 and 30000 on page 1, so page 1 wins.
    // The third has 10000 on each, and a tie goes to the lower index. The last two touch no page,
    // so centres decide: x = 165000 is nearer to 150000 than to 50000, while x = 100000 is equally
    // far from both and again gives index 0.
    const Case cases[] = {
        {"inside page 1", CRect(150000, 10, 160000, 20), 1},
        {"more on page 1", CRect(90000, 0, 130000, 10), 1},
        {"equal overlap", CRect(90000, 0, 110000, 10), 0},
        {"below, nearer page 1", CRect(160000, 200000, 170000, 210000), 1},
        {"below, equally far", CRect(95000, 200000, 105000, 210000), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spread->GetPageIndexAt(c.rect, false), c.expected);
    }
    // A master spread answers only when forced.
    auto* master = new Spread;
    document.m_Masters.Add(master);
    AddSideBySidePages(*master);
    EXPECT_EQ(master->GetPageIndexAt(cases[0].rect, false), -1);
    EXPECT_EQ(master->GetPageIndexAt(cases[0].rect, true), 1);
}

// While a master is drawn for a page it answers with the spread number and page index passed to
// DrawMaster, so that objects on it can show the number of the page they appear on. Afterwards it
// must be back to its own number.
TEST(SpreadTest, AMasterDrawnForAPageAnswersForThatPage)
{
    ListDocument document;
    auto* master = new Spread;
    auto* inner = new Spread;
    document.m_Masters.Add(master);
    document.m_Masters.Add(inner);
    master->InsertPage(new Page, nullptr, -1);
    inner->InsertPage(new Page, nullptr, -1);
    auto* probe = new PageNumberProbe;
    auto* innerProbe = new PageNumberProbe;
    master->AddObject(probe, true);
    inner->AddObject(innerProbe, true);
    probe->m_pNested = inner;

    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    VorelGDI::CRenderContextStack context(image, 96);
    // Needed before DrawMaster, since the probe starts the nested draw through this pointer. The
    // inner probe has no nested master and needs none.
    probe->m_pContext = &context;
    Page::DrawMaster(context, master, 2, 3);
    context.EndPainting();

    EXPECT_EQ(probe->m_SpreadNumbers, std::vector<int>{2});
    EXPECT_EQ(probe->m_PageIndexes, std::vector<int>{3});
    // The nested master keeps its own numbers: the outer page's context
    // is not replaced by the inner call.
    EXPECT_EQ(innerProbe->m_SpreadNumbers, std::vector<int>{1});
    EXPECT_EQ(innerProbe->m_PageIndexes, std::vector<int>{-1});
    EXPECT_FALSE(master->GetMasterContext().active);
    // The master is back to its index in the master list, and the same query that gave 3 during
    // the draw gives -1 again.
    EXPECT_EQ(master->GetEffectiveSpreadNumber(), 0);
    EXPECT_EQ(master->GetPageIndexAt(CRect(0, 0, 10, 10), false), -1);
}

// An incoming layer is matched by its settings and not by its name. One without a match becomes a
// new layer, and if its name is taken it gets the next free number in brackets.
TEST(SpreadTest, MergedLayersMatchBySettingsAndGetFreeNames)
{
    Spread spread;
    spread.GetNextLayer()->GetInfo()->SetName(CString(u"A"));
    AddLayer(spread, u"A (2)", false, true);

    LayerInfo matching;
    matching.SetName(CString(u"Other"));
    LayerInfo clashing;
    clashing.SetName(CString(u"A"));
    clashing.SetPrintable(false);
    LayerInfo clashing2;
    clashing2.SetName(CString(u"A"));
    clashing2.SetVisible(false);
    clashing2.SetPrintable(false);

    std::vector<std::pair<LayerInfo*, LayerInfo*>> map;
    // The first entry is visible and printable like layer A and maps to it, though its name is
    // Other. The next two are not printable and match nothing, so two layers are added. The names
    // A and A (2) are taken, which leads to A (3) and then A (4). The map pairs each incoming info
    // with the info of the layer that now stands for it.
    spread.MergeLayers({&matching, &clashing, &clashing2}, 0, map, nullptr);
    ASSERT_EQ(spread.GetLayerCount(), 4);
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0].second, spread.GetNextLayer()->GetInfo());
    Layer* third = spread.GetNextLayer(spread.GetNextLayer(spread.GetNextLayer()));
    EXPECT_EQ(third->GetInfo()->GetName(), CString(u"A (3)"));
    EXPECT_EQ(spread.GetLastLayer()->GetInfo()->GetName(), CString(u"A (4)"));
    EXPECT_EQ(map[1].second, third->GetInfo());
    EXPECT_EQ(spread.GetLastLayer()->GetMasterSpreadCount(), spread.GetPageCount());

    // With the unmatched entry dropped on the second try everything matches.
    Spread other;
    std::vector<std::pair<LayerInfo*, LayerInfo*>> second;
    // The new spread has a single layer with default settings. The unprintable entry matches
    // nothing and is left out of the map, no layer is added, and the one remaining pair belongs to
    // the matching entry.
    other.MergeLayers({&clashing, &matching}, 1, second, nullptr);
    EXPECT_EQ(other.GetLayerCount(), 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].first, &matching);
}

TEST(SpreadTest, ScalingLeavesPagesWithinOneUnit)
{
    Spread spread;
    spread.InsertPage(new Page(CRect(0, 0, 100001, 199999)), nullptr, -1);
    spread.InsertPage(new Page(CRect(100000, 0, 150000, 100000)), nullptr, -1);
    // Page 0 is one unit off the target in each direction and stays exactly as it is, so repeated
    // scaling does not nudge it. Page 1 is 50000 by 100000 and doubles; its left edge doubles too,
    // from 100000 to 200000, and its right edge lands on 300000.
    spread.ScalePages(100000, 200000);
    EXPECT_EQ(spread.GetPageRect(0), CRect(0, 0, 100001, 199999));
    EXPECT_EQ(spread.GetPageRect(1), CRect(200000, 0, 300000, 200000));
    EXPECT_EQ(spread.GetPagesBounds(), CRect(0, 0, 300000, 200000));
}

// Two layers with objects, two pages: what a stored spread must give back.
std::unique_ptr<Spread> TwoLayerSpread()
{
    // Two objects in the first layer and one in the second make the child counts differ, so
    // objects read into the wrong layer are noticed. The guides likewise differ in number and
    // position between the layers and directions.
    auto spread = std::make_unique<Spread>();
    spread->InsertPage(new Page(CRect(0, 0, 300000, 400000)), nullptr, -1);
    spread->InsertPage(new Page(CRect(300000, 0, 600000, 400000)), nullptr, -1);
    spread->GetNextLayer()->AddObject(new TestShape(VCRect(0, 0, 100, 100)), true);
    spread->GetNextLayer()->AddObject(new TestShape(VCRect(0, 0, 200, 200)), true);
    AddLayer(*spread, u"Notes")->AddObject(new TestShape(VCRect(0, 0, 300, 300)), true);
    spread->SetIncludeByDefault(false);
    spread->SetMasterSpreadName(CString(u"Main"));
    // Settings and guides of both layers, hints and the page settings.
    Layer* first = spread->GetNextLayer();
    first->GetInfo()->SetName(CString(u"Base"));
    first->GetInfo()->SetLocked(true);
    first->AddGuide(0, 1500);
    first->AddGuide(1, 2500);
    first->AddGuide(1, 3500);
    // One of the three guides is hidden, addressed by direction and position rather than by index,
    // so that visibility per guide has to survive storage as well.
    first->SetGuideVisible(1, 3500, false);
    Layer* notes = spread->GetLastLayer();
    notes->GetInfo()->SetVisible(false);
    notes->AddGuide(0, 4500);
    for (const char16_t* text : {u"first note", u"second note"}) {
        auto* hint = new CPageHint(spread.get());
        hint->SetContents(CString(text));
        spread->AddPageHint(hint, false);
    }
    WebPageProperties* page = spread->GetPageProperties();
    page->SetPageName(CString(u"Home"));
    page->SetFileName(CString(u"index.html"));
    page->SetCentre(WebPageProperties::CentreLeft);
    page->GetBackgroundInfo()->SetInUse(true);
    return spread;
}

// Flattens one direction of a layer's guides into pairs of position and visibility, in list order,
// so that two layers can be compared with a single check. A vertical value of 1 picks the vertical
// guides, 0 the horizontal ones.
std::vector<std::pair<int, bool>> GuidesOf(const Layer& layer, int vertical)
{
    std::vector<std::pair<int, bool>> guides;
    const Guides& list = layer.GetGuides(vertical);
    for (int i = 0; i < list.GetCount(); ++i) {
        int position = 0;
        list.GetPosition(i, position);
        guides.emplace_back(position, list.IsVisibleAt(i));
    }
    return guides;
}

// A failed ASSERT leaves only this helper and not the test that called it. The counts are asserted
// before the loops because the loops index into both spreads. The master name is compared on
// request: the archive check passes false for it, the property check true.
void ExpectSameStructure(Spread& read, Spread& original, bool withMasterName)
{
    ASSERT_EQ(read.GetLayerCount(), original.GetLayerCount());
    for (Layer *a = read.GetNextLayer(), *b = original.GetNextLayer(); a && b;
         a = read.GetNextLayer(a), b = original.GetNextLayer(b)) {
        EXPECT_EQ(ChildCount(a), ChildCount(b));
        // Compared with the spread's own page count and not with the original layer, because the
        // rule to keep is one slot per page.
        EXPECT_EQ(a->GetMasterSpreadCount(), read.GetPageCount());
        EXPECT_TRUE(*a->GetInfo() == *b->GetInfo());
        for (const int vertical : {0, 1}) {
            EXPECT_EQ(GuidesOf(*a, vertical), GuidesOf(*b, vertical));
            EXPECT_EQ(a->GetGuides(vertical).IsVertical(), vertical != 0);
        }
    }
    ASSERT_EQ(read.GetPageHintCount(), original.GetPageHintCount());
    for (int i = 0; i < read.GetPageHintCount(); ++i) {
        EXPECT_EQ(read.GetPageHint(i)->GetContents(), original.GetPageHint(i)->GetContents());
        // A hint points back to its spread, and after reading it must point to the new one, not to
        // the one it was stored from.
        EXPECT_EQ(read.GetPageHint(i)->GetSpread(), &read);
    }
    const WebPageProperties* page = read.GetPageProperties();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPageName(), original.GetPageProperties()->GetPageName());
    EXPECT_EQ(page->GetFileName(), original.GetPageProperties()->GetFileName());
    EXPECT_EQ(page->GetCentre(), original.GetPageProperties()->GetCentre());
    EXPECT_EQ(page->GetBackgroundInfo()->GetInUse(), original.GetPageProperties()->GetBackgroundInfo()->GetInUse());
    ASSERT_EQ(read.GetPageCount(), original.GetPageCount());
    for (int i = 0; i < read.GetPageCount(); ++i)
        EXPECT_EQ(read.GetPageRect(i), original.GetPageRect(i));
    EXPECT_EQ(read.GetIncludeByDefault(), original.GetIncludeByDefault());
    if (withMasterName)
        EXPECT_EQ(read.GetMasterSpreadName(), original.GetMasterSpreadName());
}

TEST(SpreadTest, StoredSpreadsKeepEveryLayerAndPage)
{
    const std::unique_ptr<Spread> spread = TwoLayerSpread();
    const std::unique_ptr<Spread> archived = ArchiveObjectRoundTrip<Spread>(*spread);
    ASSERT_NE(archived, nullptr);
    ExpectSameStructure(*archived, *spread, false);
    // Storing leaves the spread as it was.
    EXPECT_EQ(spread->GetLayerCount(), 2);
    // An archive pass must not move objects between layers or leave helper children behind in the
    // source.
    EXPECT_EQ(ChildCount(spread->GetNextLayer()), 2);

    for (const bool writesAll : {false, true}) {
        const std::unique_ptr<Spread> read = PropertyRoundTrip<Spread>(*spread, writesAll);
        ASSERT_NE(read, nullptr);
        ExpectSameStructure(*read, *spread, true);
    }

    // A spread stored without pages comes back with one default page.
    Spread empty;
    const std::unique_ptr<Spread> paged = ArchiveObjectRoundTrip<Spread>(empty);
    ASSERT_EQ(paged->GetPageCount(), 1);
    EXPECT_EQ(paged->GetPageRect(0), MakeOwnedPage()->GetRect());
    // The page added on reading must also get its master slot in the layer.
    EXPECT_EQ(paged->GetNextLayer()->GetMasterSpreadCount(), 1);
}

// The form that kept one layer level: the further layers and then the
// first layer's objects as the spread's children, the pages, the first
// layer's guides, then the page settings.
QByteArray OneLayerForm(int schema, Spread* master)
{
    // Writes the fields by hand, in the order the reader expects, so the bytes do not depend on
    // the present Serialize. Fields vary by schema: page settings stand inline below 3 and as an
    // object reference from 3 on, a DWORD follows from 2, a block with its own schema exists in 5
    // to 7 only, a string comes from 6 and a flag from 7.
    return ArchiveBytes([&](CArchive& ar) {
        // The master goes in ahead of the spread, so that the page's link to it further on refers
        // to an object the reader already has.
        if (master)
            ar.WriteObject(master);
        VCFF::SerializeSchema(ar, schema);
        DrawObject children;
        auto* notes = new Layer(0);
        notes->AppendChild(new TestShape(VCRect(0, 0, 5, 5)));
        children.AppendChild(notes);
        children.AppendChild(new TestShape(VCRect(0, 0, 10, 10)));
        children.AppendChild(new TestShape(VCRect(0, 0, 20, 20)));
        // The qualified call writes the child list as DrawObject does and nothing more, which is
        // the shape this form has at this place.
        children.DrawObject::Serialize(ar);
        const OwnedPage owned = MakeOwnedPage(CRect(0, 0, 400000, 500000));
        Page& page = *owned;
        page.SetMasterSpread(master);
        ar.WriteCount(1);
        ar.WriteObject(&page);
        // The horizontal list comes first, then the vertical one. Each has its own schema, its
        // direction, a count of one, the position and the visible flag. Different positions, 5678
        // and 1234, show if the two get mixed up.
        for (const bool vertical : {false, true}) {
            int guideSchema = 0;
            VCFF::SerializeSchema(ar, guideSchema);
            ar << vertical;
            ar << DWORD(1);
            ar << DWORD(vertical ? 1234 : 5678);
            ar << true;
        }
        if (schema >= 3) {
            ar.WriteObject(nullptr);
        } else {
            WebPageProperties page;
            page.SetPageName(CString(u"Old"));
            page.SetCentre(WebPageProperties::CentreCentre);
            page.Serialize(ar);
        }
        if (schema >= 2)
            ar << DWORD(0);
        if (schema >= 5 && schema <= 7) {
            int securitySchema = 1;
            VCFF::SerializeSchema(ar, securitySchema);
            ar << CString(u"hash") << CString(u"name") << CString(u"key") << false;
        }
        if (schema >= 6)
            ar << CString(u"kept");
        if (schema >= 7)
            ar << false;
    });
}

TEST(SpreadTest, TheOneLayerFormStillReads)
{
    // Schema 1 has none of the later fields and 2 adds the DWORD. Schema 7 has the extra block as
    // well as the string and the flag, and 8 drops the block but keeps the other two.
    for (const int schema : {1, 2, 7, 8}) {
        SCOPED_TRACE(schema);
        Spread master;
        const QByteArray bytes = OneLayerForm(schema, &master);
        Spread read;
        ArchiveLoad(bytes, [&](CArchive& ar) {
            // Reads the master first, as it was written, so that the page's reference resolves to
            // this very object.
            std::unique_ptr<CObject> masterRead(ar.ReadObject(RUNTIME_CLASS(Spread)));
            read.Serialize(ar);
            ASSERT_EQ(read.GetPageCount(), 1);
            EXPECT_EQ(read.GetPage(0)->GetMasterSpread(), masterRead.get());
            EXPECT_EQ(read.GetNextLayer()->GetMasterSpread(0), masterRead.get());
            // The master is deleted when this function ends, while the spread read here lives on.
            // Both links, the page's and the layer's, are cleared before that so that neither
            // dangles.
            read.GetPage(0)->SetMasterSpread(nullptr);
            read.GetNextLayer()->SetMasterSpread(0, nullptr);
        });
        ASSERT_EQ(read.GetLayerCount(), 1);
        Layer* only = read.GetNextLayer();
        // The stored layer stays a child of the one layer, next to the two shapes, and does not
        // become a second layer of the spread: one layer plus two shapes make three children.
        ASSERT_EQ(ChildCount(only), 3);
        EXPECT_NE(dynamic_cast<Layer*>(only->GetFirstChild()), nullptr);
        EXPECT_EQ(ChildCount(only->GetFirstChild()), 1);
        EXPECT_EQ(read.GetPageRect(0), CRect(0, 0, 400000, 500000));
        // Below schema 7 no flag is stored and the spread keeps its default of true. Schemas 7 and
        // 8 carry the stored false.
        EXPECT_EQ(read.GetIncludeByDefault(), schema < 7);
        // Each stored guide list goes to the direction it records.
        EXPECT_EQ(GuidesOf(*only, 1), (std::vector<std::pair<int, bool>>{{1234, true}}));
        EXPECT_EQ(GuidesOf(*only, 0), (std::vector<std::pair<int, bool>>{{5678, true}}));
        if (schema < 3) {
            EXPECT_EQ(read.GetPageProperties()->GetPageName(), CString(u"Old"));
            EXPECT_TRUE(read.IsCentred());
        }
    }
}

TEST(SpreadTest, ATruncatedOrBoastfulSpreadIsRefused)
{
    QByteArray bytes = OneLayerForm(8, nullptr);
    // The cuts fall right at the start, in the middle and one byte before the end. The last one
    // checks that even the final flag is required. Any cause other than none will do, since it
    // depends on where the data ends.
    for (const qsizetype cut : {qsizetype(3), bytes.size() / 2, bytes.size() - 1}) {
        Spread read;
        EXPECT_NE(ArchiveLoadCause(bytes.left(cut), [&](CArchive& ar) { read.Serialize(ar); }),
                  CArchiveException::none)
            << cut;
    }
    const QByteArray future = ArchiveBytes([](CArchive& ar) {
        // A schema above what the reader knows must be refused as such, before anything after it
        // is read; the stream holds nothing else.
        int schema = 10;
        VCFF::SerializeSchema(ar, schema);
    });
    Spread read;
    EXPECT_EQ(ArchiveLoadCause(future, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::badSchema);
}

TEST(SpreadArrayTest, StoredAndNamedFormsRenumber)
{
    SpreadArray spreads(nullptr, false);
    spreads.Add(TwoLayerSpread().release());
    spreads.Add(new Spread);
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { spreads.Serialize(ar); });
    // The document starts with three spreads and ends with the two that were stored, so reading
    // replaces the content of the list. The spreads read get their index as number and the
    // document of the list they are in, although they were written from an array without one.
    ListDocument document;
    document.m_Spreads.Add(new Spread);
    document.m_Spreads.Add(new Spread);
    document.m_Spreads.Add(new Spread);
    ArchiveLoad(bytes, [&](CArchive& ar) { document.m_Spreads.Serialize(ar); });
    ASSERT_EQ(document.m_Spreads.GetSize(), 2);
    for (INT_PTR i = 0; i < 2; ++i) {
        EXPECT_EQ(document.m_Spreads.GetAt(i)->GetSpreadNumber(), i);
        EXPECT_EQ(document.m_Spreads.GetAt(i)->GetDocument(), &document);
    }
    EXPECT_EQ(document.m_Spreads.GetAt(0)->GetLayerCount(), 2);

    VCClassPropertySession write(nullptr, false, false);
    ASSERT_TRUE(spreads.GetProperties(write.GetRoot()));
    // The second argument marks a list whose spreads have no number: after the same properties are
    // read, they answer -1 instead of their index.
    SpreadArray specials(&document, true);
    ASSERT_TRUE(specials.SetProperties(write.GetRoot()));
    ASSERT_EQ(specials.GetSize(), 2);
    EXPECT_EQ(specials.GetAt(1)->GetSpreadNumber(), -1);
    EXPECT_EQ(specials.GetAt(0)->GetLayerCount(), 2);
}

TEST(SpreadRectTest, OnlyAreasOfOneSpreadUnite)
{
    Spread a;
    Spread b;
    // The union spans from the smaller left and top to the larger right and bottom: 0, 0, 20, 30.
    // Areas of different spreads share no coordinates, so their union has no spread and an empty
    // rectangle.
    const SpreadRect united = SpreadRect::Union(SpreadRect(&a, 0, 0, 10, 10), SpreadRect(&a, 5, 5, 20, 30));
    EXPECT_EQ(united.m_pSpread, &a);
    EXPECT_EQ(united.m_Rect, CRect(0, 0, 20, 30));
    const SpreadRect apart = SpreadRect::Union(SpreadRect(&a, 0, 0, 10, 10), SpreadRect(&b, 5, 5, 20, 30));
    EXPECT_EQ(apart.m_pSpread, nullptr);
    EXPECT_TRUE(apart.m_Rect.IsRectEmpty());
}

} // namespace

namespace {

// Pages and layers name their masters by index in the document's master
// list; one call after reading resolves both, against the reading
// document's list, and an index the document lacks names no master.
TEST(SpreadTest, NamedFormsNameMastersByTheirIndex)
{
    ListDocument written;
    for (int i = 0; i < 2; ++i)
        written.m_Masters.Add(new Spread);
    Spread* page = new Spread;
    page->InsertPage(new Page, nullptr, -1);
    page->InsertPage(new Page, nullptr, -1);
    written.m_Spreads.Add(page);
    // The masters are crossed, page 0 with master 1 and page 1 with master 0, so that an index
    // mistaken for the page's own would show. Setting a slot in the first layer also sets the
    // page's master, as the check below confirms.
    page->GetNextLayer()->SetMasterSpread(0, written.GetMasterSpread(1));
    page->GetNextLayer()->SetMasterSpread(1, written.GetMasterSpread(0));
    ASSERT_EQ(page->GetPage(0)->GetMasterSpread(), written.GetMasterSpread(1));

    for (const int masterCount : {2, 1}) {
        SCOPED_TRACE(masterCount);
        ListDocument reading;
        for (int i = 0; i < masterCount; ++i)
            reading.m_Masters.Add(new Spread);
        std::unique_ptr<Spread> read = PropertyRoundTrip<Spread>(*page, false);
        ASSERT_NE(read, nullptr);
        // The spread was read outside any document and now passes into the ownership of the list.
        // It has to be there before ResolveMasterSpreads runs, because that call works through the
        // document's spreads.
        Spread* kept = read.release();
        reading.m_Spreads.Add(kept);
        SpreadArray::ResolveMasterSpreads(&reading);
        EXPECT_EQ(kept->GetPage(0)->GetMasterSpread(), reading.GetMasterSpread(1));
        EXPECT_EQ(kept->GetNextLayer()->GetMasterSpread(0), reading.GetMasterSpread(1));
        EXPECT_EQ(kept->GetPage(1)->GetMasterSpread(), reading.GetMasterSpread(0));
        EXPECT_EQ(kept->GetNextLayer()->GetMasterSpread(1), reading.GetMasterSpread(0));
    }
}

} // namespace

namespace {

// The first guide within the tolerance wins, in layer order, on layers that
// are visible and unlocked; the extent starts at the pages' centre.
TEST(SpreadTest, GuidesAreFoundAndMeasuredAcrossLayers)
{
    Spread spread;
    spread.InsertPage(new Page(CRect(0, 0, 100000, 80000)), nullptr, -1);
    // The locked layer and the hidden one lie before the open layer and hold guides closer to or
    // as near as its own, so a search that ignored either state would return the wrong layer.
    Layer* locked = spread.GetNextLayer();
    locked->GetInfo()->SetLocked(true);
    locked->AddGuide(1, 1000);
    Layer* hidden = AddLayer(spread, u"Hidden", false);
    hidden->AddGuide(1, 1002);
    Layer* open = AddLayer(spread, u"Open");
    open->AddGuide(1, 1005);
    open->AddGuide(0, 90000);

    struct Case
    {
        bool vertical;
        int x;
        int y;
        bool found;
    };
    // The tolerance is 5 and includes its limit: 1010 is 5 away from the guide at 1005 and finds
    // it, 1011 is 6 away and does not. A search for horizontal guides looks at y alone, so x =
    // 1005 does not help, while y = 89995 is 5 away from 90000.
    for (const Case& c : {Case{true, 1003, 0, true}, Case{true, 1010, 0, true}, Case{true, 1011, 0, false},
                          Case{false, 1005, 0, false}, Case{false, 0, 89995, true}}) {
        Layer* layer = nullptr;
        int index = -1;
        EXPECT_EQ(spread.FindGuideAt(c.vertical, c.x, c.y, 5, layer, index), c.found) << c.x << ' ' << c.y;
        if (c.found) {
            EXPECT_EQ(layer, open);
            EXPECT_EQ(index, 0);
        }
    }
    // The pages' centre is (50000, 40000). The leftmost guide pulls the left edge to 1000 and the
    // horizontal one pulls the bottom to 90000; the other two edges stay at the centre. The 1000
    // comes from the locked layer, so locked guides count here although the search skips them.
    EXPECT_EQ(spread.GetGuidesExtent(), CRect(1000, 40000, 50000, 90000));

    spread.SetGuideMargin(300);
    for (Layer* layer = spread.GetNextLayer(); layer; layer = spread.GetNextLayer(layer))
        EXPECT_EQ(layer->GetGuides(1).GetInvalidationMargin(), 300);
}

// The hint list: adding without notice is silent, every other change asks
// for a redraw; removing hands the hint back, replacing keeps the place.
TEST(SpreadTest, PageHintsAreKeptInOrder)
{
    ListDocument document;
    Spread* spread = new Spread;
    document.m_Spreads.Add(spread);
    auto* first = new CPageHint;
    auto* second = new CPageHint;
    spread->AddPageHint(first, false);
    EXPECT_TRUE(document.m_Hints.empty());
    spread->AddPageHint(second, true);
    EXPECT_EQ(document.m_Hints, std::vector<LONG>{0});
    EXPECT_EQ(second->GetSpread(), spread);
    EXPECT_EQ(spread->IndexOfPageHint(second), 1);
    EXPECT_THROW(spread->GetPageHint(2), std::out_of_range);

    // RemovePageHint detaches the hint without deleting it, so ownership is taken here. The same
    // holds for the hint that ReplacePageHint pushes out below. RemovePageHintAt, by contrast,
    // deletes the hint itself.
    std::unique_ptr<CPageHint> taken(first);
    spread->RemovePageHint(first);
    // A hint that is not in the list gets the count as its index, not -1, so callers have to
    // compare with the count.
    EXPECT_EQ(spread->IndexOfPageHint(first), spread->GetPageHintCount());
    auto* replacement = new CPageHint;
    std::unique_ptr<CPageHint> old(second);
    spread->ReplacePageHint(second, replacement);
    EXPECT_EQ(spread->GetPageHint(0), replacement);
    spread->RemovePageHintAt(0);
    EXPECT_EQ(spread->GetPageHintCount(), 0);
    // The deleting one announces the hint going first.
    EXPECT_EQ(document.m_Hints, (std::vector<LONG>{0, 0, 0, 46, 47, 0}));
}

} // namespace
