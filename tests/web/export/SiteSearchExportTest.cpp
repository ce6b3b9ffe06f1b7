// The published site search: the query box's form, the results page's
// call, the site's search script with its index, and a search typed on the
// published page in Chromium, from a server on 127.0.0.1, finding the pages
// that hold its words. Attack lines as terms and titles stay text.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/ServedFolder.h"
#include "support/web/SitePublish.h"
#include "web/export/HTMLExport.h"
#include "web/export/HtmlEscape.h"
#include "web/export/PageTextObjects.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"

namespace {

// This id ties the parts together: it is the results object's id, the query box's frame name, the
// name of the text field in the form and the frame the probe page reads. All four have to agree.
constexpr const char16_t* kResultsId = u"site_search_results_1";

// A site of three pages: the search box and its results on the first,
// a text frame of words on each of the other two, titled.
struct SearchSite
{
    DocumentFixture fixture;
    // Both objects are added to the first page's layer. The tests use these pointers to change
    // them before Publish, since later changes would not be in the written files.
    SiteSearchObject* results = nullptr;
    SiteSearchQueryObject* query = nullptr;

    SearchSite(const QString& secondTitle, const QString& secondText, const QString& thirdText)
    {
        DornelDoc& document = fixture.GetDocument();
        results = new SiteSearchObject;
        results->SetObjectID(CString(kResultsId));
        results->SetNewWindow(false);
        results->FitToRect(CRect(7500, 60000, 307500, 285000), true);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(results, true);
        query = new SiteSearchQueryObject;
        query->SetObjectID(CString(u"site_search_1"));
        query->SetFrameName(CString(kResultsId));
        query->SetResultsPage(0);
        query->FitToRect(CRect(7500, 7500, 195000, 24000), true);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(query, true);
        WebPageProperties* second = document.GetSpreadOfPage(1)->GetPageProperties();
        // Only the second page is given a title. A hit on the third page therefore comes back with
        // nothing before the equals sign, as in "=page3.html".
        second->SetUseTitle(true);
        second->SetTitleText(CString(secondTitle));
        AddTextFrame(document, 1, CRect(300000, 300000, 450000, 360000), secondText);
        AddTextFrame(document, 2, CRect(300000, 300000, 450000, 360000), thirdText);
    }

    bool Publish(const QString& folder) { return PublishSiteOnAllCores(fixture.GetDocument(), folder); }
};

// A page beside the site that opens its home page in a frame, types the
// terms into the search box, sends the form and, when the results have
// come, writes them into its title: each result as "title=href", joined by
// "|", then "#" and the line that heads them.
void WriteProbe(const QString& folder, const QString& terms)
{
    // The probe lies in the published folder so that it is served from the same origin as the
    // site. The browser would otherwise not let its script reach into the frame.
    QFile probe(QDir(folder).filePath(QStringLiteral("probe.html")));
    // A failed ASSERT returns from this function alone and needs a void return type, so the caller
    // carries on with the search.
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    QString escaped = terms;
    // Backslashes are doubled before the quotes are escaped. In the other order the backslash
    // added for a quote would be doubled as well, and the quote would end the script's string.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    // Written this way, "</script>" among the terms cannot close the probe's own script element,
    // and the script still reads the character back as "<". It comes after the doubling of
    // backslashes so that its own backslash is left alone.
    escaped.replace(u'<', QStringLiteral("\\x3c"));
    // The frame's load handler runs twice: first for the home page, where it sends the form, then
    // for the results page, where it reads the answer. It also counts elements outside a short
    // list, so "0 others" means that no text was turned into an unexpected element. Both values go
    // into one arg() call, which fills the places in a single pass, so a "%2" typed as a term is
    // not replaced.
    probe.write(QStringLiteral(
                    "<html><head><title>waiting</title></head><body>\n"
                    "<iframe id=\"site\" src=\"index.html\" width=\"800\" height=\"600\"></iframe>\n"
                    "<script>\n"
                    "var sent = false;\n"
                    "document.getElementById('site').onload = function() {\n"
                    "  var w = this.contentWindow;\n"
                    "  if (!sent) { sent = true; var form = w.document.forms[0];\n"
                    "    form.elements[0].value = '%1'; form.submit(); return; }\n"
                    "  var d = w.frames['%2'].document;\n"
                    "  var links = d.getElementsByTagName('a'); var found = [];\n"
                    "  for (var i = 0; i < links.length; i++)\n"
                    "    found.push(links[i].textContent + '=' + links[i].getAttribute('href'));\n"
                    "  var head = d.getElementById('tzSearchResults').firstChild;\n"
                    "  var all = d.getElementsByTagName('*'); var foreign = 0;\n"
                    "  for (var i = 0; i < all.length; i++)\n"
                    "    if (!/^(HTML|HEAD|META|TITLE|BODY|DIV|A|U|BR)$/.test(all[i].tagName)) foreign++;\n"
                    "  document.title = found.join('|') + '#' + (head ? head.nodeValue : '') +\n"
                    "    '#' + foreign + ' others';\n"
                    "};\n"
                    "</script></body></html>\n")
                    .arg(escaped, QString::fromUtf16(kResultsId))
                    .toUtf8());
}

// Runs one search on a folder that is already published and returns the title the probe page ends
// up with. An empty result is taken by the callers to mean that there is no browser, and they skip
// the test.
QString SearchInChromium(const QString& folder, const QString& terms)
{
    WriteProbe(folder, terms);
    // The pages are served over HTTP because Chromium treats files opened from disk as separate
    // origins. The server has to stay alive until the page has been dumped.
    FolderServer server(folder);
    const QString title = DomTitle(DumpServedPage(QStringLiteral("http://127.0.0.1:%1/probe.html").arg(server.Port())));
    // The title as the page set it, not as serialised.
    return DecodeHtmlEntities(CString(title)).ToQString();
}

} // namespace

TEST(SiteSearchInBrowser, ASearchTypedOnThePublishedPageFindsThePagesThatHoldItsWords)
{
    // The quotes in the title check that it passes through the script's strings and comes out
    // unchanged in the results.
    SearchSite site(QStringLiteral("Harbour \"Lights\""), QStringLiteral("The harbour lights shine over the bay."),
                    QStringLiteral("Mountain views above the valley."));
    TempDir out;
    ASSERT_TRUE(site.Publish(out.Path()));
    const QString index = QDir(out.Path()).filePath(QStringLiteral("index.html"));
    EXPECT_TRUE(IsValidHtml401(index));
    const QString page = QString::fromUtf8(ReadAll(index));
    EXPECT_TRUE(page.contains(QStringLiteral("jsSiteSearch.js"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("GetSiteSearchResults(false, window.frames[\"site_search_results_1\"]")));

    // Each expected title has three parts split by "#": the hits as title and address, the heading
    // line, and the count of unexpected elements. The second row shows that case and doubled
    // blanks do not matter for finding the page, while the heading repeats the terms exactly as
    // typed.
    const struct
    {
        const char* terms;
        QString title;
    } rows[] = {
        {"harbour", QStringLiteral("Harbour \"Lights\"=page2.html#1 result(s) found for search term: harbour#0 others")},
        {"Harbour  SHINE", QStringLiteral("Harbour \"Lights\"=page2.html#1 result(s) found for search term: Harbour  SHINE#0 others")},
        {"valley", QStringLiteral("=page3.html#1 result(s) found for search term: valley#0 others")},
        // Words of three letters or fewer are not in the index.
        {"bay", QStringLiteral("#0 result(s) found for search term: bay#0 others")},
        {"nowhere", QStringLiteral("#0 result(s) found for search term: nowhere#0 others")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.terms);
        const QString title = SearchInChromium(out.Path(), QString::fromUtf8(row.terms));
        // The skip leaves the whole test, so the remaining rows are not tried either.
        if (title.isEmpty())
            GTEST_SKIP() << "Chromium is missing";
        EXPECT_EQ(title.toStdString(), row.title.toStdString());
    }
}

TEST(SiteSearchInBrowser, AttackLinesAsTermsAndTitlesStayText)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    for (const QString& attack : attacks) {
        SCOPED_TRACE(attack.toStdString());
        // The site is built and published again for each string, which serves as the second page's
        // title and also as part of its text. The word "Harbour" in front gives the first search a
        // certain hit.
        SearchSite site(attack, QStringLiteral("Harbour lights ") + attack, QStringLiteral("Mountain views"));
        site.results->SetUseCustomText(true);
        site.results->SetCustomText(CString(attack));
        // The font names are set too, because the script's function takes them as arguments next
        // to the results text.
        site.results->SetFontFace(CString(attack));
        site.results->SetLinkFontFace(CString(attack));
        site.query->SetUseCustomText(true);
        site.query->SetCustomText(CString(attack));
        TempDir out;
        ASSERT_TRUE(site.Publish(out.Path()));
        EXPECT_TRUE(IsValidHtml401(QDir(out.Path()).filePath(QStringLiteral("index.html"))));
        // The page's title as a result and the results text, shown as typed.
        const QString found = SearchInChromium(out.Path(), QStringLiteral("harbour"));
        if (found.isEmpty())
            GTEST_SKIP() << "Chromium is missing";
        // The custom text stands in place of the usual "result(s) found for search term:", between
        // the number of hits and the terms.
        EXPECT_EQ(found.toStdString(),
                  (attack + QStringLiteral("=page2.html#1 ") + attack + QStringLiteral(" harbour#0 others"))
                      .toStdString());
        // The line as the terms: shown as text, without its double quotes.
        QString terms = attack;
        terms.remove(u'"');
        // The folder is used a second time, and opening the probe page for writing replaces the
        // earlier one. Only the end of the title is compared, because the hits depend on which
        // words the string holds.
        const QString searched = SearchInChromium(out.Path(), attack);
        EXPECT_TRUE(searched.endsWith(u' ' + attack + u' ' + terms +
                                      QStringLiteral("#0 others")))
            << searched.toStdString();
    }
}

TEST(SiteSearchScript, EveryPageHasOneEntryInEachListAndTheTextsAreEscaped)
{
    const std::vector<CString> words{CString(u" harbour lights "), CString(u" \"quoted\" ")};
    // The second title would close a script element if it were copied as it stands. Expected are
    // \x22 for the double quote and \x3C and \x3E for the angle brackets, which JavaScript reads
    // back as the same characters.
    const std::vector<CString> titles{CString(u"Home \"page\""), CString(u"</script><b>")};
    const std::vector<CString> links{CString(u"index.html"), CString(u"folder/page2.html")};
    const std::vector<CString> previews{CString(u"Harbour lights"), CString(u"x\\y")};
    // The four lists run in parallel: position i in each describes the same page, so they must
    // have the same length. The script is built directly from them, with no site published.
    const QString script = HTMLExport::BuildSiteSearchScript(words, titles, links, previews).ToQString();
    EXPECT_TRUE(script.startsWith(QStringLiteral("function GetSiteSearchResults(newWindow,frameObject,frameObjectName,"
                                                 "fontFace,fontSize,fontColour,linkFace,linkSize,linkColour,"
                                                 "resultsText)\r\n{\r\n")));
    EXPECT_TRUE(script.endsWith(u'}'));
    EXPECT_TRUE(script.contains(QStringLiteral("var pageMap = new Array(\"Home \\x22page\\x22\",\"\\x3C/script\\x3E\\x3Cb\\x3E\");")))
        << script.toStdString();
    EXPECT_TRUE(script.contains(QStringLiteral("var linkMap = new Array(\"index.html\",\"folder/page2.html\");")));
    // Markup assigned through innerHTML would be parsed by the browser, so a title could become
    // elements even though it is escaped correctly as a script string.
    EXPECT_FALSE(script.contains(QStringLiteral("innerHTML")));
    // Without pages the arrays are still declared, only empty, so the search function has
    // something to loop over.
    const QString empty = HTMLExport::BuildSiteSearchScript({}, {}, {}, {}).ToQString();
    EXPECT_TRUE(empty.contains(QStringLiteral("var wordMap = new Array();"))) << "no searchable page: empty lists";
}

TEST(SiteSearchMarkup, TheQueryBoxIsAFormToItsResultsPage)
{
    SearchSite site(QStringLiteral("Second"), QStringLiteral("Words"), QStringLiteral("More"));
    // The button is placed and given its own text before publishing, so that the form is written
    // with a submit button whose value can be checked.
    site.query->SetButtonAlignment(SiteSearchQueryObject::AlignLeft);
    site.query->SetUseCustomText(true);
    site.query->SetCustomText(CString(u"Go \"now\""));
    TempDir out;
    ASSERT_TRUE(site.Publish(out.Path()));
    const QString page = QString::fromUtf8(ReadAll(QDir(out.Path()).filePath(QStringLiteral("index.html"))));
    // The query's results page is page 0, which is published as index.html, so the form leads back
    // to the page it stands on.
    EXPECT_TRUE(page.contains(QStringLiteral("<form action=\"index.html\" method=\"get\""))) << page.toStdString();
    // The text field carries the id of the results object as its name.
    EXPECT_TRUE(page.contains(QStringLiteral("<input type=\"text\" name=\"site_search_results_1\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("<input type=\"hidden\" name=\"depth\" value=\"0\">")));
    // Inside an attribute the double quotes have to be written as entities, or the first one would
    // end the value after "Go ".
    EXPECT_TRUE(page.contains(QStringLiteral("<input type=\"submit\" value=\"Go &quot;now&quot;\"")));
    EXPECT_TRUE(IsValidHtml401(QDir(out.Path()).filePath(QStringLiteral("index.html"))));
}
