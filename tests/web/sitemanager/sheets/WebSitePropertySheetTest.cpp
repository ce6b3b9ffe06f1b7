// The site property sheet: every field OK writes, as one undo step, and
// Cancel writes nothing; the pages' refusals by their string numbers; the
// sheet's start page; the sitemap's own rename step.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

#include "../SiteManagerSite.h"
#include "document/DocumentKeyValues.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/FTPAccountManager.h"
#include "support/TempDir.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/ui/WebSiteBaseUrlDlg.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSearchDlg.h"
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"
#include "web/sitemanager/sheets/WebSiteFeaturesDlg.h"
#include "web/sitemanager/sheets/WebSiteGraphicsDlg.h"
#include "web/sitemanager/sheets/WebSiteOptionsDlg.h"
#include "web/sitemanager/sheets/WebSiteOutputDlg.h"
#include "web/sitemanager/sheets/WebSitePropertySheet.h"
#include "web/sitemanager/sheets/WebSitePublishingDlg.h"
#include "web/sitemanager/sheets/WebSitemapFileDlg.h"
#include "model/Layer.h"
#include "web/objects/GoogleMapsMarker.h"
#include "web/objects/GoogleMapsObject.h"

namespace {

using Sheet = WebSitePropertySheet;
using Engine = WebSearchEngineDlg;

// Drives the site property sheet mostly through scripted modal runs, and checks the document, the
// undo stack and the message boxes afterwards. The tests that need to call a page's own hooks,
// such as OnKillActive or OnOK, build the sheet or page directly and call InitDialog first.
// Scripted answers have to be queued before the dialog they are meant for opens. Since the sheet
// remembers its last page beyond its own life, the tests that go through ShowSiteProperties clear
// that memory first.
bool RunSheet(DornelDoc& document, bool ok, const std::function<void(Sheet&)>& fill, int startPage = Sheet::OptionsPage)
{
    ScriptedDialogs script;
    script.Answer(ok ? IDOK : IDCANCEL, [&](QWidget& window) { fill(static_cast<Sheet&>(window)); });
    return ShowSiteProperties(&document, startPage);
}

// Refers to the live key values, so the same call shows the state before OK, after it and after
// undo.
const DocumentKeyValues& Keys(SiteManagerSite& site)
{
    return site.GetDocument().GetKeyValues();
}

// Starts from true, so the alignment row can pass only when Get has really read a false.
bool Centred(SiteManagerSite& site)
{
    bool centre = true;
    site.GetDocument().GetAttributes().Get(CString(u"WebSiteCentre"), centre);
    return centre;
}

// The check in written must be false on a new site, true after OK and false again after undo. A
// new row therefore needs a value that differs from the default, or its Cancel pass fails.
struct FieldCase
{
    const char* what;
    std::function<void(Sheet&)> edit;
    std::function<bool(SiteManagerSite&)> written;
};

} // namespace

TEST(WebSitePropertySheetTest, EveryFieldIsWrittenOnOkAsOneStepAndCancelWritesNothing)
{
    const FieldCase cases[] = {
        {"site address, completed",
         [](Sheet& s) {
             // RunSheet opens on the options page unless told otherwise, so edits for another page
             // switch to it first, as a user would.
             s.SetActivePage(Sheet::PublishingPage);
             s.GetPublishingPage().GetUrlEdit()->setText(QStringLiteral("www.example.com/shop"));
             s.GetPublishingPage().GetAbsoluteLinksBox()->setChecked(true);
         },
         [](SiteManagerSite& site) {
             return Keys(site).m_strSiteBaseUrl == CString(u"http://www.example.com/shop/") &&
                    Keys(site).m_bForceAbsoluteLinks;
         }},
        {"alignment",
         [](Sheet& s) { s.GetOptionsPage().GetAlignmentCombo()->setCurrentIndex(0); },
         [](SiteManagerSite& site) { return !Centred(site); }},
        {"page extension, renaming the pages that had the old one",
         [](Sheet& s) {
             QComboBox* list = s.GetOptionsPage().GetExtensionCombo();
             // Chosen by its text, so the row does not depend on the order of the list.
             list->setCurrentIndex(list->findText(QStringLiteral("php")));
         },
         [](SiteManagerSite& site) {
             CString extension;
             site.GetDocument().GetPageFileExtension(extension);
             // The About page is checked as well as the site's setting, because changing the
             // extension also renames pages already there. The single undo must take back both.
             const CString about = site.SpreadNamed(QStringLiteral("About"))->GetPageProperties()->GetFileName();
             return extension == CString(u"php") && about.ToQString().endsWith(QStringLiteral(".php"));
         }},
        {"upper case warning",
         [](Sheet& s) { s.GetOptionsPage().GetWarnUpperCaseBox()->setChecked(false); },
         [](SiteManagerSite& site) { return !Keys(site).m_bWarnAboutUpperCaseFileNames; }},
        {"symbols removed take the spaces with them",
         [](Sheet& s) { s.GetOptionsPage().GetRemoveSymbolsBox()->click(); },
         [](SiteManagerSite& site) {
             // Only the symbols box was clicked, so the second flag shows that the page ticks the
             // spaces box along with it.
             return Keys(site).m_bRemoveSymbolsFromResFileNames && Keys(site).m_bRemoveSpacesFromResFileNames;
         }},
        {"picture format",
         [](Sheet& s) {
             s.SetActivePage(Sheet::GraphicsPage);
             s.GetGraphicsPage().GetFormatButton(WebSiteGraphicsDlg::IDC_JPEG)->setChecked(true);
             // Typed into the list's edit field, as 30 need not be one of its entries.
             s.GetGraphicsPage().GetCompressionCombo()->setEditText(QStringLiteral("30"));
         },
         [](SiteManagerSite& site) {
             // The pointer is tested first, so that the check just answers false when no picture
             // options come back.
             const WebPictureOptions* options = site.GetDocument().GetWebPictureOptions();
             return options && options->GetExportFormat() == WebPictureOptions::kJpegFormat &&
                    options->GetJpegCompression() == 30;
         }},
        {"highest quality is stored as 0",
         [](Sheet& s) {
             s.SetActivePage(Sheet::GraphicsPage);
             QComboBox* list = s.GetGraphicsPage().GetCompressionCombo();
             // Uses the first entry's own text, whatever it reads. That entry is stored as 0,
             // while a 0 typed as a number is refused, as the compression cases further down show.
             list->setEditText(list->itemText(0));
         },
         [](SiteManagerSite& site) { return site.GetDocument().GetWebPictureOptions()->GetJpegCompression() == 0; }},
        {"combined graphics off",
         [](Sheet& s) {
             s.SetActivePage(Sheet::GraphicsPage);
             s.GetGraphicsPage().GetOptimiseBox()->setChecked(false);
         },
         [](SiteManagerSite& site) {
             // Starts at 1, so only a stored 0 that Get reads can satisfy the check.
             int optimise = 1;
             site.GetDocument().GetAttributes().Get(CString(u"WebSiteOptimise"), optimise);
             return optimise == 0;
         }},
        {"code page and ids",
         [](Sheet& s) {
             s.SetActivePage(Sheet::OutputPage);
             QComboBox* list = s.GetOutputPage().GetCodePageCombo();
             list->setCurrentIndex(list->findData(QVariant::fromValue(DWORD(1252))));
             s.GetOutputPage().GetBox(WebSiteOutputDlg::IDC_ID_CELL)->setChecked(false);
         },
         [](SiteManagerSite& site) { return Keys(site).m_nCodePage == 1252 && !Keys(site).m_bWriteIdCell; }},
        {"word breaks",
         [](Sheet& s) {
             s.SetActivePage(Sheet::OutputPage);
             s.GetOutputPage().GetBox(WebSiteOutputDlg::IDC_WBR)->setChecked(false);
         },
         [](SiteManagerSite& site) { return !Keys(site).m_bWriteWBRtag; }},
        {"header author, copyright sign and date",
         [](Sheet& s) {
             s.SetActivePage(Sheet::OutputPage);
             WebSiteOutputDlg& page = s.GetOutputPage();
             page.GetAuthorEdit()->setText(QStringLiteral("Ann"));
             page.GetCopyrightEdit()->setPlainText(QStringLiteral("2026 Ann"));
             page.GetInsertCopyrightButton()->click();
             page.GetBox(WebSiteOutputDlg::IDC_PUBLICATION_DATE)->setChecked(true);
         },
         [](SiteManagerSite& site) {
             return Keys(site).m_strWebAuthor == CString(u"Ann") &&
                    Keys(site).m_strWebCopyright == CString(u"2026 Ann\u00a9") && Keys(site).m_bWebDateExport;
         }},
        {"map key",
         [](Sheet& s) {
             s.SetActivePage(Sheet::FeaturesPage);
             // Ticked before the key is typed, and both must arrive: the flag that a key is in use
             // and the key itself.
             s.GetFeaturesPage().GetAdvancedMapsBox()->click();
             s.GetFeaturesPage().GetMapsKeyEdit()->setText(QStringLiteral("KEY123"));
         },
         [](SiteManagerSite& site) { return Keys(site).m_bHasMapsKey && Keys(site).m_strMapsKey == CString(u"KEY123"); }},
        {"smart object colours",
         [](Sheet& s) {
             s.SetActivePage(Sheet::FeaturesPage);
             s.GetFeaturesPage().GetSchemeMatchBox()->setChecked(true);
         },
         [](SiteManagerSite& site) { return Keys(site).m_bVwrSchemeMatch; }},
        {"navigation tree file in the root, its extension put right",
         [](Sheet& s) {
             s.SetActivePage(Sheet::FeaturesPage);
             // The capitals in the extension are accepted, and the name is stored just as typed.
             s.GetFeaturesPage().GetNavTreeFileEdit()->setText(QStringLiteral("menu.JS"));
         },
         [](SiteManagerSite& site) { return site.GetDocument().GetGlobalNavTreeFileName() == CString(u"menu.JS"); }},
        {"site description and trimmed keywords",
         [](Sheet& s) {
             s.SetActivePage(Sheet::SearchPage);
             s.GetSearchPage().GetDescriptionEdit()->setPlainText(QStringLiteral("Sea life"));
             // The commas and spaces at both ends are dropped, while the comma between the words
             // and the space inside "jelly fish" stay.
             s.GetSearchPage().GetKeywordsEdit()->setPlainText(QStringLiteral(", octopuses,jelly fish ,"));
         },
         [](SiteManagerSite& site) {
             return Keys(site).m_strWebSiteDescription == CString(u"Sea life") &&
                    Keys(site).m_strWebSiteSearchWords == CString(u"octopuses,jelly fish");
         }},
        {"languages typed as they stand",
         [](Sheet& s) {
             s.SetActivePage(Sheet::SearchPage);
             // Two languages in one entry, set as edit text since the list need not offer the
             // pair.
             s.GetSearchPage().GetLanguageCombo()->setEditText(QStringLiteral("cy,en-gb"));
         },
         [](SiteManagerSite& site) { return Keys(site).m_strWebLanguage == CString(u"cy,en-gb"); }},
        {"a robots file",
         [](Sheet& s) {
             s.SetActivePage(Sheet::SearchEnginePage);
             // The flags share one word, so the check below masks out the robots bit and leaves
             // the others aside.
             s.GetSearchEnginePage().GetBox(Engine::IDC_ROBOTS_FILE)->setChecked(true);
         },
         [](SiteManagerSite& site) { return (Keys(site).m_nWebSearchEngineFlags & Engine::RobotsFile) != 0; }},
        {"sitemap priority",
         [](Sheet& s) {
             s.SetActivePage(Sheet::SearchEnginePage);
             Engine& page = s.GetSearchEnginePage();
             page.GetBox(Engine::IDC_SHOW_PRIORITY)->setChecked(true);
             // What is stored is the index in the list, 9, and not the priority shown there.
             page.GetPriorityCombo()->setCurrentIndex(9);
         },
         [](SiteManagerSite& site) {
             return (Keys(site).m_nWebSearchEngineFlags & Engine::ShowPriority) &&
                    Keys(site).m_nSitemapPriorityOption == 9;
         }},
    };
    for (const FieldCase& test : cases) {
        SCOPED_TRACE(test.what);
        Sheet::ForgetRememberedPage();
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        // A sitemap needs the site's address; these cases are not about it.
        document.GetKeyValues().m_strSiteBaseUrl = CString(u"http://example.org/");
        // Cancel comes first and gets the same edit as OK. It must leave nothing behind, so the OK
        // run starts from the same site.
        EXPECT_FALSE(RunSheet(document, false, test.edit));
        EXPECT_FALSE(test.written(site));
        EXPECT_EQ(site.UndoCount(), 0);

        EXPECT_TRUE(RunSheet(document, true, test.edit));
        EXPECT_TRUE(test.written(site));
        // Stops here unless there is one step, because the lines below name that step and undo it.
        ASSERT_EQ(site.UndoCount(), 1);
        // One description covers the whole sheet, whichever page was edited.
        EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Set Web Site Properties"));
        document.GetCmdStack()->Undo();
        // Undo is judged by the same check as OK, so a value written past the command would show
        // up here.
        EXPECT_FALSE(test.written(site));
    }
}

TEST(WebSitePropertySheetTest, OkWithoutChangesAddsNoStep)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    // Gives the site an address, so that the sheet has no reason to ask for one during an OK meant
    // to change nothing.
    site.GetDocument().GetKeyValues().m_strSiteBaseUrl = CString(u"http://example.org/");
    // The sheet shows the size in pixels of 750 units each. A width of 480100 units would show as
    // 640 pixels, and writing that back would store 480000, so an untouched field must not be
    // written.
    const CSize size = site.GetDocument().GetDocModel()->GetPageSize();
    EXPECT_TRUE(RunSheet(site.GetDocument(), true, [](Sheet& s) {
        // Visits each page in turn, so that showing and leaving them is covered too, not only the
        // page the sheet opens on.
        for (int i = 0; i < s.GetPageCount(); ++i)
            s.SetActivePage(i);
    }));
    EXPECT_EQ(site.UndoCount(), 0);
    EXPECT_EQ(site.GetDocument().GetDocModel()->GetPageSize(), size) << "pixels that round back to the same size";
}

TEST(WebSitePropertySheetTest, AdvancedMapsStayOnWhileAMapHasMoreThanTenMarkers)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    // The site starts with advanced maps on, so the click further down asks to switch them off.
    site.GetDocument().GetKeyValues().m_bHasMapsKey = true;
    site.GetDocument().GetKeyValues().m_strMapsKey = CString(u"key");
    auto* map = new GoogleMapsObject;
    // Eleven markers, m0 to m10, are the smallest number above the limit of ten.
    for (int i = 0; i < 11; ++i)
        map->AddMarker(GoogleMapsMarker(CString(QStringLiteral("m%1").arg(i)), CString(u"1"), CString(u"2"),
                                        CString(), false));
    // The map must be in the document before the box is clicked, as that is where its markers are
    // looked for.
    site.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(map, true);
    ScriptedMessageBoxes boxes;
    EXPECT_TRUE(RunSheet(site.GetDocument(), true, [](Sheet& s) {
        s.SetActivePage(Sheet::FeaturesPage);
        // The click would clear the tick, but the page shows its message and puts the tick back,
        // so the key field stays enabled as well.
        s.GetFeaturesPage().GetAdvancedMapsBox()->click();
        EXPECT_TRUE(s.GetFeaturesPage().GetAdvancedMapsBox()->isChecked());
        EXPECT_TRUE(s.GetFeaturesPage().GetMapsKeyEdit()->isEnabled());
    }));
    // The whole list is compared, so neither leaving the page nor OK may raise a second message.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebSiteFeaturesDlg::IDS_MAP_HAS_MANY_MARKERS});
    EXPECT_TRUE(Keys(site).m_bHasMapsKey);
}

TEST(WebSitePropertySheetTest, TheDefaultPageSizeIsSetButNotUndone)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    EXPECT_TRUE(RunSheet(site.GetDocument(), true, [](Sheet& s) {
        s.GetOptionsPage().GetWidthEdit()->setValue(640);
        s.GetOptionsPage().GetHeightEdit()->setValue(480);
    }));
    // 640 by 480 pixels at 750 units each make 480000 by 360000 units.
    EXPECT_EQ(site.GetDocument().GetDocModel()->GetPageSize(), CSize(640 * 750, 480 * 750));
    // The size reaches the document without going through the command stack, so this OK changes
    // the document and still leaves nothing to undo.
    EXPECT_EQ(site.UndoCount(), 0);
}

TEST(WebSitePropertySheetTest, TheStartPageIsTheOneAskedForElseTheOneLastClosedOn)
{
    // The runs below build on one another through the remembered page, so they must begin with
    // none.
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    int shown = -1;
    // -1 asks for no particular page; with nothing remembered, the sheet falls back to the options
    // page.
    RunSheet(site.GetDocument(), false, [&](Sheet& s) { shown = s.GetActiveIndex(); }, -1);
    EXPECT_EQ(shown, Sheet::OptionsPage);
    // A page asked for is used, and since the sheet closes on it, it is also the one remembered
    // next.
    RunSheet(site.GetDocument(), false, [&](Sheet& s) { shown = s.GetActiveIndex(); }, Sheet::SearchEnginePage);
    EXPECT_EQ(shown, Sheet::SearchEnginePage);
    // Opens on the page left by the run before, then moves to the output page before closing. It
    // is the page at closing that is kept, and Cancel keeps it just as well.
    RunSheet(site.GetDocument(), false, [&](Sheet& s) { shown = s.GetActiveIndex(); s.SetActivePage(Sheet::OutputPage); }, -1);
    EXPECT_EQ(shown, Sheet::SearchEnginePage);
    RunSheet(site.GetDocument(), false, [&](Sheet& s) { shown = s.GetActiveIndex(); }, -1);
    EXPECT_EQ(shown, Sheet::OutputPage);
}

TEST(WebSitePropertySheetTest, LeavingAPageIsRefusedWithItsMessage)
{
    struct Case
    {
        const char* what;
        int page;
        std::function<void(Sheet&)> edit;
        // Replies for boxes that ask a question, used in order; the rows whose box only states a
        // refusal leave this empty.
        std::vector<int> answers;
        // The message numbers in the order shown; both a missing box and an extra one fail the
        // row.
        std::vector<UINT> shown;
    };
    const Case cases[] = {
        {"absolute links without an address", Sheet::PublishingPage,
         [](Sheet& s) {
             // A bare scheme counts as no address, so absolute links would have nothing to start
             // from.
             s.GetPublishingPage().GetUrlEdit()->setText(QStringLiteral("http://"));
             s.GetPublishingPage().GetAbsoluteLinksBox()->setChecked(true);
         },
         {}, {WebSitePublishingDlg::IDS_URL_NEEDED}},
        {"compression 0", Sheet::GraphicsPage,
         [](Sheet& s) { s.GetGraphicsPage().GetCompressionCombo()->setEditText(QStringLiteral("0")); }, {},
         {WebSiteGraphicsDlg::IDS_COMPRESSION_RANGE}},
        {"compression 101", Sheet::GraphicsPage,
         [](Sheet& s) { s.GetGraphicsPage().GetCompressionCombo()->setEditText(QStringLiteral("101")); }, {},
         {WebSiteGraphicsDlg::IDS_COMPRESSION_RANGE}},
        {"compression as a word", Sheet::GraphicsPage,
         [](Sheet& s) { s.GetGraphicsPage().GetCompressionCombo()->setEditText(QStringLiteral("high")); }, {},
         {WebSiteGraphicsDlg::IDS_COMPRESSION_RANGE}},
        {"advanced maps without a key", Sheet::FeaturesPage,
         [](Sheet& s) { s.GetFeaturesPage().GetAdvancedMapsBox()->click(); }, {},
         {WebSiteFeaturesDlg::IDS_MAPS_KEY_NEEDED}},
        {"a tree file name no site may hold", Sheet::FeaturesPage,
         [](Sheet& s) { s.GetFeaturesPage().GetNavTreeFileEdit()->setText(QStringLiteral("menu:1.js")); }, {},
         {WebSiteFeaturesDlg::IDS_INVALID_CHARACTERS}},
        {"a tree file path that climbs out of the site", Sheet::FeaturesPage,
         [](Sheet& s) { s.GetFeaturesPage().GetNavTreeFileEdit()->setText(QStringLiteral("..\\..\\menu.js")); }, {},
         {WebSiteFeaturesDlg::IDS_INVALID_CHARACTERS}},
        {"a tree folder and no name", Sheet::FeaturesPage,
         [](Sheet& s) { s.GetFeaturesPage().GetNavTreeFileEdit()->setText(QStringLiteral("scripts\\")); }, {},
         {WebSiteFeaturesDlg::IDS_NAME_MISSING}},
        {"a tree file of another kind, the new name refused", Sheet::FeaturesPage,
         [](Sheet& s) { s.GetFeaturesPage().GetNavTreeFileEdit()->setText(QStringLiteral("menu.txt")); }, {IDCANCEL},
         {6206}},
        {"a tree file in a new folder, not made", Sheet::FeaturesPage,
         [](Sheet& s) { s.GetFeaturesPage().GetNavTreeFileEdit()->setText(QStringLiteral("scripts\\menu.js")); },
         {IDCANCEL}, {WebSiteFeaturesDlg::IDS_CREATE_FOLDER}},
        {"an icon with no file", Sheet::OptionsPage,
         [](Sheet& s) {
             // Browse is cancelled when the box is ticked; the box stays.
             s.GetOptionsPage().GetShowIconBox()->setChecked(true);
         },
         {}, {WebSiteOptionsDlg::IDS_ICON_NEEDED}},
        {"an icon file that is gone", Sheet::OptionsPage,
         [](Sheet& s) {
             s.GetOptionsPage().GetShowIconBox()->setChecked(true);
             // Filled in after the tick, so the refusal is about a file that cannot be loaded and
             // no longer about an empty field.
             s.GetOptionsPage().GetIconFileEdit()->setText(QStringLiteral("/nowhere/favicon.ico"));
         },
         {}, {WebSiteOptionsDlg::IDS_FAILED_TO_LOAD}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SiteManagerSite site;
        // Built directly instead of through ShowSiteProperties, so that the page's leave check can
        // be called by itself, with no modal loop and no closing of the sheet.
        Sheet sheet(&site.GetDocument());
        ASSERT_TRUE(sheet.InitDialog());
        ASSERT_TRUE(sheet.SetActivePage(test.page));
        // The edit runs before the message boxes are scripted, so the list below holds only what
        // the leave check shows.
        test.edit(sheet);
        ScriptedMessageBoxes boxes;
        for (int answer : test.answers)
            boxes.Answer(answer);
        // False keeps the user on the page. In the rows that answer IDCANCEL, turning down the
        // page's offer counts as a refusal too.
        EXPECT_FALSE(sheet.GetPage(test.page)->OnKillActive());
        EXPECT_EQ(boxes.GetShownIds(), test.shown);
    }
}

TEST(WebSitePropertySheetTest, AddressesAreStoredInOneForm)
{
    // Blanks and a bare scheme in any case become an empty address. A missing scheme is filled in
    // as http, a closing slash is added only where there is none, a space inside becomes %20, and
    // "a/../b" is resolved to "b".
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"http://", u""},
        {u"HTTP://", u""},
        {u"  ", u""},
        {u"example.com", u"http://example.com/"},
        {u"https://example.com/a b", u"https://example.com/a%20b/"},
        {u"ftp://host/dir/", u"ftp://host/dir/"},
        {u"http://example.com/a/../b", u"http://example.com/b/"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(WebSiteBaseUrlDlg::NormaliseUrl(CString(typed)), CString(stored)) << QString::fromUtf16(typed).toStdString();
    // A folder given with a back-slash gets no second separator.
    EXPECT_FALSE(WebSiteBaseUrlDlg::NormaliseUrl(CString(u"http://example.com\\")).ToQString().endsWith(u'/'));
}

TEST(WebSitePropertySheetTest, SitemapNamesAreRefusedInOrder)
{
    // The first check that fails decides the message. "maps/site.xml" ends correctly but is
    // refused for its slash, and ".." is refused for its characters before its missing extension
    // is looked at. ".xml" gets past the extension check and fails for having nothing in front. 0
    // means accepted, so "pages.XML" shows that case does not matter.
    const std::pair<const char16_t*, UINT> cases[] = {
        {u"", WebSitemapFileDlg::IDS_NAME_MISSING},
        {u"maps/site.xml", WebSitemapFileDlg::IDS_INVALID_CHARACTERS},
        {u"..", WebSitemapFileDlg::IDS_INVALID_CHARACTERS},
        {u"sitemap", WebSitemapFileDlg::IDS_XML_EXTENSION},
        {u"sitemap.txt", WebSitemapFileDlg::IDS_XML_EXTENSION},
        {u".xml", WebSitemapFileDlg::IDS_NOTHING_BEFORE_EXTENSION},
        {u"pages.XML", 0},
    };
    for (const auto& [name, refusal] : cases)
        EXPECT_EQ(WebSitemapFileDlg::CheckName(CString(name)), refusal) << QString::fromUtf16(name).toStdString();

    // The dialog stays open on a refusal, and takes the name trimmed.
    WebSitemapFileDlg dialog;
    dialog.SetFileName(CString(u"sitemap.xml"));
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& shown = static_cast<WebSitemapFileDlg&>(window);
        EXPECT_EQ(shown.GetNameEdit()->text(), QStringLiteral("sitemap.xml"));
        shown.GetNameEdit()->setText(QStringLiteral(" map "));
        // Pressed by hand inside the callback, so that the refusal happens while the dialog is
        // still open. " map " has no .xml ending even when trimmed.
        shown.GetOkButton()->click();
        EXPECT_TRUE(shown.GetFileName() == CString(u"sitemap.xml")) << "a refused name is not taken";
        // The scripted OK that follows the callback takes this second name, without its blanks.
        shown.GetNameEdit()->setText(QStringLiteral(" map.xml "));
    });
    EXPECT_EQ(DialogService::RunModal(dialog), IDOK);
    // One message only: the refused first try shows it, and the second try passes silently.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebSitemapFileDlg::IDS_XML_EXTENSION});
    EXPECT_EQ(dialog.GetFileName(), CString(u"map.xml"));
}

TEST(WebSitePropertySheetTest, RenamingTheSitemapIsItsOwnStepThatCancelKeeps)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // Set directly and without an undo step, so the rename button is enabled and the only step
    // counted later is the rename.
    document.GetKeyValues().m_nWebSearchEngineFlags |= Engine::SitemapFile;
    const CString before = document.GetSitemapFileName();
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) {
        auto& sheet = static_cast<Sheet&>(window);
        Engine& page = sheet.GetSearchEnginePage();
        EXPECT_TRUE(page.GetChangeSitemapNameButton()->isEnabled());
        // A second script inside the callback, because the rename dialog opens on top of the sheet
        // while that is still running. It must have its answer before the button is clicked.
        ScriptedDialogs rename;
        rename.AnswerOK([](QWidget& dialog) {
            static_cast<WebSitemapFileDlg&>(dialog).GetNameEdit()->setText(QStringLiteral("pages.xml"));
        });
        page.GetChangeSitemapNameButton()->click();
        // The sheet shows the new name at once, before it is closed itself.
        EXPECT_EQ(page.GetSitemapNameEdit()->text(), QStringLiteral("pages.xml"));
    });
    // The sheet ends with Cancel, yet the new name stays: the rename went to the document as soon
    // as its own dialog was accepted.
    EXPECT_FALSE(ShowSiteProperties(&document, Sheet::SearchEnginePage));
    EXPECT_EQ(document.GetSitemapFileName(), CString(u"pages.xml"));
    ASSERT_EQ(site.UndoCount(), 1);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Set sitemap file name"));
    document.GetCmdStack()->Undo();
    // Undoing that single step brings back the old name, which shows that Cancel left the rename
    // undoable.
    EXPECT_EQ(document.GetSitemapFileName(), before);
}

TEST(WebSitePropertySheetTest, TheSiteSearchEnginePageEnablesByItsBoxes)
{
    struct Case
    {
        int flags;
        // Worked out from the bits: index needs any of 0x2, 0x4 or 0x8, follow needs 0x2, and the
        // name button needs 0x8. The sitemap entries need 0x8 and 0x10 together, and the frequency
        // needs 0x80 on top of those. So 0x8 alone enables the name but not the entries, while
        // 0x18 enables both.
        bool index, follow, sitemapName, sitemapEntries, frequency;
    };
    // Robots meta 0x2, robots.txt 0x4, sitemap 0x8, index 0x10, frequency 0x80.
    const Case cases[] = {
        {0x0, false, false, false, false, false},
        {0x2 | 0x10, true, true, false, false, false},
        {0x4, true, false, false, false, false},
        {0x8, true, false, true, false, false},
        {0x8 | 0x10, true, false, true, true, false},
        {0x8 | 0x10 | 0x80, true, false, true, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.flags);
        SiteManagerSite site;
        // Must be set before InitDialog, which fills the boxes from it.
        site.GetDocument().GetKeyValues().m_nWebSearchEngineFlags = test.flags;
        // The second argument makes this the site's version of the page, which is why the override
        // box looked for below does not exist.
        Engine page(&site.GetDocument(), true, nullptr);
        ASSERT_TRUE(page.InitDialog());
        EXPECT_EQ(page.GetBox(Engine::IDC_OVERRIDE), nullptr) << "the site has nothing to override";
        EXPECT_TRUE(page.GetBox(Engine::IDC_ROBOTS_FILE)->isEnabled());
        EXPECT_EQ(page.GetBox(Engine::IDC_INDEX)->isEnabled(), test.index);
        EXPECT_EQ(page.GetBox(Engine::IDC_FOLLOW)->isEnabled(), test.follow);
        EXPECT_EQ(page.GetChangeSitemapNameButton()->isEnabled(), test.sitemapName);
        EXPECT_EQ(page.GetBox(Engine::IDC_LAST_MODIFIED)->isEnabled(), test.sitemapEntries);
        EXPECT_EQ(page.GetFrequencyCombo()->isEnabled(), test.frequency);
        // Reads the boxes back into the flag word without a sheet around the page. Enabling and
        // disabling controls must neither add nor drop a bit, so 0x8 has to come back as 0x8.
        page.OnOK();
        EXPECT_EQ(page.GetFlags(), test.flags) << "the word comes back as it was read";
    }
}

TEST(WebSitePropertySheetTest, ASitemapWithoutAnAddressAsksForItFirst)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // The value is 0x1F0, in which the sitemap bit 0x8 is clear, so it is the tick in the callback
    // that asks for a sitemap.
    document.GetKeyValues().m_nWebSearchEngineFlags = 0x1F0 & ~0x8;
    ScriptedDialogs script;
    // Answers are used in the order they are queued: this one is for the sheet, the next for the
    // address dialog that accepting a sitemap without an address brings up.
    script.AnswerOK([](QWidget& window) {
        auto& sheet = static_cast<Sheet&>(window);
        sheet.SetActivePage(Sheet::SearchEnginePage);
        sheet.GetSearchEnginePage().GetBox(Engine::IDC_SITEMAP_FILE)->setChecked(true);
    });
    script.AnswerOK([](QWidget& window) {
        // The edit field is found by its object name, which is its control number written as text.
        auto* edit = window.findChild<QLineEdit*>(QString::number(27411));
        // An ASSERT inside a lambda leaves only the lambda, so the test goes on and the checks
        // after the sheet still run.
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("http://example.net/"));
    });
    EXPECT_TRUE(ShowSiteProperties(&document, -1));
    // Nothing left over means that the second dialog really appeared; without this check a sheet
    // that never asked could go unnoticed.
    EXPECT_EQ(script.GetRemaining(), 0);
    EXPECT_EQ(document.GetKeyValues().m_strSiteBaseUrl, CString(u"http://example.net/"))
        << "the address asked for is not written back as empty";
    // The sitemap is kept as well, so being asked for the address did not cost the user the choice
    // that led to the question.
    EXPECT_TRUE(document.GetKeyValues().m_nWebSearchEngineFlags & Engine::SitemapFile);
}

TEST(WebSitePropertySheetTest, ThePageSheetHandsOverToTheSitesSearchEnginePage)
{
    // Both sheets keep a remembered page of their own, and both memories are cleared so that
    // earlier tests have no say in where either opens.
    Sheet::ForgetRememberedPage();
    WebPagePropertySheet::ForgetRememberedPage();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Spread* about = site.SpreadNamed(QStringLiteral("About"));
    int siteSheetPage = -1;
    ScriptedDialogs script;
    // The page sheet's own answer is never used: the button ends it with OK.
    script.AnswerCancel([](QWidget& window) {
        auto& sheet = static_cast<WebPagePropertySheet&>(window);
        sheet.SetActivePage(WebPagePropertySheet::SearchPage);
        // An edit on another page of the same sheet, left unsaved, to show that the hand-over
        // applies the whole sheet and not just the page with the button.
        sheet.GetSearchPage().GetDescriptionEdit()->setPlainText(QStringLiteral("About us"));
        sheet.SetActivePage(WebPagePropertySheet::SearchEnginePage);
        QPushButton* button = sheet.GetSearchEnginePage().GetSiteSettingsButton();
        ASSERT_TRUE(button->isEnabled());
        button->click();
    });
    // This answers the site sheet, which opens after the page sheet has ended. The page it shows
    // is noted before it is cancelled.
    script.AnswerCancel([&](QWidget& window) { siteSheetPage = static_cast<Sheet&>(window).GetActiveIndex(); });
    // The result is that of the page sheet, which ended with OK; cancelling the site sheet does
    // not turn it into false.
    EXPECT_TRUE(EditPageProperties(&document, about, -1));
    EXPECT_EQ(siteSheetPage, Sheet::SearchEnginePage);
    EXPECT_EQ(about->GetPageProperties()->GetDescription(), CString(u"About us")) << "the page was applied first";
    // The one step is the page edit, as the cancelled site sheet adds none.
    EXPECT_EQ(site.UndoCount(), 1);
}

TEST(WebSitePropertySheetTest, ThePublishingPageShowsTheSitesOwnAccountAndUntickingItTakesEffectAtOnce)
{
    TempDir dir;
    // A registry kept in the temporary folder, so that no accounts from the user's own settings
    // can get into the lists.
    VCRegistry registry{0};
    registry.Open(dir.File(QStringLiteral("registry.txt")));
    FTPAccountManager* manager = FTPAccountManager::Instance();
    // The manager is a single shared object and is handed a pointer to a local one, so the pointer
    // has to be taken back before this test returns.
    manager->SetRegistry(&registry);
    struct Case
    {
        const char* what;
        bool ownAccount;
        bool enabled;
        const char* address;
    };
    const Case cases[] = {
        {"no account at all", false, false, ""},
        {"the account kept in the site", true, true, "ftp://ftp.example.com/www"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        if (test.ownAccount) {
            CFTPInfo account;
            account.SetFriendlyName(CString(u"Shop"));
            account.SetServer(CString(u"ftp.example.com"));
            account.SetSubFolder(CString(u"www"));
            account.SetUserName(CString(u"ann"));
            // Marks the account as belonging to the site itself, which is what the tick box on the
            // page reflects.
            account.SetStoredInDocument(true);
            document.SetFTPInfo(account);
        }
        // Created after the account is in place, so that the page finds it when it fills its
        // controls.
        Sheet sheet(&document);
        ASSERT_TRUE(sheet.InitDialog());
        ASSERT_TRUE(sheet.SetActivePage(Sheet::PublishingPage));
        WebSitePublishingDlg& page = sheet.GetPublishingPage();
        EXPECT_EQ(page.GetAccountCombo()->isEnabled(), test.enabled);
        EXPECT_EQ(page.GetUserNameEdit()->isEnabled(), test.enabled);
        EXPECT_EQ(page.GetPasswordEdit()->isEnabled(), test.enabled);
        // Put together from server and subfolder, "ftp.example.com" and "www"; the user name has
        // its own field and is not part of it.
        EXPECT_EQ(page.GetAddressEdit()->text(), QString::fromLatin1(test.address));
        EXPECT_EQ(page.GetUrlEdit()->text(), QStringLiteral("http://")) << "no address yet";
        // The remaining checks untick the site's own account, so they make sense only where there
        // is one.
        if (!test.ownAccount)
            continue;
        EXPECT_TRUE(page.GetSaveInSiteBox()->isChecked());
        EXPECT_EQ(page.GetUserNameEdit()->text(), QStringLiteral("ann"));
        // Takes effect with the click itself; the sheet is neither closed nor asked to leave the
        // page before the document is checked.
        page.GetSaveInSiteBox()->click();
        EXPECT_TRUE(document.GetFTPInfo().GetServer().IsEmpty()) << "the site keeps no account once unticked";
        EXPECT_EQ(site.UndoCount(), 0) << "the account is not a document edit";
    }
    // Both pointers are cleared for the tests that follow: the registry ends with this function,
    // and the sheets and documents of the loop are already gone.
    manager->SetRegistry(nullptr);
    manager->SetFTPInfoContainer(nullptr);
}
