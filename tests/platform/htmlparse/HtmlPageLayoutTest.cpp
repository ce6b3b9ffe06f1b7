/*
 * Lays out small pages in the real web engine and checks the box table that comes back, along with
 * the addresses asked for on the way. HtmlElementTree numbers the elements and writes the numbers
 * into its HTML; the layout takes that HTML, and boxes are then looked up by the same numbers. The
 * numbering includes the html, head and body elements that the parser adds. The last test drives
 * the whole walk on top of the layout instead of reading the table itself.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "CallbackRecorder.h"
#include "platform/htmlparse/HtmlElementTree.h"
#include "platform/htmlparse/HtmlPageLayout.h"
#include "platform/htmlparse/IHtmlPageSource.h"
#include "support/WebEngineTestSetup.h"

namespace
{
// Records what the layout asks for; gives only a picture of 30 x 20.
class RecordingSource : public IHtmlPageSource
{
public:
    // Holds refused addresses too, as the entry is made before the name is looked at.
    QStringList asked;
    bool FetchPage(const QString&, QByteArray&, QString&, QString&) override { return false; }
    bool FetchResource(const QString& address, QByteArray& bytes, QString& mimeType) override
    {
        asked << address;
        if (!address.endsWith(u"pic.gif"))
            return false;
        // A 30 x 20 GIF, one colour.
        bytes = QByteArray::fromBase64("R0lGODlhHgAUAIAAAP8AAAAAACwAAAAAHgAUAAACF4SPqcvtD6OctNqLs968+w+G4kiW5lcAADs=");
        mimeType = QStringLiteral("image/gif");
        return true;
    }
};

class HtmlPageLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the first try of the engine: Chromium does not start as root while
        // its sandbox is on.
        AllowWebEngineAsRoot();
        if (!HtmlPageLayout::CanStartEngine())
            GTEST_SKIP() << "no engine";
    }
    HtmlPageLayout layout;
    RecordingSource source;
};

TEST_F(HtmlPageLayoutTest, BoxesAndStylesOfTheNumberedElements)
{
    HtmlElementTree tree("<body style='margin:8px'><p style='font:bold 20px serif;color:#ff0000'>Hello</p>"
                         "<img src='pic.gif'><div style='position:absolute;left:100px;top:300px;width:50px;height:10px'>"
                         "</div></body>");
    HtmlBoxTable boxes = layout.Layout(tree.NumberedHtml(), QStringLiteral("http://example.com/a/page.html"), 640, 480,
                                       &source);
    ASSERT_FALSE(boxes.IsEmpty());
    // html 0, head 1, body 2, p 3, img 4, div 5.
    const HtmlBox* p = boxes.Element(3);
    ASSERT_TRUE(p);
    // The body's 8 px margin lies on both sides, so the paragraph is 640 - 16 = 624 px wide.
    EXPECT_EQ(p->box.left, 8);
    EXPECT_EQ(p->box.Width(), 640 - 16);
    EXPECT_EQ(p->weight, 700);
    EXPECT_EQ(p->sizePx, 20);
    // COLORREF keeps red in the lowest byte, so the CSS colour #ff0000 reads 0x0000FF here.
    EXPECT_EQ(p->colour, COLORREF(0x0000FF));
    // The glyph widths depend on the installed fonts, hence a range. Its upper end is far below
    // the paragraph's 624 px, which shows that the text has a box of its own.
    CRect text = boxes.Text(3, 0);
    EXPECT_GT(text.Width(), 20);
    EXPECT_LT(text.Width(), 200);
    const HtmlBox* img = boxes.Element(4);
    ASSERT_TRUE(img);
    // The tag gives no size, so 30 x 20 can only come from the picture the source delivered.
    EXPECT_EQ(img->box.Width(), 30);
    EXPECT_EQ(img->box.Height(), 20);
    const HtmlBox* div = boxes.Element(5);
    ASSERT_TRUE(div);
    EXPECT_TRUE(div->positioned);
    // CRect takes edges, not sizes: right is 100 + 50 and bottom is 300 + 10.
    EXPECT_EQ(div->box, CRect(100, 300, 150, 310));
    EXPECT_TRUE(source.asked.contains(u"http://example.com/a/pic.gif"));
}

TEST_F(HtmlPageLayoutTest, ThePageScriptsNeverRunNorLoad)
{
    HtmlElementTree tree("<title>Kept</title><script src='evil.js'></script>"
                         "<script>document.body.innerHTML='<p id=x style=height:500px>gone</p>'</script>"
                         "<p>kept</p><iframe src='frame.html'></iframe><link rel=stylesheet href='s.css'>");
    HtmlBoxTable boxes = layout.Layout(tree.NumberedHtml(), QStringLiteral("http://example.com/"), 800, 600, &source);
    ASSERT_FALSE(boxes.IsEmpty());
    // The written paragraph is still there and laid out.
    bool found = false;
    for (int i = 0; i < tree.ElementCount(); ++i)
        if (boxes.Element(i) && !boxes.Text(i, 0).IsRectEmpty())
            found = true;
    EXPECT_TRUE(found);
    // A refused request would be listed as well, so absence means that the address was never asked
    // for.
    EXPECT_FALSE(source.asked.contains(u"http://example.com/evil.js"));
    EXPECT_FALSE(source.asked.contains(u"http://example.com/frame.html"));
}

TEST_F(HtmlPageLayoutTest, TheWalkTakesItsBoxesFromTheLayout)
{
    CallbackRecorder walk;
    walk.SetLayout(&layout);
    walk.SetPageSource(&source);
    walk.Initialise(800, 600);
    walk.SetLocation(u"http://example.com/");
    ASSERT_EQ(walk.RunFromString(u"<p>Hi</p><img src=pic.gif alt=P>"), 0);
    // Without an img call value(0) gives an empty string, and the next check fails instead of
    // reading past the list.
    QString img = walk.calls.filter(u"img[").value(0);
    // The call ends with left, top, width and the placement letter. The width of 30 is not in the
    // markup, so it must have come through the layout.
    EXPECT_TRUE(img.endsWith(u",30,i]")) << img.toStdString();
    EXPECT_GT(walk.GetBrowserVersion(), 0);
}
} // namespace
