/*
 * Runs the in-place merge, and once the merge into a copy, on a small site and checks the document
 * that comes out. MergeSite builds the template: a temporary folder with a data file, and a
 * document whose first page holds an area bound to that file. Its arguments choose between growing
 * the area's page for all records and filling new pages. A test reads or changes the template
 * first, calls Do, then finds the copies with Labelled and takes their order as the order of the
 * records. One test needs no document and checks the arithmetic of record-relative links.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QLocale>

#include "document/DornelDoc.h"
#include "merge/ApplyRunLink.h"
#include "merge/CVDB_MM_Provider.h"
#include "merge/MergeInSituCmd.h"
#include "merge/MergeIntoCopy.h"
#include "merge/MergeLinkRecordNumberUpdateVisitor.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/frames/Frame.h"
#include "model/visitors/links/CompleteHyperlinkVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/document/SitePages.h"
#include "web/forms/WebFormEditObject.h"

namespace {

std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

// The merge-field notation of the text engine for a field.
CString Field(const char16_t* name)
{
    // The notation comes from the engine's own format string with %s swapped for the name, so its
    // delimiters are not repeated here. QString::replace edits the string in place, hence the
    // non-const local.
    QString format = Story::CGlyphMerge::GetGlyphMergeFormatString().ToQString();
    return CString(format.replace(QStringLiteral("%s"), QString::fromUtf16(name)));
}

void ForEachObject(Tree* node, const std::function<void(DrawObject&)>& visit)
{
    for (Tree* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        if (auto* object = dynamic_cast<DrawObject*>(child))
            visit(*object);
        ForEachObject(child, visit);
    }
}

// The objects of a label on the spread's layers (not inside areas), in order.
std::vector<DrawObject*> Labelled(Spread* spread, const char16_t* label)
{
    // Hits come layer by layer and, within a layer, in sibling order. The tests use the index as
    // the record number, so a merge that placed its copies in another order would fail them. The
    // spread must not be null.
    std::vector<DrawObject*> found;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(child);
                object && object->GetLabel() == CString(label))
                found.push_back(object);
    return found;
}

std::string StoryText(Frame* frame)
{
    // Paragraph separators, carriage returns and line feeds all become a bar, so a three-line text
    // reads "Only Pen|2|end". Bars at the end are dropped, which means trailing empty paragraphs
    // do not show up in a comparison.
    QString text = frame->GetStory(0)->GetText().ToQString();
    text.replace(QChar(0x2029), u'|').replace(u'\r', u'|').replace(u'\n', u'|');
    while (text.endsWith(u'|'))
        text.chop(1);
    return text.toStdString();
}

// A site of three pages; on the first a repeating area over a product
// file of three records holding a box with an id, an anchor and links,
// and a frame whose text is a product's name and price.
struct MergeSite
{
    // With extendPage all records go on the area's own page; without it they fill new pages of
    // across times down tiles. For example (false, 1, 2) puts two records on a page.
    MergeSite(bool extendPage, int across, int down)
    {
        // This sets Qt's default locale for the whole process and is not restored, so tests that
        // run later in the same process see it too.
        QLocale::setDefault(QLocale::c());
        const QString path = dir.File(QStringLiteral("shop.vdb"));
        WriteAll(path, "\"name\",\"price\"\r\n\"Pen\",\"2\"\r\n\"Ink\",\"\"\r\n\"Pad\",\"5\"\r\n");
        DornelDoc& doc = fixture.GetDocument();
        MakeSitePages(doc);
        spread = doc.GetSpread(0);
        area = new MergeArea(&doc);
        spread->GetNextLayer()->AddObject(area, true);
        area->FitToRect(CRect(36000, 36000, 336000, 136000), true);
        area->SetProvider(new CVDB_MM_Provider(CString(path)));
        // A fatal ASSERT cannot be used in a constructor, so a refused layout is recorded as a
        // failure and the setup carries on.
        EXPECT_TRUE(area->GetLayoutManager().SetTileLayout(across, down));
        area->GetLayoutManager().SetExtendPage(extendPage);

        box = new QuickShape;
        box->SetLabel(CString(u"box"));
        box->SetSize(CSize(50000, 40000));
        box->SetTransform(V2DLtGeneral(V2DLtTranslate(46000, 46000)));
        // The id and the anchor name are stems: the merge is expected to add the record's number
        // counted from one, so the first record's box becomes product_1 with the anchor Item_1.
        box->SetObjectID(CString(u"product"));
        box->SetAnchorName(CString(u"Item"));
        auto* link = new Hyperlink;
        link->SetURL(CString(u"https://shop.example/item?name=") + Field(u"name"));
        link->m_strTitle = CString(u"Buy ") + Field(u"name");
        box->SetHyperlink(link);
        area->AddObject(box, true);

        next = new QuickShape;
        next->SetLabel(CString(u"next"));
        next->SetSize(CSize(20000, 20000));
        next->SetTransform(V2DLtGeneral(V2DLtTranslate(106000, 46000)));
        auto* toNext = new Hyperlink;
        // The name is in lower case while the box's anchor is "Item". The merged links are
        // expected to read "Item_2" and "Item_3", so the anchor is matched regardless of case and
        // its own spelling is taken over.
        toNext->SetAnchor(spread->GetSpreadNumber(), CString(u"item"));
        // -3 means the record after this one. At record 0 it resolves to record 1, whose anchor
        // copy is Item_2; at record 2, the last, there is nothing to resolve to.
        toNext->m_nRecordNum = -3;
        next->SetHyperlink(toNext);
        area->AddObject(next, true);

        auto* quantity = new WebFormEditObject;
        quantity->SetLabel(CString(u"qty"));
        quantity->SetSize(CSize(30000, 8000));
        quantity->SetTransform(V2DLtGeneral(V2DLtTranslate(46000, 100000)));
        // A form field's initial text is merged like a link or a story: for the first record it
        // becomes "1 Pen".
        quantity->SetInitialText(CString(u"1 ") + Field(u"name"));
        area->AddObject(quantity, true);

        frame = new Frame;
        // The story comes from the document's root, the same root in which the stories of the
        // merged copies are looked up later.
        frame->AttachStoryLayout(doc.GetStoryRoot(), nullptr);
        frame->SetLabel(CString(u"text"));
        frame->SetObjectID(CString(u"blurb"));
        frame->SetAnchorName(CString(u"Note"));
        frame->SetSize(CSize(150000, 40000));
        frame->SetColumnCount(1);
        frame->SetTransform(V2DLtGeneral(V2DLtTranslate(136000, 46000)));
        area->AddObject(frame, true);
        Story::CStory* story = frame->GetStory(0);
        // This makes three paragraphs, "Only ", an empty one and "end". Positions 5 and 6 are the
        // two line breaks, and the fields are inserted in front of them.
        story->SetText(CString(u"Only \n\nend"));
        // "end" links to this record's anchor.
        Kernel::CPtr<HyperLinkAttProxy> toThis(new HyperLinkAttProxy(Story::GlyphHyperLink::Anchor));
        CString anchorText;
        // An anchor link of a text run is held as the spread number, a hash sign and the anchor
        // name. After the merge the same form is expected with the numbered name, such as Item_1.
        anchorText.Format(u"%d#%s", spread->GetSpreadNumber(), CString(u"Item"));
        toThis->SetString(anchorText);
        // -2 means the record being merged, so each copy's text links to the box made from its own
        // record.
        toThis->m_nRecordNum = -2;
        // Characters 0 to 3 of the third paragraph are the word "end". The paragraph index stays
        // right afterwards, because the fields inserted below add no line break.
        ApplyRunLink(*story->GetParagraph(2), 0, 3, toThis);
        // A field is a single glyph in the story. It takes the attributes of the story's first
        // glyph, which lies outside the linked word, so the fields do not become part of the link.
        const auto field = [story](int at, const char16_t* name) {
            story->Insert(at, {Story::CLogGlyphState(
                                  Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphMerge(CString(name))),
                                  Kernel::CPtr<const Story::CGlyphAtts>(story->GetState(0).GetAtts()))});
        };
        // "Only {name}" / "{price}" / "end": an empty price takes its line with it.
        field(6, u"price");
        // The name has to go in after the price. Inserted first, it would push both line breaks
        // one place on, and position 6 would then lie on the first line, giving "Only Pen2"
        // instead of a price on its own line.
        field(5, u"name");
        doc.SetModifiedFlag(false);
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the document
    // whose provider was given a file in it.
    TempDir dir;
    DocumentFixture fixture;
    // These point into the fixture's document and own nothing. Do removes the area, and when
    // records fill new pages it removes this spread too, so do not follow the pointers to removed
    // objects afterwards.
    Spread* spread = nullptr;
    MergeArea* area = nullptr;
    QuickShape* box = nullptr;
    QuickShape* next = nullptr;
    Frame* frame = nullptr;
};

} // namespace

// Every record on the area's page: the page grows, each copy sits at its
// record's tile with its id and anchor numbered, the record's values in its
// link and text, links to the next record's copy; the area goes.
TEST(MergeInSituCmdTest, ExtendingThePageGivesOneCopyPerRecord)
{
    MergeSite site(true, 1, 1);
    DornelDoc& doc = site.fixture.GetDocument();
    // The box's place, the grown page and the tile offsets are read before Do, since the area that
    // supplies the layout is gone when they are compared.
    const CRect boxWorld = site.box->GetWorldBBox();
    const CRect grown = site.area->GetLayoutManager().GetExtendedPageRect(site.spread, 3);
    std::vector<CPoint> offsets;
    for (int r = 0; r < 3; ++r)
        offsets.push_back(site.area->GetLayoutManager().GetTileOffset(r));
    const int spreads = doc.GetSpreadCount();

    Kernel::CPtr<MergeInSituCmd> merge(new MergeInSituCmd(&doc, nullptr));
    EXPECT_FALSE(merge->CanUndo());
    EXPECT_EQ(Text(merge->GetDescription(0)), "Merge to New Publication");
    merge->Do();

    EXPECT_EQ(FindMergeArea(site.spread), nullptr) << "the area goes";
    EXPECT_EQ(doc.GetSpreadCount(), spreads);
    EXPECT_EQ(site.spread->GetPageRect(0).Size(), grown.Size());
    const std::vector<DrawObject*> boxes = Labelled(site.spread, u"box");
    const std::vector<DrawObject*> texts = Labelled(site.spread, u"text");
    const std::vector<DrawObject*> nexts = Labelled(site.spread, u"next");
    ASSERT_EQ(boxes.size(), 3u);
    ASSERT_EQ(texts.size(), 3u);
    ASSERT_EQ(nexts.size(), 3u);
    const char* names[] = {"Pen", "Ink", "Pad"};
    // Ink has no price, so its second line is expected to vanish altogether, leaving "Only
    // Ink|end" and not an empty line between two bars.
    const char* lines[] = {"Only Pen|2|end", "Only Ink|end", "Only Pad|5|end"};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // Records count from 0 in the layout and from 1 in the names, hence r + 1 here and for the
        // anchors.
        EXPECT_EQ(Text(boxes[r]->GetObjectID()), "product_" + std::to_string(r + 1));
        EXPECT_EQ(Text(boxes[r]->GetAnchorName()), "Item_" + std::to_string(r + 1));
        EXPECT_EQ(Text(boxes[r]->GetHyperlink()->GetURL()),
                  std::string("https://shop.example/item?name=") + names[r]);
        EXPECT_EQ(Text(boxes[r]->GetHyperlink()->m_strTitle), std::string("Buy ") + names[r]);
        const std::vector<DrawObject*> quantities = Labelled(site.spread, u"qty");
        ASSERT_EQ(quantities.size(), 3u);
        EXPECT_EQ(Text(dynamic_cast<WebFormEditObject*>(quantities[r])->GetInitialText()),
                  std::string("1 ") + names[r]);
        CRect expected = boxWorld;
        expected.OffsetRect(offsets[r]);
        EXPECT_EQ(boxes[r]->GetWorldBBox(), expected);
        EXPECT_EQ(StoryText(dynamic_cast<Frame*>(texts[r])), lines[r]);
        EXPECT_EQ(Text(texts[r]->GetObjectID()), "blurb_" + std::to_string(r + 1)) << "a text's id too";
        EXPECT_EQ(Text(texts[r]->GetAnchorName()), "Note_" + std::to_string(r + 1));
        Story::CStory* story = dynamic_cast<Frame*>(texts[r])->GetStory(0);
        EXPECT_GE(doc.GetStoryRoot()->GetStoryIndex(story), 0) << "the copy's text is the document's";
        // The linked word is found from the end because its paragraph index varies: it is 2 for
        // Pen and Pad but 1 for Ink, which lost its price line.
        const Story::CParagraph* last = story->GetParagraph(story->GetParagraphCount() - 1);
        const auto* textLink =
            dynamic_cast<const HyperLinkAttProxy*>(CompleteHyperlinkVisitor::GetRunLink((*last)[0]));
        ASSERT_NE(textLink, nullptr);
        EXPECT_EQ(Text(textLink->GetString()),
                  std::to_string(site.spread->GetSpreadNumber()) + "#Item_" + std::to_string(r + 1));
        // The relative -2 has been used up. -1 marks a link that no longer depends on a record,
        // and AbsoluteRecordNumber returns it unchanged.
        EXPECT_EQ(textLink->m_nRecordNum, -1);
    }
    // The next record's anchor copy; the last record has none.
    for (int r = 0; r < 2; ++r) {
        const Hyperlink* link = nexts[r]->GetHyperlink();
        ASSERT_EQ(link->GetType(), Hyperlink::Anchor);
        int page = -1;
        CString name;
        link->ParseAnchor(page, name);
        EXPECT_EQ(page, site.spread->GetSpreadNumber());
        // Record r links to record r + 1, whose anchor is numbered from one: the first copy's link
        // therefore goes to Item_2.
        EXPECT_EQ(Text(name), "Item_" + std::to_string(r + 2));
        EXPECT_EQ(link->m_nRecordNum, -1);
    }
    // At record 2 of three, -3 finds no record. The link object stays on the copy, but its type is
    // set to none, so no relative number is left behind.
    EXPECT_EQ(nexts[2]->GetHyperlink()->GetType(), Hyperlink::NoLink);
}

// Two records a page: three records fill two new pages after the area's
// page, which goes; each new page has the page's other objects and the
// template's file name numbered after the first.
TEST(MergeInSituCmdTest, TilesFillNewPagesThatFollowTheTemplate)
{
    MergeSite site(false, 1, 2);
    DornelDoc& doc = site.fixture.GetDocument();
    const int spreads = doc.GetSpreadCount();
    // The rest of the test depends on this split: records 0 and 1 share the first page and record
    // 2 falls on page index 1.
    ASSERT_EQ(site.area->GetLayoutManager().GetPageIndexForRecord(2), 1);

    Kernel::CPtr<MergeInSituCmd> merge(new MergeInSituCmd(&doc, nullptr));
    merge->Do();

    ASSERT_EQ(doc.GetSpreadCount(), spreads + 1) << "two pages in, the template out";
    // Pages are looked up by file name because the merge takes the template's spread out and puts
    // new ones in. A name that is not found gives null, which the assertion after the lookups
    // catches.
    const auto byFile = [&doc](const char* file) -> Spread* {
        for (int i = 0; i < doc.GetSpreadCount(); ++i)
            if (Text(doc.GetSpread(i)->GetPageProperties()->GetFileName()) == file)
                return doc.GetSpread(i);
        return nullptr;
    };
    Spread* pages[] = {byFile("P0.html"), byFile("P0_1.html")};
    ASSERT_TRUE(pages[0] && pages[1]);
    // The first new page takes over the template's file name, so the name alone does not show that
    // the page was replaced. The old spread's address is compared but not followed.
    ASSERT_NE(pages[0], site.spread);
    // In the site the new pages stand where the template stood.
    std::vector<std::string> order;
    // This walks the top level of the site tree and skips nodes that are not document pages. Its
    // order is the site's order, which is checked apart from the document's spread list.
    for (Tree* node = doc.GetWebSiteProperties()->GetFirstNode(); node; node = node->GetNextSibling())
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node))
            order.push_back(Text(page->GetPageProperties()->GetFileName()));
    EXPECT_EQ(order, (std::vector<std::string>{"P0.html", "P0_1.html", "P1.html", "P2.html"}));
    const int perPage[] = {2, 1};
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(FindMergeArea(pages[page]), nullptr);
        EXPECT_EQ(Labelled(pages[page], u"box").size(), std::size_t(perPage[page]));
        EXPECT_EQ(Labelled(pages[page], u"G").size(), 1u) << "the page's own objects come along";
    }
    // Numbering runs on across pages: the first box of the second page is record 2 and so
    // product_3, not product_1 again.
    EXPECT_EQ(Text(Labelled(pages[1], u"box")[0]->GetObjectID()), "product_3");
    // The third record's next link has no record to go to.
    EXPECT_EQ(Labelled(pages[1], u"next")[0]->GetHyperlink()->GetType(), Hyperlink::NoLink);
    // Index 1 is the second record's copy. From record 1, -3 leads to record 2, so the link has to
    // change its page number as well as its anchor name.
    const Hyperlink* second = Labelled(pages[0], u"next")[1]->GetHyperlink();
    int page = -1;
    CString name;
    second->ParseAnchor(page, name);
    EXPECT_EQ(page, pages[1]->GetSpreadNumber()) << "the second record's next is on the new page";
    EXPECT_EQ(Text(name), "Item_3");
}

// An area without a source, and a source without records, change nothing
// but the template page of a tiled area, which still goes.
TEST(MergeInSituCmdTest, AreasWithoutRecords)
{
    MergeSite unbound(false, 1, 2);
    DornelDoc& doc = unbound.fixture.GetDocument();
    // SetProvider hands back the source it replaces, and the caller has to dispose of it.
    delete unbound.area->SetProvider(nullptr);
    const int spreads = doc.GetSpreadCount();
    Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&doc, nullptr))->Do();
    EXPECT_EQ(doc.GetSpreadCount(), spreads);
    EXPECT_EQ(FindMergeArea(doc.GetSpread(0)), unbound.area);

    MergeSite empty(false, 1, 2);
    // The provider was created while the file still had three records. The expected count
    // therefore relies on the records being read when the merge runs, not when the provider is
    // made.
    WriteAll(empty.dir.File(QStringLiteral("shop.vdb")), "\"name\",\"price\"\r\n");
    DornelDoc& emptyDoc = empty.fixture.GetDocument();
    Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&emptyDoc, nullptr))->Do();
    // No page comes in and the template page goes out, hence one less. The count taken from the
    // first document serves here because both sites are built the same way.
    EXPECT_EQ(emptyDoc.GetSpreadCount(), spreads - 1);
}

// Record-relative anchor numbers for each record of five.
TEST(MergeInSituCmdTest, RelativeRecordNumbers)
{
    // Records run from 0 to 4. -2 gives the record itself, -3 the next and -4 the previous, with
    // -6 when there is none: -3 at record 4, -4 at record 0. -5 also gives the record before, yet
    // yields -1 at record 0. -1 and plain numbers such as 7 pass through unchanged, even beyond
    // the count.
    struct Case
    {
        int number, record, expected;
    } cases[] = {{-2, 3, 3},  {-3, 3, 4}, {-3, 4, -6}, {-4, 4, 3}, {-4, 0, -6},
                 {-5, 0, -1}, {-5, 2, 1}, {-1, 2, -1}, {7, 2, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(MergeLinkRecordNumberUpdateVisitor::AbsoluteRecordNumber(c.number, c.record, 5), c.expected)
            << c.number << " at record " << c.record;
}

// The merge of a site runs on a copy named after it; the site keeps its
// area, and a name in use is passed over.
TEST(MergeInSituCmdTest, MergingIntoACopyLeavesTheSite)
{
    MergeSite site(true, 1, 1);
    DornelDoc& doc = site.fixture.GetDocument();
    // The copy is named after the document's path, so the site is first given a file and a path of
    // its own. The modified flag is cleared after that, so that the last check shows what the
    // merge alone did.
    const QString path = site.dir.File(QStringLiteral("shop.tsy"));
    ASSERT_TRUE(doc.SaveCopyAs(CString(path)));
    doc.SetPathName(CString(path), false);
    doc.SetModifiedFlag(false);
    // The first candidate name is occupied by a file that is no document. The merge has to step on
    // to shop_merge2.tsy.
    WriteAll(site.dir.File(QStringLiteral("shop_merge1.tsy")), "taken");

    std::unique_ptr<DornelDoc> merged = MergeIntoCopy(doc);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetPathName().ToQString(), site.dir.File(QStringLiteral("shop_merge2.tsy")));
    EXPECT_EQ(FindMergeArea(merged->GetSpread(0)), nullptr);
    EXPECT_EQ(Labelled(merged->GetSpread(0), u"box").size(), 3u);
    const std::vector<DrawObject*> texts = Labelled(merged->GetSpread(0), u"text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(StoryText(dynamic_cast<Frame*>(texts[0])), "Only Pen|2|end") << "the texts are filled in";
    EXPECT_EQ(FindMergeArea(doc.GetSpread(0)), site.area) << "the site is not touched";
    // The site's box is still inside its area, where Labelled does not look. A count above zero
    // would mean that copies had been placed on the site itself.
    EXPECT_EQ(Labelled(doc.GetSpread(0), u"box").size(), 0u);
    EXPECT_FALSE(doc.IsModified());
}

// A link to the file a record's field names, on an object and on a run of
// text: each record's copy links to that record's file, a resource of the
// document; a record that names no file keeps the field's link.
TEST(MergeInSituCmdTest, DatabaseFileLinksTakeEachRecordsFile)
{
    MergeSite site(true, 1, 1);
    DornelDoc& doc = site.fixture.GetDocument();
    const QString pen = site.dir.File(QStringLiteral("pen.txt"));
    const QString pad = site.dir.File(QStringLiteral("pad.txt"));
    WriteAll(pen, "pen sheet");
    WriteAll(pad, "pad sheet");
    const QString sheets = site.dir.File(QStringLiteral("sheets.vdb"));
    // Ink names no file. The two paths go through one arg call, which fills both places in a
    // single pass, so a percent sign in the first path cannot be mistaken for a place marker.
    WriteAll(sheets, QStringLiteral("\"name\",\"sheet\"\r\n\"Pen\",\"%1\"\r\n\"Ink\",\"\"\r\n\"Pad\",\"%2\"\r\n")
                         .arg(pen, pad)
                         .toUtf8());
    // The replaced product source is handed back and kept here until the test ends, then deleted.
    std::unique_ptr<Story::CMailMergeProvider> products(
        site.area->SetProvider(new CVDB_MM_Provider(CString(sheets))));
    // The box's own link is ours to dispose of once replaced.
    std::unique_ptr<Hyperlink> former(site.box->GetHyperlink());
    auto* link = new Hyperlink;
    link->SetDatabaseField(CString(u"sheet"), true, CString());
    site.box->SetHyperlink(link);
    Kernel::CPtr<HyperLinkAttProxy> runLink(new HyperLinkAttProxy(Story::GlyphHyperLink::None));
    runLink->SetDatabaseFile(CString(u"sheet"), true);
    // The link covers the word "Only" and stops before the space and the name field. The check
    // after the merge reads it from the story's first glyph.
    ApplyRunLink(*site.frame->GetStory(0)->GetParagraph(0), 0, 4, runLink);

    Kernel::CPtr<MergeInSituCmd> merge(new MergeInSituCmd(&doc, nullptr));
    merge->Do();

    const std::vector<DrawObject*> boxes = Labelled(site.spread, u"box");
    const std::vector<DrawObject*> texts = Labelled(site.spread, u"text");
    ASSERT_EQ(boxes.size(), 3u);
    ASSERT_EQ(texts.size(), 3u);
    // The empty entry stands for Ink: both its links must still be of the database kind, and the
    // checks on files are skipped for it.
    const QString files[] = {pen, QString(), pad};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const Hyperlink* objectLink = boxes[r]->GetHyperlink();
        Story::CStory* story = dynamic_cast<Frame*>(texts[r])->GetStory(0);
        const auto* textLink = dynamic_cast<const HyperLinkAttProxy*>(
            CompleteHyperlinkVisitor::GetRunLink(story->GetState(0)));
        ASSERT_NE(objectLink, nullptr);
        ASSERT_NE(textLink, nullptr);
        if (files[r].isEmpty()) {
            EXPECT_EQ(objectLink->GetType(), Hyperlink::DatabaseField);
            EXPECT_EQ(textLink->GetType(), Story::GlyphHyperLink::DatabaseFile);
            continue;
        }
        ASSERT_EQ(objectLink->GetType(), Hyperlink::File);
        ASSERT_NE(objectLink->GetLinkFile(), nullptr);
        EXPECT_EQ(objectLink->GetLinkFile()->GetFileName().ToQString(), files[r]);
        ASSERT_EQ(textLink->GetType(), Story::GlyphHyperLink::File);
        const Kernel::CPtr<VorelGDI::DocResource> file = textLink->GetTargetFile().GetResource();
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->GetFileName().ToQString(), files[r]);
        EXPECT_EQ(file.get(), objectLink->GetLinkFile()) << "one resource of the document for one file";
    }
}

namespace {

// Where a frame's text may not go, as its wrap shapes give it.
std::vector<CRect> WrapBoxes(const Frame& frame)
{
    // The boxes are copied out by value, so a result taken before an update can still be compared
    // with one taken after it. The comparison also covers the order of the shapes.
    std::vector<CRect> boxes;
    for (const auto& shape : frame.GetWrapShapes())
        boxes.push_back(shape->GetPolyPolygonBBox());
    return boxes;
}

} // namespace

// The copies are placed without the wrap being worked out for each one:
// afterwards every page's text frame wraps around exactly what a full
// update of its spread gives, the copies included.
TEST(MergeInSituCmdTest, TextWrapsAroundEveryCopyOnceTheRecordsArePlaced)
{
    for (const bool extendPage : {true, false}) {
        SCOPED_TRACE(extendPage ? "extending the page" : "new pages");
        // Each mode gets a new site, since the merge changes its document and cannot be undone.
        MergeSite site(extendPage, 1, 1);
        DornelDoc& doc = site.fixture.GetDocument();
        // The column stands on the page's layer and not in the area, so it is not repeated for
        // each record on a page. From 20000 with a width of 400000 it spans the whole area, which
        // ends at 336000, and so the boxes lie over it.
        auto* column = new Frame;
        column->AttachStoryLayout(doc.GetStoryRoot(), nullptr);
        column->SetLabel(CString(u"column"));
        column->SetSize(CSize(400000, 700000));
        column->SetColumnCount(1);
        column->SetTextWrap(true);
        column->SetTransform(V2DLtGeneral(V2DLtTranslate(20000, 20000)));
        site.spread->GetNextLayer()->AddObject(column, true);
        column->GetStory(0)->SetText(CString(u"Around the products"));
        // The outline is set on the template's box before the merge, so that its copies have one
        // for the column's text to go round.
        site.box->SetWrapOutlineRect(CRect(1000, 1000, 1000, 1000), 2, 0);

        Kernel::CPtr<MergeInSituCmd> merge(new MergeInSituCmd(&doc, nullptr));
        merge->Do();

        int framesSeen = 0;
        size_t copiesWrapped = 0;
        // With one tile a page, the records end up on three spreads with a box each, or on one
        // spread with three boxes when the page is extended. Adding up over all spreads gives 3 in
        // both modes.
        for (int s = 0; s < doc.GetSpreadCount(); ++s) {
            Spread* spread = doc.GetSpread(s);
            const std::vector<DrawObject*> columns = Labelled(spread, u"column");
            if (columns.empty())
                continue;
            ASSERT_EQ(columns.size(), 1u);
            auto* frame = dynamic_cast<Frame*>(columns[0]);
            // This must be read before UpdateTextWrap. Read afterwards, it would compare the full
            // update with itself and pass whatever the merge had left.
            const std::vector<CRect> merged = WrapBoxes(*frame);
            spread->UpdateTextWrap(nullptr);
            EXPECT_EQ(merged, WrapBoxes(*frame)) << "spread " << s;
            ++framesSeen;
            copiesWrapped += Labelled(spread, u"box").size();
            // Other objects on the page may add wrap shapes too, so the number of boxes is a lower
            // bound.
            EXPECT_GE(merged.size(), Labelled(spread, u"box").size());
        }
        // Spreads without a column are passed over, so this makes sure that the comparison ran at
        // least once.
        EXPECT_GE(framesSeen, 1);
        EXPECT_EQ(copiesWrapped, 3u) << "every record's box stands beside a frame that wraps";
    }
}
