/*
 * Three tests drive HTMLExport's link handling from end to end. The first fills Hyperlink records
 * and compares the address, target and attributes that ResolveHyperlink gives for the middle page
 * of a three-page site. The second starts a step earlier, with text link attributes that
 * MakeHyperlinkFromTextLink turns into such records, and the third checks the opening tag written
 * to a string. Each runs a table of cases whose lambdas fill or inspect a fresh record. The first
 * test also needs a registry of its own, set up before any user detail is written.
 */
#include <gtest/gtest.h>

#include <functional>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/HyperlinkTarget.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/export/HTMLExport.h"
#include "web/export/ExportTestFiles.h"

namespace {

// Registries of the test's own, so user details can be set.
class OwnRegistries
{
public:
    // Redirects the one registry instance that the whole process shares, so this object has to
    // exist before anything reads or writes a user detail.
    OwnRegistries()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user/registry.txt")),
                                            m_dir.File(QStringLiteral("share/registry.txt")));
    }
    // The destructor's body runs before m_dir is destroyed, so the registry is back on its default
    // files while the temporary ones still exist.
    ~OwnRegistries()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

// Holds what ResolveHyperlink returns through its three output parameters, so that a case can
// compare them together.
struct Resolved
{
    CString href;
    CString target;
    CString attributes;
};

// Starts from empty strings for each link, so nothing from an earlier case can show up in a later
// result.
Resolved Resolve(HTMLExport& exporter, const Hyperlink& link, bool keepAsTyped = false)
{
    Resolved out;
    exporter.ResolveHyperlink(&link, out.href, out.target, out.attributes, nullptr, keepAsTyped, false);
    return out;
}

} // namespace

// The kinds beyond pages, addresses and mail: what each gives as its
// address, target and attributes.
TEST(LinkTypesTest, EachKindGivesItsAddressTargetAndAttributes)
{
    // Comes first because WriteDetail below stores into the registry; the values then land in the
    // temporary files and not in the user's own.
    OwnRegistries registries;
    // Details 8 and 2 feed the e-mail and browser address cases below. Detail 5 is left unwritten,
    // which is what the empty detail case relies on.
    ASSERT_TRUE(GlyphFieldUserDetails::WriteDetail(8, CString(u"ann@example.org")));
    ASSERT_TRUE(GlyphFieldUserDetails::WriteDetail(2, CString(u"www.example.org")));
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // The three pages side by side under the site's root.
    for (int page = 0; page < 3; ++page) {
        // The nodes become siblings in page order, which gives the next and previous relations
        // their neighbours. The test hands each node to the root and does not delete it.
        auto* node = new WebSiteDocPage;
        node->SetPageProperties(document.GetSpreadOfPage(page)->GetPageProperties());
        document.GetWebSiteProperties()->GetRoot()->AppendChild(node);
    }
    HTMLExport exporter(&document, {0, 1, 2}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    // Page 1 is the middle one, so both relations have somewhere to go: NavLeft gives index.html
    // for page 0 and NavRight gives page3.html for page 2.
    exporter.MakePageCurrent(1);
    struct Case
    {
        const char* name;
        // A function instead of a finished record, because the table is run twice and each run
        // needs an untouched Hyperlink.
        std::function<void(Hyperlink&)> make;
        const char16_t* href;
        // Null leaves the target unchecked, while an empty string demands that the target is
        // empty.
        const char16_t* target;
        const char16_t* attributes;
    };
    // Asks for a new window. The kinds answer differently: the image address and the feed report
    // _blank, while the back relation and the e-mail detail leave the target empty.
    auto blank = [](Hyperlink& l) { l.m_Target.SetTargetType(HyperlinkTarget::New); };
    const Case cases[] = {
        {"a link of its own address keeps it and writes no target",
         [&](Hyperlink& l) {
             l.SetImage(CString(u"pictures/big.jpg"));
             blank(l);
         },
         u"pictures/big.jpg", u"_blank", u""},
        {"a missing page item gives no address", [](Hyperlink& l) { l.SetSitePageIndex(4711); }, u"", nullptr, u""},
        {"the back relation is the browser's history",
         [&](Hyperlink& l) {
             // Going back works on the history of the window it runs in, so the request for a new
             // window is expected to be dropped.
             l.SetNavElement(Hyperlink::NavPrevious);
             blank(l);
         },
         u"javascript:history.back()", u"", u""},
        {"the next relation is the next page", [](Hyperlink& l) { l.SetNavElement(Hyperlink::NavRight); },
         u"page3.html", nullptr, u""},
        {"the previous relation is the previous page", [](Hyperlink& l) { l.SetNavElement(Hyperlink::NavLeft); },
         u"index.html", nullptr, u""},
        {"an e-mail detail is mailed to with the extra text",
         [&](Hyperlink& l) {
             l.SetUserData(8);
             l.SetLinkText(CString(u"?subject=Hello"));
             blank(l);
         },
         u"mailto:ann@example.org?subject=Hello", u"", u""},
        {"another detail becomes a browser address", [](Hyperlink& l) { l.SetUserData(2); },
         u"http://www.example.org", nullptr, u""},
        {"an empty detail gives no address", [](Hyperlink& l) { l.SetUserData(5); }, u"", nullptr, u""},
        {"a smart object's address is completed", [](Hyperlink& l) { l.SetSmartObject(CString(u"example.com/w")); },
         u"http://example.com/w", nullptr, u""},
        {"a hosted feed keeps its link text",
         [&](Hyperlink& l) {
             // Unlike the image case, which also reports _blank, the feed has its target written
             // into the attributes as well.
             l.SetVwrFeed(CString(u"http://feeds.example.com/a"));
             blank(l);
         },
         u"http://feeds.example.com/a", u"_blank", u" target=\"_blank\""},
        {"an access key is escaped",
         [](Hyperlink& l) {
             // A bare double quote would end the attribute's value early, so the key is expected
             // as &quot; between the quotes.
             l.SetSmartObject(CString(u"http://example.com/"));
             l.m_cAccessKey = u'"';
         },
         u"http://example.com/", nullptr, u"accesskey=\"&quot;\""},
    };
    for (const Case& c : cases) {
        Hyperlink link;
        c.make(link);
        const Resolved out = Resolve(exporter, link);
        EXPECT_EQ(out.href, CString(c.href)) << c.name << ": " << out.href.ToQString().toStdString();
        if (c.target)
            EXPECT_EQ(out.target, CString(c.target)) << c.name << ": " << out.target.ToQString().toStdString();
        EXPECT_EQ(out.attributes, CString(c.attributes)) << c.name << ": " << out.attributes.ToQString().toStdString();
    }
    // In the navigation-bar preview every link is "#".
    exporter.SetMode(HTMLExport::ModeNavBarPreview);
    // The same exporter and table run again after the change of mode. Even the cases that gave an
    // empty address before must now give "#"; target and attributes are not compared here.
    for (const Case& c : cases) {
        Hyperlink link;
        c.make(link);
        EXPECT_EQ(Resolve(exporter, link).href, CString(u"#")) << c.name;
    }
}

// Text links turned into link records by kind, with what the link dialog's
// record adds.
TEST(LinkTypesTest, TextLinksBecomeLinkRecords)
{
    struct Case
    {
        const char* name;
        // The number the text link attribute is built with; expectedType below is the kind of the
        // finished Hyperlink.
        int type;
        const char16_t* text;
        int expectedType;
        // Left empty where no link results. Calling an empty std::function throws, so the loop
        // tests it first.
        std::function<bool(const Hyperlink&)> check;
    };
    // The user detail case shows a text being split: "8?subject=x" gives index 8 and keeps
    // "?subject=x", with its question mark, as the link's text.
    const Case cases[] = {
        {"an address", 1, u"http://a.example/", Hyperlink::InternetPage,
         [](const Hyperlink& l) { return l.GetURL() == CString(u"http://a.example/"); }},
        {"a page by number", 2, u"2", Hyperlink::SitePage, [](const Hyperlink& l) { return l.GetLinkPage() == 2; }},
        {"a page without a number is no link", 2, u"x", Hyperlink::NoLink, {}},
        {"a page item", 7, u"12", Hyperlink::HtmlPageItem, [](const Hyperlink& l) { return l.GetLinkPage() == 12; }},
        {"a relation", 9, u"3", Hyperlink::NavElement, [](const Hyperlink& l) { return l.GetNavAction() == 3; }},
        {"a user detail keeps its query", 11, u"8?subject=x", Hyperlink::UserDetails,
         [](const Hyperlink& l) { return l.GetUserDataIndex() == 8 && l.GetText() == CString(u"?subject=x"); }},
        {"a smart object", 13, u"obj", Hyperlink::SmartObject,
         [](const Hyperlink& l) { return l.GetText() == CString(u"obj"); }},
        {"a site feed", 14, u"abc_0", Hyperlink::RssFeed,
         [](const Hyperlink& l) { return l.GetRSSFeed() == CString(u"abc_0"); }},
    };
    for (const Case& c : cases) {
        Story::CHyperLinkAtt att(c.type);
        att.SetString(CString(c.text));
        att.SetTargetString(CString(u"_blank"));
        Hyperlink link;
        HTMLExport::MakeHyperlinkFromTextLink(att, link);
        EXPECT_EQ(link.GetType(), c.expectedType) << c.name;
        if (c.check)
            EXPECT_TRUE(c.check(link)) << c.name;
        // The target is compared only when a link came out; for the page without a number the test
        // leaves it open.
        if (c.expectedType != Hyperlink::NoLink)
            EXPECT_EQ(link.m_Target.GetTargetString(), CString(u"_blank")) << c.name;
    }
    // The proxy also carries a title, an access key and the absolute flag, and all three must
    // arrive in the record beside the address.
    HyperLinkAttProxy proxy;
    proxy.SetType(1);
    proxy.SetString(CString(u"http://b.example/"));
    proxy.m_strTitle = CString(u"Bee");
    proxy.m_cAccessKey = u'b';
    proxy.m_bForceAbsolute = true;
    Hyperlink link;
    HTMLExport::MakeHyperlinkFromTextLink(proxy, link);
    EXPECT_EQ(link.GetURL(), CString(u"http://b.example/"));
    EXPECT_EQ(link.m_strTitle, CString(u"Bee"));
    EXPECT_EQ(link.m_cAccessKey, u'b');
    EXPECT_TRUE(link.m_bForceAbsolute);
}

// A link with an address opens an anchor; one without opens a span that
// still carries the attributes and title.
TEST(LinkTypesTest, LinkOrSpanStart)
{
    DocumentFixture fixture;
    HTMLExport exporter(&fixture.GetDocument(), {0}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.MakePageCurrent(0);
    struct Case
    {
        const char* name;
        std::function<void(Hyperlink&)> make;
        // The expected return value: true when an anchor was opened, false for a span. A caller
        // needs it to write the matching end tag.
        bool opened;
        const char16_t* written;
    };
    const Case cases[] = {
        {"an address as typed",
         [](Hyperlink& l) {
             l.SetURL(CString(u"example.com/x"));
             l.m_strTitle = CString(u"A \"quote\"");
         },
         true, u"<a href=\"example.com/x\" class=\"k\" title=\"A &quot;quote&quot;\">"},
        {"a title only", [](Hyperlink& l) { l.SetTitleOnly(); }, false, u"<span  class=\"k\">"},
        {"a script address is refused", [](Hyperlink& l) { l.SetURL(CString(u"javascript:alert(1)")); }, true,
         u"<a href=\"#\" class=\"k\">"},
    };
    for (const Case& c : cases) {
        // Each case writes into a new string, and SetTargets must be called again every time
        // because the previous body is gone by then.
        StringTarget body;
        exporter.SetTargets(nullptr, &body);
        Hyperlink link;
        c.make(link);
        // The script address still counts as a link: it returns true and opens an anchor, but with
        // "#" in place of the script.
        EXPECT_EQ(exporter.WriteLinkOrSpanStart(&link, CString(u" class=\"k\""), nullptr), c.opened) << c.name;
        // Compared character by character, so the two spaces after "<span" matter too.
        EXPECT_EQ(body.Text, QString::fromUtf16(c.written)) << c.name << ": " << body.Text.toStdString();
    }
}
