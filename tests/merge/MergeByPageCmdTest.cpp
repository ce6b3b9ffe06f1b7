#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QLocale>

#include "commands/CmdTransaction.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "merge/CVDB_MM_Provider.h"
#include "merge/MergeByPageCmd.h"
#include "merge/MergeBySpreadCmd.h"
#include "model/ColourScheme.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/docmodel/DocModel.h"
#include "model/Spread.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

namespace {

std::vector<DrawObject*> Labelled(Spread* spread, const char16_t* label)
{
    std::vector<DrawObject*> found;
    for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer))
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(child);
                object && object->GetLabel() == CString(label))
                found.push_back(object);
    return found;
}

// An own database of one "name" column with the records given.
QString WriteNames(const TempDir& dir, const QByteArray& records)
{
    QLocale::setDefault(QLocale::c());
    const QString path = dir.File(QStringLiteral("names.vdb"));
    WriteAll(path, "\"name\"\r\n" + records);
    return path;
}

std::string Shown(Frame* frame)
{
    QString text = frame->GetStory(0)->GetText().ToQString();
    text.remove(QChar(0x2029)).remove(u'\r').remove(u'\n');
    return text.toStdString();
}

} // namespace

// The document's own source of three records, two to a page: the area's
// page comes out twice in a new document, its other pages once; each
// record's box sits at its tile with its text filled in; the document
// itself keeps its pages and its area. By page and by spread alike, for
// spreads of one page.
TEST(MergeByPageCmdTest, AnAreaPageRepeatsForEachGroupInANewDocument)
{
    for (const bool bySpread : {false, true}) {
        SCOPED_TRACE(bySpread ? "by spread" : "by page");
        TempDir dir;
        const QString path = WriteNames(dir, "\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n");
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        doc.SetMergeSource(std::make_unique<CVDB_MM_Provider>(CString(path)));
        Spread* spread = doc.GetSpread(1);
        auto* area = new MergeArea(&doc);
        spread->GetNextLayer()->AddObject(area, true);
        area->FitToRect(CRect(36000, 36000, 336000, 136000), true);
        ASSERT_TRUE(area->GetLayoutManager().SetTileLayout(1, 2));
        auto* frame = new Frame;
        frame->AttachStoryLayout(doc.GetStoryRoot(), nullptr);
        frame->SetLabel(CString(u"card"));
        frame->SetSize(CSize(100000, 30000));
        frame->SetTransform(V2DLtGeneral(V2DLtTranslate(10000, 10000)));
        area->AddObject(frame, true);
        Story::CStory* story = frame->GetStory(0);
        story->SetText(CString(u"Dear "));
        story->Insert(5, {Story::CLogGlyphState(
                             Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphMerge(CString(u"name"))),
                             Kernel::CPtr<const Story::CGlyphAtts>(story->GetState(0).GetAtts()))});
        auto* last = new QuickShape;
        last->SetLabel(CString(u"last"));
        last->SetSize(CSize(20000, 20000));
        doc.GetSpread(2)->GetNextLayer()->AddObject(last, true);
        const int pages = doc.GetPageCount();
        const CRect cardBox = frame->GetWorldBBox();
        const CPoint second = area->GetLayoutManager().GetTileOffset(1);

        Kernel::CPtr<MergeCmd> merge(bySpread ? static_cast<MergeCmd*>(new MergeBySpreadCmd(&doc, nullptr))
                                              : new MergeByPageCmd(&doc, nullptr));
        EXPECT_FALSE(merge->CanUndo());
        merge->Do();
        std::unique_ptr<DornelDoc> merged = merge->TakeMergedDocument();
        ASSERT_NE(merged, nullptr);

        EXPECT_EQ(doc.GetPageCount(), pages);
        EXPECT_EQ(FindMergeArea(spread), area) << "the document is not touched";
        ASSERT_EQ(merged->GetPageCount(), pages + 1);
        EXPECT_EQ(merged->GetMasterSpreadCount(), doc.GetMasterSpreadCount());
        EXPECT_EQ(Labelled(merged->GetSpreadOfPage(0), u"G").size(), 1u)
            << "a page without an area is copied";
        EXPECT_EQ(FindMergeArea(merged->GetSpreadOfPage(1)), nullptr);
        const std::vector<DrawObject*> first = Labelled(merged->GetSpreadOfPage(1), u"card");
        const std::vector<DrawObject*> next = Labelled(merged->GetSpreadOfPage(2), u"card");
        ASSERT_EQ(first.size(), 2u);
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(Shown(dynamic_cast<Frame*>(first[0])), "Dear Ann");
        EXPECT_EQ(Shown(dynamic_cast<Frame*>(first[1])), "Dear Bob");
        EXPECT_EQ(Shown(dynamic_cast<Frame*>(next[0])), "Dear Cy");
        CRect expected = cardBox;
        expected.OffsetRect(second);
        EXPECT_EQ(first[1]->GetWorldBBox().TopLeft(), expected.TopLeft());
        EXPECT_EQ(next[0]->GetWorldBBox().TopLeft(), cardBox.TopLeft())
            << "the third record starts the next page";
        EXPECT_EQ(Labelled(merged->GetSpreadOfPage(3), u"last").size(), 1u)
            << "the page after the area's follows";
    }
}

// Through a transaction the new document also takes the template's shared
// settings; without a source an area's page is copied once, without it.
TEST(MergeByPageCmdTest, ThroughATransactionAndWithoutASource)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    auto* area = new MergeArea(&doc);
    doc.GetSpread(0)->GetNextLayer()->AddObject(area, true);
    area->FitToRect(CRect(36000, 36000, 336000, 136000), true);
    // The template's scheme, colours and palette, which the shared parts carry.
    ColourScheme scheme;
    const VorelGDI::CRGBColour red(0x0000FFu);
    scheme.SetColour(ColourScheme::Main, &red);
    doc.ApplyColourScheme(scheme, 7);
    doc.SetPaletteName(CString(u"/palettes/warm.pal"));
    std::unique_ptr<DornelDoc> merged;
    {
        CmdTransaction transaction(&doc, false, CString());
        Kernel::CPtr<MergeByPageCmd> merge(new MergeByPageCmd(&doc, &transaction));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(merge.get()));
        merged = merge->TakeMergedDocument();
    }
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetPageCount(), doc.GetPageCount());
    EXPECT_EQ(FindMergeArea(merged->GetSpreadOfPage(0)), nullptr);
    EXPECT_FALSE(merged->GetCmdStack()->CanUndo()) << "no history";
    EXPECT_EQ(merged->GetColourScheme()->GetColour(ColourScheme::Main)->GetRGB(), DWORD(0x0000FFu));
    EXPECT_EQ(merged->GetPalette(), CString(u"/palettes/warm.pal"));
    EXPECT_EQ(merged->GetColourTable()->GetCount(), doc.GetColourTable()->GetCount());
}

namespace {

CRect PageRect(DornelDoc& doc, int page)
{
    Spread* spread = doc.GetSpreadOfPage(page);
    const int first = spread ? doc.GetDocModel()->GetFirstPageIndex(spread) : -1;
    Page* own = spread && first >= 0 ? spread->GetPage(page - first) : nullptr;
    return own ? own->GetRect() : CRect();
}

// Where each object of that label lies on the page, by its page.
std::vector<std::pair<int, CPoint>> PlacesOf(DornelDoc& doc, const char16_t* label)
{
    std::vector<std::pair<int, CPoint>> places;
    for (int page = 0; page < doc.GetPageCount(); ++page) {
        const CRect rect = PageRect(doc, page);
        for (DrawObject* object : Labelled(doc.GetSpreadOfPage(page), label)) {
            const CPoint corner = object->GetWorldBBox().TopLeft();
            if (rect.PtInRect(corner))
                places.emplace_back(page, corner - rect.TopLeft());
        }
    }
    return places;
}

} // namespace

// Facing pages: page 0 alone, then the spread of pages 1 and 2 with the
// area on its left page, one tile, two records. By page, the second
// record's copy of the left page falls on a right page and the first copy
// of the template's right page on a left one; by spread the spread comes
// twice. Either way every object keeps its place on its own page.
TEST(MergeByPageCmdTest, FacingPagesKeepEachObjectsPlaceOnItsPage)
{
    struct Row
    {
        bool bySpread;
        int pages;
        std::vector<int> cardPages;
        std::vector<int> rightPages;
    };
    const Row rows[] = {
        // Each page of the area's spread is merged page by page: the right
        // page too comes once for each group.
        {false, 5, {1, 2}, {3, 4}},
        {true, 5, {1, 3}, {2, 4}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bySpread ? "by spread" : "by page");
        TempDir dir;
        const QString path = WriteNames(dir, "\"Ann\"\r\n\"Bob\"\r\n");
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        doc.GetDocModel()->SetFacing(true);
        ASSERT_EQ(doc.GetSpreadCount(), 2);
        doc.SetMergeSource(std::make_unique<CVDB_MM_Provider>(CString(path)));
        Spread* spread = doc.GetSpread(1);
        const CRect left = PageRect(doc, 1);
        const CRect right = PageRect(doc, 2);
        ASSERT_LT(left.left, right.left) << "page 1 is the left page";
        auto* area = new MergeArea(&doc);
        spread->GetNextLayer()->AddObject(area, true);
        area->FitToRect(CRect(left.left + 36000, left.top + 36000, left.left + 336000, left.top + 136000), true);
        ASSERT_TRUE(area->GetLayoutManager().SetTileLayout(1, 1));
        auto* card = new QuickShape;
        card->SetLabel(CString(u"card"));
        card->SetSize(CSize(50000, 30000));
        card->SetTransform(V2DLtGeneral(V2DLtTranslate(left.left + 46000, left.top + 46000)));
        area->AddObject(card, true);
        auto* other = new QuickShape;
        other->SetLabel(CString(u"right"));
        other->SetSize(CSize(20000, 20000));
        other->SetTransform(V2DLtGeneral(V2DLtTranslate(right.left + 20000, right.top + 30000)));
        spread->GetNextLayer()->AddObject(other, true);
        // The card lies inside the area, out of reach of the page walk.
        const CPoint cardPlace = card->GetWorldBBox().TopLeft() - left.TopLeft();
        const std::vector<std::pair<int, CPoint>> rightBefore = PlacesOf(doc, u"right");
        ASSERT_EQ(rightBefore.size(), 1u);
        ASSERT_EQ(rightBefore[0].first, 2);

        Kernel::CPtr<MergeCmd> merge(row.bySpread ? static_cast<MergeCmd*>(new MergeBySpreadCmd(&doc, nullptr))
                                                  : new MergeByPageCmd(&doc, nullptr));
        merge->Do();
        std::unique_ptr<DornelDoc> merged = merge->TakeMergedDocument();
        ASSERT_NE(merged, nullptr);
        ASSERT_TRUE(merged->GetDocModel()->IsFacing());
        EXPECT_EQ(merged->GetPageCount(), row.pages);

        const std::vector<std::pair<int, CPoint>> cards = PlacesOf(*merged, u"card");
        const std::vector<std::pair<int, CPoint>> rights = PlacesOf(*merged, u"right");
        ASSERT_EQ(cards.size(), row.cardPages.size());
        ASSERT_EQ(rights.size(), row.rightPages.size());
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i].first, row.cardPages[i]);
            EXPECT_EQ(cards[i].second, cardPlace) << "record " << i;
        }
        for (size_t i = 0; i < rights.size(); ++i) {
            EXPECT_EQ(rights[i].first, row.rightPages[i]);
            EXPECT_EQ(rights[i].second, rightBefore[0].second);
        }
    }
}
