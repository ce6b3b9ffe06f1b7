// The page property sheet: every field OK writes, as one undo step, and
// Cancel writes nothing; the pages' refusals by their string numbers; a
// new page made through the sheet.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

#include "../SiteManagerSite.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "model/webinfo/WebOutputFile.h"
#include "support/TempDir.h"
#include "ui/panels/TessaryLayerList.h"
#include "web/sitemanager/sheets/SiteTreeCombo.h"
#include "web/sitemanager/sheets/WebHtmlPageDlg.h"
#include "web/sitemanager/sheets/WebPageAppearanceDlg.h"
#include "web/sitemanager/sheets/WebPageBackgroundDlg.h"
#include "web/sitemanager/sheets/WebPageEffectsDlg.h"
#include "web/sitemanager/sheets/WebPageNavigationDlg.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSearchDlg.h"
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"
#include "web/sitemanager/sheets/WebSecurityDlg.h"

namespace {

using Sheet = WebPagePropertySheet;

// Runs the edit form on the page, the action filling the shown sheet, and
// answers OK or Cancel.
bool RunSheet(DornelDoc& document, Spread* spread, bool ok, const std::function<void(Sheet&)>& fill,
              int startPage = Sheet::NavigationPage)
{
    // The answer is queued before EditPageProperties opens the sheet, because that call doesn't
    // return until the sheet is closed. The cast holds only while the sheet is the first window
    // the call opens. The return value is EditPageProperties' own, which the tests expect to be
    // true after OK and false after Cancel.
    ScriptedDialogs script;
    script.Answer(ok ? IDOK : IDCANCEL, [&](QWidget& window) { fill(static_cast<Sheet&>(window)); });
    return EditPageProperties(&document, spread, startPage);
}

// Dereferences without a check, so the spread must already have page properties. Callers fetch the
// reference anew for each check, so none of them is left holding one across an undo.
WebPageProperties& Props(Spread* spread)
{
    return *spread->GetPageProperties();
}

// One row of the field table: an edit made in the sheet and a predicate that reads the result back
// from the document, not from the controls.
struct FieldCase
{
    const char* what;
    const char* page;
    // Runs twice for each row, first under Cancel and then under OK on the same site, so it must
    // not depend on having run only once.
    std::function<void(Sheet&)> edit;
    // Asked three times: it must be false after Cancel, true after OK and false again after Undo.
    // The value a row sets therefore has to differ from what the sample site starts with, or the
    // first check fails.
    std::function<bool(SiteManagerSite&, Spread*)> written;
};

} // namespace

TEST(WebPagePropertySheetTest, EveryFieldIsWrittenOnOkAsOneStepAndCancelWritesNothing)
{
    const FieldCase cases[] = {
        {"page name", "About",
         [](Sheet& s) { s.GetNavigationPage().GetPageNameEdit()->setText(QStringLiteral("About us")); },
         [](SiteManagerSite&, Spread* p) { return Props(p).GetPageName() == CString(u"About us"); }},
        {"title", "About",
         [](Sheet& s) {
             // The flag and the text are stored separately and the predicate asks for both, so a
             // sheet that saved just one of them fails the row.
             s.GetNavigationPage().GetUseTitleBox()->setChecked(true);
             s.GetNavigationPage().GetTitleEdit()->setText(QStringLiteral("All about us"));
         },
         [](SiteManagerSite&, Spread* p) {
             return Props(p).GetUseTitle() && Props(p).GetTitle() == CString(u"All about us");
         }},
        {"file name", "About",
         [](Sheet& s) { s.GetNavigationPage().GetFileNameEdit()->setText(QStringLiteral("about-us.html")); },
         [](SiteManagerSite& site, Spread* p) {
             // The file name is read back through the document by spread index, the same way the
             // new page and new folder tests read it.
             return site.GetDocument().GetPageFileName(site.GetDocument().GetSpreadIndex(p, false)) ==
                    CString(u"about-us.html");
         }},
        {"out of navigation", "About",
         [](Sheet& s) { s.GetNavigationPage().GetInNavigationBox()->setChecked(false); },
         [](SiteManagerSite& site, Spread*) { return !site.NodeNamed(QStringLiteral("About"))->IsInNavigation(); }},
        {"separator and description", "About",
         [](Sheet& s) {
             s.GetNavigationPage().GetSeparatorBeforeBox()->setChecked(true);
             s.GetNavigationPage().GetDescriptionEdit()->setPlainText(QStringLiteral("Who we are"));
         },
         [](SiteManagerSite& site, Spread*) {
             // Separator and description belong to the page's node in the site tree, not to its
             // page properties. The node can still be found as "About" because this row leaves the
             // page name alone.
             WebSiteDocPage* node = site.NodeNamed(QStringLiteral("About"));
             return node->GetSeparatorBefore() && node->GetNavDescription() == CString(u"Who we are");
         }},
        {"alignment", "About",
         [](Sheet& s) {
             // RunSheet opens on the navigation page by default, so rows that edit another page
             // switch to it before touching its controls.
             s.SetActivePage(Sheet::AppearancePage);
             // The combo's index is the stored value: choosing entry 2 must give GetCentre() == 2.
             // Reordering the entries would change what saved pages mean.
             s.GetAppearancePage().GetAlignmentCombo()->setCurrentIndex(2);
         },
         [](SiteManagerSite&, Spread* p) { return Props(p).GetCentre() == 2; }},
        {"width", "About",
         [](Sheet& s) {
             s.SetActivePage(Sheet::AppearancePage);
             // The edit takes document units, 750 to a pixel, so 800 pixels is 600000. The same
             // number must come back as the width of the spread's first page, not from the page
             // properties.
             s.GetAppearancePage().GetWidthEdit()->SetValue(800 * 750);
         },
         [](SiteManagerSite&, Spread* p) { return p->GetFirstPageSize().cx == 800 * 750; }},
        {"description and trimmed keywords", "About",
         [](Sheet& s) {
             s.SetActivePage(Sheet::SearchPage);
             s.GetSearchPage().GetDescriptionEdit()->setPlainText(QStringLiteral("Our team"));
             // Only the ends are trimmed: the leading space and comma and the trailing " , " go,
             // while the comma between the keywords and the space inside "jelly fish" stay, which
             // leaves "octopuses, jelly fish".
             s.GetSearchPage().GetKeywordsEdit()->setPlainText(QStringLiteral(" ,octopuses, jelly fish , "));
             s.GetSearchPage().GetIncludeBox()->setChecked(false);
         },
         [](SiteManagerSite&, Spread* p) {
             return Props(p).GetDescription() == CString(u"Our team") &&
                    Props(p).GetSearchWords() == CString(u"octopuses, jelly fish") &&
                    !Props(p).GetIncludeSiteKeywords();
         }},
        {"language typed as it stands", "About",
         [](Sheet& s) {
             s.SetActivePage(Sheet::SearchPage);
             // Sets the edit text instead of choosing an entry, so the value goes in as typing
             // would. Two codes with a comma and lower case letters must be stored with no
             // tidying.
             s.GetSearchPage().GetLanguageCombo()->setEditText(QStringLiteral("pt-br,en"));
         },
         [](SiteManagerSite&, Spread* p) { return Props(p).GetWebLanguage() == CString(u"pt-br,en"); }},
        {"search engine override", "About",
         [](Sheet& s) {
             s.SetActivePage(Sheet::SearchEnginePage);
             WebSearchEngineDlg& page = s.GetSearchEnginePage();
             // Override comes first because boxes on this page are disabled while it is off. The
             // predicate then wants the Override bit set and the Follow bit clear in the same
             // flags value.
             page.GetBox(WebSearchEngineDlg::IDC_OVERRIDE)->setChecked(true);
             page.GetBox(WebSearchEngineDlg::IDC_FOLLOW)->setChecked(false);
         },
         [](SiteManagerSite&, Spread* p) {
             const int flags = Props(p).GetSearchEngineFlags();
             return (flags & WebSearchEngineDlg::Override) && !(flags & WebSearchEngineDlg::Follow);
         }},
        {"entry transition", "About",
         [](Sheet& s) {
             s.SetActivePage(Sheet::EffectsPage);
             WebPageEffectsDlg& page = s.GetEffectsPage();
             // The order follows the enabling rules: the effect waits for the override box, and
             // the duration waits for an effect other than entry 0. The effect is stored as its
             // combo index, here 3.
             page.GetOverrideBox(true)->setChecked(true);
             page.GetEffectCombo(true)->setCurrentIndex(3);
             page.GetDurationEdit(true)->setValue(500);
         },
         [](SiteManagerSite&, Spread* p) {
             return Props(p).GetPageEntryTransition() && Props(p).GetPageEntryEffect() == 3 &&
                    Props(p).GetPageEntryDuration() == 500;
         }},
        {"own background colour once the master below is removed", "Home",
         [](Sheet& s) {
             s.SetActivePage(Sheet::BackgroundPage);
             WebPageBackgroundDlg& page = s.GetBackgroundPage();
             // While a master below supplies the background, the page's own colour controls are
             // disabled. So the master in row 1 is removed first, then the scheme box is cleared,
             // and only then does the colour button take a value.
             page.GetMasterList()->setCurrentRow(1);
             page.GetRemoveButton()->click();
             page.GetUseSchemeBox()->setChecked(false);
             page.GetBackgroundButton()->SetColour(0x00336699);
         },
         [](SiteManagerSite&, Spread* p) {
             const WebBackgroundInfo* background = Props(p).GetBackgroundInfo();
             // The pointer is tested first because a page may have no background info of its own;
             // that counts as not written. In-use, use-colour and the colour itself are separate
             // values, and all three must have been set.
             return background && background->GetInUse() && background->GetUseColour() &&
                    background->GetColour() == 0x00336699;
         }},
    };
    for (const FieldCase& test : cases) {
        SCOPED_TRACE(test.what);
        // The sheet remembers its last page from one opening to the next, beyond the life of a
        // single sheet. Forgetting it here keeps a row from depending on the test or row that ran
        // before.
        Sheet::ForgetRememberedPage();
        // A fresh site for each row, so the undo count starts at 0 and no earlier edit can make a
        // predicate true.
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        Spread* page = site.SpreadNamed(QString::fromLatin1(test.page));
        ASSERT_NE(page, nullptr);
        // Cancel runs before OK on the same site. An edit that leaked into the document while the
        // sheet was open would show in the predicate or in the undo count.
        EXPECT_FALSE(RunSheet(document, page, false, test.edit));
        EXPECT_FALSE(test.written(site, page));
        EXPECT_EQ(site.UndoCount(), 0);

        EXPECT_TRUE(RunSheet(document, page, true, test.edit));
        EXPECT_TRUE(test.written(site, page));
        // An assertion that stops the test, because the next lines read the description of step 0
        // and undo it. Exactly one step also means that changes to tree node, file name and
        // properties have been grouped together.
        ASSERT_EQ(site.UndoCount(), 1);
        EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Set Web Page Properties"));
        document.GetCmdStack()->Undo();
        EXPECT_FALSE(test.written(site, page));
    }
}

TEST(WebPagePropertySheetTest, OkWithoutChangesAddsNoStep)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    Spread* page = site.SpreadNamed(QStringLiteral("About"));
    EXPECT_TRUE(RunSheet(site.GetDocument(), page, true, [](Sheet& s) {
        // Visits the pages from 0 to GetPageCount() - 1 without editing. A page that altered a
        // value merely by being shown and left would turn up as an undo step after OK.
        for (int i = 0; i < s.GetPageCount(); ++i)
            s.SetActivePage(i);
    }));
    EXPECT_EQ(site.UndoCount(), 0);
}

TEST(WebPagePropertySheetTest, TheSecurityStartPageIsRememberedForTheNextPlainOpening)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    Spread* page = site.SpreadNamed(QStringLiteral("About"));
    // Starts at -1, which no page index equals, so the first check fails if the sheet never
    // opened.
    int shown = -1;
    RunSheet(site.GetDocument(), page, false, [&](Sheet& s) { shown = s.GetActiveIndex(); }, Sheet::SecurityPage);
    EXPECT_EQ(shown, Sheet::SecurityPage);
    // A start page of -1 asks for no page in particular, so the sheet falls back on the remembered
    // one. The first opening ended in Cancel, which shows that remembering does not depend on OK.
    RunSheet(site.GetDocument(), page, false, [&](Sheet& s) { shown = s.GetActiveIndex(); }, -1);
    EXPECT_EQ(shown, Sheet::SecurityPage);
}

TEST(WebPagePropertySheetTest, NavigationRefusalsNameTheirMessages)
{
    struct Case
    {
        const char* what;
        const char16_t* fileName;
        bool redirect;
        const char16_t* delay;
        // Replies queued for the message boxes, in order. The list is empty where a box only
        // reports a refusal or where none appears.
        std::vector<int> answers;
        // Compared as a whole list, so an extra box, a missing one or a different order fails the
        // row.
        std::vector<UINT> shown;
        bool accepted;
    };
    // The doubled backslash is one character in the string, so "news\\about.html" is the folder
    // news and the name about.html. The site has no such folder, so the page asks before
    // accepting: Cancel makes Validate return false, OK makes it return true. "news\\" ends at the
    // separator, which leaves no name at all.
    const Case cases[] = {
        {"a character no file name may hold", u"ab:c.html", false, u"10", {}, {WebPageNavigationDlg::IDS_INVALID_CHARACTERS}, false},
        {"a folder and no name", u"news\\", false, u"10", {}, {WebPageNavigationDlg::IDS_NAME_MISSING}, false},
        {"a new folder, refused", u"news\\about.html", false, u"10", {IDCANCEL}, {WebPageNavigationDlg::IDS_CREATE_FOLDER}, false},
        {"a new folder, accepted", u"news\\about.html", false, u"10", {IDOK}, {WebPageNavigationDlg::IDS_CREATE_FOLDER}, true},
        {"a delay that is no number", u"about.html", true, u"soon", {}, {WebPageNavigationDlg::IDS_ENTER_DELAY}, false},
        {"a delay in seconds", u"about.html", true, u"7", {}, {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SiteManagerSite site;
        // The navigation page is built by itself, with no sheet around it, so InitDialog has to be
        // called by hand before its controls are used.
        WebPageNavigationDlg page(&site.GetDocument(), site.SpreadNamed(QStringLiteral("About")));
        ASSERT_TRUE(page.InitDialog());
        // The delay matters only with a redirect, so the link is set before the delay text. "soon"
        // is refused and "7" accepted with a link in place; the other rows have no link and leave
        // the delay at "10".
        if (test.redirect) {
            Hyperlink link;
            link.SetURL(CString(u"http://example.com/"));
            page.SetRedirectLink(&link);
        }
        page.GetFileNameEdit()->setText(QString::fromUtf16(test.fileName));
        page.GetDelayEdit()->setText(QString::fromUtf16(test.delay));
        ScriptedMessageBoxes boxes;
        // Answers must be queued before Validate, which raises the boxes itself and waits for the
        // reply.
        for (int answer : test.answers)
            boxes.Answer(answer);
        EXPECT_EQ(page.Validate(), test.accepted);
        EXPECT_EQ(boxes.GetShownIds(), test.shown);
    }
}

TEST(WebPagePropertySheetTest, AFileNameInANewFolderMakesTheFolderOnOkAfterOneQuestion)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Spread* page = site.SpreadNamed(QStringLiteral("About"));
    ScriptedMessageBoxes boxes;
    // Just one answer is queued although the name is used twice, once when the page is checked and
    // once when the folder is made. The list of shown boxes below must hold the question a single
    // time.
    boxes.Answer(IDOK);
    EXPECT_TRUE(RunSheet(document, page, true, [](Sheet& s) {
        s.GetNavigationPage().GetFileNameEdit()->setText(QStringLiteral("company\\about.html"));
    }));
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebPageNavigationDlg::IDS_CREATE_FOLDER});
    WebSiteDirectory* folder = document.GetWebRootDir()->FindChild(CString(u"company"));
    ASSERT_NE(folder, nullptr);
    // The typed path has been split: the page now points at the new folder under the web root, and
    // the file name holds only "about.html".
    EXPECT_EQ(Props(page).GetDirectory(document.GetWebRootDir()), folder);
    EXPECT_EQ(document.GetPageFileName(document.GetSpreadIndex(page, false)), CString(u"about.html"));
    ASSERT_EQ(site.UndoCount(), 1);
    // The folder was made inside the same step as the page change, so one Undo has to take it away
    // again as well.
    document.GetCmdStack()->Undo();
    EXPECT_EQ(document.GetWebRootDir()->FindChild(CString(u"company")), nullptr);
}

TEST(WebPagePropertySheetTest, TheHomePageStaysInNavigationAndTheDelayWaitsForALink)
{
    SiteManagerSite site;
    WebPageNavigationDlg home(&site.GetDocument(), site.SpreadNamed(QStringLiteral("Home")));
    ASSERT_TRUE(home.InitDialog());
    // Only the choice of being in navigation is locked for the home page; its separator and
    // description can still be edited.
    EXPECT_FALSE(home.GetInNavigationBox()->isEnabled());
    EXPECT_TRUE(home.GetSeparatorBeforeBox()->isEnabled());
    EXPECT_TRUE(home.GetDescriptionEdit()->isEnabled());
    EXPECT_FALSE(home.GetDelayEdit()->isEnabled());
    Hyperlink link;
    link.SetURL(CString(u"http://example.com/"));
    home.SetRedirectLink(&link);
    EXPECT_TRUE(home.GetDelayEdit()->isEnabled());
    // A null link removes the redirect, and the delay must be disabled again at once, without
    // reopening the page.
    home.SetRedirectLink(nullptr);
    EXPECT_FALSE(home.GetDelayEdit()->isEnabled());
}

// A label with a mnemonic shows its ampersand unless it has a buddy; the
// file name's label stands before a row of two controls, where the form
// finds none.
TEST(WebPagePropertySheetTest, EveryMnemonicLabelHasABuddyAndTheFileNameLabelLeadsToItsEdit)
{
    SiteManagerSite site;
    std::vector<WebTreeHtmlPage*> htmlPages;
    site.GetDocument().GetWebSiteProperties()->GetHtmlPageNodes(htmlPages);
    // The HTML page dialog is built on the first node of this list, and front() on an empty vector
    // is undefined.
    ASSERT_FALSE(htmlPages.empty());
    WebPageNavigationDlg navigation(&site.GetDocument(), site.SpreadNamed(QStringLiteral("About")));
    WebHtmlPageDlg html(&site.GetDocument(), *htmlPages.front());
    const struct
    {
        const char* what;
        QWidget* dialog;
        // Wraps each dialog's InitDialog, so that the loop can treat two unrelated dialog classes
        // alike.
        std::function<bool()> init;
        // A plain function pointer is enough because the lambdas capture nothing. Each one casts
        // the widget back to its own dialog class, so a row's dialog and its accessor must match.
        QLineEdit* (*fileName)(QWidget*);
    } cases[] = {
        {"the page's Navigation tab", &navigation, [&] { return bool(navigation.InitDialog()); },
         [](QWidget* w) { return static_cast<WebPageNavigationDlg*>(w)->GetFileNameEdit(); }},
        {"the HTML page dialog", &html, [&] { return bool(html.InitDialog()); },
         [](QWidget* w) { return static_cast<WebHtmlPageDlg*>(w)->GetFileNameEdit(); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_TRUE(each.init());
        const QLabel* fileLabel = nullptr;
        for (const QLabel* label : each.dialog->findChildren<QLabel*>()) {
            // A doubled ampersand is a literal one and no mnemonic, so the pairs are removed
            // before looking for a single one: "R&&D" becomes "RD" and is skipped, while "File
            // &name:" is kept. The copy is needed because remove() changes the string it is called
            // on.
            const QString text = QString(label->text()).remove(QStringLiteral("&&"));
            if (!text.contains(QLatin1Char('&')))
                continue;
            // An expectation that lets the loop go on, so one run reports each label that lacks a
            // buddy, by its text.
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
            if (label->text() == QStringLiteral("File &name:"))
                fileLabel = label;
        }
        // Fails if the label's text no longer matches exactly, and guards the dereference on the
        // next line.
        ASSERT_NE(fileLabel, nullptr);
        EXPECT_EQ(fileLabel->buddy(), each.fileName(each.dialog));
    }
}

TEST(WebPagePropertySheetTest, ARedirectIsStoredWithItsDelay)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    Spread* page = site.SpreadNamed(QStringLiteral("Team"));
    EXPECT_TRUE(RunSheet(site.GetDocument(), page, true, [](Sheet& s) {
        // The link is local to this lambda and is gone before the sheet's OK writes anything, so
        // the navigation page has to keep its own copy of what it is given.
        Hyperlink link;
        link.SetURL(CString(u"http://example.com/moved"));
        s.GetNavigationPage().SetRedirectLink(&link);
        s.GetNavigationPage().GetDelayEdit()->setText(QStringLiteral("4"));
    }));
    ASSERT_NE(Props(page).GetRedirectLink(), nullptr);
    EXPECT_EQ(Props(page).GetRedirectLink()->GetURL(), CString(u"http://example.com/moved"));
    EXPECT_EQ(Props(page).GetRedirectInterval(), 4);
}

TEST(WebPagePropertySheetTest, EnablingFollowsTheChoices)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    {
        WebPageEffectsDlg effects(&document, site.SpreadNamed(QStringLiteral("About")));
        ASSERT_TRUE(effects.InitDialog());
        effects.GetOverrideBox(true)->setChecked(true);
        // Entry 0 leaves the duration with nothing to time, so its field is disabled even though
        // the override is on; entry 5 enables it.
        effects.GetEffectCombo(true)->setCurrentIndex(0);
        EXPECT_FALSE(effects.GetDurationEdit(true)->isEnabled());
        effects.GetEffectCombo(true)->setCurrentIndex(5);
        EXPECT_TRUE(effects.GetDurationEdit(true)->isEnabled());
        // The override box governs the effect combo whatever is selected there: entry 5 is still
        // chosen when the combo is disabled.
        effects.GetOverrideBox(true)->setChecked(false);
        EXPECT_FALSE(effects.GetEffectCombo(true)->isEnabled());
    }
    {
        // Robots meta tags, robots.txt and the sitemap all off: nothing to
        // index, no sitemap entries.
        document.GetKeyValues().m_nWebSearchEngineFlags = 0x1F0 & ~0xE;
        WebSearchEngineDlg engine(&document, false, nullptr);
        ASSERT_TRUE(engine.InitDialog());
        EXPECT_TRUE(engine.GetBox(WebSearchEngineDlg::IDC_OVERRIDE)->isChecked());
        EXPECT_EQ(engine.GetFrequencyCombo()->currentText(), QStringLiteral("Monthly"));
        EXPECT_EQ(engine.GetPriorityCombo()->currentText(), QStringLiteral("0.5"));
        engine.GetBox(WebSearchEngineDlg::IDC_ROBOTS_META)->setChecked(false);
        EXPECT_FALSE(engine.GetBox(WebSearchEngineDlg::IDC_INDEX)->isEnabled());
        EXPECT_FALSE(engine.GetBox(WebSearchEngineDlg::IDC_LAST_MODIFIED)->isEnabled());
        // Clearing the override also disables the robots box, which the lines above could still
        // change.
        engine.GetBox(WebSearchEngineDlg::IDC_OVERRIDE)->setChecked(false);
        EXPECT_FALSE(engine.GetBox(WebSearchEngineDlg::IDC_ROBOTS_META)->isEnabled());
    }
    {
        // A master below the page's content gives it its background.
        WebPageBackgroundDlg onMaster(&document, site.SpreadNamed(QStringLiteral("About")), false, false);
        ASSERT_TRUE(onMaster.InitDialog());
        EXPECT_FALSE(onMaster.GetUseSchemeBox()->isEnabled());
        EXPECT_FALSE(onMaster.GetBackgroundButton()->isEnabled());
        // Home starts out with a master below it too, so its scheme box is disabled at first.
        // Removing the master in row 1 must enable it straight away, before anything is saved.
        WebPageBackgroundDlg own(&document, site.SpreadNamed(QStringLiteral("Home")), false, false);
        ASSERT_TRUE(own.InitDialog());
        EXPECT_FALSE(own.GetUseSchemeBox()->isEnabled());
        own.GetMasterList()->setCurrentRow(1);
        own.GetRemoveButton()->click();
        EXPECT_TRUE(own.GetUseSchemeBox()->isEnabled());
        // The colour button has two conditions: no master supplying the background, and the scheme
        // box cleared.
        own.GetUseSchemeBox()->setChecked(false);
        EXPECT_TRUE(own.GetBackgroundButton()->isEnabled());
        own.GetUseImageBox()->setChecked(true);
        // A preset position such as entry 3 fixes the offsets, so the X field is disabled; only
        // the custom position hands it to the user.
        own.GetPositionCombo()->setCurrentIndex(3);
        EXPECT_FALSE(own.GetXEdit()->isEnabled());
        own.GetPositionCombo()->setCurrentIndex(WebPageBackgroundDlg::kCustomPosition);
        EXPECT_TRUE(own.GetXEdit()->isEnabled());
    }
}

TEST(WebPagePropertySheetTest, ProtectionWithoutAGroupLeavesThePageOpen)
{
    Sheet::ForgetRememberedPage();
    SiteManagerSite site;
    Spread* page = site.SpreadNamed(QStringLiteral("About"));
    EXPECT_TRUE(RunSheet(site.GetDocument(), page, true, [](Sheet& s) {
        s.SetActivePage(Sheet::SecurityPage);
        // Protection is ticked but no group is chosen. OK still succeeds, yet the page stays
        // unprotected and no undo step appears, because nothing was changed.
        s.GetSecurityPage().GetProtectBox()->setChecked(true);
    }));
    EXPECT_FALSE(Props(page).GetSecurityAttributes().IsProtected());
    EXPECT_EQ(site.UndoCount(), 0);
}

TEST(WebPagePropertySheetTest, ANewPageGoesWhereThePlacementSaysAsOneStep)
{
    struct Case
    {
        const char* what;
        int placement;
        const char* anchor;
        // The node's place afterwards: its parent's and previous sibling's titles.
        const char* parent;
        // Null means no previous sibling for a page put before or after another. For the child-of
        // row the loop checks something else: that the new page has no next sibling, which makes
        // it the last child.
        const char* previous;
    };
    // In the sample site Home comes before About at the top level, so a page put before About must
    // have Home as its previous sibling. Team is the first child of About, so a page put before it
    // has About as parent and no previous sibling.
    const Case cases[] = {
        {"after", WebPageAppearanceDlg::After, "About", nullptr, "About"},
        {"before a page with a previous sibling", WebPageAppearanceDlg::Before, "About", nullptr, "Home"},
        {"before a first child", WebPageAppearanceDlg::Before, "Team", "About", nullptr},
        {"child of, after its children", WebPageAppearanceDlg::ChildOf, "About", "About", nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        const int pages = document.GetPageCount();
        WebTree* made = nullptr;
        ScriptedDialogs script;
        // The sheet exists only while InsertNewPage is running, so its starting page and title are
        // checked inside this callback.
        script.AnswerOK([&](QWidget& window) {
            auto& sheet = static_cast<Sheet&>(window);
            EXPECT_EQ(sheet.GetActiveIndex(), Sheet::AppearancePage);
            EXPECT_EQ(sheet.GetTitle(), CString(u"New Page Properties"));
            sheet.GetAppearancePage().GetPlacementButton(test.placement)->setChecked(true);
            sheet.GetAppearancePage().GetPlacementCombo()->SelectNode(site.NodeNamed(QString::fromLatin1(test.anchor)));
        });
        // Home is passed as the starting node, but no row uses it as the anchor. The page must
        // land where the sheet's placement says, not beside the node that was passed in.
        ASSERT_TRUE(InsertNewPage(&document, false, site.NodeNamed(QStringLiteral("Home")), &made));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(document.GetPageCount(), pages + 1);
        auto* parent = static_cast<WebTree*>(made->GetParent());
        if (test.parent)
            EXPECT_EQ(parent->GetTitle(), CString(QString::fromLatin1(test.parent)));
        else
            EXPECT_EQ(parent, document.GetWebSiteProperties()->GetRoot());
        auto* previous = static_cast<WebTree*>(made->GetPreviousSibling());
        if (test.previous)
            ASSERT_TRUE(previous && previous->GetTitle() == CString(QString::fromLatin1(test.previous)));
        else if (test.placement == WebPageAppearanceDlg::ChildOf)
            EXPECT_EQ(made->GetNextSibling(), nullptr);
        else
            EXPECT_EQ(previous, nullptr);
        ASSERT_EQ(site.UndoCount(), 1);
        EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Insert Blank Page"));
        // Taking back the single step must remove the page itself, which brings the count back to
        // the one noted before the insertion.
        document.GetCmdStack()->Undo();
        EXPECT_EQ(document.GetPageCount(), pages);
    }
}

TEST(WebPagePropertySheetTest, ANewPageTakesTheSheetsValues)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebTree* made = nullptr;
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& sheet = static_cast<Sheet&>(window);
        sheet.SetActivePage(Sheet::NavigationPage);
        sheet.GetNavigationPage().GetPageNameEdit()->setText(QStringLiteral("Contact"));
        sheet.GetNavigationPage().GetFileNameEdit()->setText(QStringLiteral("contact.html"));
        sheet.SetActivePage(Sheet::SearchPage);
        sheet.GetSearchPage().GetDescriptionEdit()->setPlainText(QStringLiteral("How to reach us"));
    });
    ASSERT_TRUE(InsertNewPage(&document, false, site.NodeNamed(QStringLiteral("About")), &made));
    // InsertNewPage hands back the tree node, while the values are kept with the spread, so the
    // spread is looked up from the node before its properties are read.
    Spread* spread = document.FindSpreadForSitePage(dynamic_cast<WebSiteDocPage*>(made));
    ASSERT_NE(spread, nullptr);
    EXPECT_EQ(Props(spread).GetPageName(), CString(u"Contact"));
    EXPECT_EQ(Props(spread).GetDescription(), CString(u"How to reach us"));
    EXPECT_EQ(document.GetPageFileName(document.GetSpreadIndex(spread, false)), CString(u"contact.html"));
    // A new page overrides the site's search engine settings with the site's own.
    EXPECT_TRUE(Props(spread).GetSearchEngineFlags() & WebSearchEngineDlg::Override);
    // Inserting the page and storing the sheet's values must be one step together; otherwise an
    // undo would leave a blank page behind.
    EXPECT_EQ(site.UndoCount(), 1);
}

TEST(WebPagePropertySheetTest, ASoundThatIsGoneIsRefusedAndTheOutputNameTakesItsExtension)
{
    TempDir dir;
    const QString sound = dir.File(QStringLiteral("tune.wav"));
    {
        // The inner block closes the file before the dialog looks at it. Four bytes are enough,
        // because the page accepts the file without needing playable sound in it.
        QFile file(sound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    SiteManagerSite site;
    WebPageEffectsDlg page(&site.GetDocument(), site.SpreadNamed(QStringLiteral("About")));
    ASSERT_TRUE(page.InitDialog());
    page.GetUseSoundBox()->setChecked(true);
    page.GetSoundCombo()->setEditText(dir.File(QStringLiteral("gone.wav")));
    {
        // Each scripted set of boxes lives in its own block, so its list of shown ids starts empty
        // and holds only what this call raised.
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(page.OnKillActive());
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebPageEffectsDlg::IDS_FILE_MISSING});
    }
    page.GetSoundCombo()->setEditText(sound);
    EXPECT_TRUE(page.OnKillActive());
    // An output name of another kind of file is offered back with the
    // sound's extension; Cancel stays on the page.
    const_cast<ResourceOutputPair&>(page.GetSound()).GetOutputFile().SetExplicitName(CString(u"theme.mp3"));
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        EXPECT_FALSE(page.OnKillActive());
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebPageEffectsDlg::IDS_EXTENSION_MISMATCH});
    }
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    EXPECT_TRUE(page.OnKillActive());
    // The name before the dot is kept and only the extension follows the sound: theme.mp3 with
    // tune.wav as the source gives theme.wav.
    EXPECT_EQ(page.GetSound().GetOutputFile().GetName(), CString(u"theme.wav"));
}

TEST(WebPagePropertySheetTest, CopyingFromAMasterPageNeverCopiesAttachedHtml)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    WebPageAppearanceDlg page(&document, nullptr, true, site.NodeNamed(QStringLiteral("About")), false);
    ASSERT_TRUE(page.InitDialog());
    EXPECT_FALSE(page.GetSourceCombo()->isEnabled()) << "the source waits for Copy objects";
    page.GetCopyObjectsBox()->setChecked(true);
    EXPECT_TRUE(page.GetSourceCombo()->isEnabled());
    // Selecting reports whether the node was found in the list, so the test stops here if Team is
    // not offered as a source.
    ASSERT_TRUE(page.GetSourceCombo()->SelectNode(site.NodeNamed(QStringLiteral("Team"))));
    EXPECT_TRUE(page.GetCopyHtmlBox()->isEnabled());
    ASSERT_TRUE(page.GetSourceCombo()->SelectMaster(document.GetMasterSpread(0)));
    // The box was enabled a moment ago for an ordinary page, so switching the source to a master
    // must disable it again.
    EXPECT_FALSE(page.GetCopyHtmlBox()->isEnabled());
    // The width is refused outside 10 to 72000 pixels.
    page.GetWidthEdit()->setText(QStringLiteral("5"));
    double value = 0;
    // 10 * 750 is 7500, ten pixels in document units. The check passes if GetValue refuses the
    // text or gives at least 7500; a plain 5 pixels, 3750, getting through would fail it.
    EXPECT_FALSE(page.GetWidthEdit()->GetValue(value) && value < 10 * 750);
}
