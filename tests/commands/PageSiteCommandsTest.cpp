#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/DeletePageCmd.h"
#include "commands/InsertPageCmd.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PagesHint.h"
#include "model/merge/MergeArea.h"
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
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        PageHintLog log;
        doc.AddListener(&log);
        auto only = [&](LONG a, LONG b, LONG c) {
            std::vector<PageHintRecord> kept;
            for (const PageHintRecord& record : log.records)
                if (record.hint == a || record.hint == b || record.hint == c)
                    kept.push_back(record);
            log.records.clear();
            return kept;
        };
        RunStep(doc, row.make(doc));
        EXPECT_EQ(only(5, 11, 12), row.done);
        doc.GetCmdStack()->Undo();
        EXPECT_EQ(only(5, 11, 12), row.undone);
        doc.GetCmdStack()->Redo();
        EXPECT_EQ(only(5, 11, 12), row.redone);
        doc.RemoveListener(&log);
    }
}
