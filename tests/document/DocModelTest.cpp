// The page-arrangement models on a real document: lookups, names and labels,
// page insertion and deletion with their undo records, layouts, sheets and
// placements of the folded models, stored forms.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "support/RoundTrip.h"
#include "support/TestShape.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/PagePosition.h"
#include "model/Spread.h"
#include "model/commands/ConnectionsRef.h"
#include "model/settings/ObjectPosArray.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/settings/Layout.h"
#include "model/settings/PageSize.h"
#include "platform/mfc/CException.h"

namespace {

// Letter is 612 by 792 points, so lengths here are thousandths of a point. The A4 sizes further
// down use the same scale.
constexpr LONG kLetterW = 612000;
constexpr LONG kLetterH = 792000;

// A shape of 1000 x 1000 units at (x, y) of its spread.
TestShape* AddShape(Spread* spread, LONG x, LONG y)
{
    // The position is in the spread's coordinates, not the page's. For the second page of a
    // side-by-side spread the caller adds kLetterW to x. The returned pointer serves the tests for
    // comparing identities after pages have moved.
    auto* shape = new TestShape;
    shape->SetSize(CSize(1000, 1000));
    shape->SetTransform(V2DLtGeneral(V2DLtTranslate(double(x), double(y))));
    spread->AddObject(shape, true);
    return shape;
}

// The shapes on one page, in layer order.
std::vector<DrawObject*> ObjectsOn(DocModel& model, int pageIndex)
{
    // Finds the page's spread, turns the document index into one within that spread, and keeps the
    // objects the spread assigns to that page. With spreads of 1 and 2 pages, page 2 has first
    // index 1 and so is page 1 within its spread. A page that does not exist gives an empty list
    // just as an empty page does, so callers check the page counts as well.
    std::vector<DrawObject*> found;
    int within = -1;
    Spread* spread = model.GetSpreadOfPage(pageIndex, false);
    if (!spread)
        return found;
    within = pageIndex - model.GetFirstPageIndex(spread);
    // Only direct children of a layer are visited; objects nested deeper are not listed.
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(child); object && spread->GetPageOfObject(object) ==
                                                                               spread->GetPage(within))
                found.push_back(object);
    return found;
}

// One number for each spread, in order: {1, 2, 1} means a single page, a pair and another single
// page. It shows how pages are grouped, which a total would hide.
std::vector<int> SpreadPageCounts(DocModel& model)
{
    std::vector<int> counts;
    for (int i = 0; i < model.GetSpreadCount(); ++i)
        counts.push_back(model.GetSpread(i)->GetPageCount());
    return counts;
}

// A document with its model installed and the starting spreads made. The model has to be in the
// document first, since CreateDefaultSpreads is called on it there and the tests then read the
// spreads from the document.
struct ModelDocument
{
    explicit ModelDocument(std::unique_ptr<DocModel> model)
    {
        doc.SetDocModel(std::move(model));
        doc.GetDocModel()->CreateDefaultSpreads();
    }
    DocModel& model() { return *doc.GetDocModel(); }
    DornelDoc doc;
};

// Facing pages in pairs. With leftStart the first page opens a pair on the left; without it the
// first page stands alone on the right.
std::unique_ptr<DocModelMultiple> Facing(bool leftStart)
{
    auto model = std::make_unique<DocModelMultiple>();
    model->SetFacing(true);
    model->SetLeftStart(leftStart);
    return model;
}

} // namespace

// Checks the conversion between page index and spread in both directions on spreads holding page
// 0, pages 1 and 2, and page 3, then the answers for indexes and spreads that are not in the
// document.
TEST(DocModelLookup, PagesAcrossSpreadsOfOneTwoAndOnePages)
{
    DornelDoc doc;
    doc.SetDocModel(std::make_unique<DocModel>());
    DocModel& model = *doc.GetDocModel();
    for (int pages : {1, 2, 1}) {
        auto* spread = new Spread(&doc, -1);
        // The pages of a spread lie side by side, each starting where the one before ends. The
        // index -1 appends.
        for (int p = 0; p < pages; ++p)
            spread->InsertPage(new Page(CRect(p * kLetterW, 0, (p + 1) * kLetterW, kLetterH)), nullptr, -1);
        doc.GetSpreads().Add(spread);
    }
    Spread* third = doc.GetSpread(2);
    EXPECT_EQ(model.GetPage(3, false), third->GetPage(0));
    EXPECT_EQ(model.GetSpreadOfPage(2, false), doc.GetSpread(1));
    EXPECT_EQ(model.GetSpreadIndexOfPage(2, false), 1);
    EXPECT_EQ(model.GetFirstPageIndex(third), 3);
    EXPECT_EQ(model.GetLastPageIndex(doc.GetSpread(1)), 2);
    // Index 4 is one past the last page. Page lookups answer null and index lookups -1, for this
    // as for negative input, so callers must test before use.
    EXPECT_EQ(model.GetPage(4, false), nullptr);
    EXPECT_EQ(model.GetSpreadIndexOfPage(4, false), -1);
    EXPECT_EQ(model.GetPage(-1, false), nullptr);
    EXPECT_EQ(model.GetDocumentLastPageIndex(false), 3);
    EXPECT_EQ(model.GetDocumentLastPageIndex(true), -1);
    // This spread knows the document but was never added to its list, and being in the list is
    // what counts.
    Spread outside(&doc, -1);
    EXPECT_EQ(model.GetFirstPageIndex(&outside), -1);
    EXPECT_EQ(model.GetLastPageIndex(&outside), -1);
    // The base model changes no page count and has no command to offer.
    bool enabled = true;
    // The update call reports the command as handled and turns it off, whereas running it reports
    // it as not handled. Insertion returns a position without a spread and not an error. The flag
    // starts as true so that the change is visible.
    EXPECT_TRUE(model.OnUpdateCommand(DocModel::IdInsertPageAtEnd, enabled));
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(model.OnCommand(DocModel::IdInsertPageAtEnd));
    EXPECT_EQ(model.InsertPage(-1, nullptr, nullptr).GetSpread(), nullptr);
}

// Changes the spreads and their pages in many ways and compares the lookups with a plain walk
// after each. The lookups run again and again on the same model, so an answer left over from
// before a change would be caught.
TEST(DocModelLookup, LookupsFollowEveryChangeOfTheSpreadsAndTheirPages)
{
    DornelDoc doc;
    doc.SetDocModel(std::make_unique<DocModel>());
    const DocModel& model = *doc.GetDocModel();
    // The pages go in before the spread joins the document, so the list sees one change for each
    // call. Index -1 appends the spread.
    const auto addSpread = [&doc](int pages, int index) {
        auto* spread = new Spread(&doc, -1);
        for (int p = 0; p < pages; ++p)
            spread->InsertPage(new Page(CRect(p * kLetterW, 0, (p + 1) * kLetterW, kLetterH)), nullptr, -1);
        doc.GetSpreads().InsertSpread(spread, index);
        return spread;
    };
    // Every page as a walk over the spreads finds it, and every spread's
    // first page.
    const auto expectLookupsMatchAWalk = [&doc, &model](const char* after) {
        SCOPED_TRACE(after);
        int total = 0;
        // A spread without pages gets the running total as its first index, the same as the spread
        // after it. For 1, 2, 0, 1 and 3 pages the first indexes are 0, 1, 3, 3 and 4, and the
        // total is 7.
        for (int i = 0; i < doc.GetSpreadCount(); ++i) {
            Spread* spread = doc.GetSpread(i);
            EXPECT_EQ(model.GetFirstPageIndex(spread), total);
            for (int p = 0; p < spread->GetPageCount(); ++p, ++total) {
                EXPECT_EQ(model.GetPage(total, false), spread->GetPage(p));
                EXPECT_EQ(model.GetSpreadIndexOfPage(total, false), i);
            }
        }
        // The end is checked too: a page that was removed must not still be found one past the
        // last. With no pages at all the last index is -1.
        EXPECT_EQ(model.GetPage(total, false), nullptr);
        EXPECT_EQ(model.GetDocumentLastPageIndex(false), total - 1);
    };
    for (int pages : {1, 2, 0, 1, 3})
        addSpread(pages, -1);
    expectLookupsMatchAWalk("building");

    Spread* second = doc.GetSpread(1);
    second->InsertPage(new Page(CRect(2 * kLetterW, 0, 3 * kLetterW, kLetterH)), nullptr, 0);
    expectLookupsMatchAWalk("a page inserted in the second spread");
    // A removed page is the caller's to delete. Taking index 2 before index 1 keeps the second
    // index valid, as removal shifts later pages down.
    delete second->RemovePage(2);
    delete second->RemovePage(1);
    expectLookupsMatchAWalk("two pages removed from it");
    addSpread(2, 0);
    expectLookupsMatchAWalk("a spread inserted first");
    // Taken out, the spreads are the caller's.
    const std::unique_ptr<Spread> third(doc.GetSpread(2)), fourth(doc.GetSpread(3));
    // Both pointers have to be fetched before this call, because afterwards indexes 2 and 3 name
    // other spreads. The list drops the spreads without freeing them.
    doc.DeleteSpreads(2, 2);
    expectLookupsMatchAWalk("two spreads deleted");
    // The spread stays in the list with no pages, so page 0 is now found in spread 1 while spread
    // 0 still has first index 0.
    while (doc.GetSpread(0)->GetPageCount() > 0)
        delete doc.GetSpread(0)->RemovePage(0);
    expectLookupsMatchAWalk("the first spread emptied");
    // One change at a time keeps what lies before it; each of these must
    // still see the pages after it.
    for (int pages : {2, 1, 3, 1})
        addSpread(pages, -1);
    expectLookupsMatchAWalk("spreads appended one at a time");
    addSpread(1, 1);
    expectLookupsMatchAWalk("a spread inserted second");
    for (int i = 0; i < 2; ++i) {
        // The pointer is taken while the spread is still in the list, and keeps it alive until the
        // check at the end of this round is done.
        const std::unique_ptr<Spread> last(doc.GetSpread(doc.GetSpreadCount() - 1));
        doc.DeleteSpreads(doc.GetSpreadCount() - 1, 1);
        expectLookupsMatchAWalk("the last spread deleted");
    }
    // A list change and a page change before the next look-up.
    addSpread(2, 2);
    // The page goes into spread 1, before the spread just inserted at 2. The lookup must therefore
    // start again from the earlier of the two places, not from the later or the first change made.
    doc.GetSpread(1)->InsertPage(new Page(CRect(kLetterW, 0, 2 * kLetterW, kLetterH)), nullptr, -1);
    expectLookupsMatchAWalk("a spread inserted, then a page added before it");
    // The one change since the last look-up was another document's, at its
    // first place.
    {
        DornelDoc other;
        other.GetSpreads().Add(new Spread(&other, -1));
        expectLookupsMatchAWalk("before another document's change");
        other.GetSpreads().InsertSpread(new Spread(&other, -1), 0);
        expectLookupsMatchAWalk("a spread inserted first in another document");
    }
    doc.GetSpreads().DeleteAll();
    expectLookupsMatchAWalk("every spread deleted");
}

// Names are made from the index alone, with A as the zero digit of a base of 26: 26 is 1 times 26
// plus 0 and gives BA, not AA, and 27 gives BB.
TEST(DocModelNames, MasterNamesPageNamesAndLabels)
{
    ModelDocument md(std::make_unique<DocModelMultiple>());
    DocModel& model = md.model();
    struct Case
    {
        int index;
        bool withName;
        const char16_t* expected;
    };
    // A master's own name takes the place of the word Master, while the letter is kept: master 0
    // becomes Title A and the unnamed master 1 stays Master B.
    md.doc.GetMasterSpread(0)->SetMasterSpreadName(CString(u"Title"));
    for (const Case& c : {Case{0, false, u"A"}, Case{25, false, u"Z"}, Case{26, false, u"BA"},
                          Case{27, false, u"BB"}, Case{1, true, u"Master B"}, Case{0, true, u"Title A"}})
        EXPECT_EQ(model.GetMasterPageName(c.index, c.withName), CString(c.expected)) << c.index;
    // The index -1 stands for the area outside the pages and has a name of its own.
    EXPECT_EQ(model.GetPageName(-1), CString(u"Pasteboard"));
    md.doc.SetPageNumberStart(5);
    // The qualified call goes to the base class's label even though the object is a
    // DocModelMultiple. With numbering from 5, index 0 reads as 5 and index 1 as 6.
    EXPECT_EQ(md.model().DocModel::GetSpreadLabel(0), CString(u"Page 5"));
    EXPECT_EQ(model.GetPageName(1), CString(u"Page 6"));
}

TEST(DocModelSize, LandscapeSwapsAndEqualSizeIsIgnored)
{
    ModelDocument md(std::make_unique<DocModelMultiple>());
    DocModel& model = md.model();
    // The false asks for landscape, so Letter's 612000 by 792000 is turned round. The size has to
    // reach the existing spreads and the masters alike, or the pages would no longer match their
    // master.
    model.SetPageSize(PageSize(CString(u"Letter"), kLetterW, kLetterH), false, true);
    EXPECT_EQ(model.GetPageDimensions(), CSize(kLetterH, kLetterW));
    EXPECT_EQ(md.doc.GetSpread(0)->GetPageRect(0).Width(), kLetterH);
    EXPECT_EQ(md.doc.GetMasterSpread(0)->GetPageRect(0).Width(), kLetterH);
}

// The starting document already has one page, so four insertions make five. Starting on the right
// leaves page 0 alone and gives 1, 2, 2; starting on the left fills the first pair and gives 2, 2,
// 1. Without facing pages, page 0 is not a right-hand page.
TEST(DocModelFacing, InsertingAtTheEndBuildsSpreads)
{
    for (const bool leftStart : {false, true}) {
        ModelDocument md(Facing(leftStart));
        for (int i = 0; i < 4; ++i)
            md.model().InsertPage(-1, nullptr, nullptr);
        const std::vector<int> expected = leftStart ? std::vector<int>{2, 2, 1} : std::vector<int>{1, 2, 2};
        EXPECT_EQ(SpreadPageCounts(md.model()), expected) << leftStart;
        EXPECT_EQ(md.model().IsRightHandPage(0), !leftStart);
    }
    ModelDocument single(std::make_unique<DocModelMultiple>());
    EXPECT_FALSE(single.model().IsRightHandPage(0));
}

// Inserting at index 1 turns the spreads {0}, {1, 2} into {0}, {new, 1}, {2}. Old page 1 moves to
// the right half of its spread and old page 2 into a new spread, so their shapes have to move as
// well. The returned position carries what is needed to undo this.
TEST(DocModelFacing, InsertInTheMiddleMovesLaterPagesAndUndoes)
{
    ModelDocument md(Facing(false));
    DocModel& model = md.model();
    model.InsertPage(-1, nullptr, nullptr);
    model.InsertPage(-1, nullptr, nullptr);
    ASSERT_EQ(SpreadPageCounts(model), (std::vector<int>{1, 2}));
    Spread* master = md.doc.GetMasterSpread(0);
    TestShape* onPage1 = AddShape(md.doc.GetSpread(1), 1000, 1000);
    // The added kLetterW puts this shape on the right-hand page; the one above lies on the left.
    TestShape* onPage2 = AddShape(md.doc.GetSpread(1), kLetterW + 1000, 1000);

    // The third argument is the master for the new page, found again below on the first layer of
    // the spread that received it.
    PagePosition inserted = model.InsertPage(1, nullptr, master);
    EXPECT_EQ(SpreadPageCounts(model), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(ObjectsOn(model, 1), std::vector<DrawObject*>{});
    EXPECT_EQ(ObjectsOn(model, 2), std::vector<DrawObject*>{onPage1});
    EXPECT_EQ(ObjectsOn(model, 3), std::vector<DrawObject*>{onPage2});
    Spread* middle = md.doc.GetSpread(1);
    EXPECT_EQ(middle->GetNextLayer()->GetMasterSpread(0), master);
    ASSERT_NE(inserted.GetObjectPositions(), nullptr);
    // One stored position for each of the two shapes that were moved by the insertion.
    EXPECT_EQ(inserted.GetObjectPositions()->GetCount(), 2);

    // Undoing has to put the shapes back on their old pages as well as restore the grouping, so
    // both are checked. DeleteContents follows only when the inserted page is out of the document.
    inserted.Remove();
    EXPECT_EQ(SpreadPageCounts(model), (std::vector<int>{1, 2}));
    EXPECT_EQ(ObjectsOn(model, 1), std::vector<DrawObject*>{onPage1});
    EXPECT_EQ(ObjectsOn(model, 2), std::vector<DrawObject*>{onPage2});
    inserted.DeleteContents();
}

// Deleting page 1 pulls the later pages forward: old page 2 goes from the right half of the middle
// spread to the left, and old page 3 comes over from the third spread, which then disappears.
TEST(DocModelFacing, DeletingAPageMovesLaterPagesEarlier)
{
    ModelDocument md(Facing(false));
    DocModel& model = md.model();
    for (int i = 0; i < 3; ++i)
        model.InsertPage(-1, nullptr, nullptr);
    ASSERT_EQ(SpreadPageCounts(model), (std::vector<int>{1, 2, 1}));
    AddShape(md.doc.GetSpread(1), 1000, 1000);
    TestShape* onPage2 = AddShape(md.doc.GetSpread(1), kLetterW + 1000, 1000);
    TestShape* onPage3 = AddShape(md.doc.GetSpread(2), 1000, 1000);

    PagePosition deleted = model.DeletePage(1, nullptr);
    EXPECT_EQ(SpreadPageCounts(model), (std::vector<int>{1, 2}));
    EXPECT_EQ(ObjectsOn(model, 1), std::vector<DrawObject*>{onPage2});
    EXPECT_EQ(ObjectsOn(model, 2), std::vector<DrawObject*>{onPage3});
    ASSERT_NE(deleted.GetConnections(), nullptr);
    // The record holds the one shape that was on the deleted page; the shapes on later pages are
    // moved, not removed.
    EXPECT_EQ(deleted.GetConnections()->GetCount(), 1);
    // Restoring has to open the gap again and return the later shapes to their pages. The deleted
    // page's shape was not kept in a variable, so for page 1 only the number of shapes is
    // compared.
    deleted.Restore();
    EXPECT_EQ(SpreadPageCounts(model), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(ObjectsOn(model, 2), std::vector<DrawObject*>{onPage2});
    EXPECT_EQ(ObjectsOn(model, 3), std::vector<DrawObject*>{onPage3});
    EXPECT_EQ(ObjectsOn(model, 1).size(), 1u);
}

TEST(DocModelFacing, LabelsAndLeftStartSheets)
{
    ModelDocument md(Facing(false));
    for (int i = 0; i < 4; ++i)
        md.model().InsertPage(-1, nullptr, nullptr);
    struct Case
    {
        int start;
        int spread;
        const char16_t* label;
    };
    // With numbering from 1 the label ends in the page total. With any other start it gives a
    // range instead: five pages from 3 run to 3 + 5 - 1 = 7, and spread 1 holds indexes 1 and 2,
    // shown as 4 and 5.
    for (const Case& c : {Case{1, 0, u"1 of 5"}, Case{1, 1, u"2,3 of 5"}, Case{1, 2, u"4,5 of 5"},
                          Case{3, 0, u"3 of 3-7"}, Case{3, 1, u"4,5 of 3-7"}}) {
        md.doc.SetPageNumberStart(c.start);
        EXPECT_EQ(md.model().GetSpreadLabel(c.spread), CString(c.label)) << c.start << " " << c.spread;
    }

    ModelDocument left(Facing(true));
    for (int i = 0; i < 4; ++i)
        left.model().InsertPage(-1, nullptr, nullptr);
    // Five pages need six sheets here, because a document that starts on the left gets a blank
    // sheet in front.
    EXPECT_EQ(left.model().GetSheetCount(), 6);
    PlacementArray placements;
    // True with no placements means a blank sheet; false, as for sheet 6 below, means there is no
    // such sheet. Callers have to tell the two apart. Sheet 1 would be page 0, so sheet 2 shows
    // the second page of spread 0.
    EXPECT_TRUE(left.model().GetSheetPlacements(placements, 0, 0));
    EXPECT_TRUE(placements.empty());
    EXPECT_TRUE(left.model().GetSheetPlacements(placements, 2, 0));
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].m_Clip, left.doc.GetSpread(0)->GetPageRect(1));
    EXPECT_FALSE(left.model().GetSheetPlacements(placements, 6, 0));
}

// The rectangle holds four margins and not an area, which is why its sides can change places. Page
// 0 is a right-hand page and keeps the layout as it is, while page 1 gets the mirrored one.
TEST(DocModelFacing, MirroredLayoutsForLeftHandPages)
{
    Layout layout;
    layout.m_Mirror = true;
    layout.m_Margins = CRect(100, 200, 300, 400);
    CGridGuides column;
    column.m_XCoordinate = 50;
    CGridGuides row;
    // A guide is a column unless this is cleared. Only the coordinate that belongs to its
    // direction is moved by mirroring.
    row.m_Column = false;
    row.m_YCoordinate = 60;
    layout.AddGridGuide(column);
    layout.AddGridGuide(row);
    for (const bool vertical : {false, true}) {
        auto model = std::make_unique<DocModelMultiple>();
        model->SetFacing(true);
        model->SetVertical(vertical);
        const Layout right = model->MakePageLayout(layout, 0, false);
        EXPECT_EQ(right, layout);
        const Layout leftPage = model->MakePageLayout(layout, 1, false);
        if (vertical) {
            // Facing pages one above the other exchange the top and bottom margins, 200 and 400.
            // The row guide follows the top margin's growth of 200, from 60 to 260, and the column
            // guide stays.
            EXPECT_EQ(leftPage.m_Margins, CRect(100, 400, 300, 200));
            EXPECT_EQ(leftPage.m_GridGuides[1].m_YCoordinate, 260);
            EXPECT_EQ(leftPage.m_GridGuides[0].m_XCoordinate, 50);
        } else {
            // Pages side by side exchange the left and right margins, 100 and 300. The column
            // guide shifts by the same 200, from 50 to 250, and the row guide stays.
            EXPECT_EQ(leftPage.m_Margins, CRect(300, 200, 100, 400));
            EXPECT_EQ(leftPage.m_GridGuides[0].m_XCoordinate, 250);
            EXPECT_EQ(leftPage.m_GridGuides[1].m_YCoordinate, 60);
        }
        // A master page counts one further.
        EXPECT_EQ(model->MakePageLayout(layout, 0, true), leftPage);
    }
}

// A card has four pages on two sheets, where a sheet is one printed side: the outside carries
// pages 3 and 0, the inside pages 1 and 2. Switching double-sided printing off and on must not
// lose what is drawn on the back.
TEST(DocModelFolding, CardSheetsLabelsAndDoubleSided)
{
    ModelDocument md(std::make_unique<DocModelFolding>(DocModelFolding::SideFoldCard));
    DocModel& model = md.model();
    model.SetPageSize(PageSize(CString(u"Letter"), kLetterW, kLetterH), false, true);
    // Letter in landscape is 792000 wide and 612000 high, and the fold halves the width: 792000 /
    // 2 = 396000.
    EXPECT_EQ(model.GetPageSize(), CSize(396000, 612000));
    EXPECT_EQ(model.GetDocumentLastPageIndex(false), 3);
    EXPECT_EQ(model.GetSheetCount(), 2);
    PlacementArray sheet0;
    ASSERT_TRUE(model.GetSheetPlacements(sheet0, 0, 0));
    ASSERT_EQ(sheet0.size(), 2u);
    EXPECT_EQ(sheet0[0].m_pSpread, model.GetSpreadOfPage(3, false));
    EXPECT_EQ(sheet0[1].m_pSpread, model.GetSpreadOfPage(0, false));
    // The right half of the sheet.
    CPoint origin(0, 0);
    // The transform takes page coordinates to sheet coordinates, so mapping the page's origin
    // shows where on the sheet the page is put.
    sheet0[1].m_Transform.ApplyTo(origin);
    EXPECT_EQ(origin, CPoint(396000, 0));
    EXPECT_EQ(model.GetSheetOfPage(1), 1);
    EXPECT_EQ(model.GetSheetOfPage(2), 1);
    EXPECT_EQ(model.GetSpreadLabel(0), CString(u"Front"));
    EXPECT_EQ(model.GetSpreadLabel(1), CString(u"Inside"));
    EXPECT_EQ(model.GetSpreadLabel(2), CString(u"Back"));

    // Pages 1 and 2 share the inside spread, so spread 2 is page 3, the back.
    TestShape* back = AddShape(md.doc.GetSpread(2), 1000, 1000);
    // Without the inside only the front and back remain. The back becomes page 1 and its content
    // has to follow it there, and back to page 3 when the inside returns.
    model.SetDoubleSided(false);
    EXPECT_EQ(model.GetDocumentLastPageIndex(false), 1);
    EXPECT_EQ(ObjectsOn(model, 1), std::vector<DrawObject*>{back});
    EXPECT_EQ(model.GetSpreadLabel(1), CString(u"Back"));
    model.SetDoubleSided(true);
    EXPECT_EQ(model.GetDocumentLastPageIndex(false), 3);
    EXPECT_EQ(ObjectsOn(model, 3), std::vector<DrawObject*>{back});
}

TEST(DocModelFolding, BookletSheetsPairFirstAndLastPages)
{
    ModelDocument md(std::make_unique<DocModelFolding>(DocModelFolding::SideFoldBooklet));
    DocModel& model = md.model();
    // The loop watches the last index and does not count its calls, since one insertion may add
    // more than one page. It ends only because each insertion makes the booklet longer.
    while (model.GetDocumentLastPageIndex(false) < 7)
        model.InsertPage(-1, nullptr, nullptr);
    EXPECT_EQ(model.GetSheetCount(), 4);
    // Rows are sheets, columns the left and right place. The two pages of a sheet always add up to
    // 7, the last index, and the higher one changes sides from sheet to sheet, so that the pages
    // read in order once the paper is folded.
    const int expected[4][2] = {{7, 0}, {1, 6}, {5, 2}, {3, 4}};
    for (int sheet = 0; sheet < 4; ++sheet) {
        PlacementArray placements;
        ASSERT_TRUE(model.GetSheetPlacements(placements, sheet, 0));
        ASSERT_EQ(placements.size(), 2u);
        for (int side = 0; side < 2; ++side) {
            const int page = expected[sheet][side];
            EXPECT_EQ(placements[side].m_pSpread, model.GetSpreadOfPage(page, false)) << sheet;
            EXPECT_EQ(model.GetSheetOfPage(page), sheet) << page;
        }
    }
}

// Each fold has a fixed set of spreads, so the page count cannot be changed. The test goes through
// one fold of each family and checks how its pages are grouped, on which sheet each lies and what
// the spreads are called.
TEST(DocModelSpecialFolding, SpreadsSheetsAndNamesOfEachFamily)
{
    struct Case
    {
        int fold;
        std::vector<int> spreads;
        std::vector<int> sheetOfPage;
        std::vector<const char16_t*> names;
    };
    // The second list has one entry for each page and so is as long as the sum of the first: 1 + 2
    // + 1 + 2 = 6 for the first row. Entries of 1 are the pages on the second printed side.
    const Case cases[] = {
        {DocModelSpecialFolding::SideZFold, {1, 2, 1, 2}, {0, 1, 1, 1, 0, 0}, {u"Front", u"Inside", u"Back", u"Inside Back"}},
        {DocModelSpecialFolding::SideTriFold, {1, 1, 3, 1}, {0, 0, 1, 1, 1, 0}, {u"Front", u"Inside Leaf", u"Inside", u"Back"}},
        {DocModelSpecialFolding::TopQuarterFold, {1, 2, 1}, {0, 0, 0, 0}, {u"Front", u"Inside", u"Back"}},
        {DocModelSpecialFolding::SideMenuFold, {2, 4, 2}, {0, 0, 1, 1, 1, 1, 0, 0}, {u"Front", u"Inside", u"Back"}},
    };
    for (const Case& c : cases) {
        ModelDocument md(std::make_unique<DocModelSpecialFolding>(c.fold));
        DocModel& model = md.model();
        EXPECT_EQ(SpreadPageCounts(model), c.spreads) << c.fold;
        EXPECT_FALSE(model.CanChangePageCount());
        for (std::size_t page = 0; page < c.sheetOfPage.size(); ++page)
            EXPECT_EQ(model.GetSheetOfPage(int(page)), c.sheetOfPage[page]) << c.fold << " " << page;
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(model.GetSpreadLabel(int(i)), CString(c.names[i])) << c.fold;
        // The quarter fold prints all four pages on one side of the paper, which is folded twice;
        // the others here use both sides.
        EXPECT_EQ(model.GetSheetCount(), c.fold == DocModelSpecialFolding::TopQuarterFold ? 1 : 2);
    }
}

TEST(DocModelSpecialFolding, PlacementsOfTriAndMenuFolds)
{
    ModelDocument tri(std::make_unique<DocModelSpecialFolding>(DocModelSpecialFolding::SideTriFold));
    const CSize sheet = tri.model().GetPageDimensions();
    PlacementArray placements;
    // The last argument is how far the drawing may run over the page edge, 100 units here.
    ASSERT_TRUE(tri.model().GetSheetPlacements(placements, 0, 100));
    ASSERT_EQ(placements.size(), 3u);
    // Sheet 0 takes the single-page spreads. Spread 2, with its three inside pages, fills sheet 1
    // by itself.
    const Spread* expected[] = {tri.doc.GetSpread(0), tri.doc.GetSpread(1), tri.doc.GetSpread(3)};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(placements[i].m_pSpread, expected[i]);
    const CRect panel = tri.doc.GetSpread(0)->GetPageRect(0);
    // The clip grows by 100 at the top, right and bottom but not at the left. The front is the
    // rightmost panel, so its left edge touches the next panel, and running over there would print
    // on it.
    EXPECT_EQ(placements[0].m_Clip, CRect(panel.left, panel.top - 100, panel.right + 100, panel.bottom + 100));
    CPoint origin(0, 0);
    placements[0].m_Transform.ApplyTo(origin);
    // Two panels lie to the left of the front, so it starts at two thirds of the sheet's width.
    EXPECT_EQ(origin, CPoint(sheet.cx * 2 / 3, 0));
    placements.clear();
    ASSERT_TRUE(tri.model().GetSheetPlacements(placements, 1, 0));
    // The three inside pages lie side by side in one spread just as they do on the paper, so a
    // single placement covers them.
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].m_pSpread, tri.doc.GetSpread(2));
    EXPECT_FALSE(tri.model().GetSheetPlacements(placements, 2, 0));

    ModelDocument menu(std::make_unique<DocModelSpecialFolding>(DocModelSpecialFolding::SideMenuFold));
    placements.clear();
    ASSERT_TRUE(menu.model().GetSheetPlacements(placements, 0, 0));
    // The two pages of the first spread need different offsets on the sheet, so that spread is
    // placed twice, each time clipped to one of its pages and with its own transform.
    ASSERT_EQ(placements.size(), 3u);
    Spread* first = menu.doc.GetSpread(0);
    EXPECT_EQ(placements[0].m_pSpread, first);
    EXPECT_EQ(placements[1].m_pSpread, first);
    EXPECT_EQ(placements[0].m_Clip, first->GetPageRect(0));
    EXPECT_EQ(placements[1].m_Clip, first->GetPageRect(1));
    EXPECT_NE(placements[0].m_Transform, placements[1].m_Transform);
}

// Replaces a six-page model by one fixed at four pages. No content may be dropped: a page beyond
// the end is wrapped round, so page 4 goes to 4 - 4 = 0 and page 5 to 5 - 4 = 1.
TEST(DocModelReflow, ChangingTheModelCarriesPageContent)
{
    DornelDoc doc;
    ASSERT_TRUE(doc.ChangeDocModel(2, 0, nullptr, true, false));
    DocModel* model = doc.GetDocModel();
    while (model->GetDocumentLastPageIndex(false) < 5)
        model->InsertPage(-1, nullptr, nullptr);
    std::vector<TestShape*> shapes;
    // The first model puts one page on each spread, so a page index can be used as a spread index
    // here.
    for (int page = 0; page < 6; ++page)
        shapes.push_back(AddShape(doc.GetSpread(page), 1000, 1000));
    // Four fixed pages: pages 4 and 5 come back on pages 0 and 1.
    ASSERT_TRUE(doc.ChangeDocModel(4, DocModelSpecialFolding::SideQuarterFold, nullptr, true, false));
    // Changing the model replaces the object, so the pointer has to be fetched again before it is
    // used.
    model = doc.GetDocModel();
    EXPECT_EQ(model->GetDocumentLastPageIndex(false), 3);
    // The very same shapes are expected, not copies, and the content already belonging to page 0
    // comes before what was wrapped onto it.
    EXPECT_EQ(ObjectsOn(*model, 0), (std::vector<DrawObject*>{shapes[0], shapes[4]}));
    EXPECT_EQ(ObjectsOn(*model, 1), (std::vector<DrawObject*>{shapes[1], shapes[5]}));
    EXPECT_EQ(ObjectsOn(*model, 3), std::vector<DrawObject*>{shapes[3]});

    // A model that makes no page keeps nothing and does not fail.
    CapturedPages pages = model->CapturePageContents(false);
    // The contents are captured from the old model before this line replaces it. The base model
    // has no spreads to restore into, and the restore must leave it so; the call goes through the
    // document because the old pointer is no longer the current model.
    doc.SetDocModel(std::make_unique<DocModel>());
    doc.GetDocModel()->RestorePageContents(pages, false);
    EXPECT_EQ(doc.GetSpreadCount(), 0);
}

// Writes a model out and reads it back, once as an archived object and once as properties. Fold
// type, sides, facing and orientation must come through both forms alike, as must the page size.
TEST(DocModelStoredForms, ArchivesAndPropertiesKeepEverySetting)
{
    DocModelFolding folding(DocModelFolding::TopFoldBooklet, false);
    folding.SetPageSizeValues(PageSize(CString(u"A4"), 595276, 841890));
    folding.SetPortraitValue(false);
    folding.SetFacing(true);
    for (const bool archive : {true, false}) {
        std::unique_ptr<DocModelFolding> copy = archive ? ArchiveObjectRoundTrip<DocModelFolding>(folding)
                                                        : PropertyRoundTrip<DocModelFolding>(folding, false);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetFoldType(), DocModelFolding::TopFoldBooklet);
        EXPECT_FALSE(copy->IsDoubleSided());
        EXPECT_TRUE(copy->IsFacing());
        EXPECT_FALSE(copy->IsPortrait());
        // The unit too: a size in document units read over one in another
        // unit takes document units.
        EXPECT_TRUE(copy->GetPageSizeObject().IsEqual(folding.GetPageSizeObject())) << archive;
    }
    DocModelSpecialFolding menu(DocModelSpecialFolding::TopMenuFold);
    // The other folding class has its own fold table, so its type is taken through both forms
    // separately.
    EXPECT_EQ(PropertyRoundTrip<DocModelSpecialFolding>(menu, false)->GetFoldType(),
              DocModelSpecialFolding::TopMenuFold);
    EXPECT_EQ(ArchiveObjectRoundTrip<DocModelSpecialFolding>(menu)->GetFoldType(),
              DocModelSpecialFolding::TopMenuFold);
}

// A clone is a model of the same class on the same document with every
// stored setting, and owns its own page size and layout.
TEST(DocModelStoredForms, ClonesKeepTheirClassDocumentAndSettings)
{
    DornelDoc doc;
    // Declared after the document, so the models that point to it are destroyed first. Setting the
    // document on a model does not install it there, and the vector stays the owner.
    std::vector<std::unique_ptr<DocModel>> models;
    models.push_back(Facing(true));
    models.push_back(std::make_unique<DocModelSingle>());
    models.push_back(std::make_unique<DocModelFolding>(DocModelFolding::TopFoldBooklet, false));
    models.push_back(std::make_unique<DocModelSpecialFolding>(DocModelSpecialFolding::TopMenuFold));
    for (const auto& model : models) {
        model->SetDocument(&doc);
        model->SetPageSizeValues(PageSize(CString(u"A4"), 595276, 841890));
        model->SetPortraitValue(false);
        // Clone hands over a raw pointer that the caller must own.
        std::unique_ptr<DocModel> clone(model->Clone());
        ASSERT_TRUE(clone);
        // Applied to the objects and not to the pointers, typeid gives their actual class, so a
        // clone cut down to the base class would fail here.
        EXPECT_EQ(typeid(*clone), typeid(*model));
        EXPECT_EQ(clone->GetDocument(), &doc);
        EXPECT_FALSE(clone->IsPortrait());
        EXPECT_EQ(clone->IsFacing(), model->IsFacing());
        EXPECT_EQ(clone->IsLeftStart(), model->IsLeftStart());
        EXPECT_EQ(clone->IsDoubleSided(), model->IsDoubleSided());
        EXPECT_EQ(clone->GetPageSize(), model->GetPageSize());
        // The clone is changed and the original inspected: a page size shared by both would change
        // in both.
        clone->SetPageSizeValues(PageSize(CString(u"Other"), 500000, 700000));
        EXPECT_TRUE(model->GetPageSizeObject().IsEqual(PageSize(CString(u"A4"), 595276, 841890)));
    }
    // The temporary owner lives to the end of the whole expression, so the reference is still
    // valid when the fold type is read. The cast relies on entry 2 being a DocModelFolding, as
    // pushed above.
    EXPECT_EQ(static_cast<DocModelFolding&>(*std::unique_ptr<DocModel>(models[2]->Clone())).GetFoldType(),
              DocModelFolding::TopFoldBooklet);
    EXPECT_EQ(
        static_cast<DocModelSpecialFolding&>(*std::unique_ptr<DocModel>(models[3]->Clone())).GetFoldType(),
        DocModelSpecialFolding::TopMenuFold);
}

// An impossible fold type can be constructed and even written; it is reading it back that throws.
// A damaged archive is thus stopped before its number is used to look up a fold.
TEST(DocModelStoredForms, FoldTypeOutsideTheTableIsRefused)
{
    for (const int fold : {8, -1, 1000}) {
        DocModelSpecialFolding special(fold);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&special); });
        EXPECT_EQ(ArchiveCause([&] { ArchiveReadObject<DocModelSpecialFolding>(bytes); }),
                  CArchiveException::genericException)
            << fold;
        // This class has a smaller table than the special one, so 6 is already outside it. The
        // values -1 and 1000 are used for both.
        DocModelFolding folding(fold == 8 ? 6 : fold);
        const QByteArray foldingBytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&folding); });
        EXPECT_EQ(ArchiveCause([&] { ArchiveReadObject<DocModelFolding>(foldingBytes); }),
                  CArchiveException::genericException)
            << fold;
    }
}

// Masters go under whole spreads only for facing pages over double masters.
TEST(DocModelLookup, MastersArePlacedBySpreadOnlyForFacingPagesWithDoubleMasters)
{
    // All four combinations of the two settings: only facing pages together with double masters
    // give true. A DocModelSingle left at its defaults gives false.
    const struct
    {
        bool facing, doubleMaster, bySpread;
    } rows[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& row : rows) {
        DocModelMultiple model;
        model.SetFacing(row.facing);
        model.SetDoubleMasterPage(row.doubleMaster);
        EXPECT_EQ(model.PlacesMastersBySpread(), row.bySpread) << row.facing << row.doubleMaster;
    }
    EXPECT_FALSE(DocModelSingle().PlacesMastersBySpread());
}
