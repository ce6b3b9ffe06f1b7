/*
 * Runs the new-site wizard dialog on the templates the installation's registry names and checks
 * the documents that come out of it. A table of expected pages, ticks and schemes drives the
 * looping tests: each row's file name is turned into a path, the dialog is initialised, the
 * template selected, a scheme or tick changed where the test needs it, and OK pressed through its
 * button. The finished site then sits in the host's m_sites, where the tests read its pages,
 * links, colours and styles, or publish, save and reopen it. Template-page mode differs in that it
 * changes a site that is already open.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "document/DocumentKeyValues.h"
#include "document/templates/TemplateFolders.h"
#include "document/templates/WizardCategoryHelper.h"
#include "model/ColourScheme.h"
#include "model/shapes/QuickShape.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "model/links/ScriptText.h"
#include "platform/gdi/colour/CColour.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/WebSiteProperties.h"
#include "model/text/frames/Frame.h"
#include "model/text/HyperLinkVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/style/RecommendedTextStyles.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/grids/CGridCategoryCtrl.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "ui/controls/SchemeCombo.h"
#include "ui/previews/DocumentSpreadCell.h"
#include "wizard/WebNewSiteDlg.h"
#include "ShippedTemplatePath.h"
#include "WizardTestHost.h"

namespace {

// The templates the build ships, as the installation's registry names them.
struct Shipped
{
    // A bare file name with its extension: it is matched against the end of a catalogue path and
    // also joined to "Designs%/" to give the template name a new site stores.
    const char* file;
    const char* category;
    // The cells a new site is offered, in display order. Whole lists are compared, so a changed
    // order fails just as a missing page does.
    std::vector<std::string> pages;
    // The cells ticked as soon as the template is selected, in the order of pages. The same list
    // serves as the page names of the finished site and its length as the number of published HTML
    // files.
    std::vector<std::string> ticked;
    // The template's own schemes in the order of the combo box. Several tests choose index 1, so a
    // row needs at least two.
    std::vector<std::string> schemes;
};

// The rows are built on the first call and shared by reference after that. A new template needs a
// row here and also an entry in the literal list of the catalogue test, which does not read this
// table.
const std::vector<Shipped>& ShippedTemplates()
{
    static const std::vector<Shipped> rows = {
        {"harbour.tsy", "Business", {"Home", "About", "Services", "Contact"}, {"Home", "About", "Services"},
         {"Harbour Blue", "Harbour Sand"}},
        {"ledger.tsy", "Business", {"Home", "Products", "Prices", "Contact"}, {"Home", "Products", "Prices", "Contact"},
         {"Ledger Green", "Ledger Slate"}},
        {"garden.tsy", "Personal", {"Home", "Photos", "Friends"}, {"Home", "Photos", "Friends"},
         {"Garden Rose", "Garden Moss", "Garden Dusk"}},
    };
    return rows;
}

// Names come back in the order of the dialog's cells, so the result can be compared directly with
// a row's pages or ticked list.
std::vector<std::string> Cells(const WebNewSiteDlg& dialog, bool tickedOnly)
{
    std::vector<std::string> names;
    for (const DocTemplateSpreadCell* cell : dialog.GetPageCells())
        if (!tickedOnly || cell->IsTicked())
            names.push_back(cell->GetName().toStdString());
    return names;
}

// Lets the page cells draw their pictures, one after another.
bool WaitForPagePictures(const WebNewSiteDlg& dialog)
{
    // The clock bounds the wait, so a picture that never arrives gives false after 20 seconds
    // instead of hanging the test run.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        // The test has no running event loop of its own, so queued work gets its turn only through
        // this call.
        QCoreApplication::processEvents();
        // Starts true on each pass, so a dialog without page cells counts as finished at once.
        bool all = true;
        // Both conditions are needed: after a scheme change a cell may still hold a picture while
        // it is due to be drawn again, and that must not count as done.
        for (const DocTemplateSpreadCell* cell : dialog.GetPageCells())
            all = all && cell->HasPicture() && !cell->NeedsRender();
        if (all)
            return true;
    }
    return false;
}

// Takes the names from the page properties in spread order, so comparing two results also compares
// the order of the pages.
std::vector<std::string> PageNames(DornelDoc& site)
{
    std::vector<std::string> names;
    for (int i = 0; i < site.GetSpreadCount(); ++i)
        names.push_back(site.GetSpread(i)->GetPageProperties()->GetPageName().ToQString().toStdString());
    return names;
}

// The page numbers the master page's text links to.
std::vector<int> MasterLinks(DornelDoc& site)
{
    std::vector<int> pages;
    // Walks only the direct children of the layer; a frame nested inside another object is not
    // looked into. Nodes that are not text frames are skipped.
    for (Tree* node = site.GetMasterSpread(0)->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling()) {
        auto* frame = dynamic_cast<Frame*>(node);
        if (!frame)
            continue;
        HyperLinkVisitor links(&site, 1, false, false);
        links.ClearAndVisitFrame(frame);
        // Runs without a link and links of other types are passed over. The page number is kept as
        // text in the link, and toInt gives 0 for text that is not a number. Repeated links are
        // kept, so the result is a list in visiting order, not a set.
        for (const TextLink& run : links.links)
            if (run.link && run.link->GetType() == Story::GlyphHyperLink::PageIndex)
                pages.push_back(run.link->GetString().ToQString().toInt());
    }
    return pages;
}

// Dialog buttons carry their command id in decimal as object name, so IDOK, which is 1, is looked
// up as "1". The id must belong to a button of this dialog, as the result is used directly. A
// click on a disabled button does nothing.
void Press(WebNewSiteDlg& dialog, int id)
{
    dialog.findChild<QPushButton*>(QString::number(id))->click();
}

// The wizard's OK on the template with its second scheme chosen: the host
// holds the one new site.
bool MakeSiteInSecondScheme(WizardTestHost& host, const char* file)
{
    // The dialog lives only as long as this function, while the site stays with the host for the
    // caller to use.
    WebNewSiteDlg dialog(CString(u"StartupPageWizard"), WebNewSiteDlg::NewSite, host, nullptr);
    if (!dialog.InitDialog() || !dialog.SelectTemplate(CString(ShippedTemplatePath(file))))
        return false;
    // Setting the index changes what the combo shows, but Qt emits activated only for a user's
    // choice. The signal is therefore sent by hand to stand for the user picking the scheme.
    dialog.GetSchemeCombo()->setCurrentIndex(1);
    emit dialog.GetSchemeCombo()->activated(1);
    Press(dialog, IDOK);
    // Also false when the host already held a site before the call, so each use needs a fresh
    // host.
    return host.m_sites.size() == 1;
}

} // namespace

// Sections form the outer loop and cells the inner one, so the expected list fixes the order of
// the categories, the order inside each, and that nothing else is offered. The names after the
// slash are the titles shown under the previews, not file names.
TEST(ShippedTemplatesTest, TheCatalogueOffersEveryShippedTemplate)
{
    WizardTestHost host;
    WebNewSiteDlg dialog(CString(u"StartupPageWizard"), WebNewSiteDlg::NewSite, host, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    VorelUiGdi::CGridCategoryCtrl& grid = *dialog.GetDocumentGrid();
    std::vector<std::string> shown;
    for (int c = 0; c < grid.GetSectionCount(); ++c)
        for (int t = 0; t < grid.GetCellCount(c); ++t) {
            const auto* cell = dynamic_cast<const DocumentSpreadCell*>(grid.GetCell(c, t));
            ASSERT_NE(cell, nullptr) << "a template shows as its preview";
            shown.push_back(grid.GetSectionName(c).toStdString() + "/" + cell->GetText().toStdString());
        }
    EXPECT_EQ(shown, (std::vector<std::string>{"Business/Harbour", "Business/Ledger", "Personal/Garden"}));
}

// New-site mode: the pages ticked become the site, with the master page,
// the chosen scheme and links that all reach its pages.
TEST(ShippedTemplatesTest, NewSiteKeepsTheTickedPagesInTheChosenScheme)
{
    for (const Shipped& row : ShippedTemplates()) {
        SCOPED_TRACE(row.file);
        const QString path = ShippedTemplatePath(row.file);
        // A failed ASSERT leaves the whole test function, so the rows after this one are not tried
        // either.
        ASSERT_FALSE(path.isEmpty());
        WizardTestHost host;
        WebNewSiteDlg dialog(CString(u"StartupPageWizard"), WebNewSiteDlg::NewSite, host, nullptr);
        ASSERT_TRUE(dialog.InitDialog());
        ASSERT_TRUE(dialog.SelectTemplate(CString(path)));
        EXPECT_EQ(Cells(dialog, false), row.pages);
        EXPECT_EQ(Cells(dialog, true), row.ticked);
        // The template's own schemes come first, its own one chosen.
        SchemeCombo& schemes = *dialog.GetSchemeCombo();
        std::vector<std::string> own;
        // Only as many entries are read as the row names, since the combo may go on with further
        // schemes. itemText is empty past the end, so a list that is too short shows up as a
        // mismatch.
        for (std::size_t i = 0; i < row.schemes.size(); ++i)
            own.push_back(schemes.itemText(int(i)).toStdString());
        EXPECT_EQ(own, row.schemes);
        EXPECT_EQ(schemes.currentIndex(), 0);
        schemes.setCurrentIndex(1);
        emit schemes.activated(1);
        EXPECT_TRUE(WaitForPagePictures(dialog)) << "every page is drawn in the scheme chosen";

        Press(dialog, IDOK);
        // Checked before the result is read: a dialog still open after OK would make every later
        // check meaningless.
        ASSERT_TRUE(dialog.IsEnded());
        EXPECT_EQ(dialog.GetEndResult(), IDOK);
        ASSERT_EQ(host.m_sites.size(), 1u);
        DornelDoc& site = *host.m_sites.front();
        EXPECT_EQ(PageNames(site), row.ticked);
        EXPECT_EQ(site.GetMasterSpreadCount(), 1);
        // The site stores its template relative to a marker, such as "Designs%/harbour.tsy", and
        // the check after this one resolves that back to the full path the catalogue gave.
        EXPECT_EQ(site.GetKeyValues().m_strLastInitTemplate.ToQString().toStdString(),
                  std::string("Designs%/") + row.file);
        EXPECT_EQ(TemplateFolders::GetTemplatePath(site).ToQString(), path);
        ASSERT_NE(site.GetColourScheme(), nullptr);
        EXPECT_EQ(site.GetColourScheme()->GetName().ToQString().toStdString(), row.schemes[1]);
        const std::vector<int> links = MasterLinks(site);
        // Without this the loop over the links would pass for a master page that had lost them
        // all.
        EXPECT_FALSE(links.empty());
        // Link numbers count from 0 and must fit the pages that were kept. Harbour offers four
        // pages but keeps three, so 0 to 2 are valid and a link still holding 3 would fail.
        for (int page : links) {
            EXPECT_GE(page, 0);
            EXPECT_LT(page, site.GetSpreadCount());
        }
        // Building the site out of the template must leave no trace as an edit: there is nothing
        // to undo, and closing it untouched finds no changes.
        EXPECT_FALSE(site.GetCmdStack()->CanUndo());
        EXPECT_FALSE(site.IsModified());
        // The site has text styles to offer: the program's, with the
        // default one, and every style its text names.
        const Story::CStyleSheet& sheet = *site.GetStoryRoot()->GetStyleSheet();
        EXPECT_NE(sheet.Get(sheet.GetDefaultParaStyleName()), nullptr);
        for (const char16_t* name : {u"Body", u"Heading 1", u"Heading 2"})
            EXPECT_NE(sheet.Get(CString(name)), nullptr) << QString::fromUtf16(name).toStdString();
        for (int i = 0; i < site.GetStoryRoot()->GetStoryCount(); ++i) {
            const Story::CStory* story = site.GetStoryRoot()->GetStory(i);
            for (int p = 0; p < story->GetParagraphCount(); ++p) {
                const CString named = story->GetParagraph(p)->GetStyleName();
                // A paragraph may go without a style name; one that has a name must find it in the
                // sheet.
                EXPECT_TRUE(named.IsEmpty() || sheet.Get(named)) << named.ToQString().toStdString();
            }
        }
        ASSERT_NE(site.GetRecommendedTextStyles(), nullptr);
        // The list of used styles is rebuilt first, so that the answer reflects the text the site
        // holds now.
        site.GetRecommendedTextStyles()->RebuildUsed();
        EXPECT_FALSE(site.GetRecommendedTextStyles()->IsEmpty()) << "the Text Styles tab lists them";
    }
}

// A site made from each template publishes pages that are valid HTML 4.01
// and written in the colours of the scheme chosen: its link colour, its
// page colour.
TEST(ShippedTemplatesTest, ANewSitePublishesValidPagesInTheChosenScheme)
{
    for (const Shipped& row : ShippedTemplates()) {
        SCOPED_TRACE(row.file);
        WizardTestHost host;
        ASSERT_TRUE(MakeSiteInSecondScheme(host, row.file));
        DornelDoc& site = *host.m_sites.front();
        const ColourScheme* scheme = site.GetColourScheme();
        ASSERT_NE(scheme, nullptr);
        // Owns the folder the pages are published to, so it has to outlive every read of them
        // below.
        TempDir dir;
        const QString folder = dir.File(QStringLiteral("published"));
        ASSERT_TRUE(PublishSiteOnAllCores(site, folder));
        const QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files);
        // One HTML file is expected for each page kept, so Harbour publishes three.
        EXPECT_EQ(pages.size(), int(row.ticked.size()));
        for (const QString& page : pages)
            EXPECT_TRUE(IsValidHtml401(QDir(folder).filePath(page))) << page.toStdString();
        QFile home(QDir(folder).filePath(QStringLiteral("index.html")));
        ASSERT_TRUE(home.open(QIODevice::ReadOnly));
        const QString markup = QString::fromUtf8(home.readAll());
        // Formats a scheme colour the way the markup spells it: six hexadecimal digits, padded
        // with zeros and in lower case. A value of 0xff becomes "#0000ff". The search is
        // case-sensitive, so upper-case digits in the markup would not match.
        const auto html = [scheme](UINT slot) {
            return QStringLiteral("#%1").arg(ToHtmlRgb(scheme->GetColour(slot)->GetRGB()), 6, 16, QLatin1Char('0'));
        };
        // The text must match to the letter: the link rule has a space after its colon, the
        // background rule has none.
        EXPECT_TRUE(markup.contains(QStringLiteral("a:link {color: ") + html(ColourScheme::Hyperlink)))
            << "the scheme's link colour";
        EXPECT_TRUE(markup.contains(QStringLiteral("background-color:") + html(ColourScheme::PageBackground)))
            << "the scheme's page colour";
    }
}

namespace {

// The colour the first character of the layer's nth text frame shows; 0
// without one.
DWORD TextColour(Spread& spread, int nth)
{
    // Only frames use up the count, because the test for a frame comes before the decrement. With
    // nth 1 the first frame compares 1 with 0 and lowers it, and the second compares 0 and is
    // taken; shapes in between change nothing.
    for (Tree* node = spread.GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* frame = dynamic_cast<Frame*>(node); frame && nth-- == 0) {
            Story::CStory* story = frame->GetStory(0);
            // The cast also yields null when the attribute is absent or of another type, which
            // ends in the 0 result.
            const auto* colour = dynamic_cast<const ColourAtt*>(story->GetState(0).GetAtts()->Get(Story::GlyphAtt::Colour));
            return colour ? colour->GetRGB() : 0;
        }
    return 0;
}

// The colour the master page's logo is filled with; 0 without a logo.
DWORD LogoColour(DornelDoc& site)
{
    // Stops at the first shape with a solid fill. A shape filled in another way is passed over and
    // the search goes on.
    for (Tree* node = site.GetMasterSpread(0)->GetNextLayer()->GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* logo = dynamic_cast<QuickShape*>(node))
            if (const auto* fill = dynamic_cast<const VorelGDI::CFillSolid*>(logo->GetBrushFill()))
                return fill->GetColour().GetTintedRGB();
    return 0;
}

} // namespace

// The site's title, its pages' headings and its logo take their colours
// from the scheme: the one chosen in the wizard, and any scheme chosen for
// the site later.
TEST(ShippedTemplatesTest, TitleHeadingsAndLogoFollowTheSitesScheme)
{
    for (const Shipped& row : ShippedTemplates()) {
        SCOPED_TRACE(row.file);
        WizardTestHost host;
        ASSERT_TRUE(MakeSiteInSecondScheme(host, row.file));
        DornelDoc& site = *host.m_sites.front();
        // Depends on the order of the frames in the templates: title then footer on the master
        // page, heading then words on the first page. Taking the scheme as a parameter lets the
        // same checks run before and after the change.
        const auto expect = [&site](const ColourScheme& scheme) {
            // Compares tinted values, as the logo's colour is read with its tint applied too.
            const auto rgb = [&scheme](UINT slot) { return scheme.GetColour(slot)->GetTintedRGB(); };
            EXPECT_EQ(TextColour(*site.GetMasterSpread(0), 0), rgb(ColourScheme::Main)) << "the title";
            EXPECT_EQ(TextColour(*site.GetMasterSpread(0), 1), rgb(ColourScheme::Accent2)) << "the footer";
            EXPECT_EQ(TextColour(*site.GetSpread(0), 0), rgb(ColourScheme::Accent1)) << "the heading";
            EXPECT_EQ(TextColour(*site.GetSpread(0), 1), rgb(ColourScheme::Main)) << "the words";
            EXPECT_EQ(LogoColour(site), rgb(ColourScheme::Accent1)) << "the logo";
        };
        ASSERT_NE(site.GetColourScheme(), nullptr);
        expect(*site.GetColourScheme());
        ColourScheme other;
        // Gives each slot a colour of its own, (10, 200, 90) for slot 0 and (11, 199, 93) for slot
        // 1, so an object that follows the wrong slot is noticed.
        for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
            const VorelGDI::CRGBColour colour(BYTE(10 + i), BYTE(200 - i), BYTE(90 + 3 * i), 255);
            other.SetColour(i, &colour);
        }
        site.ApplyColourScheme(other, ColourScheme::PartColours);
        // The objects were not touched in between, so they pass only if their colours are tied to
        // scheme slots and not fixed when the site was made.
        expect(other);
    }
}

// With nothing ticked the site keeps every page offered; the blank page is
// never offered for a new site.
TEST(ShippedTemplatesTest, NothingTickedKeepsEveryOfferedPage)
{
    WizardTestHost host;
    WebNewSiteDlg dialog(CString(u"StartupPageWizard"), WebNewSiteDlg::NewSite, host, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_TRUE(dialog.SelectTemplate(CString(ShippedTemplatePath("ledger.tsy"))));
    // Ledger has all four pages ticked on selection, so they must be cleared to reach the case
    // tested.
    dialog.SelectAllPages(false);
    Press(dialog, IDOK);
    ASSERT_EQ(host.m_sites.size(), 1u);
    EXPECT_EQ(PageNames(*host.m_sites.front()), (std::vector<std::string>{"Home", "Products", "Prices", "Contact"}));
}

// What the new site is saved as opens again as the same site.
TEST(ShippedTemplatesTest, ANewSiteSavesAndReopens)
{
    // Declared first and so destroyed last, after both documents that use the file in it.
    TempDir dir;
    WizardTestHost host;
    WebNewSiteDlg dialog(CString(u"StartupPageWizard"), WebNewSiteDlg::NewSite, host, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_TRUE(dialog.SelectTemplate(CString(ShippedTemplatePath("harbour.tsy"))));
    Press(dialog, IDOK);
    ASSERT_EQ(host.m_sites.size(), 1u);
    DornelDoc& site = *host.m_sites.front();
    const QString saved = dir.File(QStringLiteral("site.tsy"));
    ASSERT_TRUE(site.SavePackageFile(CString(saved)));
    DornelDoc reopened;
    // Set before opening so that it is in force while the file is loaded.
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(saved)));
    EXPECT_EQ(PageNames(reopened), PageNames(site));
    // The site tree holds the reopened pages themselves.
    for (int i = 0; i < reopened.GetSpreadCount(); ++i)
        EXPECT_NE(reopened.GetWebSiteProperties()->FindPageNode(reopened.GetSpread(i)->GetPageProperties()), nullptr)
            << i;
    EXPECT_EQ(reopened.GetKeyValues().m_strLastInitTemplate, site.GetKeyValues().m_strLastInitTemplate);
    // Compares the numbers in order, so links that were dropped, added or moved by saving are all
    // found.
    EXPECT_EQ(MasterLinks(reopened), MasterLinks(site));
    ASSERT_NE(reopened.GetColourScheme(), nullptr);
    // Compares the names of the schemes only; the colours themselves are not checked here.
    EXPECT_EQ(reopened.GetColourScheme()->GetName(), site.GetColourScheme()->GetName());
}

// Template-page mode offers the blank page, ticked alone, and inserts the
// ticked pages into the active site as one undo step.
TEST(ShippedTemplatesTest, TemplatePageModeInsertsTheTickedPagesAsOneStep)
{
    WizardTestHost host;
    DornelDoc& active = *host.NewSiteFromTemplate(CString(ShippedTemplatePath("harbour.tsy")));
    // Counted before the dialog runs, as both the insertion and its undo are measured against it.
    const int before = active.GetSpreadCount();
    // The last argument is the site that receives the pages; no new one is made in this mode.
    WebNewSiteDlg dialog(CString(u"StartupPageWizard"), WebNewSiteDlg::TemplatePage, host, nullptr, &active);
    ASSERT_TRUE(dialog.InitDialog());
    // The dialog is never shown, so isVisible would be false for both controls. isVisibleTo tells
    // whether a control would appear if the dialog did.
    EXPECT_FALSE(dialog.GetSchemeCombo()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.GetMasterChoice()->isVisibleTo(&dialog));
    ASSERT_TRUE(dialog.SelectTemplate(CString(ShippedTemplatePath("ledger.tsy"))));
    EXPECT_EQ(Cells(dialog, false),
              (std::vector<std::string>{"Home", "Products", "Prices", "Blank Page", "Contact"}));
    EXPECT_EQ(Cells(dialog, true), (std::vector<std::string>{"Blank Page"}));
    // A click on a page's cell ticks it.
    EXPECT_TRUE(dialog.GetPageCells()[1]->OnLButtonDown());
    Press(dialog, IDOK);
    ASSERT_EQ(dialog.GetEndResult(), IDOK);
    // Two pages were ticked: Blank Page from the start, and Products, the cell at index 1, through
    // the click.
    EXPECT_EQ(active.GetSpreadCount(), before + 2);
    ASSERT_TRUE(active.GetCmdStack()->CanUndo());
    EXPECT_EQ(active.GetCmdStack()->GetUndoDescription(0, 100).ToQString(), QStringLiteral("Insert Template Page"));
    // A single undo must remove both pages. Had each been a step of its own, one page would remain
    // and the count would be one too high.
    active.GetCmdStack()->Undo();
    EXPECT_EQ(active.GetSpreadCount(), before);
}

// Covers the rounding of a zoom value on its own, then the zoom buttons close to both ends of the
// range.
TEST(ShippedTemplatesTest, ZoomSnapsAndStaysInRange)
{
    const struct
    {
        // The pairs mark the edges of the rule: 175 to 184 are drawn to 180, while 174 and 185
        // stay as they are. Values outside 100 to 450 are brought to the nearer limit.
        int value, snapped;
    } snaps[] = {{178, 180}, {175, 180}, {184, 180}, {174, 174}, {185, 185}, {90, 100}, {500, 450}};
    for (const auto& s : snaps)
        EXPECT_EQ(WebNewSiteDlg::SnapZoom(s.value), s.snapped) << s.value;
    WizardTestHost host;
    WebNewSiteDlg dialog(CString(u"StartupPageWizard"), WebNewSiteDlg::NewSite, host, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    // Starts 10 above the lower limit, and one step out must land exactly on 100; the step in from
    // 440 does the same at 450.
    dialog.SetZoom(110);
    dialog.OnZoomOut();
    EXPECT_EQ(WebNewSiteDlg::GetTemplateCellSize(), 100);
    dialog.SetZoom(440);
    dialog.OnZoomIn();
    EXPECT_EQ(WebNewSiteDlg::GetTemplateCellSize(), 450);
    // The cell size is read through the class and not through this dialog, so it can carry over to
    // dialogs opened later. The test therefore ends on 180 and not on the upper limit.
    dialog.SetZoom(180);
}

namespace {

// The contrast of two colour words as screens show them, 1 for equal
// colours, 21 for black on white.
double Contrast(DWORD first, DWORD second)
{
    const auto luminance = [](DWORD word) {
        // Turns an 8-bit sRGB channel into linear light, from 0 to 1. Dark values use the straight
        // part of the curve: 10 gives about 0.0392 and is divided, while 11 gives about 0.0431 and
        // goes through the power.
        const auto channel = [](BYTE value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so white has luminance 1 and black 0.
        return 0.2126 * channel(VorelGDI::GetRedOf(word)) + 0.7152 * channel(VorelGDI::GetGreenOf(word)) +
               0.0722 * channel(VorelGDI::GetBlueOf(word));
    };
    // The added 0.05 keeps the divisor above zero and sets the top of the scale: white on black is
    // 1.05 / 0.05 = 21.
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    // Dividing the larger by the smaller makes the order of the arguments irrelevant.
    return std::max(a, b) / std::min(a, b);
}

} // namespace

// Every scheme a design offers draws its links so they can be read on its
// page: the footer is a row of links.
TEST(ShippedTemplatesTest, EverySchemesLinksStandOutFromItsPage)
{
    for (const Shipped& row : ShippedTemplates()) {
        // Goes through every scheme of the row, including the first, which the tests that always
        // choose index 1 leave out.
        for (std::size_t choice = 0; choice < row.schemes.size(); ++choice) {
            SCOPED_TRACE(row.schemes[choice]);
            // A new host for each choice, so that exactly one site is expected after OK.
            WizardTestHost host;
            WebNewSiteDlg dialog(CString(u"StartupPageWizard"), WebNewSiteDlg::NewSite, host, nullptr);
            ASSERT_TRUE(dialog.InitDialog());
            ASSERT_TRUE(dialog.SelectTemplate(CString(ShippedTemplatePath(row.file))));
            SchemeCombo& schemes = *dialog.GetSchemeCombo();
            schemes.setCurrentIndex(int(choice));
            emit schemes.activated(int(choice));
            Press(dialog, IDOK);
            ASSERT_EQ(host.m_sites.size(), 1u);
            const ColourScheme* scheme = host.m_sites.front()->GetColourScheme();
            ASSERT_NE(scheme, nullptr);
            ASSERT_NE(scheme->GetColour(ColourScheme::Hyperlink), nullptr);
            ASSERT_NE(scheme->GetColour(ColourScheme::PageBackground), nullptr);
            // On a white page a ratio of 2 allows a link luminance of at most 0.475, since 1.05 /
            // 0.525 = 2; a paler link fails.
            EXPECT_GE(Contrast(scheme->GetColour(ColourScheme::Hyperlink)->GetRGB(),
                               scheme->GetColour(ColourScheme::PageBackground)->GetRGB()),
                      2.0);
        }
    }
}
