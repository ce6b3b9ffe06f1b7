// A navigation bar whose buttons are text, as the page writer publishes it:
// a box behind and one positioned span per button, sized from the captions.
// One row per setting with its element text, pages that validate, spans
// where the layout puts them in Chromium, and outside texts that stay text.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <vector>

#include "model/Spread.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "web/export/navbars/TextNavBar.h"
#include "web/export/navbars/TextNavBarWriter.h"
#include "web/export/navbars/WebNavMenuProperties.h"

namespace {

// The rectangles handed to the writer are in the page's logical units, 750 to a pixel, while the
// expected texts are in pixels: pixel 10 lies 7500 units from the page's left edge.
constexpr LONG kPixel = 750;
using Menu = WebNavMenuProperties;

// A bar at (10, 20) of the page, 400 by 30 pixels with buttons of 100
// pixels side by side, or 200 by 120 with buttons of 30 one below the other.
class FixtureBar : public TextNavBar
{
public:
    // The sizes are chosen by the parameter and not by m_bHorizontal, because members are set in
    // the order they are declared and that one comes last.
    FixtureBar(const CRect& page, QStringList captions, bool horizontal = true)
        : m_nWidth(horizontal ? 400 : 200), m_nHeight(horizontal ? 30 : 120), m_Page(page),
          m_Captions(std::move(captions)), m_bHorizontal(horizontal)
    {
        // Five different values, so a text with two colours exchanged cannot match. Each colour
        // object is destroyed at the end of its own statement, so its pointer is good for that one
        // call.
        m_Menu.SetColour(Menu::MenuColour, std::make_unique<VorelGDI::CRGBColour>(0x33, 0x66, 0x99).get());
        m_Menu.SetColour(Menu::MenuHiColour, std::make_unique<VorelGDI::CRGBColour>(0x66, 0x99, 0xcc).get());
        m_Menu.SetColour(Menu::FontColour, std::make_unique<VorelGDI::CRGBColour>(0xff, 0xff, 0xff).get());
        m_Menu.SetColour(Menu::FontHiColour, std::make_unique<VorelGDI::CRGBColour>(0xff, 0xff, 0x00).get());
        m_Menu.SetColour(Menu::BorderColour, std::make_unique<VorelGDI::CRGBColour>(0x00, 0x00, 0x00).get());
    }

    // Null stands for a bar without settings; the last row of the settings test expects nothing to
    // be written for it.
    const WebNavMenuProperties* GetMenuProperties() const override { return m_bMenu ? &m_Menu : nullptr; }
    bool IsHorizontal() const override { return m_bHorizontal; }
    // Worked out at each call from the public sizes, so a test can narrow the bar after building
    // it.
    CRect GetBarRect() const override { return Pixels(10, 20, m_nWidth, m_nHeight); }
    int GetButtonCount() const override { return int(m_Captions.size()); }
    CRect GetButtonRect(int button) const override
    {
        // These cells keep their size whatever the captions are. The expected spans do not follow
        // them: they are laid out from the measured captions.
        return m_bHorizontal ? Pixels(10 + 100 * button, 20, 100, 30) : Pixels(10, 20 + 30 * button, 200, 30);
    }
    CString GetCaption(int button) const override { return CString(m_Captions[button]); }
    CString GetClassName() const override { return m_ClassName; }
    DrawObject* GetCodeItemObject() const override { return nullptr; }

    // The members up to m_ClassName are public so that a test can change one setting between
    // building the bar and writing it.
    Menu m_Menu;
    bool m_bMenu = true;
    int m_nWidth;
    int m_nHeight;
    // Empty by default, and then each item carries its whole style inline; a name moves the shared
    // part into a rule.
    CString m_ClassName;

private:
    // Takes pixels relative to the page and adds the page's own origin after scaling. On a page at
    // 0,0 the bar of 400 by 30 at (10, 20) becomes left 7500, top 15000, right 307500, bottom
    // 37500.
    CRect Pixels(int left, int top, int width, int height) const
    {
        return CRect(m_Page.left + left * kPixel, m_Page.top + top * kPixel, m_Page.left + (left + width) * kPixel,
                     m_Page.top + (top + height) * kPixel);
    }

    CRect m_Page;
    QStringList m_Captions;
    bool m_bHorizontal;
};

CRect PageRect(TextExportFixture& page)
{
    return page.exporter.GetCurrentPage()->GetPageRectChecked(0);
}

// What a caller passes along with each button. The defaults stand for an item with no link, no
// menu script and no separator.
struct ItemCall
{
    TextNavBarItemLink link;
    bool withMenus = false;
    bool separatorAfter = false;
};

// The box, then every item with the call's link and flags (an item id
// gets the button's number); the body written.
QString WriteBar(TextExportFixture& page, const FixtureBar& bar, const ItemCall& call = {})
{
    HTMLExportVisitor visitor(&page.exporter, 1);
    visitor.WriteTextNavBarBox(bar);
    // Made once before the loop and passed to each item in turn, since an item's place depends on
    // the widths or heights of those before it. Button order therefore matters.
    TextNavBarOffsets offsets;
    for (int button = 0; button < bar.GetButtonCount(); ++button) {
        // A fresh copy for each button, because the suffix is appended in place: the ids have to
        // be nav1_0, nav1_1, and not nav1_0_1.
        TextNavBarItemLink link = call.link;
        if (!link.itemId.IsEmpty())
            link.itemId += CString(QStringLiteral("_%1").arg(button));
        visitor.WriteTextNavBarItem(bar, button, link, offsets, call.withMenus, call.separatorAfter);
    }
    // This is the whole body so far, so a second bar on the same page comes back together with the
    // first.
    return page.body.Text;
}

CSize Measure(TextExportFixture& page, const FixtureBar& bar, const QString& caption)
{
    // The extent is in pixels and comes from the writer's own measuring, so the expected texts
    // hold whatever metrics the machine's fonts have.
    HTMLExportVisitor visitor(&page.exporter, 1);
    return TextNavBarWriter(visitor, bar).MeasureCaption(CString(caption));
}

// The rows index three extents and the Chromium test expects three spans, so another caption here
// means changing both.
const QStringList kCaptions = {QStringLiteral("Home"), QStringLiteral("About us"), QStringLiteral("Contact")};

// The style every item of the fixture's bar has, before its extras.
const QString kStyle = QStringLiteral("background: #336699; font-family: 'Arial'; font-size: 11px; color: #ffffff; "
                                      "opacity: 1.000000; filter: alpha(opacity=100);");

} // namespace

TEST(TextNavBarMarkup, CaptionsAreMeasuredInTheBarsFont)
{
    TextExportFixture page;
    FixtureBar bar(PageRect(page), kCaptions);
    // Both strings have four characters; a width reckoned from the character count alone would
    // make them equal.
    const CSize narrow = Measure(page, bar, QStringLiteral("iiii"));
    const CSize wide = Measure(page, bar, QStringLiteral("WWWW"));
    EXPECT_GT(narrow.cx, 0);
    EXPECT_GT(wide.cx, narrow.cx);
    // The height belongs to the font and not to the letters, so items side by side agree on it.
    EXPECT_EQ(wide.cy, narrow.cy);
    EXPECT_EQ(Measure(page, bar, QString()).cx, 0);
    // The same bar is measured again with its font twice as large. The checks ask for more than
    // one and a half times the old extent, which leaves room for glyph sizes that do not scale
    // exactly.
    bar.m_Menu.m_nFontSize *= 2;
    EXPECT_GT(Measure(page, bar, QStringLiteral("WWWW")).cx, wide.cx + wide.cx / 2);
    EXPECT_GT(Measure(page, bar, QStringLiteral("WWWW")).cy, wide.cy + wide.cy / 2);
}

TEST(TextNavBarMarkup, EachSettingWritesItsElementText)
{
    // A row alters the fixture and the call, then turns the measured extents into texts that must
    // occur somewhere in the body. A text may be a fragment, so a row can name just the part its
    // setting affects.
    struct Row
    {
        const char* what;
        std::function<void(FixtureBar&, ItemCall&)> change;
        bool horizontal;
        // Given the three captions' extents, the texts the body holds.
        std::function<QStringList(const std::vector<CSize>&)> expected;
        // Texts that must not occur anywhere in the body, for settings that suppress or replace
        // something.
        QStringList absent;
    };
    // The complete element, from its class to its closing tag. The last three texts go in with a
    // single arg call, so a percent sign in one of them is not taken for a placeholder.
    const auto span = [](int left, int top, int width, int height, const QString& extra, const QString& caption) {
        return QStringLiteral("<span class=\"txtnavbaritem\" style=\"left: %1px; top: %2px; width: %3px; height: "
                              "%4px; %5%6\">%7</span>")
            .arg(left)
            .arg(top)
            .arg(width)
            .arg(height)
            .arg(kStyle, extra, caption);
    };
    const Row rows[] = {
        {"side by side, Width 0: 30 pixels over the caption, the last 31", [](FixtureBar&, ItemCall&) {}, true,
         [&](const std::vector<CSize>& t) {
             // The border takes one pixel on each side, so items start at (11, 21), are 28 high,
             // and the box is two wider than their sum. With captions 30, 50 and 40 wide the items
             // are 60, 80 and 71, starting at 11, 71 and 151, in a box of 213.
             const int w0 = t[0].cx + 30, w1 = t[1].cx + 30, w2 = t[2].cx + 31;
             return QStringList{
                 QStringLiteral("<div class=\"txtnavbar\" style=\"left: 10px; top: 20px; width: %1px; height: 30px; "
                                "background: #336699; border: 1px solid #000000; opacity: 1.000000; "
                                "filter: alpha(opacity=100);\">\r\n</div>\r\n")
                     .arg(w0 + w1 + w2 + 2),
                 span(11, 21, w0, 28, QStringLiteral("text-align:center;"), QStringLiteral("Home")),
                 span(11 + w0, 21, w1, 28, QStringLiteral("text-align:center;"), QStringLiteral("About us")),
                 span(11 + w0 + w1, 21, w2, 28, QStringLiteral("text-align:center;"), QStringLiteral("Contact"))};
         },
         {QStringLiteral("<a "), QStringLiteral("onmouseover")}},
        {"one below the other: 6 pixels under the caption, the last 8", [](FixtureBar&, ItemCall&) {}, false,
         [&](const std::vector<CSize>& t) {
             // Here the width is fixed at 200 less the two border pixels and the heights add up.
             // Captions 13 high give items of 19, 19 and 21 at tops 21, 40 and 59, in a box 61
             // high.
             const int h0 = t[0].cy + 6, h1 = t[1].cy + 6, h2 = t[2].cy + 8;
             return QStringList{
                 QStringLiteral("<div class=\"txtnavbar\" style=\"left: 10px; top: 20px; width: 200px; height: "
                                "%1px;")
                     .arg(h0 + h1 + h2 + 2),
                 span(11, 21, 198, h0, QStringLiteral("text-align:center;"), QStringLiteral("Home")),
                 span(11, 21 + h0, 198, h1, QStringLiteral("text-align:center;"), QStringLiteral("About us")),
                 span(11, 21 + h0 + h1, 198, h2, QStringLiteral("text-align:center;"), QStringLiteral("Contact"))};
         },
         {}},
        {"Width raises a narrow caption", [](FixtureBar& bar, ItemCall&) { bar.m_Menu.m_nWidth = 90; }, true,
         [&](const std::vector<CSize>&) {
             // The 30 pixels of padding come on top of the minimum: 90 + 30 is 120, so the second
             // item starts at 11 + 120 = 131. The captions must measure less than 90 for this to
             // hold.
             return QStringList{span(11, 21, 120, 28, QStringLiteral("text-align:center;"), QStringLiteral("Home")),
                                span(131, 21, 120, 28, QStringLiteral("text-align:center;"),
                                     QStringLiteral("About us"))};
         },
         {}},
        {"an item past the bar's edge is cut to it", [](FixtureBar& bar, ItemCall&) { bar.m_nWidth = 100; }, true,
         [&](const std::vector<CSize>& t) {
             // The bar's right edge is 10 + 100 = 110. With a first caption 30 wide, the second
             // item starts at 71 and keeps 39 pixels; overflow:hidden stops its text from running
             // on past them.
             const int w0 = t[0].cx + 30;
             return QStringList{
                 span(11, 21, w0, 28, QStringLiteral("text-align:center;"), QStringLiteral("Home")),
                 span(11 + w0, 21, 110 - 11 - w0, 28, QStringLiteral(" overflow:hidden;text-align:center;"),
                      QStringLiteral("About us"))};
         },
         {}},
        {"no border and no menu colour: no box, the items all the same",
         [](FixtureBar& bar, ItemCall&) {
             bar.m_Menu.m_nBorderSize = 0;
             bar.m_Menu.SetColour(Menu::MenuColour, nullptr);
         },
         true,
         [&](const std::vector<CSize>&) {
             // Without a border the items move out to (10, 20) and take the full height of 30. The
             // absent text ends in a quote because the items' own class name also begins with
             // txtnavbar.
             return QStringList{QStringLiteral("<span class=\"txtnavbaritem\" style=\"left: 10px; top: 20px; "),
                                QStringLiteral("height: 30px; background: transparent; font-family: 'Arial';")};
         },
         {QStringLiteral("txtnavbar\"")}},
        {"a link without menus: its anchor, highlight colours and no underline",
         [](FixtureBar&, ItemCall& call) {
             // The apostrophe has to arrive as a character reference, as HTML needs it; the absent
             // text rules out a backslash before it.
             call.link.address = u"it's.html";
             call.link.target = u"_self";
         },
         true,
         [&](const std::vector<CSize>&) {
             // The mouse-out script must put back the very colours the inline style starts with,
             // or the item would stay changed after the first visit.
             return QStringList{
                 QStringLiteral("<a style=\"text-decoration:none\" href=\"it&#39;s.html\" target=\"_self\"><span "
                                "onmouseover=\"this.style.background='#6699cc'; this.style.color='#ffff00';\" "
                                "onmouseout=\"this.style.background='#336699'; this.style.color='#ffffff';\" "
                                "class=\"txtnavbaritem\""),
                 QStringLiteral("filter: alpha(opacity=100); text-decoration:none;text-align:center;\">Home"
                                "</span></a>\r\n")};
         },
         {QStringLiteral("\\'")}},
        {"with menus: the id and the menu script",
         [](FixtureBar&, ItemCall& call) {
             call.withMenus = true;
             // WriteBar adds the button's number, so the first item's id becomes nav1_0.
             call.link.itemId = u"nav1";
             call.link.menuVariable = u"nav1_menu";
             call.link.subMenuVariable = u"nav1_sub0";
         },
         true,
         [&](const std::vector<CSize>&) {
             // The id is a quoted string in the script and the two menus are bare variable names.
             // The menu script takes the place of the inline colour change, hence no this.style.
             return QStringList{QStringLiteral(
                 "<span id=\"nav1_0\" onmouseover=\"tz_MenuItemOver('nav1_0',nav1_menu,nav1_sub0);\" "
                 "onmouseout=\"tz_MenuItemOut('nav1_0',nav1_menu);\" class=\"txtnavbaritem\"")};
         },
         {QStringLiteral("this.style")}},
        {"lines between items: a separator side by side",
         [](FixtureBar& bar, ItemCall& call) {
             // The setting and the caller's flag are both on here; a later row leaves the flag off
             // and expects no line.
             bar.m_Menu.m_bLinesBetweenItems = true;
             call.separatorAfter = true;
         },
         true,
         [&](const std::vector<CSize>& t) {
             return QStringList{QStringLiteral("width: %1px; height: 28px; border-right: 1px solid #000000; %2")
                                    .arg(t[0].cx + 30)
                                    .arg(kStyle)};
         },
         {}},
        {"lines between items: a separator one below the other",
         [](FixtureBar& bar, ItemCall& call) {
             bar.m_Menu.m_bLinesBetweenItems = true;
             call.separatorAfter = true;
         },
         false,
         [&](const std::vector<CSize>& t) {
             return QStringList{
                 QStringLiteral("height: %1px; border-bottom: 1px solid #000000; %2").arg(t[0].cy + 6).arg(kStyle)};
         },
         {}},
        {"no separator unless the caller asks for one",
         [](FixtureBar& bar, ItemCall&) { bar.m_Menu.m_bLinesBetweenItems = true; }, true,
         [&](const std::vector<CSize>&) { return QStringList{QStringLiteral("height: 28px; background:")}; },
         {QStringLiteral("border-right")}},
        {"bold, italic and underlined, right-aligned",
         [](FixtureBar& bar, ItemCall&) {
             // The three bits together give all three styles, and alignment 2 is right. Rows that
             // leave the alignment alone get centred text.
             bar.m_Menu.m_nTextStyle = 1 | 2 | 4;
             bar.m_Menu.m_nTextAlignment = 2;
         },
         true,
         [&](const std::vector<CSize>&) {
             return QStringList{QStringLiteral(
                 " font-style:italic; font-weight:bold; text-decoration:underline;padding-right: 10px; "
                 "text-align:right;\">Home</span>")};
         },
         {}},
        {"left-aligned", [](FixtureBar& bar, ItemCall&) { bar.m_Menu.m_nTextAlignment = 0; }, true,
         [&](const std::vector<CSize>&) {
             // Left alignment writes its padding but no text-align.
             return QStringList{QStringLiteral("filter: alpha(opacity=100);padding-left: 10px;\">Home</span>")};
         },
         {}},
        {"the style's class name: the style goes into its rule",
         [](FixtureBar& bar, ItemCall&) { bar.m_ClassName = u"Blue"; }, true,
         [&](const std::vector<CSize>& t) {
             // Left, top, width and height stay on the element because they differ from item to
             // item; the shared style leaves the body altogether.
             return QStringList{
                 QStringLiteral("<span class=\"txtnavbaritem Blue_css\" style=\"left: 11px; top: 21px; width: "
                                "%1px; height: 28px; \">Home</span>")
                     .arg(t[0].cx + 30)};
         },
         {QStringLiteral("font-family")}},
        {"half opacity, a font of its own",
         [](FixtureBar& bar, ItemCall&) {
             bar.m_Menu.m_nOpacity = 50;
             bar.m_Menu.SetFontName(u"DejaVu Serif");
         },
         true,
         [&](const std::vector<CSize>&) {
             // The first text runs up to the box's closing tag and so can come from the box alone;
             // the second is an item's.
             return QStringList{QStringLiteral("opacity: 0.500000; filter: alpha(opacity=50);\">\r\n</div>"),
                                QStringLiteral("font-family: 'DejaVu Serif'; font-size: 11px; color: #ffffff; "
                                               "opacity: 0.500000; filter: alpha(opacity=50);")};
         },
         {}},
        {"no menu settings: nothing",
         [](FixtureBar& bar, ItemCall&) { bar.m_bMenu = false; }, true,
         [&](const std::vector<CSize>&) { return QStringList{}; }, {QStringLiteral("<")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new page for each row, since body text and registered classes pile up on a page and
        // would satisfy or spoil later rows.
        TextExportFixture page;
        FixtureBar bar(PageRect(page), kCaptions, row.horizontal);
        ItemCall call;
        row.change(bar, call);
        // Measured after the row's change, because a change of font alters the extents the
        // expected texts are built from.
        std::vector<CSize> extents;
        for (const QString& caption : kCaptions)
            extents.push_back(Measure(page, bar, caption));
        const QString body = WriteBar(page, bar, call);
        for (const QString& text : row.expected(extents))
            EXPECT_TRUE(body.contains(text)) << text.toStdString() << "\nin\n" << body.toStdString();
        for (const QString& text : row.absent)
            EXPECT_FALSE(body.contains(text)) << text.toStdString() << "\nin\n" << body.toStdString();
        if (bar.m_bMenu)
            EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("bar.html"))));
    }
}

TEST(TextNavBarMarkup, TheClassesAreRegisteredOnceWithThePage)
{
    TextExportFixture page;
    FixtureBar bar(PageRect(page), kCaptions);
    bar.m_ClassName = u"Blue";
    WriteBar(page, bar);
    // The bar must be written first: writing its items is what registers the classes this block
    // lists.
    page.exporter.WritePageStyleBlock(nullptr, false);
    const QString head = page.head.Text;
    EXPECT_EQ(head.count(QStringLiteral(".txtnavbaritem")), 1) << head.toStdString();
    // A count of .txtnavbar alone would include .txtnavbaritem, so the character after the name is
    // part of the search.
    EXPECT_EQ(head.count(QStringLiteral(".txtnavbar ")) + head.count(QStringLiteral(".txtnavbar{")), 1)
        << head.toStdString();
    EXPECT_TRUE(head.contains(QStringLiteral(".Blue_css"))) << head.toStdString();
    EXPECT_TRUE(head.contains(kStyle)) << head.toStdString();
}

TEST(TextNavBarMarkup, TheSpansStandWhereTheLayoutPutsThemInChromium)
{
    TextExportFixture page;
    FixtureBar bar(PageRect(page), kCaptions);
    // Narrow enough that the last item may be cut, which the final check allows for.
    bar.m_nWidth = 200;
    WriteBar(page, bar);
    // The script stands after the bar so that the spans exist when it runs. It leaves their
    // rectangles as JSON in the title, which is then read from the dumped DOM.
    page.body.Text += QStringLiteral(
        "<script type=\"text/javascript\">var s=document.getElementsByTagName('span'),r=[];"
        "for(var i=0;i<s.length;++i){var b=s[i].getBoundingClientRect();"
        "r.push([b.left,b.top,b.width,b.height]);}document.title=JSON.stringify(r);</script>");
    const QString path = page.WritePage(QStringLiteral("placed.html"));
    const QString title = DomTitle(DumpDomWithChromium(path));
    ASSERT_FALSE(title.isEmpty()) << "chromium did not run";
    const QJsonArray spans = QJsonDocument::fromJson(title.toUtf8()).array();
    ASSERT_EQ(spans.size(), 3) << title.toStdString();
    static const QRegularExpression written(
        QStringLiteral("style=\"left: (\\d+)px; top: (\\d+)px; width: (\\d+)px; height: (\\d+)px;"));
    QRegularExpressionMatchIterator it = written.globalMatch(page.body.Text);
    ASSERT_TRUE(it.hasNext());
    it.next(); // the box
    // The bar's left edge at 10 plus one pixel of border.
    int right = 11;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(it.hasNext());
        const QRegularExpressionMatch match = it.next();
        const QJsonArray shown = spans[i].toArray();
        // The script pushes left, top, width and height in the order the pattern captures them.
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(shown[side].toDouble(), match.captured(side + 1).toDouble()) << title.toStdString();
        EXPECT_EQ(int(shown[0].toDouble()), right) << "each item starts where the one before it ends";
        right += int(shown[2].toDouble());
    }
    int widths = 0;
    for (const QString& caption : kCaptions)
        widths += Measure(page, bar, caption).cx + 30;
    // The extra 1 is the last item's wider padding. Captions 30, 50 and 40 wide would end at 11 +
    // 210 + 1 = 222, and the bar's edge at 10 + 200 = 210 then wins.
    EXPECT_EQ(right, std::min(11 + widths + 1, 210)) << "the last item ends at the bar's right edge or before";
}

TEST(TextNavBarMarkup, OutsideTextsKeepTheDomOfAPlainCaption)
{
    const QStringList attacks = AttackStrings();
    // With an empty list the pages would hold no bars and the comparisons would prove nothing.
    ASSERT_FALSE(attacks.isEmpty());
    // One bar a line, on one page for each field the line stands in.
    enum Field
    {
        Plain,
        Caption,
        Address,
        FontName
    };
    // Each page gets the same number of one-button bars, so the structures can be compared
    // directly. The bars lie on top of each other, which does not matter as positions are not
    // looked at.
    const auto publish = [&](Field field) {
        TextExportFixture page;
        for (const QString& attack : attacks) {
            FixtureBar bar(PageRect(page), {field == Caption ? attack : QStringLiteral("Home")});
            if (field == FontName)
                bar.m_Menu.SetFontName(CString(attack));
            ItemCall call;
            call.link.address = field == Address ? CString(attack) : CString(u"home.html");
            call.link.target = u"_self";
            WriteBar(page, bar, call);
        }
        const QString path = page.WritePage(QStringLiteral("attack.html"));
        EXPECT_TRUE(IsValidHtml401(path)) << int(field);
        return DomStructure(DumpDomWithChromium(path));
    };
    // The baseline, in which no field holds an outside text.
    const QStringList plain = publish(Plain);
    ASSERT_FALSE(plain.isEmpty()) << "chromium did not run";
    for (const Field field : {Caption, Address, FontName}) {
        SCOPED_TRACE(int(field));
        EXPECT_EQ(publish(field), plain);
    }
}
