#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LayerGuideFixtures.h"
#include "LinkCommandFixtures.h"
#include "SiteFixtures.h"
#include "commands/web/AnchorUpdateHyperlinkCmd.h"
#include "commands/pages/ChangeMasterPageCmd.h"
#include "commands/pages/ChangePagePropsCmd.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/pages/CloneSpreadCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/CopyPageCmd.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/MovePageCmd.h"
#include "commands/pages/PageHintCmd.h"
#include "commands/text/PageNumberCmd.h"
#include "commands/pages/PageSizeCmd.h"
#include "commands/web/AddWebPageCmd.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "document/DocSummary.h"
#include "document/IDornelDocListener.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/CPageHint.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PagesHint.h"
#include "model/settings/Layout.h"
#include "model/merge/MergeArea.h"
#include "model/settings/PageSize.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

// Each hint with what its PagesHint said when it was sent.
struct PageHintRecord
{
    LONG hint;
    int master = -1; // -1: no PagesHint
    int first = 0;
    int count = 0;
    bool operator==(const PageHintRecord&) const = default;
};

class PageHintLog : public IDornelDocListener
{
public:
    void OnDocumentUpdate(CView*, LONG hint, CObject* object) override
    {
        PageHintRecord record{hint};
        if (const auto* pages = dynamic_cast<const PagesHint*>(object))
            record = {hint, pages->m_bMaster ? 1 : 0, pages->m_nFirstPage, pages->m_nPageCount};
        records.push_back(record);
    }
    std::vector<PageHintRecord> records;
};

void RunStep(DornelDoc& doc, DocumentCmd* command)
{
    CmdTransaction transaction(&doc, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

DocModel& Model(DornelDoc& doc)
{
    return *doc.GetDocModel();
}

int PageCount(DornelDoc& doc)
{
    return Model(doc).GetDocumentLastPageIndex(false) + 1;
}

// The page the labelled object's spread holds it on, document-wide.
int PageOf(DocumentFixture& fixture, const char16_t* label)
{
    DrawObject* object = fixture.Find(label);
    auto* spread = dynamic_cast<Spread*>(object->GetSpread());
    return Model(fixture.GetDocument()).GetFirstPageIndex(spread) + spread->GetPageIndexOfObject(object, true);
}

std::vector<int> PagesPerSpread(DornelDoc& doc)
{
    std::vector<int> pages;
    for (int i = 0; i < doc.GetSpreadCount(); ++i)
        pages.push_back(doc.GetSpread(i)->GetPageCount());
    return pages;
}

// The fixture's three pages as a facing document: page 0 alone, then the
// spread of pages 1 and 2.
void MakeFacing(DocumentFixture& fixture)
{
    Model(fixture.GetDocument()).SetFacing(true);
}

} // namespace

// The run of pages splits into a lone page, whole spreads and a lone page
// by the side each page falls on.
TEST(PageSiteCommandsTest, FacingInsertionsSplitIntoLeadPairsAndTrail)
{
    struct Row
    {
        const char* name;
        int first;
        int count;
        std::vector<int> spreads;
        // Where the content of old page 1 (E) and old page 2 (K) ends.
        int pageOfE;
        int pageOfK;
    };
    const std::vector<Row> rows = {
        {"three at 2: a page, then a spread at 2", 2, 3, {1, 2, 2, 1}, 1, 5},
        {"two at 1: one spread at 1", 1, 2, {1, 2, 2}, 3, 4},
        {"one at the end", 3, 1, {1, 2, 1}, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        MakeFacing(fixture);
        DornelDoc& doc = fixture.GetDocument();
        ASSERT_EQ(PagesPerSpread(doc), (std::vector<int>{1, 2}));
        const std::string before = DocumentDump::DumpDocument(doc);
        RunStep(doc, new InsertPageCmd(&doc, nullptr, row.first, -1, 0, row.count, true));
        EXPECT_EQ(PagesPerSpread(doc), row.spreads);
        EXPECT_EQ(PageOf(fixture, u"E"), row.pageOfE);
        EXPECT_EQ(PageOf(fixture, u"K"), row.pageOfK);
        const std::string after = DocumentDump::DumpDocument(doc);
        DocumentDump::ExpectUndoRedo(doc, before, after);
    }
}

// Facing pages pushed on by an insertion carry their spread's settings and
// their guides into the next spread; Undo gives every spread back its own.
TEST(PageSiteCommandsTest, FacingPagesPushedOnGetTheirSettingsAndGuidesBack)
{
    struct Row
    {
        const char* name;
        int first;
        int count;
        int source;
    };
    const std::vector<Row> rows = {
        {"one at 1", 1, 1, -1},
        {"three at 1", 1, 3, -1},
        {"one at 0", 0, 1, -1},
        // The lone first page's spread makes way for the source's layers.
        {"one at 0 copying page 2", 0, 1, 2},
        {"three at 1 copying page 4", 1, 3, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        SiteFixtures::WithSitePages(fixture);
        MakeFacing(fixture);
        // Five pages, each spread named apart, with a guide on each page.
        RunStep(doc, new InsertPageCmd(&doc, nullptr, 3, -1, 0, 2, true));
        ASSERT_EQ(PagesPerSpread(doc), (std::vector<int>{1, 2, 2}));
        doc.EnsurePageNames(false);
        for (int i = 0; i < doc.GetSpreadCount(); ++i) {
            Spread* spread = doc.GetSpread(i);
            for (int page = 0; page < spread->GetPageCount(); ++page)
                spread->GetNextLayer()->AddGuide(1, spread->GetPageRect(page).left + 7000 * (i + 1));
        }
        doc.GetCmdStack()->Clear();
        const std::string before = DocumentDump::DumpDocument(doc);
        RunStep(doc, new InsertPageCmd(&doc, nullptr, row.first, row.source,
                                       row.source < 0 ? 0 : InsertPageCmd::CopyObjects, row.count, true));
        const std::string after = DocumentDump::DumpDocument(doc);
        DocumentDump::ExpectUndoRedo(doc, before, after);
    }
}

// A new facing page that a page is copied onto, in one step, from every
// page to every place: Undo leaves each spread its own settings.
TEST(PageSiteCommandsTest, FacingPageCopiesUndoExactly)
{
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    for (int source = 0; source < 5; ++source)
        for (int target = 0; target <= 5; ++target) {
            SCOPED_TRACE("copy of " + std::to_string(source) + " to " + std::to_string(target));
            DocumentFixture fixture;
            DornelDoc& doc = fixture.GetDocument();
            SiteFixtures::WithSitePages(fixture);
            MakeFacing(fixture);
            RunStep(doc, new InsertPageCmd(&doc, nullptr, 3, -1, 0, 2, true));
            doc.EnsurePageNames(false);
            doc.GetCmdStack()->Clear();
            const std::string before = DocumentDump::DumpDocument(doc);
            {
                CmdTransaction transaction(&doc, CString());
                transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertPageCmd(&doc, nullptr, target, -1, 0, 1, true)));
                transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
                    new CopyPageCmd(&doc, source >= target ? source + 1 : source, &doc, target)));
            }
            const std::string after = DocumentDump::DumpDocument(doc);
            DocumentDump::ExpectUndoRedo(doc, before, after);
            if (::testing::Test::HasFailure())
                return;
        }
}

// Facing pages moved from every place to every other: Undo gives every page
// back its master, layout and content.
TEST(PageSiteCommandsTest, FacingPageMovesUndoExactly)
{
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 5; ++to) {
            if (from == to)
                continue;
            SCOPED_TRACE("move of " + std::to_string(from) + " to " + std::to_string(to));
            DocumentFixture fixture;
            DornelDoc& doc = fixture.GetDocument();
            MakeFacing(fixture);
            RunStep(doc, new InsertPageCmd(&doc, nullptr, 3, -1, 0, 2, true));
            ASSERT_EQ(PagesPerSpread(doc), (std::vector<int>{1, 2, 2}));
            // Pages 1 and 4 show no master.
            for (const int page : {1, 4}) {
                Spread* spread = Model(doc).GetSpreadOfPage(page, false);
                const int within = page - Model(doc).GetFirstPageIndex(spread);
                for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
                    layer->SetMasterSpread(static_cast<unsigned>(within), nullptr);
                spread->GetPage(within)->SetMasterSpread(nullptr);
            }
            doc.GetCmdStack()->Clear();
            const std::string before = DocumentDump::DumpDocument(doc);
            RunStep(doc, new MovePageCmd(&doc, from, to));
            const std::string after = DocumentDump::DumpDocument(doc);
            DocumentDump::ExpectUndoRedo(doc, before, after);
            if (::testing::Test::HasFailure())
                return;
        }
}

// A page that joins the last facing spread comes back with its master
// when the insertion is redone.
TEST(PageSiteCommandsTest, ARedoneFacingPageKeepsItsMaster)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    MakeFacing(fixture);
    RunStep(doc, new InsertPageCmd(&doc, nullptr, 3, -1, 0, 1, true));
    ASSERT_EQ(PagesPerSpread(doc), (std::vector<int>{1, 2, 1}));
    doc.GetCmdStack()->Clear();
    const std::string before = DocumentDump::DumpDocument(doc);
    RunStep(doc, new InsertPageCmd(&doc, doc.GetMasterSpread(0), 4, -1, 0, 1, true));
    ASSERT_EQ(PagesPerSpread(doc), (std::vector<int>{1, 2, 2}));
    const std::string after = DocumentDump::DumpDocument(doc);
    DocumentDump::ExpectUndoRedo(doc, before, after);
}

// A clone of a facing page gets a spread of its own at the end: the pages
// already there keep their settings, and a half-empty last spread is
// completed with a blank page first, so that pages stay in pairs.
TEST(PageSiteCommandsTest, AFacingCloneTakesNoPageOfAnother)
{
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    for (const bool halfEmpty : {false, true}) {
    SCOPED_TRACE(halfEmpty ? "after a half-empty spread" : "after a full spread");
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    SiteFixtures::WithSitePages(fixture);
    MakeFacing(fixture);
    if (halfEmpty) {
        RunStep(doc, new InsertPageCmd(&doc, nullptr, 3, -1, 0, 1, true));
        doc.GetCmdStack()->Clear();
    }
    const std::vector<int> pagesBefore = PagesPerSpread(doc);
    std::vector<CString> names;
    for (int i = 0; i < doc.GetSpreadCount(); ++i)
        names.push_back(doc.GetSpread(i)->GetPageProperties()->GetFileName());
    const std::string before = DocumentDump::DumpDocument(doc);
    RunStep(doc, new CloneSpreadCmd(&doc, doc.GetSpread(1)));
    ASSERT_EQ(doc.GetSpreadCount(), static_cast<int>(names.size()) + 1);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(doc.GetSpread(static_cast<int>(i))->GetPageProperties()->GetFileName(), names[i]);
    std::vector<int> pagesAfter = pagesBefore;
    pagesAfter.back() = 2;
    pagesAfter.push_back(2);
    EXPECT_EQ(PagesPerSpread(doc), pagesAfter);
    const std::string after = DocumentDump::DumpDocument(doc);
    DocumentDump::ExpectUndoRedo(doc, before, after);
    }
}

// Deleting every page leaves one blank page; Undo takes it out before the
// pages come back, Redo brings it back.
TEST(PageSiteCommandsTest, DeletingEveryPageLeavesABlankPage)
{
    for (const bool facing : {false, true}) {
        SCOPED_TRACE(facing ? "facing" : "single");
        DocumentFixture fixture;
        if (facing)
            MakeFacing(fixture);
        DornelDoc& doc = fixture.GetDocument();
        const std::string before = DocumentDump::DumpDocument(doc);
        RunStep(doc, new DeletePageCmd(&doc, 0, 3, true));
        EXPECT_EQ(PagesPerSpread(doc), (std::vector<int>{1}));
        EXPECT_EQ(fixture.Find(u"A"), nullptr);
        EXPECT_EQ(fixture.Find(u"K"), nullptr);
        const std::string after = DocumentDump::DumpDocument(doc);
        DocumentDump::ExpectUndoRedo(doc, before, after);
        EXPECT_EQ(PagesPerSpread(doc), (std::vector<int>{1}));
    }
}

// A source page gives each new page copies of its own objects only, moved
// by the difference of the page origins; a repeating area and what it holds
// stay behind, and so do guides off the page.
TEST(PageSiteCommandsTest, ASourcePageCopiesItsOwnObjectsShifted)
{
    // Copies are made through the property form, which creates by name.
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    DocumentFixture fixture;
    MakeFacing(fixture);
    DornelDoc& doc = fixture.GetDocument();
    Spread* spread = doc.GetSpread(1);
    Layer* layer = spread->GetNextLayer();
    const CRect left = spread->GetPageRect(0);
    const CRect right = spread->GetPageRect(1);
    auto* area = new MergeArea(&doc);
    area->SetLabel(u"R");
    auto* inside = new FixtureBox(10000, 10000);
    inside->SetLabel(u"RI");
    area->AppendChild(inside);
    layer->AddObject(area, true);
    auto* far = new FixtureBox(10000, 10000);
    far->SetLabel(u"Z");
    far->SetTransform(V2DLtTranslate(double(right.left + 1000), 1000.0));
    layer->AddObject(far, true);
    layer->AddGuide(1, left.left + 5000);  // on the source page
    layer->AddGuide(1, left.left - 50000); // on the pasteboard
    layer->AddGuide(1, right.left + 7000); // on the facing page
    layer->AddGuide(0, left.top + 9000);
    const std::string before = DocumentDump::DumpDocument(doc);
    // Page 1 (a left page) copied into a new page 2 (a right page).
    RunStep(doc, new InsertPageCmd(&doc, nullptr, 2, 1, InsertPageCmd::CopyObjects, 1, true));
    ASSERT_EQ(PagesPerSpread(doc), (std::vector<int>{1, 2, 1}));
    Spread* target = doc.GetSpread(1);
    Layer* copiedLayer = target->GetNextLayer();
    int copiesOfE = 0;
    int areas = 0;
    for (Tree* child = copiedLayer->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* object = dynamic_cast<DrawObject*>(child);
        areas += object->GetMergeArea() == object ? 1 : 0;
        EXPECT_NE(object->GetLabel(), CString(u"Z"));
        if (object->GetLabel() == CString(u"E")) {
            ++copiesOfE;
            if (object != fixture.Find(u"E")) {
                EXPECT_EQ(object->GetWorldTransform().GetDx(),
                          fixture.Find(u"E")->GetWorldTransform().GetDx() + (right.left - left.left));
            }
        }
    }
    EXPECT_EQ(copiesOfE, 2);
    EXPECT_EQ(areas, 1) << "a repeating area was copied";
    int index = -1;
    EXPECT_TRUE(copiedLayer->FindGuide(1, right.left + 5000, index));
    EXPECT_FALSE(copiedLayer->FindGuide(1, right.left - 50000, index));
    EXPECT_FALSE(copiedLayer->FindGuide(1, right.left + right.Width() + 7000, index));
    EXPECT_TRUE(copiedLayer->FindGuide(0, left.top + 9000, index));

    const std::string after = DocumentDump::DumpDocument(doc);
    DocumentDump::ExpectUndoRedo(doc, before, after);
}

// The PagesHint of each command: kind, first page and count, in order.
TEST(PageSiteCommandsTest, PageCommandsSendTheirHintsInOrder)
{
    struct Row
    {
        const char* name;
        std::function<DocumentCmd*(DornelDoc&)> make;
        std::vector<PageHintRecord> done;
        std::vector<PageHintRecord> undone;
        std::vector<PageHintRecord> redone;
    };
    const std::vector<Row> rows = {
        {"insert two pages at 1",
         [](DornelDoc& doc) { return new InsertPageCmd(&doc, nullptr, 1, -1, 0, 2, true); },
         {{11, 0, 1, 2}},
         {{12, 0, 1, 2}},
         {{11, 0, 1, 2}}},
        {"delete one page at 2",
         [](DornelDoc& doc) { return new DeletePageCmd(&doc, 2, 1, true); },
         {{5}, {12, 0, 2, 1}},
         {{11, 0, 2, 1}},
         {{5}, {12, 0, 2, 1}}},
        {"insert a master at the end",
         [](DornelDoc& doc) { return new InsertMasterPageCmd(&doc, u"New", false, 2, -1, false, 1, false); },
         {{11, 1, 2, 1}},
         {{12, 1, 2, 1}},
         {{11, 1, 2, 1}}},
        {"delete master 1",
         [](DornelDoc& doc) { return new DeleteMasterPageCmd(&doc, 1, 1, true); },
         {{5}, {12, 1, 1, 1}},
         {{11, 1, 1, 1}},
         {{5}, {12, 1, 1, 1}}},
        {"clone page 0",
         [](DornelDoc& doc) { return new CloneSpreadCmd(&doc, doc.GetSpread(0)); },
         // Hint 34 re-lays the text inside the document and goes no further.
         {{11, 0, 3, 1}},
         {{12, 0, 3, 1}},
         {{11, 0, 3, 1}}},
        // Through a blank page inserted after the target and the emptied
        // source deleted, steps of the move that each tell of themselves;
        // Undo takes them back last first, Redo runs the move's own part
        // first.
        {"move page 0 to 1",
         [](DornelDoc& doc) { return new MovePageCmd(&doc, 0, 1); },
         {{11, 0, 2, 1}, {5}, {12, 0, 0, 1}, {13}},
         {{11, 0, 0, 1}, {12, 0, 2, 1}, {13}},
         {{13}, {11, 0, 2, 1}, {5}, {12, 0, 0, 1}}},
        {"number pages from 2",
         [](DornelDoc& doc) {
             PageNumberFormat format;
             format.m_nFirst = 2;
             return new PageNumberCmd(&doc, format);
         },
         {{77}},
         {{77}},
         {{77}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        PageHintLog log;
        doc.AddListener(&log);
        // The page commands' own hints; those of the objects and spreads
        // the page model moves on the way are left out.
        auto pageHints = [&]() {
            std::vector<PageHintRecord> kept;
            for (const PageHintRecord& record : log.records)
                if (record.hint == 5 || record.hint == 11 || record.hint == 12 || record.hint == 13 ||
                    record.hint == 34 || record.hint == 77)
                    kept.push_back(record);
            log.records.clear();
            return kept;
        };
        RunStep(doc, row.make(doc));
        EXPECT_EQ(pageHints(), row.done);
        doc.GetCmdStack()->Undo();
        EXPECT_EQ(pageHints(), row.undone);
        doc.GetCmdStack()->Redo();
        EXPECT_EQ(pageHints(), row.redone);
        doc.RemoveListener(&log);
    }
}

// A master shown by pages 0 and 2 is taken off both within the one step
// that deletes it; Undo puts it back under both.
TEST(PageSiteCommandsTest, DeletingAMasterDetachesItFromEveryPageInOneStep)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Spread* master0 = doc.GetMasterSpread(0);
    Spread* master1 = doc.GetMasterSpread(1);
    doc.GetSpread(1)->GetNextLayer()->SetMasterSpread(0, master1);
    doc.GetSpread(2)->GetNextLayer()->SetMasterSpread(0, master0);
    const std::string before = DocumentDump::DumpDocument(doc);
    auto uses = [&](Spread* master) {
        std::vector<int> pages;
        for (int s = 0; s < doc.GetSpreadCount(); ++s)
            if (doc.GetSpread(s)->LayerUsesMaster(master))
                pages.push_back(s);
        return pages;
    };
    ASSERT_EQ(uses(master0), (std::vector<int>{0, 2}));

    RunStep(doc, new DeleteMasterPageCmd(&doc, 0, 1, true));
    EXPECT_EQ(doc.GetMasterSpreadCount(), 1);
    EXPECT_EQ(uses(master0), (std::vector<int>{}));
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 1);
    const std::string after = DocumentDump::DumpDocument(doc);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(uses(master0), (std::vector<int>{0, 2}));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc));
}

// Only the deletion that leaves no master at all sends hint 0, after the
// masters' PagesHint.
TEST(PageSiteCommandsTest, DeletingTheLastMasterSendsHintZero)
{
    for (const int count : {1, 2}) {
        SCOPED_TRACE(count);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        PageHintLog log;
        doc.AddListener(&log);
        RunStep(doc, new DeleteMasterPageCmd(&doc, 0, count, false));
        doc.RemoveListener(&log);
        std::vector<PageHintRecord> expected = {{5}, {12, 1, 0, count}};
        if (count == 2)
            expected.push_back({0});
        std::vector<PageHintRecord> seen;
        for (const PageHintRecord& record : log.records)
            if (record.hint == 0 || record.hint == 5 || record.hint == 12)
                seen.push_back(record);
        EXPECT_EQ(seen, expected);
    }
}

// A copy takes the source master's first page size and layers, and its
// objects, guides and code items only when asked.
TEST(PageSiteCommandsTest, AMasterCopyTakesWhatItIsAskedFor)
{
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "with objects and code" : "size and layers only");
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        Spread* source = doc.GetMasterSpread(1);
        source->ScalePages(300000, 400000);
        source->GetNextLayer()->AddGuide(0, 12000);
        source->GetAnnotationPart().AddAnnotation(1);
        *source->GetAnnotationPart().FindAnnotation(1) = u"<b>";
        RunStep(doc, new InsertMasterPageCmd(&doc, u"Copy", false, 2, 1, copy, 1, copy));
        Spread* made = doc.GetMasterSpread(2);
        EXPECT_EQ(made->GetPageRect(0).Width(), 300000);
        EXPECT_EQ(made->GetPageRect(0).Height(), 400000);
        EXPECT_EQ(made->GetLayerCount(), source->GetLayerCount());
        int index = -1;
        EXPECT_EQ(made->GetNextLayer()->FindGuide(0, 12000, index), copy);
        EXPECT_EQ(made->GetNextLayer()->GetFirstChild() != nullptr, copy);
        const CString* code = made->GetAnnotationPart().FindAnnotation(1);
        EXPECT_EQ(code && *code == CString(u"<b>"), copy);
    }
}

// Twice is back to the start; the redraw covers the old and the new
// master's page and 5000 units more to the right and below.
TEST(PageSiteCommandsTest, ChangingAMasterTwiceRestoresIt)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Spread* small = doc.GetMasterSpread(1);
    small->ScalePages(100000, 200000);
    Layer* layer = doc.GetSpread(0)->GetNextLayer();
    Kernel::CPtr<ChangeMasterPageCmd> command(new ChangeMasterPageCmd(&doc, layer, 0, small));
    struct Redraw : IDornelDocListener
    {
        void OnDocumentUpdate(CView*, LONG hint, CObject* object) override
        {
            if (const auto* area = dynamic_cast<const SpreadRect*>(object); hint == 10 && area)
                rect = area->m_Rect;
        }
        CRect rect;
    } redraw;
    doc.AddListener(&redraw);
    Spread* first = layer->GetMasterSpread(0);
    const CRect big = first->GetPageRect(0);
    command->Do();
    EXPECT_EQ(layer->GetMasterSpread(0), small);
    EXPECT_EQ(redraw.rect, CRect(0, 0, big.Width() + 5000, big.Height() + 5000));
    command->Redo();
    EXPECT_EQ(layer->GetMasterSpread(0), first);
    EXPECT_EQ(redraw.rect, CRect(0, 0, big.Width() + 5000, big.Height() + 5000));
    doc.RemoveListener(&redraw);
}

// Which anchor texts a clean-up command takes for its own.
TEST(PageSiteCommandsTest, AnAnchorCommandMatchesItsOwnAnchorOnly)
{
    struct Row
    {
        const char* name;
        int spread;
        bool master;
        const char16_t* link;
        bool matches;
    };
    // Page spread 2 shows master 1 (number 1) on its page 0.
    const std::vector<Row> rows = {
        {"the page's own anchor", 2, false, u"2#Top", true},
        {"another page's anchor", 1, false, u"2#Top", false},
        {"case counts", 2, false, u"2#top", false},
        {"the master that page shows", 1, true, u"2#Top", true},
        {"a master that page does not show", 0, true, u"2#Top", false},
        {"a page that does not exist", 1, true, u"7#Top", false},
        {"no page number", 1, true, u"Top", false},
        {"another name on that master", 1, true, u"2#Bottom", false},
    };
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnchorUpdateHyperlinkCmd command(&doc, row.spread, u"Top", row.master);
        EXPECT_EQ(command.Matches(row.link), row.matches);
    }
}

// Links to the anchor go from objects and text; other kinds of link stay,
// even with a "#" in their text.
TEST(PageSiteCommandsTest, AnAnchorCommandRemovesOnlyAnchorLinks)
{
    DocumentFixture fixture;
    LinkFixtures::WithAnchorAndLinks(fixture);
    DornelDoc& doc = fixture.GetDocument();
    auto* web = new Hyperlink;
    web->SetURL(u"0#top");
    fixture.Find(u"E")->SetHyperlink(web);
    Kernel::CPtr<AnchorUpdateHyperlinkCmd> command(new AnchorUpdateHyperlinkCmd(&doc, 0, u"top", false));
    RunStep(doc, command.get());
    EXPECT_EQ(command->GetObjectLinkCount(), 1);
    EXPECT_EQ(command->GetTextLinkCount(), 1);
    EXPECT_EQ(fixture.Find(u"B")->GetHyperlink(), nullptr);
    ASSERT_NE(fixture.Find(u"E")->GetHyperlink(), nullptr);
    EXPECT_EQ(fixture.Find(u"E")->GetHyperlink()->GetType(), Hyperlink::InternetPage);
}

// The left page of a facing spread copied onto the right page of another
// moves its objects one page width along; guides on the right or bottom
// edge stay behind, those on the left or top edge come.
TEST(PageSiteCommandsTest, ALeftPageCopiedOntoARightPageShiftsByAPageWidth)
{
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    DocumentFixture source;
    MakeFacing(source);
    DocumentFixture target;
    MakeFacing(target);
    DornelDoc& from = source.GetDocument();
    DornelDoc& to = target.GetDocument();
    Spread* spread = from.GetSpread(1);
    const CRect left = spread->GetPageRect(0);
    Layer* layer = spread->GetNextLayer();
    layer->AddGuide(1, left.left);
    layer->AddGuide(1, left.right);
    layer->AddGuide(0, left.top);
    layer->AddGuide(0, left.bottom);
    const double sourceX = source.Find(u"E")->GetWorldTransform().GetDx();

    RunStep(to, new CopyPageCmd(&from, 1, &to, 2));
    Spread* onto = to.GetSpread(1);
    const CRect right = onto->GetPageRect(1);
    int copies = 0;
    for (Tree* child = onto->GetNextLayer()->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* object = dynamic_cast<DrawObject*>(child);
        if (object->GetLabel() == CString(u"E") && object != target.Find(u"E")) {
            ++copies;
            EXPECT_EQ(object->GetWorldTransform().GetDx(), sourceX + left.Width());
        }
    }
    EXPECT_EQ(copies, 1);
    Layer* copiedLayer = onto->GetNextLayer();
    int index = -1;
    EXPECT_TRUE(copiedLayer->FindGuide(1, right.left, index));
    EXPECT_FALSE(copiedLayer->FindGuide(1, right.right, index));
    EXPECT_TRUE(copiedLayer->FindGuide(0, right.top, index));
    EXPECT_FALSE(copiedLayer->FindGuide(0, right.bottom, index));

    // Undo takes the copies off and leaves the rest.
    ASSERT_TRUE(to.GetCmdStack()->Undo());
    copies = 0;
    for (Tree* child = onto->GetNextLayer()->GetFirstChild(); child; child = child->GetNextSibling())
        copies += dynamic_cast<DrawObject*>(child)->GetLabel() == CString(u"E") ? 1 : 0;
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(copiedLayer->FindGuide(1, right.left, index));
}

// Redo brings back the copies Undo took, not fresh ones: a later step that
// holds them (a delete of their page) must find them alive.
TEST(PageSiteCommandsTest, RedoingAPageCopyBringsBackTheSameObjects)
{
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    doc.EnsurePageNames(false);
    {
        CmdTransaction transaction(&doc, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertPageCmd(&doc, nullptr, 3, -1, 0, 1, true)));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CopyPageCmd(&doc, 0, &doc, 3)));
    }
    const DrawObject* copy = doc.GetSpread(3)->GetNextLayer()->GetFirstChild()
                                 ? static_cast<DrawObject*>(doc.GetSpread(3)->GetNextLayer()->GetFirstChild())
                                 : nullptr;
    ASSERT_NE(copy, nullptr);
    RunStep(doc, new DeletePageCmd(&doc, 3, 1, true));
    const std::string after = DocumentDump::DumpDocument(doc);
    VCCmdStack* stack = doc.GetCmdStack();
    ASSERT_TRUE(stack->Undo());
    ASSERT_TRUE(stack->Undo());
    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(doc.GetSpread(3)->GetNextLayer()->GetFirstChild(), copy);
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(doc));
}

// Cloning page 3 of 5 appends page 6 under a file name of its own and the
// source's title; without a site node the page is still copied whole.
TEST(PageSiteCommandsTest, ACloneIsAppendedUniquelyNamed)
{
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    for (const bool site : {true, false}) {
        SCOPED_TRACE(site ? "in the site tree" : "outside the site tree");
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        if (site)
            SiteFixtures::WithSitePages(fixture);
        RunStep(doc, new InsertPageCmd(&doc, nullptr, 3, -1, 0, 2, true));
        ASSERT_EQ(doc.GetSpreadCount(), 5);
        doc.GetCmdStack()->Clear();
        Spread* third = doc.GetSpread(2);
        const std::string before = DocumentDump::DumpDocument(doc);
        Kernel::CPtr<CloneSpreadCmd> command(new CloneSpreadCmd(&doc, third));
        RunStep(doc, command.get());
        ASSERT_EQ(doc.GetSpreadCount(), 6);
        Spread* clone = doc.GetSpread(5);
        EXPECT_EQ(command->GetNewSpread(), clone);
        const CString name = clone->GetPageProperties()->GetFileName();
        EXPECT_FALSE(name.IsEmpty());
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(doc.GetSpread(i)->GetPageProperties()->GetFileName(), name);
        EXPECT_NE(dynamic_cast<Layer*>(clone->GetNextLayer())->GetFirstChild(), nullptr) << "K was not copied";
        if (site) {
            ASSERT_NE(doc.FindSitePage(clone), nullptr);
            EXPECT_EQ(doc.FindSitePage(clone)->GetTitle(), doc.FindSitePage(third)->GetTitle());
        }
        const std::string after = DocumentDump::DumpDocument(doc);
        DocumentDump::ExpectUndoRedo(doc, before, after);
    }
}

// A taller page moves the bottom-attached objects of the first layer only,
// directly in it, by the height change, and Undo moves them back.
TEST(PageSiteCommandsTest, ATallerPageMovesOnlyFirstLayerBottomObjects)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    for (const char16_t* label : {u"A", u"N", u"C"})
        fixture.Find(label)->SetAttachedToBottom(true);
    auto y = [&](const char16_t* label) { return fixture.Find(label)->GetWorldTransform().GetDy(); };
    const double a = y(u"A");
    const double n = y(u"N");
    const double c = y(u"C");
    constexpr int kTwentyMillimetres = 56693;
    Spread* spread = doc.GetSpread(0);
    const int height = spread->GetPageRect(0).Height();
    RunStep(doc, new ChangePageSizeCmd(&doc, spread, spread->GetPageRect(0).Width(), height + kTwentyMillimetres));
    EXPECT_EQ(spread->GetPageRect(0).Height(), height + kTwentyMillimetres);
    EXPECT_DOUBLE_EQ(y(u"A"), a + kTwentyMillimetres);
    EXPECT_DOUBLE_EQ(y(u"N"), n) << "a second layer's object moved";
    EXPECT_DOUBLE_EQ(y(u"C"), c) << "an object inside a group moved";
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(spread->GetPageRect(0).Height(), height);
    EXPECT_DOUBLE_EQ(y(u"A"), a);
}

// The master's name is exchanged with its size: Undo brings the old name
// back as well.
TEST(PageSiteCommandsTest, PagePropertiesUndoTheNameToo)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Spread* master = doc.GetMasterSpread(0);
    master->SetMasterSpreadName(u"Before");
    RunStep(doc, new ChangePagePropsCmd(&doc, master, 500000, 600000, u"After"));
    EXPECT_EQ(master->GetMasterSpreadName(), CString(u"After"));
    EXPECT_EQ(master->GetPageRect(0).Width(), 500000);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(master->GetMasterSpreadName(), CString(u"Before"));
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_EQ(master->GetMasterSpreadName(), CString(u"After"));
    Spread withoutPages;
    EXPECT_THROW(ChangePageSizeCmd(&doc, &withoutPages, 1, 1), CException);
}

// In a document of single pages, page 0 moved to 3 of 5 ends at 3, and the
// pages between move down by one; in a facing document of two pages the
// two change places; a move onto itself changes nothing but still tells.
TEST(PageSiteCommandsTest, MovingPagesKeepsTheOthersInOrder)
{
    {
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        doc.EnsurePageNames(false);
        doc.GetDocModel()->SetPageSizeValues(PageSize(u"Letter", 612000, 792000));
        RunStep(doc, new InsertPageCmd(&doc, nullptr, 3, -1, 0, 2, true));
        doc.GetCmdStack()->Clear();
        RunStep(doc, new MovePageCmd(&doc, 0, 3));
        EXPECT_EQ(PageCount(doc), 5);
        EXPECT_EQ(PageOf(fixture, u"A"), 3);
        EXPECT_EQ(PageOf(fixture, u"E"), 0);
        EXPECT_EQ(PageOf(fixture, u"K"), 1);
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        EXPECT_EQ(PageOf(fixture, u"A"), 0);
        EXPECT_EQ(PageOf(fixture, u"E"), 1);
        EXPECT_EQ(PageOf(fixture, u"K"), 2);
        EXPECT_EQ(PageCount(doc), 5);
    }
    {
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        RunStep(doc, new DeletePageCmd(&doc, 2, 1, true));
        MakeFacing(fixture);
        doc.GetCmdStack()->Clear();
        ASSERT_EQ(PageCount(doc), 2);
        RunStep(doc, new MovePageCmd(&doc, 1, 0));
        EXPECT_EQ(PageCount(doc), 2);
        EXPECT_EQ(PageOf(fixture, u"E"), 0);
        EXPECT_EQ(PageOf(fixture, u"A"), 1);
    }
    {
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        const std::string before = DocumentDump::DumpDocument(doc);
        PageHintLog log;
        doc.AddListener(&log);
        RunStep(doc, new MovePageCmd(&doc, 1, 1));
        doc.RemoveListener(&log);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
        ASSERT_EQ(log.records.size(), 1u);
        EXPECT_EQ(log.records[0].hint, 13);
    }
}

// A page of its own height keeps it wherever it moves (the page made to
// take its content had the document's size); the others keep theirs, and
// Undo gives every page its size back.
TEST(PageSiteCommandsTest, AMovedPageKeepsItsOwnSize)
{
    constexpr int kOwnHeight = 990000;
    const struct
    {
        const char* what;
        int from;
        int to;
        const char16_t* content;
    } rows[] = {{"the first page moved last", 0, 2, u"A"}, {"the last page moved first", 2, 0, u"K"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        doc.GetDocModel()->SetPageSizeValues(PageSize(u"Letter", 612000, 792000));
        RunStep(doc, new ChangePageSizeCmd(&doc, doc.GetSpreadOfPage(row.from), 612000, kOwnHeight));
        doc.GetCmdStack()->Clear();
        const std::string before = DocumentDump::DumpDocument(doc);
        RunStep(doc, new MovePageCmd(&doc, row.from, row.to));
        ASSERT_EQ(PageOf(fixture, row.content), row.to);
        for (int page = 0; page < PageCount(doc); ++page)
            EXPECT_EQ(doc.GetSpreadOfPage(page)->GetPageRect(0).Height(), page == row.to ? kOwnHeight : 792000)
                << "page " << page;
        DocumentDump::ExpectUndoRedo(doc, before, DocumentDump::DumpDocument(doc));
    }
}

// Undo of a deletion puts the very same hint back, so Redo deletes that
// note again.
TEST(PageSiteCommandsTest, UndoingAHintDeletionPutsTheSameHintBack)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Spread* spread = doc.GetSpread(0);
    auto* hint = new CPageHint;
    spread->AddPageHint(hint, false);
    RunStep(doc, new PageHintCmd(PageHintCmd::Delete, spread, hint, 0));
    EXPECT_EQ(spread->GetPageHintCount(), 0);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    ASSERT_EQ(spread->GetPageHintCount(), 1);
    EXPECT_EQ(spread->GetPageHint(0), hint);
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_EQ(spread->GetPageHintCount(), 0);
}

// Two changes of the page numbering, then one Undo: the first change's
// format is in force.
TEST(PageSiteCommandsTest, PageNumberingUndoesOneChangeAtATime)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    PageNumberFormat first;
    first.m_nFirst = 3;
    PageNumberFormat second;
    second.m_nFirst = 9;
    second.m_nFormat = 2;
    RunStep(doc, new PageNumberCmd(&doc, first));
    RunStep(doc, new PageNumberCmd(&doc, second));
    EXPECT_EQ(doc.GetSummary().GetPageNumberFormat().m_nFirst, 9);
    EXPECT_EQ(doc.GetSummary().GetPageNumberFormat().m_nFormat, 2);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(doc.GetSummary().GetPageNumberFormat().m_nFirst, 3);
    EXPECT_EQ(doc.GetSummary().GetPageNumberFormat().m_nFormat, 0);
}

// A page setup that changes the kind of page model cannot be undone; one
// that keeps it can, and landscape with kind 3 comes back as portrait
// without the print settings changing.
TEST(PageSiteCommandsTest, AModelChangeIsNotUndoable)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    doc.GetDocModel()->SetPageSizeValues(PageSize(u"Letter", 612000, 792000));
    const bool bestFit = doc.GetPrintInfo()->GetBestFit();
    Kernel::CPtr<PageSizeCmd> turn(new PageSizeCmd(&doc, false));
    RunStep(doc, turn.get());
    EXPECT_TRUE(turn->CanUndo());
    EXPECT_FALSE(doc.GetDocModel()->IsPortrait());
    EXPECT_EQ(doc.GetPrintInfo()->GetBestFit(), bestFit) << "a turn leaves the print settings alone";
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_TRUE(doc.GetDocModel()->IsPortrait());

    Kernel::CPtr<PageSizeCmd> folding(new PageSizeCmd(&doc, PageSizeCmd::FullSetup, PageSize(u"Letter", 612000, 792000),
                                                      true, PageSizeCmd::Setup(), 3, 0));
    folding->Do();
    EXPECT_FALSE(folding->CanUndo());
}

// Page commands never merge: two of a kind stay two steps.
TEST(PageSiteCommandsTest, TwoPageCommandsStayTwoSteps)
{
    const std::vector<std::function<DocumentCmd*(DornelDoc&)>> makers = {
        [](DornelDoc& doc) { return new InsertPageCmd(&doc, nullptr, 1, -1, 0, 1, true); },
        [](DornelDoc& doc) { return new DeletePageCmd(&doc, 0, 1, true); },
        [](DornelDoc& doc) { return new InsertMasterPageCmd(&doc, u"M", false, 0, -1, false, 1, false); },
        [](DornelDoc& doc) {
            return new ChangePageSizeCmd(&doc, doc.GetSpread(0), 400000 + doc.GetCmdStack()->UndoSize(), 500000);
        },
        [](DornelDoc& doc) { return new MovePageCmd(&doc, 0, 1); },
    };
    for (std::size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        RunStep(doc, makers[i](doc));
        RunStep(doc, makers[i](doc));
        EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 2);
    }
}

// In a facing site a site page is a whole spread, so its spreads need not
// pair up. Each step keeps every site node on a spread of its own and every
// layer with one master entry per page, and Undo and Redo give the two
// documents exactly (the home page put in for a deleted one pushed every
// page on and took the last spread's node; a site page added to a
// half-empty spread took that page's node; a pair of pages went in as a
// spread where none began, copying over another page).
TEST(PageSiteCommandsTest, FacingSitePagesStayWholeSpreads)
{
    struct Row
    {
        const char* name;
        std::function<void(DornelDoc&)> prepare;
        std::function<DocumentCmd*(DornelDoc&)> make;
    };
    const auto linkFirst = [](DornelDoc& d) {
        auto* link = new WebTreeExternalLink(&d);
        link->SetTitle(CString(u"Elsewhere"));
        d.GetWebSiteProperties()->AddNode(link, nullptr, false, false);
    };
    const auto addPage = [](DornelDoc& d) {
        RunStep(d, new AddWebPageCmd(d, nullptr, nullptr, nullptr, false, -1, false, false));
    };
    const Row rows[] = {
        {"the home page deleted below an offsite link", linkFirst,
         [](DornelDoc& d) {
             WebTree* page = nullptr;
             for (Tree* node = d.GetWebSiteProperties()->GetRoot()->GetFirstChild(); node && !page;
                  node = node->GetNextSibling())
                 page = dynamic_cast<WebSiteDocPage*>(node);
             return new DeleteWebPageCmd(d, page, nullptr, false);
         }},
        {"a site page added after a full spread", {},
         [](DornelDoc& d) { return new AddWebPageCmd(d, nullptr, nullptr, nullptr, false, -1, false, false); }},
        {"a site page added after a lone page", addPage,
         [](DornelDoc& d) { return new AddWebPageCmd(d, nullptr, nullptr, nullptr, false, -1, false, false); }},
        {"two pages inside a spread of a site page", addPage,
         [](DornelDoc& d) { return new InsertPageCmd(&d, nullptr, 4, 1, InsertPageCmd::CopyObjects, 2, true); }},
        {"a clone of the lone first page", {}, [](DornelDoc& d) { return new CloneSpreadCmd(&d, d.GetSpread(0)); }},
    };
    const auto expectWhole = [](DornelDoc& d) {
        for (int i = 0; i < d.GetSpreadCount(); ++i) {
            Spread* spread = d.GetSpread(i);
            EXPECT_LE(spread->GetPageCount(), 2) << "spread " << i;
            for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
                EXPECT_EQ(layer->GetMasterSpreadCount(), spread->GetPageCount()) << "spread " << i;
        }
        std::vector<Spread*> paired;
        for (Tree* node = d.GetWebSiteProperties()->GetRoot()->GetFirstChild(); node; node = node->GetNextSibling())
            if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
                Spread* spread = d.FindSpreadForSitePage(page);
                EXPECT_NE(spread, nullptr);
                EXPECT_EQ(std::count(paired.begin(), paired.end(), spread), 0) << "two nodes on one spread";
                paired.push_back(spread);
            }
    };
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        // Facing first: the page model makes its spreads afresh, and the
        // site's nodes are made for those.
        MakeFacing(fixture);
        doc.EnsurePageNames(false);
        SiteFixtures::WithSitePages(fixture);
        if (row.prepare)
            row.prepare(doc);
        doc.GetCmdStack()->Clear();
        expectWhole(doc);
        const std::string before = DocumentDump::DumpDocument(doc);
        RunStep(doc, row.make(doc));
        ASSERT_EQ(doc.GetCmdStack()->UndoSize(), 1);
        expectWhole(doc);
        const std::string after = DocumentDump::DumpDocument(doc);
        EXPECT_NE(before, after);
        DocumentDump::ExpectUndoRedo(doc, before, after);
        expectWhole(doc);
    }
}

// A page's layout copies from the page of the spread it names, from the
// spread's first page when the index is past its pages, and onto no page
// nothing happens.
TEST(PageSiteCommandsTest, APageLayoutCopiesFromTheNamedPageOrTheSpreadsFirst)
{
    DocumentFixture fixture;
    MakeFacing(fixture);
    DornelDoc& doc = fixture.GetDocument();
    Spread* spread = doc.GetSpread(1);
    ASSERT_EQ(spread->GetPageCount(), 2);
    const CRect firstMargins(1000, 2000, 3000, 4000);
    const CRect secondMargins(5000, 6000, 7000, 8000);
    Layout first(*spread->GetPage(0)->GetLayout());
    first.SetMargins(firstMargins);
    spread->GetPage(0)->SetLayout(first);
    Layout second(*spread->GetPage(1)->GetLayout());
    second.SetMargins(secondMargins);
    spread->GetPage(1)->SetLayout(second);

    const struct
    {
        int within;
        CRect margins;
    } rows[] = {{0, firstMargins}, {1, secondMargins}, {2, firstMargins}, {-1, firstMargins}};
    for (const auto& row : rows) {
        Page* target = doc.GetSpread(0)->GetPage(0);
        Layout plain(*target->GetLayout());
        plain.SetMargins(CRect(0, 0, 0, 0));
        target->SetLayout(plain);
        CopyPageCmd::CopyPageLayout(*spread, row.within, target);
        EXPECT_EQ(target->GetLayout()->GetMargins(), row.margins) << "from page " << row.within;
    }
    CopyPageCmd::CopyPageLayout(*spread, 0, nullptr);
}

// A right page and the left page after it deleted in one step, the last
// spread of two pages: its second page leaves it first, then the spread
// itself. Both stay the step's until it goes, and each is freed once.
TEST(PageSiteCommandsTest, AFacingSpreadDeletedPageByPageIsFreedOnceWithItsStep)
{
    DocumentFixture fixture;
    MakeFacing(fixture);
    DornelDoc& doc = fixture.GetDocument();
    RunStep(doc, new InsertPageCmd(&doc, nullptr, 3, -1, 0, 2, false));
    ASSERT_EQ(doc.GetSpreadCount(), 3);
    ASSERT_EQ(doc.GetSpread(2)->GetPageCount(), 2);
    RunStep(doc, new DeletePageCmd(&doc, 2, 2, false));
    EXPECT_EQ(doc.GetSpreadCount(), 2);
    EXPECT_EQ(doc.GetSpread(1)->GetPageCount(), 2);
    // The steps go with the stack, as when the document closes.
    doc.GetCmdStack()->Clear();
    EXPECT_EQ(doc.GetSpreadCount(), 2);
}

// A facing spread emptied page by page in steps of their own, and a spread
// filled page by page and taken out again by Undo: when the history goes,
// each page is freed while the spread that held it still is.
TEST(PageSiteCommandsTest, PagesAndTheirSpreadHeldByStepsOfTheirOwnAreFreedOnce)
{
    const struct
    {
        const char* what;
        bool undoBoth;
    } rows[] = {{"two deletions done", false}, {"two insertions undone", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        DocumentFixture fixture;
        MakeFacing(fixture);
        DornelDoc& doc = fixture.GetDocument();
        if (row.undoBoth) {
            // A new last spread, then its second page.
            RunStep(doc, new InsertPageCmd(&doc, nullptr, 3, -1, 0, 1, false));
            RunStep(doc, new InsertPageCmd(&doc, nullptr, 4, -1, 0, 1, false));
            ASSERT_EQ(doc.GetSpread(2)->GetPageCount(), 2);
            ASSERT_TRUE(doc.GetCmdStack()->Undo());
            ASSERT_TRUE(doc.GetCmdStack()->Undo());
            EXPECT_EQ(doc.GetSpreadCount(), 2);
        } else {
            // The last spread's second page, then its first.
            RunStep(doc, new DeletePageCmd(&doc, 2, 1, false));
            ASSERT_EQ(doc.GetSpread(1)->GetPageCount(), 1);
            RunStep(doc, new DeletePageCmd(&doc, 1, 1, false));
            EXPECT_EQ(doc.GetSpreadCount(), 1);
        }
        doc.GetCmdStack()->Clear();
    }
}
