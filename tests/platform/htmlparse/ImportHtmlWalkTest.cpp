/*
 * Runs HTML through the import walk and compares the callbacks it makes, which CallbackRecorder
 * writes down as short texts in the order they come. A table of pages covers the markup; the
 * single tests after it cover options, scripts, box tables, links, local files, stopping and very
 * deep nesting. Settings such as location, tables, options and box table are made before the run,
 * because the walk uses them while it goes through the tree. HtmlElementTree is also tested
 * directly at the end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CallbackRecorder.h"
#include "platform/htmlparse/HtmlElementTree.h"
#include "support/TempDir.h"

namespace
{
// One page and the calls it must give. In the table calls the number after the word is the table's
// handle, so a nested table shows as table2 inside td1. A table's size is columns x rows, and a
// cell's is colspan x rowspan: colspan=2 gives td1[2x1], and border=2 gives b2 on the table.
struct WalkCase
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    const char* html;
    // Calls are separated by one space. Colours are printed as COLORREF in hex, with blue first:
    // bgcolor #102030 is expected as 302010.
    const char* calls;
};

// Every case starts with the page call; the base is a web page so that
// links resolve against it.
const WalkCase kCases[] = {
    {"TextAndNesting", "<title>T</title><p>one <b>two <i>three</i></b></p><p>four</p>",
     "page[T|800x600|ffffff||] frame text[one ] text[two |b] text[three|bi] para text[four] para /frame"},
    {"ListsOrderedAndNot", "<ul><li>a</li><li>b</li></ul><ol><li>c</li></ol>",
     "page[|800x600|ffffff||] frame li[ul] text[a] /li li[ul] text[b] /li li[ol] text[c] /li /frame"},
    {"LinksResolveAgainstThePage",
     "<a href='../x.html' onmouseover='go()'>x</a><a name='top'></a><a href='mailto:a@b.c'>m</a>",
     "page[|800x600|ffffff||] frame a[http://example.com/x.html|||go()] text[x|u] /a a[|top||] /a "
     "a[mailto:a@b.c|||] text[m|u] /a /frame"},
    {"TableWithHandlesAndSpans",
     "<table border=2><tr><td colspan=2>a</td></tr><tr><td>b<table><tr><td>c</td></tr></table></td><td>d</td></tr></table>",
     "page[|800x600|ffffff||] table[2x2|b2] tr1 td1[2x1] ttext1[a] /td1 /tr1 tr1 td1 ttext1[b] table[1x1|b0] tr2 td2 "
     "ttext2[c] /td2 /tr2 /table2 /td1 td1 ttext1[d] /td1 /tr1 /table1"},
    {"Frameset", "<frameset cols='50%,*'><frame src='a.html' scrolling='no'><frameset rows='*'><frame src='b.html'></frameset></frameset>",
     "page[|800x600|ffffff||] frameof[http://example.com/dir/a.html|no] frameof[http://example.com/dir/b.html|]"},
    {"FormWithOptionGroups",
     "<form name=f action='send.php'><label>Name <input name=n></label><select name=s><option>x"
     "<optgroup label=G><option value=2 selected>y</optgroup></select><textarea name=t>hi\nthere</textarea>"
     "<input type=hidden name=h value=v><input type=password name=p></form>",
     "page[|800x600|ffffff||] form[f|http://example.com/dir/send.php] label frame text[Name ] input[text||n|] "
     "/label select[s] option[x|x] group[G] option[y|2|sel] /group /select textarea[t] text[hi\nthere] /textarea "
     "input[hidden||h|v] input[password||p|] /form /frame"},
    {"MapAreasOnTheirPicture",
     "<img src=p.gif usemap='#m' alt=A><map name=m><area href=a.html coords='1,2,3,4'><area shape=poly "
     "href=b.html coords='0,0,5,5'><area href=c.html shape=poly coords='0,0,9,0,9,9'></map>",
     "page[|800x600|ffffff||] frame img[http://example.com/dir/p.gif|A|||0,0|0,0,0,i] "
     "spot[http://example.com/dir/a.html|1,2 3,2 3,4 1,4] spot[http://example.com/dir/b.html|0,0 5,5] "
     "spot[http://example.com/dir/c.html|0,0 9,0 9,9] /map /frame"},
    {"AppletWithParameters",
     "<applet code='VorelMarquee.class' codebase='cls/'><param name=text value=Hello><param name=speed value=3></applet>",
     "page[|800x600|ffffff||] applet[VorelMarquee.class|cls/] param[text=Hello] param[speed=3] /applet"},
    {"CommentsEverywhere", "<!-- Vorel Tessary 10 --><html><head><!--h--></head><body>a<!--b--></body></html>",
     "page[|800x600|ffffff||] comment[ Vorel Tessary 10 ] comment[h] frame text[a] comment[b] /frame"},
    {"ServerCodeIsAComment", "<p><?php echo 1; ?></p>", "page[|800x600|ffffff||] comment[?php echo 1; ?]"},
    {"MetaAndHeadScripts",
     "<head><meta name=keywords content='a,b'><script src=s.js></script><script>var x;</script></head><body></body>",
     "page[|800x600|ffffff||] meta[keywords=a,b] script[|http://example.com/dir/s.js||head] script[||var x;|head]"},
    {"MediaAndFrames",
     "<embed src=a.wav><object type='video/mp4' data=v.mp4><param name=autoplay value=1></object><iframe src=i.html></iframe>",
     "page[|800x600|ffffff||] embed[http://example.com/dir/a.wav] object[0|data=http://example.com/dir/v.mp4,autoplay=1] "
     "iframe[http://example.com/dir/i.html]"},
    // Objects by kind: a player's file, a Flash movie, a video service's
    // player, anything else.
    {"ObjectKinds",
     "<object classid='clsid:6BF52A52-394A-11D3-B153-00C04F79FAA6'><param name=URL value=a.wma></object>"
     "<object classid='CLSID:D27CDB6E-AE6D-11CF-96B8-444553540000'><param name=movie value=m.swf></object>"
     "<object type='application/x-shockwave-flash' data='http://video.example.com/v/x1'></object>"
     "<object type='application/x-shockwave-flash'><param name=Movie value='http://video.example.com/watch?v=x2'>"
     "</object><object type='application/pdf' data=d.pdf></object>",
     "page[|800x600|ffffff||] object[0|URL=a.wma] object[1|movie=m.swf] "
     "object[5|data=http://video.example.com/v/x1] object[5|Movie=http://video.example.com/watch?v=x2] "
     "object[-1|data=http://example.com/dir/d.pdf]"},
    // Malformed markup walks as the HTML5 tree: formatting reopened in the
    // next paragraph, text foster-parented out of a table, stray end tags
    // ignored.
    {"UnclosedFormattingReopens", "<p>a<b>b<p>c</b>d",
     "page[|800x600|ffffff||] frame text[a] text[b|b] para text[c|b] text[d] para /frame"},
    {"MisnestedTableText", "<table>x<tr><td>y</table>",
     "page[|800x600|ffffff||] frame text[x] /frame table[1x1|b0] tr1 td1 ttext1[y] /td1 /tr1 /table1"},
    {"StrayEndTags", "</div>a</span></p>b",
     "page[|800x600|ffffff||] frame text[a] para text[b] /frame"},
    {"BackgroundFromTheBody", "<body bgcolor='#102030' background='bg.png' onload='x()'>",
     "page[|800x600|302010|http://example.com/dir/bg.png|] "},
};

// Adds nothing to the base; TEST_P needs a suite type that carries the parameter. The recorder is
// made inside the test, so no state passes from one page to the next.
class WalkTable : public ::testing::TestWithParam<WalkCase>
{
};

TEST_P(WalkTable, GivesTheCallbacksInTreeOrder)
{
    CallbackRecorder walk;
    // This size appears in the page call as 800x600, since no box table is set that could give
    // another one.
    walk.Initialise(800, 600);
    // Off by default; without it the table pages would give plain frames in place of table, tr and
    // td calls.
    walk.SetImportWithTables(true);
    // The page sits in a directory so that both kinds of relative link show: send.php becomes
    // /dir/send.php, while ../x.html becomes /x.html.
    walk.SetLocation(u"http://example.com/dir/page.html");
    ASSERT_EQ(walk.RunFromString(CString(QString::fromUtf8(GetParam().html))), 0);
    // Both sides are trimmed, since an expected text may end in a space. As std::string, gtest
    // prints them readably when they differ.
    EXPECT_EQ(walk.Joined().trimmed().toStdString(), QString::fromUtf8(GetParam().calls).trimmed().toStdString());
}

// The lambda turns the name field into the test's suffix, so a failing page shows up as, say,
// Frameset and not as a number.
INSTANTIATE_TEST_SUITE_P(Pages, WalkTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImportHtmlWalk, BodyHandlersAreKeptOnlyUnderTheScriptOption)
{
    const CString html(u"<body onload=\"start('a')\" bgcolor=white>x</body>");
    CallbackRecorder without;
    without.RunFromString(html);
    // The page call comes first, and its last two fields are the background picture and the body's
    // handlers. Ending in two bars means that both are empty.
    EXPECT_TRUE(without.calls.front().endsWith(u"||]")) << without.calls.front().toStdString();

    CallbackRecorder with;
    // The option has to be set before the run, as the handlers are part of the very first call.
    with.SetOptions(HtmlParser::OptionJavaScript);
    with.RunFromString(html);
    EXPECT_TRUE(with.calls.front().endsWith(u"|onload=\"start('a')\"]")) << with.calls.front().toStdString();
}

// The script tries three ways to change the page: the title, document.write and innerHTML. The
// calls must still follow the markup as it was written.
TEST(ImportHtmlWalk, AScriptThatWouldRewriteThePageChangesNothing)
{
    CallbackRecorder walk;
    walk.RunFromString(u"<title>Written</title><script>document.title='Rewritten';"
                       u"document.write('<p>injected</p>');document.body.innerHTML='gone'</script><p>kept</p>");
    QString calls = walk.Joined();
    EXPECT_TRUE(calls.startsWith(u"page[Written|")) << calls.toStdString();
    EXPECT_TRUE(calls.contains(u"text[kept]"));
    // The recorder writes a script's source into its script call, so the bare word may well occur
    // there. Looking for the whole text call, and for the closing bracket in the next check, finds
    // only text that became part of the page.
    EXPECT_FALSE(calls.contains(u"text[injected]"));
    EXPECT_FALSE(calls.contains(u"gone]"));
}

TEST(ImportHtmlWalk, WithoutTablesEachCellIsAFrameOfItsOwn)
{
    CallbackRecorder walk;
    // SetImportWithTables is not called, so the cells lose their table: the frame of the first
    // paragraph is closed, then b and c each open and close one.
    walk.RunFromString(u"<p>a</p><table><tr><td>b</td><td>c</td></tr></table>");
    EXPECT_EQ(walk.Joined().toStdString(), "page[|800x600|ffffff||] frame text[a] para /frame frame text[b] /frame frame text[c] /frame");
}

TEST(ImportHtmlWalk, HeadScriptsRepeatedAcrossPagesComeOnce)
{
    // Overrides the hook that decides whether a head script is passed on. The list belongs to the
    // walker and outlives a run, which is what makes the second page's copy count as a repeat.
    struct Once : CallbackRecorder
    {
        QStringList seen;
        bool IsFirstOccurrence(const CString& text) override
        {
            if (seen.contains(text.ToQString()))
                return false;
            seen << text.ToQString();
            return true;
        }
    } walk;
    const CString page(u"<head><script>shared()</script></head><body></body>");
    walk.RunFromString(page);
    walk.RunFromString(page);
    // Counts over both runs: the first page gives its script call, the second one gives none.
    EXPECT_EQ(walk.calls.filter(u"script[").size(), 1);
}

TEST(ImportHtmlWalk, BoxesAndStylesComeFromTheBoxTable)
{
    // In the table text, a page line gives the page's width and height, an e line an element's
    // number, left, top, width, height and styles, and a t line an element's number, the number of
    // its text and then the box.
    CallbackRecorder walk;
    // html 0, head 1, body 2, p 3, img 4.
    walk.SetBoxTable(HtmlBoxTable::FromText("page\t800\t1500\n"
                                            "e\t3\t8\t8\t784\t20\tweight=700\titalic=1\tsize=20\tcolour=#ff0000\n"
                                            "t\t3\t0\t8\t8\t40\t20\n"
                                            "e\t4\t100\t200\t50\t40\tpositioned=1\n"));
    // Comes after the table is set, yet the page call shows 800x1500: the height from the table
    // wins over the 600 given here.
    walk.Initialise(800, 600);
    walk.RunFromString(u"<p>Hi</p><img src=/p.png>");
    // The markup has no b or i tag, so the bi on the text comes from weight=700 and italic=1 in
    // the table. The picture ends in p and not i because of positioned=1. With no location set,
    // its address stays as written.
    EXPECT_EQ(walk.Joined().toStdString(), "page[|800x1500|ffffff||] frame text[Hi|bi] para img[/p.png||||0,0|100,200,50,p] /frame");
}

TEST(ImportHtmlWalk, TextStyleCarriesSizeColourAndBox)
{
    // Keeps the style and box as values, which the recorder's texts do not show in full. The base
    // is not called, so no text entry is recorded, and a second text would overwrite the first;
    // the page therefore has just one.
    struct Styles : CallbackRecorder
    {
        HtmlTextStyle style;
        CRect box;
        void CreateText(const CRect& b, const CString&, const HtmlTextStyle& s) override
        {
            style = s;
            box = b;
        }
    } walk;
    walk.SetBoxTable(HtmlBoxTable::FromText("e\t3\t0\t0\t100\t20\tface=Georgia\tsize=16\tcolour=#102030\t"
                                            "background=#ffff00\talign=2\tspacing=2\n"
                                            "t\t3\t0\t10\t12\t30\t18\n"));
    walk.RunFromString(u"<p>x</p>");
    EXPECT_EQ(walk.style.face, CString(u"Georgia"));
    // Sizes are in twentieths of a point: 12 x 20 = 240.
    EXPECT_EQ(walk.style.size, 240);  // 16 px is 12 pt
    EXPECT_EQ(walk.style.colour, COLORREF(0x302010));
    EXPECT_TRUE(walk.style.hasBackground);
    EXPECT_EQ(walk.style.alignment, 2);
    EXPECT_EQ(walk.style.spacing, 2);
    // This is the box of the t line, not of its element: 10 + 30 = 40 for the right edge and 12 +
    // 18 = 30 for the bottom.
    EXPECT_EQ(walk.box, CRect(10, 12, 40, 30));
}

TEST(ImportHtmlWalk, LinksAgainstALocalPage)
{
    // Resolving needs only a location, not a run, so the plain ImportHtml is enough here.
    ImportHtml walk;
    walk.SetLocation(u"/site/docs/page.html");
    EXPECT_EQ(walk.CreatePathFromUrl(u"/top.html"), CString(u"/top.html"));
    // One step up from /site/docs gives /site. The fragment is dropped for a file path but kept
    // for a web address, as the last check of this test shows.
    EXPECT_EQ(walk.CreatePathFromUrl(u"../a.html#x"), CString(u"/site/a.html"));
    // An address with a scheme of its own is not joined to the page's path.
    EXPECT_EQ(walk.CreatePathFromUrl(u"javascript:go()"), CString(u"javascript:go()"));
    walk.SetLocation(u"http://example.com/a/b.html");
    EXPECT_EQ(walk.CreatePathFromUrl(u"/top.html"), CString(u"http://example.com/top.html"));
    // Two leading slashes name another host, and only the scheme is taken from the page.
    EXPECT_EQ(walk.CreatePathFromUrl(u"//other.org/x"), CString(u"http://other.org/x"));
    EXPECT_EQ(walk.CreatePathFromUrl(u"c.html#n"), CString(u"http://example.com/a/c.html#n"));
}

TEST(ImportHtmlWalk, NavigateReadsLocalFilesAndReportsMissingOnes)
{
    TempDir dir;
    QFile file(dir.File(QStringLiteral("p.html")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<title>Local</title><p>x");
    // Closing flushes the text to disk; the walk opens the file by its name and would otherwise
    // find it empty.
    file.close();
    CallbackRecorder walk;
    EXPECT_EQ(walk.Navigate(CString(file.fileName())), 0);
    EXPECT_TRUE(walk.Joined().startsWith(u"page[Local|"));
    EXPECT_EQ(walk.GetLocation(), CString(file.fileName()));
    // Failure is a negative result plus a message, while 0 means success.
    EXPECT_LT(walk.Navigate(CString(dir.File(QStringLiteral("none.html")))), 0);
    EXPECT_FALSE(walk.GetLastErrorMessage().IsEmpty());
}

TEST(ImportHtmlWalk, StopEndsTheWalkAndClosesWhatIsOpen)
{
    // Stops from inside a callback, as a receiver would when the user cancels. The cell is
    // recorded first, so the walk is halted with a table, a row and a cell open.
    struct Stopping : CallbackRecorder
    {
        void CreateCell(HtmlTableHandle handle, const HtmlCellInfo& cell) override
        {
            CallbackRecorder::CreateCell(handle, cell);
            Stop();
        }
    } walk;
    walk.SetImportWithTables(true);
    // A stopped walk reports a negative result, so the caller can tell it from a complete one.
    EXPECT_LT(walk.RunFromString(u"<table><tr><td>a</td><td>b</td></tr></table><p>after"), 0);
    EXPECT_TRUE(walk.IsStopped());
    EXPECT_FALSE(walk.Joined().contains(u"after"));
    // The closing calls still come after the stop, so a receiver that pairs opening and closing
    // calls ends up balanced.
    EXPECT_EQ(walk.calls.back(), u"/table1");
}

TEST(ImportHtmlWalk, DeepNestingIsCutNotCrashed)
{
    QString html;
    // Makes 10000 nested elements, with the text at the very bottom.
    for (int i = 0; i < 5000; ++i)
        html += u"<div><span>";
    html += u"deep";
    CallbackRecorder walk;
    // The cut is not an error: the result stays 0, and only what lies too deep is lost.
    EXPECT_EQ(walk.RunFromString(CString(html)), 0);
    EXPECT_FALSE(walk.Joined().contains(u"deep"));
    // The tree's own HTML leaves the text out as well, so the walk and a layout fed with that HTML
    // agree on what is there.
    HtmlElementTree tree(html.toUtf8());
    EXPECT_FALSE(tree.NumberedHtml().contains("deep"));
}

TEST(HtmlElementTree, NumberedHtmlReadsBackAsTheSameTree)
{
    // Gathers what is easily damaged in writing: a quote in an attribute, an entity, text moved
    // out of a table, unclosed cells, a comment, and a script with a bare less-than sign.
    const QByteArray html = "<p title='a\"b'>x &amp; <b>y</b><table>z<tr><td>c</table><!--k--><script>if(a<b){}</script>";
    HtmlElementTree tree(html);
    QByteArray numbered = tree.NumberedHtml();
    HtmlElementTree again(numbered);
    // Element numbers are positions in the tree. If writing and reading again added or lost an
    // element, the numbers after it would point at the wrong ones.
    EXPECT_EQ(again.ElementCount(), tree.ElementCount());
    EXPECT_TRUE(numbered.contains("data-tz-i=\"0\""));
    // A script's content is raw text in HTML, where entities are not decoded, so escaping it would
    // change the script.
    EXPECT_TRUE(numbered.contains("if(a<b){}"));
    EXPECT_TRUE(numbered.contains("&amp;"));
    // Attributes are written in double quotes, so a quote inside the value must be escaped or it
    // would end the value early.
    EXPECT_TRUE(numbered.contains("title=\"a&quot;b\""));
}
} // namespace
