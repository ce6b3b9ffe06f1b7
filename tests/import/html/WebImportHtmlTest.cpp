/*
 * Runs the HTML import engine on small pages and checks the document it leaves: pages, text
 * frames, inline pictures, tables, links and undo steps. Layout results come from hand-written box
 * tables, whose element numbers must match the order of the elements in the markup. A test sets
 * the options, the page's location and the boxes, then calls Navigate for a file or RunFromString
 * for markup, and reads the document once the engine's block has ended. When several pages are
 * imported, one engine runs them in turn, then RelinkPages repairs the links between them and
 * Finish closes the import. Other tests question the engine directly about addresses, repeated
 * texts and the comment that marks a generated page.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "import/html/HtmlSiteLinks.h"
#include "import/html/WebImportHtml.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "support/TempDir.h"
#include "HtmlImportFixture.h"
#include "support/document/DocumentDump.h"

namespace
{
constexpr unsigned kTextAndPictures = HtmlParser::OptionText | HtmlParser::OptionImages;

using HtmlImportFixture::NewSite;
using HtmlImportFixture::InlineIn;
using HtmlImportFixture::ObjectsIn;
using HtmlImportFixture::ObjectsOn;

// Reads the frame's first story, so the frame must have one.
QString TextOf(Frame* frame)
{
    return frame->GetStory(0)->GetText().ToQString();
}

// A page with a paragraph, a link and a picture, and the boxes a layout
// gives it (html 0, head 1, title 2, body 3, p 4, a 5, img 6).
struct LocalPage
{
    TempDir dir;
    QString path;
    LocalPage()
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The picture is 30 by 20 pixels, the same size that Boxes gives to element 6, so the
        // imported picture needs no stretching to fit its layout.
        image.save(dir.File(QStringLiteral("pic.png")));
        path = dir.File(QStringLiteral("page.html"));
        // The file object is local to the constructor, so it closes and writes out its contents
        // before a test can open the page.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<title>Home</title><p>Hello <a href='next.html'>world</a></p><img src='pic.png' alt='Red'>");
    }
    static HtmlBoxTable Boxes()
    {
        // An "e" line holds an element's number, left, top, width, height and then style values; a
        // "t" line places a run of text inside the numbered element. "Hello " starts at 8 and is
        // 40 wide, so the link's text follows at 48. The title takes number 2 here, which moves
        // the body to 3; markup without a title numbers everything after the head one lower.
        return HtmlBoxTable::FromText("page\t800\t900\n"
                                      "e\t4\t8\t8\t784\t18\tsize=16\n"
                                      "t\t4\t0\t8\t8\t40\t18\n"
                                      "e\t5\t48\t8\t40\t18\tsize=16\tunderline=1\n"
                                      "t\t5\t0\t48\t8\t40\t18\n"
                                      "e\t6\t8\t40\t30\t20\n");
    }
};

TEST(WebImportHtml, ALocalPageBecomesTheOnlyPageOfANewSite)
{
    // The tests that work with picture files create a filter manager before the engine runs.
    DNFilterManager filters;
    LocalPage page;
    auto document = NewSite();
    {
        // False makes the run an import that adds a page of its own, where true pastes into the
        // document. The undo descriptions checked further down show the two modes.
        WebImportHtml engine(document.get(), nullptr, false);
        engine.Initialise(800, 600);
        engine.SetOptions(kTextAndPictures);
        engine.SetBoxTable(LocalPage::Boxes());
        ASSERT_EQ(engine.Navigate(CString(page.path)), 0);
        // Finish is called after the page has been read and before the document is examined, which
        // is when the blank start page must be gone.
        engine.Finish();
    }
    // The blank start page is gone; the imported page is all there is.
    ASSERT_EQ(document->GetSpreadCount(), 1);
    Spread* spread = document->GetSpread(0);
    EXPECT_EQ(spread->GetPageProperties()->GetPageName(), CString(u"Home"));
    std::vector<Frame*> frames = ObjectsOn<Frame>(spread);
    ASSERT_EQ(frames.size(), 1u);
    // The picture's character after the paragraph.
    EXPECT_EQ(TextOf(frames[0]), u"Hello world\n\uFFFC");
    EXPECT_TRUE(frames[0]->IsHtmlFrame());
    // The picture after the paragraph stands in the frame's text, at its
    // laid-out size, and the frame's box takes the picture's.
    EXPECT_TRUE(ObjectsOn<BitmapObject>(spread).empty());
    std::vector<BitmapObject*> pictures = InlineIn<BitmapObject>(frames[0]);
    ASSERT_EQ(pictures.size(), 1u);
    const BitmapObject& picture = *pictures[0];
    EXPECT_EQ(picture.GetTransform().GetDx(), 0);
    EXPECT_EQ(picture.GetTransform().GetDy(), 0);
    // The size on the page is the bitmap's own size times its scale, so the product is what gets
    // compared. A laid-out pixel is 750 units: 30 pixels make 22500.
    EXPECT_DOUBLE_EQ(picture.GetSize().cx * picture.GetScale().GetX(), 30 * 750);
    EXPECT_DOUBLE_EQ(picture.GetSize().cy * picture.GetScale().GetY(), 20 * 750);
    // The picture's box ends at 40 + 20 = 60 pixels, so the frame has to reach down to at least
    // 45000 units, well below its line of text.
    EXPECT_GE(frames[0]->GetWorldBBox().bottom, (40 + 20) * 750);
}

TEST(WebImportHtml, TextRunsKeepTheirStyleAndLinks)
{
    auto document = NewSite();
    {
        WebImportHtml engine(document.get(), nullptr, false);
        engine.SetOptions(kTextAndPictures);
        engine.SetLocation(u"http://example.com/a/index.html");
        // With no title in the markup, the paragraph is element 3 and the link 4. Boldness, slant
        // and size come from these box lines, since the markup itself carries no styling.
        engine.SetBoxTable(HtmlBoxTable::FromText("e\t3\t8\t8\t700\t20\tweight=700\titalic=1\tsize=20\n"
                                                  "t\t3\t0\t8\t8\t50\t20\n"
                                                  "e\t4\t58\t8\t50\t20\tsize=16\n"
                                                  "t\t4\t0\t58\t8\t50\t20\n"));
        ASSERT_EQ(engine.RunFromString(u"<p>Bold<a href='mailto:me@example.com'>mail</a></p>"), 0);
    }
    std::vector<Frame*> frames = ObjectsOn<Frame>(document->GetSpread(0));
    ASSERT_EQ(frames.size(), 1u);
    Story::CStory* story = frames[0]->GetStory(0);
    const Story::CGlyphAtts* bold = story->GetState(0).GetAtts();
    EXPECT_TRUE(bold->Get(Story::GlyphBool::Italic));
    // The expression comes to 15000, which is the box's 20 pixels at 750 units each.
    EXPECT_EQ(bold->Get(Story::GlyphInt::Size), 300 * 1000 / 20);
    // "Bold" fills positions 0 to 3 and "mail" starts at 4, so position 5 lies inside the link.
    // The mailto: prefix is expected to become the link's type, leaving the bare address as its
    // string.
    const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(story->GetState(5).GetAtts()->Get(Story::GlyphAtt::HyperLink));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->GetType(), Story::GlyphHyperLink::Email);
    EXPECT_EQ(link->GetString(), CString(u"me@example.com"));
}

TEST(WebImportHtml, AFrameWhoseTextHasNoBoxIsDropped)
{
    auto document = NewSite();
    {
        WebImportHtml engine(document.get(), nullptr, false);
        engine.SetOptions(kTextAndPictures);
        // An empty box table means no text was laid out. The run still counts as a success, and
        // the frame is left out instead of being placed at a made-up position.
        engine.SetBoxTable(HtmlBoxTable());
        ASSERT_EQ(engine.RunFromString(u"<p>never laid out</p>"), 0);
    }
    ASSERT_EQ(document->GetSpreadCount(), 1);
    EXPECT_TRUE(ObjectsOn<Frame>(document->GetSpread(0)).empty());
}

TEST(WebImportHtml, PasteIsOneUndoStepThatGivesTheDocumentBack)
{
    DNFilterManager filters;
    LocalPage page;
    auto document = NewSite();
    const std::string before = DocumentDump::DumpDocument(*document);
    {
        WebImportHtml engine(document.get(), nullptr, true, document->GetSpread(0));
        engine.SetOptions(kTextAndPictures);
        // RunFromString receives markup without an address, so the location must be set first for
        // the relative picture name to be found in the page's folder.
        engine.SetLocation(CString(page.path));
        engine.SetBoxTable(LocalPage::Boxes());
        QFile file(page.path);
        file.open(QIODevice::ReadOnly);
        ASSERT_EQ(engine.RunFromString(CString(QString::fromUtf8(file.readAll()))), 0);
    }
    EXPECT_EQ(document->GetSpreadCount(), 1);
    EXPECT_EQ(ObjectsOn<Frame>(document->GetSpread(0)).size(), 1u);
    // ObjectsIn also reaches pictures that stand inside a frame's text. ObjectsOn does not, which
    // is why the first test finds no bitmap with it for this same page.
    EXPECT_EQ(ObjectsIn<BitmapObject>(document->GetSpread(0)).size(), 1u);
    VCCmdStack* stack = document->GetCmdStack();
    EXPECT_EQ(stack->GetUndoDescription(0, 100), CString(u"Paste HTML"));
    // The frame, its text and the picture must all go with one Undo; the dump taken before the
    // paste would differ if any part needed a second.
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(DocumentDump::Difference(before, DocumentDump::DumpDocument(*document)), "");
}

TEST(WebImportHtml, AnImportIsOneUndoStepToo)
{
    DNFilterManager filters;
    LocalPage page;
    auto document = NewSite();
    const std::string before = DocumentDump::DumpDocument(*document);
    {
        WebImportHtml engine(document.get(), nullptr, false);
        engine.SetOptions(kTextAndPictures);
        engine.SetBoxTable(LocalPage::Boxes());
        // There is no call to Finish here: the end of the engine's block is enough for the import
        // to stand on the stack as one named step.
        ASSERT_EQ(engine.Navigate(CString(page.path)), 0);
    }
    VCCmdStack* stack = document->GetCmdStack();
    EXPECT_EQ(stack->GetUndoDescription(0, 100), CString(u"Import HTML"));
    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(DocumentDump::Difference(before, DocumentDump::DumpDocument(*document)), "");
}

TEST(WebImportHtml, ATableBecomesATableObjectWithItsCellsText)
{
    auto document = NewSite();
    {
        WebImportHtml engine(document.get(), nullptr, true, document->GetSpread(0));
        engine.SetOptions(HtmlParser::OptionText);
        engine.SetImportWithTables(true);
        // With html 0, head 1 and body 2, the table is element 3. Its left edge of 10 pixels is
        // what the check of the object's offset expects, as 7500 units.
        engine.SetBoxTable(HtmlBoxTable::FromText("e\t3\t10\t20\t200\t40\n"));
        ASSERT_EQ(engine.RunFromString(u"<table><tr><td colspan=2>wide</td><td>c</td></tr>"
                                       u"<tr><td>a</td><td><b>b</b></td></tr></table>"),
                  0);
    }
    std::vector<TableObject*> tables = ObjectsOn<TableObject>(document->GetSpread(0));
    ASSERT_EQ(tables.size(), 1u);
    CTableProxy* grid = tables[0]->GetTable();
    ASSERT_EQ(grid->GetColumnCount(), 3);
    ASSERT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetCell(0, 0)->GetText(), CString(u"wide"));
    // "wide" covers columns 0 and 1, so the second cell of the first markup row is found in column
    // 2.
    EXPECT_EQ(grid->GetCell(2, 0)->GetText(), CString(u"c"));
    EXPECT_EQ(grid->GetCell(0, 1)->GetText(), CString(u"a"));
    EXPECT_EQ(grid->GetCell(1, 1)->GetText(), CString(u"b"));
    EXPECT_EQ(tables[0]->GetTransform().GetDx(), 10 * 750);
    // The cells' text must be in the table alone and not appear a second time in a text frame.
    EXPECT_TRUE(ObjectsOn<Frame>(document->GetSpread(0)).empty());
}

TEST(WebImportHtml, IsFirstOccurrenceHoldsOncePerText)
{
    auto document = NewSite();
    WebImportHtml engine(document.get(), nullptr, true);
    EXPECT_TRUE(engine.IsFirstOccurrence(u"function a() {}"));
    EXPECT_TRUE(engine.IsFirstOccurrence(u"function b() {}"));
    EXPECT_FALSE(engine.IsFirstOccurrence(u"function a() {}"));
    // Empty text is not remembered, so it counts as a first occurrence however often it is asked
    // about. Other texts are remembered for as long as this engine lives.
    EXPECT_TRUE(engine.IsFirstOccurrence(u""));
    EXPECT_TRUE(engine.IsFirstOccurrence(u""));
}

TEST(WebImportHtml, OurOwnPagesAreKnownByTheirComment)
{
    auto document = NewSite();
    struct Case
    {
        const char16_t* html;
        // The number read from the comment, found with or without the words "Generated by". 0
        // means that the page was not recognised, even when its comment carries a number.
        double version;
    } cases[] = {{u"<!-- Generated by Vorel Tessary 10 --><p>x", 10.0},
                 {u"<!-- Vorel Tessary 9 --><p>x", 9.0},
                 {u"<!-- Some other editor 10 --><p>x", 0.0}};
    for (const Case& c : cases) {
        // A new engine for each case keeps a version found in one page from carrying over to the
        // next.
        WebImportHtml engine(document.get(), nullptr, true);
        engine.RunFromString(c.html);
        EXPECT_EQ(engine.GetGeneratorVersion(), c.version);
    }
}

struct LinkCase
{
    // Serves both as the root of the site and as the address of the page that holds the link.
    const char* base;
    const char* link;
    bool followed;
};

class FollowedLinks : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(FollowedLinks, OnlyPagesOfTheSiteAreFollowed)
{
    auto document = NewSite();
    // The engine is given a pointer to this list and adds the pages to follow next. Being declared
    // first, the list outlives the engine.
    QStringList next;
    WebImportHtml engine(document.get(), nullptr, false);
    engine.SetOptions(HtmlParser::OptionText);
    engine.SetNextLevelList(&next);
    engine.AddSiteRoot(QString::fromUtf8(GetParam().base));
    engine.SetBoxTable(HtmlBoxTable());
    engine.SetLocation(CString(QString::fromUtf8(GetParam().base)));
    engine.RunFromString(CString(QStringLiteral("<a href=\"%1\">x</a>").arg(QString::fromUtf8(GetParam().link))));
    EXPECT_EQ(!next.isEmpty(), GetParam().followed) << next.join(u' ').toStdString();
}

// For a web page the site is its scheme, host and port, compared without regard to case, so a page
// above the starting folder still belongs to it. A host that merely begins with the site's name
// does not. For a local page the site is the folder of the starting page, which shuts out
// "../up.html". A fragment is ignored: "index.html#top" is the page itself and is not followed
// again, while "b.html#part" is followed as a new page. A picture is not a page.
INSTANTIATE_TEST_SUITE_P(
    Links, FollowedLinks,
    ::testing::Values(LinkCase{"http://example.com/a/index.html", "/top.html", true},
                      LinkCase{"http://example.com/a/index.html", "b.html#part", true},
                      LinkCase{"http://example.com/a/index.html", "HTTP://EXAMPLE.COM/c.html", true},
                      LinkCase{"http://example.com/a/index.html", "index.html#top", false},
                      LinkCase{"http://example.com/a/index.html", "http://example.com.evil.org/", false},
                      LinkCase{"http://example.com/a/index.html", "http://evil.org/?example.com", false},
                      LinkCase{"http://example.com/a/index.html", "http://example.com:8080/x.html", false},
                      LinkCase{"http://example.com/a/index.html", "https://example.com/x.html", false},
                      LinkCase{"http://example.com/a/index.html", "javascript:go('http://example.com/')", false},
                      LinkCase{"http://example.com/a/index.html", "mailto:me@example.com", false},
                      LinkCase{"http://example.com/a/index.html", "file:///etc/passwd", false},
                      LinkCase{"/site/a/index.html", "/site/a/b.html", true},
                      LinkCase{"/site/a/index.html", "../up.html", false},
                      LinkCase{"/site/a/index.html", "picture.png", false},
                      LinkCase{"/site/a/index.html", "/etc/passwd", false}));

TEST(WebImportHtml, ResolvesAddressesAgainstThePage)
{
    auto document = NewSite();
    WebImportHtml engine(document.get(), nullptr, true);
    // For a web page, an address starting with two slashes borrows the page's scheme, one starting
    // with a single slash hangs on the host, and a plain name on the page's folder. An address
    // with a scheme of its own comes back unchanged, and an empty one stays empty.
    engine.SetLocation(u"http://example.com/a/b/page.html");
    EXPECT_EQ(engine.ResolveAddress(u""), CString());
    EXPECT_EQ(engine.ResolveAddress(u"//cdn.org/x.png"), CString(u"http://cdn.org/x.png"));
    EXPECT_EQ(engine.ResolveAddress(u"/x.png"), CString(u"http://example.com/x.png"));
    EXPECT_EQ(engine.ResolveAddress(u"x.png"), CString(u"http://example.com/a/b/x.png"));
    EXPECT_EQ(engine.ResolveAddress(u"ftp://h/x"), CString(u"ftp://h/x"));
    // Setting the location again replaces the earlier one. For a local page, a leading slash
    // already marks a full path, so there is no host to put before it.
    engine.SetLocation(u"/home/u/site/page.html");
    EXPECT_EQ(engine.ResolveAddress(u"/x.png"), CString(u"/x.png"));
    EXPECT_EQ(engine.ResolveAddress(u"img/x.png"), CString(u"/home/u/site/img/x.png"));
}

TEST(WebImportHtml, AWebPageNeverReadsALocalPicture)
{
    DNFilterManager filters;
    LocalPage page;
    auto document = NewSite();
    {
        WebImportHtml engine(document.get(), nullptr, true, document->GetSpread(0));
        engine.SetOptions(kTextAndPictures);
        engine.SetLocation(u"http://example.com/index.html");
        // The picture exists on disk and its element has a box of the right size, so neither a
        // missing file nor a missing layout stands in its way. What matters is that the page's
        // location is a web address while the picture's is a local file.
        engine.SetBoxTable(HtmlBoxTable::FromText("e\t3\t0\t0\t30\t20\n"));
        engine.RunFromString(CString(QStringLiteral("<img src=\"file://%1\">").arg(page.dir.File(QStringLiteral("pic.png")))));
    }
    EXPECT_TRUE(ObjectsOn<BitmapObject>(document->GetSpread(0)).empty());
}

TEST(WebImportHtml, LinksToImportedPagesPointAtThosePages)
{
    auto document = NewSite();
    {
        WebImportHtml engine(document.get(), nullptr, false);
        engine.SetOptions(HtmlParser::OptionText);
        engine.SetLocation(u"http://example.com/index.html");
        engine.SetBoxTable(HtmlBoxTable::FromText("e\t4\t0\t0\t50\t20\nt\t4\t0\t0\t0\t50\t20\n"));
        engine.RunFromString(u"<p><a href='two.html#x'>two</a></p>");
        // The same engine goes on to the second page; location and boxes are set anew before the
        // run, since both belong to a single page.
        engine.SetLocation(u"http://example.com/two.html");
        engine.SetBoxTable(HtmlBoxTable());
        engine.RunFromString(u"<title>Two</title>");
        // Relinking waits until both pages exist, because the first page links to one that had not
        // been imported when it was read. The numbers 1 and 2 count the blank start page as 0, so
        // this comes before Finish. Once that page is gone, number 2 becomes index 1, the string
        // checked at the end. The link's "#x" does not keep it from matching the second page.
        engine.RelinkPages({QStringLiteral("http://example.com/index.html"), QStringLiteral("http://example.com/two.html")},
                           {{QStringLiteral("http://example.com/index.html"), 1}, {QStringLiteral("http://example.com/two.html"), 2}});
        engine.Finish();
    }
    ASSERT_EQ(document->GetSpreadCount(), 2);
    std::vector<Frame*> frames = ObjectsOn<Frame>(document->GetSpread(0));
    ASSERT_EQ(frames.size(), 1u);
    const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(
        frames[0]->GetStory(0)->GetState(0).GetAtts()->Get(Story::GlyphAtt::HyperLink));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->GetType(), Story::GlyphHyperLink::PageIndex);
    // The second page is the document's second once the blank start page
    // has gone.
    EXPECT_EQ(link->GetString().ToQString().toStdString(), "1");
}
// A picture inside a link stands in the text with the link on its
// character, which the repair points at the imported page as it does words.
TEST(WebImportHtml, APictureLinkedToAnImportedPageIsRepairedInTheText)
{
    DNFilterManager filters;
    LocalPage page;
    // This path is never written to disk. RunFromString takes the page's markup directly, and the
    // path serves as its location and as the key for relinking.
    const QString two = page.dir.File(QStringLiteral("two.html"));
    auto document = NewSite();
    {
        WebImportHtml engine(document.get(), nullptr, false);
        engine.SetOptions(kTextAndPictures);
        engine.SetLocation(CString(page.path));
        // Counting html 0, head 1, body 2, paragraph 3 and link 4, the picture is element 5.
        engine.SetBoxTable(HtmlBoxTable::FromText("e\t5\t8\t8\t30\t20\n"));
        engine.RunFromString(u"<p><a href='two.html'><img src='pic.png'></a></p>");
        engine.SetLocation(CString(two));
        engine.SetBoxTable(HtmlBoxTable());
        engine.RunFromString(u"<title>Two</title>");
        engine.RelinkPages({page.path, two}, {{page.path, 1}, {two, 2}});
        engine.Finish();
    }
    ASSERT_EQ(document->GetSpreadCount(), 2);
    std::vector<Frame*> frames = ObjectsOn<Frame>(document->GetSpread(0));
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(InlineIn<BitmapObject>(frames[0]).size(), 1u);
    EXPECT_EQ(InlineIn<BitmapObject>(frames[0])[0]->GetHyperlink(), nullptr) << "one link, on the character";
    Story::CStory* story = frames[0]->GetStory(0);
    const Story::CHyperLinkAtt* link = nullptr;
    // The search looks at characters that carry an object and skips the others, so a link found
    // here sits on the picture itself. If the picture's character had no link, the pointer would
    // stay null and the assertion below would fail.
    for (int i = 0; i < story->size() && !link; ++i)
        if (dynamic_cast<const GlyphObject*>(story->GetState(i).GetGlyph()))
            link = dynamic_cast<const Story::CHyperLinkAtt*>(story->GetState(i).GetAtts()->Get(Story::GlyphAtt::HyperLink));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->GetType(), Story::GlyphHyperLink::PageIndex);
    EXPECT_EQ(link->GetString().ToQString().toStdString(), "1");
}
} // namespace
