/*
 * Checks how placeholder words such as %cell% or %next% in a user's HTML code are replaced by
 * values, each escaped for the place it lands in. The expander draws on what it is given: an
 * annotation owner for object and table words, a document for scheme colours and site values, an
 * exporter for page words. The tests follow that order, from short strings with CellOwner as the
 * source, through a document without an exporter, to a whole exported site whose pages are read
 * back from disk. A known word without a value comes out empty, while an unknown word stays as
 * written.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "../objects/NavSiteFixture.h"
#include "ExportTestFiles.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/HtmlValidation.h"
#include "web/export/HTMLExport.h"
#include "web/export/HtmlPlaceholderExpander.h"

namespace {

// A table cell as code owner: every query answers its own text.
class CellOwner : public HTMLAnnotationListOwner
{
public:
    // The id is the one answer a test can choose. Row and cell names are fixed, so t1_R01C02 in an
    // output shows that %cell% was expanded.
    explicit CellOwner(const char16_t* id) : m_id(id) {}
    bool GetAnnotationOwnerId(CString& text) const override
    {
        text = m_id;
        return true;
    }
    bool GetAnnotationRowName(CString& text) const override
    {
        text = u"t1_R01";
        return true;
    }
    bool GetAnnotationCellName(CString& text) const override
    {
        text = u"t1_R01C02";
        return true;
    }
    bool GetAnnotationRowNumber(CString& text) const override
    {
        text = u"1";
        return true;
    }
    bool GetAnnotationColumnNumber(CString& text) const override
    {
        text = u"2";
        return true;
    }

private:
    CString m_id;
};

// Runs the expander without exporter or document, so the owner is the source of the values; it
// fills both owner arguments. The text is rewritten in place, and the returned position of the
// first placeholder, or -1 when there is none, goes to first if the caller wants it.
std::string Expand(const char16_t* code, const HTMLAnnotationListOwner& owner,
                   HtmlPlaceholderExpander::Start start = HtmlPlaceholderExpander::InText, int* first = nullptr)
{
    HtmlPlaceholderExpander expander(nullptr, nullptr);
    CString text(code);
    const int at = expander.Expand(text, &owner, &owner, 0, start);
    if (first)
        *first = at;
    return text.ToQString().toStdString();
}

TEST(HtmlPlaceholderExpanderTest, ObjectAndTableValuesFillTheUsersCodeWhichStaysRaw)
{
    const CellOwner cell(u"t1");
    int first = 0;
    // The letters r and c belong to the user's code, so row 1 and column 2 give r1c2.
    EXPECT_EQ(Expand(u"<td id=\"%cell%\" class=\"r%rownum%c%colnum%\"><b>%object%</b>", cell,
                     HtmlPlaceholderExpander::InText, &first),
              "<td id=\"t1_R01C02\" class=\"r1c2\"><b>t1</b>");
    // The code before %cell%, from the opening bracket to the quote after id=, is 8 characters
    // long.
    EXPECT_EQ(first, 8);
    // Words without a value become empty; others stay.
    EXPECT_EQ(Expand(u"%form%|%top%|%nosuchword%|100%", cell), "||%nosuchword%|100%");
    EXPECT_EQ(Expand(u"<script>var r = \"%row%\";</script>", cell), "<script>var r = \"t1_R01\";</script>");
    // No '%' at all: nothing is touched.
    EXPECT_EQ(Expand(u"<p>plain</p>", cell, HtmlPlaceholderExpander::InText, &first), "<p>plain</p>");
    EXPECT_EQ(first, -1);
}

// A value that would end its markup is escaped for the place it lands in:
// element text, an attribute, an address, a tag, a script string or token,
// a style; a value holding a placeholder word is not expanded again.
TEST(HtmlPlaceholderExpanderTest, ValuesAreEscapedForThePlaceTheyLandIn)
{
    // Holds a double quote, angle brackets and a placeholder word, so one value tries each way of
    // breaking out of its place. The word alert marks the value, so that a test can tell it was
    // written at all.
    const CellOwner hostile(u"x\"><script>alert(1)</script>%cell%");
    struct Case
    {
        const char* name;
        const char* before;
        const char* after;
        // What the expander takes the code to begin in. Most cases begin as text and leave it to
        // the markup in before to lead into an attribute, an address or a script.
        HtmlPlaceholderExpander::Start start;
        // What the value may not hold once written.
        const char* forbidden;
    };
    const Case cases[] = {
        {"text", "<p>", "</p>", HtmlPlaceholderExpander::InText, "<>"},
        {"attribute", "<div title=\"", "\">", HtmlPlaceholderExpander::InText, "<>\""},
        {"single-quoted", "<div title='", "'>", HtmlPlaceholderExpander::InText, "<>'"},
        {"address", "<a href=\"", "\">", HtmlPlaceholderExpander::InText, "<>\" "},
        {"in a tag", "__AddCode=", "", HtmlPlaceholderExpander::InTag, "<>\"' ="},
        {"script string", "<script>var s = '", "';</script>", HtmlPlaceholderExpander::InText, "<>'\""},
        {"script token", "var s = ", ";", HtmlPlaceholderExpander::InScript, "<>'"},
        {"handler", "<a onclick=\"go(", ")\">", HtmlPlaceholderExpander::InText, "<>\""},
        {"style", "color:", "", HtmlPlaceholderExpander::InStyle, "<>\"'"},
        {"comment", "<!-- ", " -->", HtmlPlaceholderExpander::InText, "<>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The value stands between two known pieces, so it can be cut out of the result by their
        // lengths.
        const std::string code = std::string(c.before) + "%object%" + c.after;
        const std::string out = Expand(QString::fromStdString(code).toStdU16String().c_str(), hostile, c.start);
        const std::string before(c.before);
        const std::string after(c.after);
        // The lengths are unsigned, so a result shorter than its two fixed pieces would make the
        // subtraction below wrap round.
        ASSERT_GE(out.size(), before.size() + after.size()) << out;
        EXPECT_EQ(out.substr(0, before.size()), before) << out;
        EXPECT_EQ(out.substr(out.size() - after.size()), after) << out;
        const std::string value = out.substr(before.size(), out.size() - before.size() - after.size());
        // A single one of the listed characters is enough to fail.
        EXPECT_EQ(value.find_first_of(c.forbidden), std::string::npos) << value;
        // An empty value would pass the check above, so part of the original text has to survive.
        EXPECT_NE(value.find("alert"), std::string::npos) << value;
        // The value's own placeholder word is not expanded again.
        EXPECT_EQ(value.find("t1_R01C02"), std::string::npos) << value;
    }

    // A script address is never written as one.
    const CellOwner script(u"javascript:alert(1)");
    // Escaping characters would leave the scheme of this address as it is, so the whole address is
    // replaced by a lone #.
    EXPECT_EQ(Expand(u"<a href=\"%object%\">", script), "<a href=\"#\">");
}

// Without an exporter the document still gives its scheme colours and site
// values; page values stay empty.
TEST(HtmlPlaceholderExpanderTest, SchemeColoursAndSiteValuesComeFromTheDocument)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
    // The number keeps red in its lowest byte, so 0x0000FF is written to the page as #ff0000.
    const VorelGDI::CRGBColour red(0x0000FF);
    // Colours are counted from 0 here but from 1 in the words, so this one is %scheme1%.
    scheme->SetColour(0, &red);
    doc.SetColourScheme(scheme.get(), 0);
    const CellOwner cell(u"t1");
    // Unlike Expand above, this passes the document and the flags, and leaves the start at its
    // default.
    const auto expand = [&](const char16_t* code, int flags) {
        HtmlPlaceholderExpander expander(nullptr, &doc);
        CString text(code);
        expander.Expand(text, &cell, &cell, flags);
        return text.ToQString().toStdString();
    };
    const std::string colours = expand(u"%scheme1%|%hyperlink%", 0);
    // The first 8 characters are the scheme colour and the bar. The hyperlink colour after them
    // was not set here, so it is not compared.
    EXPECT_EQ(colours.substr(0, 8), "#ff0000|") << colours;
    // The flag changes the form of the colour, from a leading # to a leading 0x.
    EXPECT_EQ(expand(u"%scheme1%", HtmlPlaceholderExpander::HexColours), "0xff0000");
    EXPECT_EQ(expand(u"%sitepages%", 0), std::to_string(doc.GetSpreadCount()));
    // The brackets show that each word is emptied on its own and that the text around it stays.
    EXPECT_EQ(expand(u"[%this%][%baserelpath%][%homename%][%width%]", 0), "[][][][]");
    EXPECT_EQ(expand(u"%codepage%", 0), "UTF-8");
}

TEST(HtmlPlaceholderExpanderTest, PlacementsKnowWhereTheirCodeStarts)
{
    struct Case
    {
        int placement;
        HtmlPlaceholderExpander::Start start;
    };
    for (const Case& c : {Case{6838, HtmlPlaceholderExpander::InTag}, Case{6833, HtmlPlaceholderExpander::InStyle},
                          Case{9791, HtmlPlaceholderExpander::InScript}, Case{9808, HtmlPlaceholderExpander::InAddress},
                          Case{6811, HtmlPlaceholderExpander::InText}, Case{6846, HtmlPlaceholderExpander::InText}})
        EXPECT_EQ(HtmlPlaceholderExpander::StartOfPlacement(c.placement), c.start) << c.placement;
}

// A page's code words name it and its neighbours in the site tree as the
// page links to them: a page by its file, an off-site link by its own
// address; names are the nodes' names, titles a page's own title; a
// neighbour the page does not have gives nothing.
TEST(HtmlPlaceholderExpanderTest, PageWordsNameThePageAndItsNeighboursInTheSiteTree)
{
    using F = NavSiteFixture;
    NavSiteFixture site;
    // The title differs from the page's name, so the two words can be told apart, and its & must
    // reach the page as &amp;. The pages given no title here are expected to show their name
    // instead, as in Services|Services.
    site.PageSpread(F::About)->GetPageProperties()->SetTitleText(CString(u"About us & more"));
    site.PageSpread(F::About)->GetPageProperties()->SetUseTitle(true);
    // Every neighbour has its own bracket, so a missing one shows up as an empty pair such as
    // [parent=|] and does not shift the rest.
    const CString code(u"[this=%this%|%thisname%|%thistitle%][home=%home%][parent=%parent%|%parentname%]"
                       u"[prev=%previous%|%previousname%][next=%next%|%nextname%|%nexttitle%][child=%child%|%childtitle%]");
    for (int page = 0; page < F::PageCount; ++page)
        *site.PageSpread(page)->GetAnnotationPart().FindAnnotation(6817) = code;

    TempDir out;
    std::vector<int> pages;
    for (int page = 0; page < F::PageCount; ++page)
        pages.push_back(page);
    HTMLExport exporter(&site.doc, pages, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetThreadCount(1);
    HTMLExportRequest request;
    request.OutputFolder = CString(out.Path());
    ASSERT_TRUE(exporter.ExportSite(request));

    std::vector<CString> names;
    std::vector<CString> folders;
    // Both lists are indexed by page, and folder plus name gives a page's path below the output
    // folder.
    site.doc.GetPageFileNames(names, &folders);
    // Keyed by page. Next and previous stay on one level: after About comes Services, not Team,
    // which is About's child. Child names the first one, so About gives Team and not Hidden, the
    // page after Team.
    const std::map<int, std::string> expected = {
        {F::Welcome, "[this=index.html|Welcome|Welcome][home=index.html][parent=|][prev=|]"
                     "[next=page2.html|About|About us &amp; more][child=|]"},
        {F::About, "[this=page2.html|About|About us &amp; more][home=index.html][parent=|][prev=index.html|Welcome]"
                   "[next=page7.html|Services|Services][child=page3.html|Team]"},
        {F::Team, "[this=page3.html|Team|Team][home=index.html][parent=page2.html|About][prev=|]"
                  "[next=page5.html|Hidden|Hidden][child=page4.html|Contact]"},
        {F::Services, "[this=page7.html|Services|Services][home=index.html][parent=|][prev=page2.html|About]"
                      "[next=https://blog.example.org/|Blog|Blog][child=|]"},
    };
    // Takes the words from the first bracket to the one that closes child. The dot does not match
    // a line break, so they have to stand on one line.
    static const QRegularExpression written(QStringLiteral("\\[this=.*\\[child=[^\\]]*\\]"));
    for (const auto& [page, words] : expected) {
        const QString file = QDir(out.Path()).filePath((folders[page] + names[page]).ToQString());
        const QString html = QString::fromUtf8(ReadAll(file));
        const QRegularExpressionMatch match = written.match(html);
        ASSERT_TRUE(match.hasMatch()) << file.toStdString();
        EXPECT_EQ(match.captured(0).toStdString(), words) << page;
        // The code with its values filled in must leave the page valid as a whole.
        EXPECT_TRUE(IsValidHtml401(file));
    }
}

} // namespace
