#include <QBuffer>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "commands/CmdTransaction.h"
#include "model/Hyperlink.h"
#include "model/docmodel/DocModel.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "model/Spread.h"
#include "model/LayerInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/table/CCell.h"
#include "platform/story/text/CStory.h"
#include "model/Layer.h"
#include "model/site/HyperlinkTree.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "platform/story/text/CRoot.h"
#include "web/export/visitors/HyphenGlyphFinder.h"
#include "web/export/checks/PublishProblemChecks.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "support/RoundTrip.h"

namespace {

QuickShape* LinkedBox(CheckerSite& site, int page, Hyperlink* link, int slot)
{
    auto* box = new QuickShape;
    box->FitToRect(CRect(36000 + slot * 30000, 36000, 56000 + slot * 30000, 56000), false);
    box->SetHyperlink(link);
    site.Add(page, box);
    return box;
}

// The objects of the last check's problems of the kind, in list order.
std::vector<DrawObject*> ObjectsOf(const CheckerSite& site, int kind)
{
    std::vector<DrawObject*> objects;
    for (WebSiteError* problem : site.Of(kind))
        objects.push_back(problem->GetObject());
    return objects;
}

// A JPEG picture of the size in page units, set to be published as PNG.
} // namespace

TEST(EdgeCasesTest, AnchorTopNeverGoesMissing)
{
    struct Case
    {
        int page;
        const char16_t* name;
        bool missing;
    };
    for (const Case& c : {Case{3, u"top", false}, Case{1, u"top", false}, Case{1, u"gone", true}})
    {
        CheckerSite site;
        auto* link = new Hyperlink;
        link->SetAnchor(c.page, CString(c.name));
        LinkedBox(site, 1, link, 0);
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        EXPECT_EQ(site.Of(5).size(), c.missing ? 1u : 0u) << c.page << " " << CString(c.name).ToQString().toStdString();
    }
}

// A name is free on a page only when neither an object of the page nor the
// text its frames show holds it; other pages do not count.
TEST(EdgeCasesTest, AnAnchorNameIsFreeWhereNoObjectOrTextHoldsIt)
{
    CheckerSite site;
    auto* target = new QuickShape;
    target->FitToRect(CRect(36000, 36000, 50000, 50000), false);
    target->SetAnchorName(CString(u"here"));
    site.Add(1, target);
    Frame* frame = site.AddText(1, QStringLiteral("Some words to mark"));
    PlaceTextAnchor(frame, u"there");
    const struct
    {
        const char16_t* name;
        int spread;
        bool free;
    } rows[] = {
        {u"here", 1, false}, {u"there", 1, false}, {u"elsewhere", 1, true},
        {u"here", 2, true},  {u"there", 0, true},  {u"here", 99, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsAnchorNameFree(&site.GetDocument(), CString(row.name), row.spread), row.free)
            << CString(row.name).ToQString().toStdString() << " on " << row.spread;
}

TEST(EdgeCasesTest, AnAnchorOnThePageIsFound)
{
    CheckerSite site;
    auto* link = new Hyperlink;
    link->SetAnchor(2, CString(u"here"));
    LinkedBox(site, 1, link, 0);
    auto* target = new QuickShape;
    target->FitToRect(CRect(36000, 36000, 50000, 50000), false);
    target->SetAnchorName(CString(u"here"));
    site.Add(2, target);
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    EXPECT_TRUE(site.Of(5).empty());
}

TEST(EdgeCasesTest, OnlyLargeJpegsPublishedAsPngAreReported)
{
    struct Case
    {
        int width;
        int height;
        bool reported;
    };
    for (const Case& c : {Case{101, 50, true}, Case{100, 100, false}, Case{50, 101, true}})
    {
        CheckerSite site;
        site.AddJpegAsPng(1, c.width, c.height);
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        EXPECT_EQ(site.Of(13).size(), c.reported ? 1u : 0u) << c.width << "x" << c.height;
    }
}

TEST(EdgeCasesTest, RadioButtonsShareANameButOtherControlsDoNot)
{
    CheckerSite site;
    WebFormObject* form = site.AddForm(1);
    for (int i = 0; i < 2; ++i)
    {
        auto* radio = new WebFormRadioObject;
        radio->SetName(CString(u"size"));
        radio->FitToRect(CRect(100000, 230000 + i * 20000, 110000, 240000 + i * 20000), false);
        site.AddToForm(form, radio);
    }
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    EXPECT_TRUE(site.Of(29).empty()) << "radio buttons of one name are one group";
    auto* edit = new WebFormEditObject;
    edit->SetName(CString(u"size"));
    edit->FitToRect(CRect(150000, 230000, 200000, 240000), false);
    site.AddToForm(form, edit);
    site.Check(engine);
    ASSERT_EQ(site.Of(29).size(), 1u);
    EXPECT_EQ(site.Of(29)[0]->GetObject(), edit);
}

TEST(EdgeCasesTest, APageNoLinkReachesIsReported)
{
    CheckerSite site;
    site.GetDocument().GetDocModel()->InsertPage(-1, nullptr, site.GetDocument().GetMasterSpread(0));
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    ASSERT_EQ(site.Of(3).size(), 1u);
    WebSiteError* problem = site.Of(3)[0];
    EXPECT_EQ(problem->GetSpread(), site.Page(site.GetDocument().GetSpreadCount() - 1));
    EXPECT_FALSE(problem->HasPrimaryFix());
    EXPECT_FALSE(problem->CanEdit());
    EXPECT_TRUE(problem->CanDisplay());
    // A link from the page itself does not count.
    auto* self = new Hyperlink;
    self->SetSitePage(site.GetDocument().GetSpreadCount() - 1);
    LinkedBox(site, site.GetDocument().GetSpreadCount() - 1, self, 0);
    site.Check(engine);
    EXPECT_EQ(site.Of(3).size(), 1u);
}

// A page only a navigation bar leads to is reached when the bar stands on
// another page or on a master other pages share; a bar on the page itself
// does not count.
TEST(EdgeCasesTest, NavigationBarsReachPages)
{
    enum Place
    {
        OnHome,
        OnItself,
        OnMaster,
        CustomOnHome,
        // A master that no page other than the new one uses.
        OnOwnMaster,
    };
    const struct
    {
        Place place;
        bool reported;
    } cases[] = {{OnHome, false}, {OnItself, true}, {OnMaster, false}, {CustomOnHome, false}, {OnOwnMaster, true}};
    for (const auto& c : cases)
    {
        CheckerSite site;
        DornelDoc& document = site.GetDocument();
        Spread* master = document.GetMasterSpread(0);
        if (c.place == OnOwnMaster)
        {
            document.GetDocModel()->InsertMasterSpread(document.GetMasterSpreadCount(), CString(u"Own"), false);
            master = document.GetMasterSpread(document.GetMasterSpreadCount() - 1);
            ASSERT_NE(master, document.GetMasterSpread(0));
        }
        document.GetDocModel()->InsertPage(-1, nullptr, master);
        const int last = document.GetSpreadCount() - 1;
        auto* bar = new ComboboxNavBarObject;
        bar->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 600000)), 0);
        if (c.place == CustomOnHome)
        {
            // The list names only the new page.
            auto* entry = new HyperlinkTree;
            Hyperlink link;
            link.SetSitePage(last);
            entry->SetHyperlink(link);
            bar->SetFactoryType(NavBarObject::Custom);
            bar->SetCustomTree(entry);
        }
        if (c.place == OnMaster || c.place == OnOwnMaster)
            master->GetNextLayer()->AddObject(bar, true);
        else
            site.Add(c.place == OnItself ? last : 0, bar);
        WebSiteChecker engine(&document, false);
        site.Check(engine);
        size_t unreachable = 0;
        for (WebSiteError* problem : site.Of(3))
            unreachable += problem->GetSpread() == site.Page(last) ? 1 : 0;
        EXPECT_EQ(unreachable, c.reported ? 1u : 0u) << "place " << c.place;
    }
}

// Of the active objects and linked boxes of two pages, only those a box
// covers on their own page are reported: a box at the same place on
// another page covers nothing here.
TEST(EdgeCasesTest, OnlyObjectsCoveredOnTheirOwnPageAreOverlapped)
{
    CheckerSite site;
    auto field = [&](int page, const CRect& rect) {
        auto* edit = new WebFormEditObject;
        edit->SetName(CString(u"name"));
        edit->FitToRect(rect, false);
        site.Add(page, edit);
        return edit;
    };
    const CRect under(36000, 500000, 120000, 520000);
    const CRect cover(30000, 495000, 130000, 525000);
    DrawObject* covered = field(1, under);
    field(1, CRect(200000, 500000, 280000, 520000));
    site.AddBox(1, cover);
    field(2, under);
    auto linkedBox = [&](const CRect& rect) {
        auto* link = new Hyperlink;
        link->SetSitePage(0);
        auto* box = new QuickShape;
        box->FitToRect(rect, false);
        box->SetHyperlink(link);
        site.Add(2, box);
        return box;
    };
    DrawObject* coveredLink = linkedBox(CRect(36000, 600000, 56000, 620000));
    site.AddBox(2, CRect(30000, 595000, 60000, 625000));
    linkedBox(CRect(200000, 700000, 240000, 720000));
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    std::vector<DrawObject*> reported;
    for (WebSiteError* problem : site.Of(10))
        reported.push_back(problem->GetObject());
    EXPECT_EQ(reported, (std::vector<DrawObject*>{covered, coveredLink}));
}

// What a scan hit-tests is kept for the next scan: a rescan must see the
// objects as they now stand, moved, on a layer set not to print, or in a
// group now published as one picture.
TEST(EdgeCasesTest, ARescanSeesTheObjectsAsEditedSinceTheLastScan)
{
    CheckerSite site;
    auto* link = new Hyperlink;
    link->SetSitePage(0);
    DrawObject* linked = LinkedBox(site, 2, link, 0);
    Spread* page = site.Page(2);
    auto* top = new Layer(0);
    page->AppendChild(top);
    auto* cover = new QuickShape;
    cover->FitToRect(CRect(30000, 30000, 60000, 60000), false);
    top->AppendChild(cover);
    // Two boxes either side of the linked one: only the group's whole box
    // meets it.
    auto* group = new GroupObject;
    for (const CRect& rect : {CRect(10000, 40000, 20000, 50000), CRect(70000, 40000, 80000, 50000)})
    {
        auto* side = new QuickShape;
        side->FitToRect(rect, false);
        group->AppendChild(side);
    }
    top->AppendChild(group);
    const V2DLtGeneral placed = cover->GetTransform();
    WebSiteChecker engine(&site.GetDocument(), false);
    struct Step
    {
        const char* name;
        std::function<void()> edit;
        bool covered;
    };
    const std::vector<Step> steps = {
        {"as built", [] {}, true},
        {"the cover moved away",
         [&] {
             cover->SetTransform(V2DLtGeneral(placed) += V2DLtTranslate(0, 300000));
             cover->InvalidateBounds(0);
         },
         false},
        {"moved back",
         [&] {
             cover->SetTransform(placed);
             cover->InvalidateBounds(0);
         },
         true},
        {"its layer set not to print", [&] { top->GetInfo()->SetPrintable(false); }, false},
        {"printed again", [&] { top->GetInfo()->SetPrintable(true); }, true},
        {"the cover moved away again",
         [&] {
             cover->SetTransform(V2DLtGeneral(placed) += V2DLtTranslate(0, 300000));
             cover->InvalidateBounds(0);
         },
         false},
        {"the group published as one picture",
         [&] { group->GetWebExportInfo(true)->SetTreeOutputType(WebExportInfo::TreeSingleGraphic); },
         true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.edit();
        site.Check(engine);
        EXPECT_EQ(ObjectsOf(site, 10), step.covered ? std::vector<DrawObject*>{linked} : std::vector<DrawObject*>{});
    }
}

// A field stands inside its form, which the hit test takes whole: its own
// box is kept too, and a rescan must see it where it now stands.
TEST(EdgeCasesTest, ARescanSeesAFormFieldAsMovedSinceTheLastScan)
{
    CheckerSite site;
    WebFormObject* form = site.AddForm(2);
    auto* field = new WebFormEditObject;
    field->SetName(CString(u"name"));
    field->FitToRect(CRect(100000, 300000, 180000, 320000), false);
    site.AddToForm(form, field);
    auto* top = new Layer(0);
    site.Page(2)->AppendChild(top);
    // Over the field alone, wherever a field's own size puts its bottom.
    CRect over = field->GetWorldBBox();
    over.InflateRect(2000, 2000);
    auto* cover = new QuickShape;
    cover->FitToRect(over, false);
    top->AppendChild(cover);
    const V2DLtGeneral placed = field->GetTransform();
    WebSiteChecker engine(&site.GetDocument(), false);
    struct Step
    {
        const char* name;
        std::function<void()> edit;
        std::vector<DrawObject*> covered;
    };
    auto moveField = [&](LONG by) {
        field->SetTransform(V2DLtGeneral(placed) += V2DLtTranslate(by, 0));
        field->InvalidateBounds(0);
    };
    const std::vector<Step> steps = {
        {"as built", [] {}, {field}},
        {"the field moved from under the cover", [&] { moveField(100000); }, {}},
        {"moved back", [&] { moveField(0); }, {field}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.edit();
        site.Check(engine);
        EXPECT_EQ(ObjectsOf(site, 10), step.covered);
    }
}

// The links of objects are listed as a walk of the document meets them:
// the masters' before the pages', the pages' in order.
TEST(EdgeCasesTest, ProblemsOfObjectLinksComeMastersFirstThenPageByPage)
{
    CheckerSite site;
    DrawObject* onSecond = site.AddLinkToMissingAnchor(2);
    DrawObject* onFirst = site.AddLinkToMissingAnchor(1);
    auto* link = new Hyperlink;
    link->SetAnchor(2, CString(u"gone"));
    auto* onMaster = new QuickShape;
    onMaster->FitToRect(CRect(400000, 36000, 420000, 56000), false);
    onMaster->SetHyperlink(link);
    site.GetDocument().GetMasterSpread(0)->GetNextLayer()->AppendChild(onMaster);
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    EXPECT_EQ(ObjectsOf(site, 5), (std::vector<DrawObject*>{onMaster, onFirst, onSecond}));
}

// Text left over is reported once a story; spaces left over are not, nor is
// HTML text whose overflow is not hidden.
TEST(EdgeCasesTest, TextLeftOverAfterTheLastFrame)
{
    const struct
    {
        const char* name;
        QString text;
        int htmlOverflow; // -1: creative text
        bool reported;
    } cases[] = {
        {"fits", QStringLiteral("Short"), -1, false},
        {"words over", QStringLiteral("Far more words than this small frame can ever show at once"), -1, true},
        {"spaces over", QStringLiteral("Short") + QString(200, QLatin1Char(' ')), -1, false},
        {"hidden HTML overflow", QStringLiteral("Far more words than this small frame can ever show at once"), 0, true},
        {"scrolled HTML overflow", QStringLiteral("Far more words than this small frame can ever show at once"), 1,
         false},
    };
    for (const auto& c : cases)
    {
        CheckerSite site;
        Frame* frame = site.AddText(1, c.text, CRect(36000, 36000, 90000, 50000));
        if (c.htmlOverflow >= 0)
        {
            frame->SetStoryProxyFlag(true);
            frame->SetHtmlTextOverflowOption(c.htmlOverflow);
        }
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        EXPECT_EQ(site.Of(22).size(), c.reported ? 1u : 0u) << c.name;
        if (c.reported && site.Of(22).size() == 1u)
            EXPECT_EQ(site.Of(22)[0]->GetObject(), frame) << c.name;
    }
}

// A table's text is that of its cells: one whose first cell is empty is
// still named by the text it shows.
TEST(EdgeCasesTest, ATablesExcerptIsTheTextOfItsCells)
{
    CheckerSite site;
    auto* table = new TableObject;
    site.Add(1, table);
    table->SetSize(CSize(200000, 60000));
    table->InitTable(&site.GetDocument(), 1, 3, false);
    CTableProxy& cells = *table->GetTable();
    const char16_t* texts[] = {u"", u"Price", u" "};
    for (int column = 0; column < 3; ++column) {
        Table::CCell& cell = *cells.GetCell(column, 0);
        cell.SetText(CString(texts[column]));
        Story::CGlyphAttsDelta face;
        face.Add(Story::GlyphString::FontName, CString(u"No Such Face"));
        cell.GetStory()->ApplyDelta(face);
    }
    table->Recompose();
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    const std::vector<WebSiteError*> problems = site.Of(18);
    ASSERT_EQ(problems.size(), 1u);
    CString title;
    problems.front()->GetTitle(title);
    EXPECT_EQ(title.ToQString(), QStringLiteral("Creative text (Price) contains unsafe fonts"));
}

// The fix of an HTML page of the site that takes the home page's file
// name: it is renamed after its title, and never to a name that is still
// the home page's in another letter case, which a server that ignores case
// would serve for both. (The document keeps its own pages clear of the
// home page's name.)
TEST(EdgeCasesTest, AnHtmlPageNamedLikeTheHomePageIsRenamedAfterItsTitle)
{
    struct Case
    {
        const char16_t* title;
        const char16_t* file;
        const char16_t* renamed;
    };
    for (const Case& c : {Case{u"Home Page", u"index.html", u"homepage.html"},
                          Case{u"Index", u"index.html", u"index_1.html"},
                          Case{u"Index", u"INDEX.html", u"index_1.html"},
                          Case{u"News", u"Index.HTML", u"news.html"}})
    {
        SCOPED_TRACE(CString(c.file).ToQString().toStdString());
        CheckerSite site;
        WebTreeHtmlPage* node = site.AddHtmlPage(CString(c.title));
        node->SetFileName(CString(c.file));
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        ASSERT_EQ(site.Of(2).size(), 1u);
        {
            CmdTransaction transaction(&site.GetDocument(), CString(u"Fix Error"));
            EXPECT_TRUE(site.Of(2)[0]->PrimaryFix(transaction, false));
        }
        EXPECT_EQ(node->GetFileName().ToQString().toStdString(), CString(c.renamed).ToQString().toStdString());
        EXPECT_EQ(site.GetDocument().GetPageFileName(0), CString(u"index.html"));
        site.Check(engine);
        EXPECT_TRUE(site.Of(2).empty());
    }
}

// A repeated control takes the first "FormElem_" name no control of the
// form has yet.
TEST(EdgeCasesTest, ARepeatedControlNameSkipsTakenCandidates)
{
    CheckerSite site;
    WebFormObject* form = site.AddForm(1);
    const char16_t* names[] = {u"FormElem_1", u"FormElem_2", u"name", u"name"};
    std::vector<WebFormEditObject*> edits;
    for (int i = 0; i < 4; ++i)
    {
        auto* edit = new WebFormEditObject;
        edit->SetName(CString(names[i]));
        edit->FitToRect(CRect(100000, 230000 + i * 20000, 200000, 240000 + i * 20000), false);
        site.AddToForm(form, edit);
        edits.push_back(edit);
    }
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    ASSERT_EQ(site.Of(29).size(), 1u);
    EXPECT_EQ(site.Of(29)[0]->GetObject(), edits[3]);
    {
        CmdTransaction transaction(&site.GetDocument(), CString(u"Fix Error"));
        EXPECT_TRUE(site.Of(29)[0]->PrimaryFix(transaction, false));
    }
    EXPECT_EQ(edits[3]->GetName(), CString(u"FormElem_3"));
    EXPECT_EQ(edits[2]->GetName(), CString(u"name"));
}

// The hyphen kind reads only the text the site's pages show, wherever it
// stands: text the document holds for no page never counts.
TEST(EdgeCasesTest, AHyphenCountsOnlyInTextAPageShows)
{
    struct Case
    {
        const char* name;
        std::function<void(CheckerSite&)> build;
        size_t found;
    };
    const std::vector<Case> cases = {
        {"a frame", [](CheckerSite& s) { s.AddText(1, QStringLiteral("A well-known word")); }, 1},
        {"artistic text outside the document's text",
         [](CheckerSite& s) {
             auto* art = new ArtTextObject;
             art->CreateStory(nullptr);
             art->GetArtStory()->SetText(CString(u"Semi-bold"));
             art->SetTransform(V2DLtTranslate(50000, 100000));
             s.Add(1, art);
         },
         1},
        {"a table cell",
         [](CheckerSite& s) {
             auto* table = new TableObject;
             s.Add(1, table);
             table->SetSize(CSize(200000, 60000));
             table->InitTable(&s.GetDocument(), 1, 2, false);
             table->GetTable()->GetCell(1, 0)->SetText(CString(u"Part-time"));
             table->Recompose();
         },
         1},
        {"a story no page shows",
         [](CheckerSite& s) {
             s.AddText(1, QStringLiteral("Plain words"));
             s.GetDocument().GetStoryRoot()->NewStory()->SetText(CString(u"Left-over"));
         },
         0},
        {"no hyphen", [](CheckerSite& s) { s.AddText(1, QStringLiteral("Plain words")); }, 0},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        CheckerSite site;
        row.build(site);
        WebSiteChecker engine(&site.GetDocument(), false);
        site.Check(engine);
        EXPECT_EQ(site.Of(24).size(), row.found);
        site.GetDocument().GetKeyValues().m_bWriteWBRtag = false;
        site.Check(engine);
        EXPECT_TRUE(site.Of(24).empty()) << "without <WBR> tags hyphens are plain text";
    }
}

// Paragraphs keep what the scan read from their glyphs until they change:
// a rescan after an edit must see the text as it now stands.
TEST(EdgeCasesTest, ARescanSeesTheTextAsEditedSinceTheLastScan)
{
    CheckerSite site;
    Frame* frame = site.AddText(1, QStringLiteral("Plain words"));
    Story::CStory* story = frame->GetStory(0);
    WebSiteChecker engine(&site.GetDocument(), false);
    struct Step
    {
        const char* name;
        std::function<void()> edit;
        size_t hyphens;
        size_t missingAnchors;
    };
    const std::vector<Step> steps = {
        {"as built", [] {}, 0, 0},
        {"a hyphen typed", [&] { story->InsertText(5, CString(u"-"), nullptr); }, 1, 0},
        {"a link to no anchor", [&] { site.LinkText(frame, Story::GlyphHyperLink::Anchor, CString(u"2#gone")); }, 1, 1},
        {"the link removed", [&] { site.UnlinkText(frame); }, 1, 0},
        {"the hyphen deleted", [&] { story->Delete(5, 1); }, 0, 0},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.edit();
        site.Check(engine);
        EXPECT_EQ(site.Of(24).size(), step.hyphens);
        EXPECT_EQ(site.Of(5).size(), step.missingAnchors);
    }
}

// The hyphen test compares glyphs by address, which holds only while every
// hyphen of a text is the one shared glyph: text read back from either
// stored form must share it too.
TEST(EdgeCasesTest, AHyphenOfTextReadBackIsStillFound)
{
    struct Case
    {
        const char16_t* text;
        bool hyphen;
    };
    for (const Case& row : {Case{u"Semi-bold", true}, Case{u"-", true}, Case{u"Plain words", false}})
    {
        SCOPED_TRACE(QString::fromUtf16(row.text).toStdString());
        Kernel::CPtr<Story::CStory> story(new Story::CStory);
        story->SetText(CString(row.text), Story::CGlyphAtts::GetDefault());
        const HyphenGlyphFinder finder;
        EXPECT_EQ(finder.StoryHolds(*story), row.hyphen);
        const std::unique_ptr<Story::CStory> archived = ArchiveObjectRoundTrip<Story::CStory>(*story);
        ASSERT_TRUE(archived);
        EXPECT_EQ(finder.StoryHolds(*archived), row.hyphen) << "the archive's form";
        for (bool writesAll : {false, true})
        {
            const std::unique_ptr<Story::CStory> read = PropertyRoundTrip<Story::CStory>(*story, writesAll);
            ASSERT_TRUE(read);
            EXPECT_EQ(finder.StoryHolds(*read), row.hyphen) << "the property form, writesAll " << writesAll;
        }
    }
}

// Repeated control names in form order: radio buttons share a name among
// themselves, any other control of their name is repeated, and of other
// controls sharing a name all but the first are.
TEST(EdgeCasesTest, RepeatedControlNamesAreListedInFormOrder)
{
    struct Control
    {
        const char16_t* name;
        bool radio;
    };
    struct Case
    {
        std::vector<Control> controls;
        std::vector<size_t> repeated;
    };
    const std::vector<Case> cases = {
        {{{u"a", false}, {u"a", false}}, {1}},
        {{{u"a", true}, {u"a", true}}, {}},
        {{{u"a", false}, {u"a", true}}, {0}},
        {{{u"a", true}, {u"a", false}, {u"a", false}}, {1, 2}},
        {{{u"b", false}, {u"a", false}, {u"b", false}, {u"a", false}, {u"a", false}}, {2, 3, 4}},
        {{{u"", false}, {u"", false}}, {}},
        {{{u"A", false}, {u"a", false}}, {}},
    };
    for (size_t c = 0; c < cases.size(); ++c)
    {
        SCOPED_TRACE(c);
        std::vector<std::unique_ptr<DrawObject>> owned;
        std::vector<DrawObject*> controls;
        for (const Control& control : cases[c].controls)
        {
            if (control.radio)
            {
                auto* radio = new WebFormRadioObject;
                radio->SetName(CString(control.name));
                owned.emplace_back(radio);
            }
            else
            {
                auto* edit = new WebFormEditObject;
                edit->SetName(CString(control.name));
                owned.emplace_back(edit);
            }
            controls.push_back(owned.back().get());
        }
        std::vector<DrawObject*> expected;
        for (const size_t i : cases[c].repeated)
            expected.push_back(controls[i]);
        EXPECT_EQ(FindRepeatedControlNames(controls), expected);
    }
}
