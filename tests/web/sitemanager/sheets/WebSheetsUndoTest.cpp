// The page and site sheets against the document's whole state: OK with
// changes on any page is one step whose undo gives back the document as
// it was (and redo as it became), an untouched OK adds no step, and
// Cancel leaves the document as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

#include "../SiteManagerSite.h"
#include "document/DocumentKeyValues.h"
#include "model/Hyperlink.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "web/sitemanager/sheets/WebPageAppearanceDlg.h"
#include "web/sitemanager/sheets/WebPageEffectsDlg.h"
#include "web/sitemanager/sheets/WebPageNavigationDlg.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSearchDlg.h"
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"
#include "web/sitemanager/sheets/WebSiteFeaturesDlg.h"
#include "web/sitemanager/sheets/WebSiteOptionsDlg.h"
#include "web/sitemanager/sheets/WebSiteOutputDlg.h"
#include "web/sitemanager/sheets/WebSitePropertySheet.h"

namespace {

using DocumentDump::DumpDocument;
using DocumentDump::SameDump;

// Puts each row of a table of sheet edits through three passes on one site: Cancel with the edit,
// OK without it, OK with it. After each pass it compares a text dump of the whole document, not
// just the field edited. The passes depend on their order: the first two must leave both dump and
// undo count alone, so the text taken at the start still serves as the state the last pass must
// undo to. Each row pairs a runner, which scripts the modal sheet's answer, with an edit that
// casts the window back to the sheet that runner opens.
struct SheetCase
{
    const char* what;
    // Runs the sheet with the answer, the edit filling it.
    std::function<bool(SiteManagerSite&, int answer, const std::function<void(QWidget&)>& edit)> run;
    // Called once under Cancel and once under OK on the same site, so it must work from the
    // unchanged document both times.
    std::function<void(QWidget&)> edit;
};

// The scripted answers have to be in place before EditPageProperties, because that call returns
// only when the sheet has been closed. The result is false for IDCANCEL and true for IDOK, whether
// or not anything changed.
bool RunPageSheet(SiteManagerSite& site, int answer, const std::function<void(QWidget&)>& edit, int start)
{
    // The remembered page outlives a sheet, so it is cleared to keep one run from steering the
    // next.
    WebPagePropertySheet::ForgetRememberedPage();
    ScriptedDialogs dialogs;
    dialogs.Answer(answer, [&](QWidget& window) { edit(window); });
    ScriptedMessageBoxes boxes;
    // One IDOK waits for a message box, such as a question about a folder that does not exist yet.
    // The passes without an edit have no use for it.
    boxes.Answer(IDOK);
    return EditPageProperties(&site.GetDocument(), site.SpreadNamed(QStringLiteral("About")), start);
}

// No message box answers are scripted here, so a row for the site sheet should use an edit that OK
// accepts without asking anything.
bool RunSiteSheet(SiteManagerSite& site, int answer, const std::function<void(QWidget&)>& edit, int start)
{
    WebSitePropertySheet::ForgetRememberedPage();
    ScriptedDialogs dialogs;
    dialogs.Answer(answer, [&](QWidget& window) { edit(window); });
    return ShowSiteProperties(&site.GetDocument(), start);
}

// The cast is unchecked: the window must come from RunPageSheet. A row that pairs a site runner
// with a page edit would compile and then be undefined behaviour.
WebPagePropertySheet& PageSheet(QWidget& window)
{
    return static_cast<WebPagePropertySheet&>(window);
}

WebSitePropertySheet& SiteSheet(QWidget& window)
{
    return static_cast<WebSitePropertySheet&>(window);
}

} // namespace

TEST(WebSheetsUndoTest, OkIsOneStepThatUndoesToTheDocumentAsItWas)
{
    using P = WebPagePropertySheet;
    using S = WebSitePropertySheet;
    // The outer call fixes the start page and returns a function with the signature SheetCase::run
    // needs. The page number is captured by value because the outer call has ended long before the
    // loop uses it.
    auto page = [](int start) {
        return [start](SiteManagerSite& site, int answer, const std::function<void(QWidget&)>& edit) {
            return RunPageSheet(site, answer, edit, start);
        };
    };
    auto siteSheet = [](int start) {
        return [start](SiteManagerSite& site, int answer, const std::function<void(QWidget&)>& edit) {
            return RunSiteSheet(site, answer, edit, start);
        };
    };
    const SheetCase cases[] = {
        {"page: a file in a new folder, a title and a redirect", page(P::NavigationPage),
         [](QWidget& w) {
             WebPageNavigationDlg& nav = PageSheet(w).GetNavigationPage();
             // The back-slash separates folder and file, so this one text asks for the folder
             // company as well as a new name.
             nav.GetFileNameEdit()->setText(QStringLiteral("company\\about.html"));
             nav.GetUseTitleBox()->setChecked(true);
             nav.GetTitleEdit()->setText(QStringLiteral("About the company"));
             nav.GetDescriptionEdit()->setPlainText(QStringLiteral("Who we are"));
             Hyperlink link;
             link.SetURL(CString(u"http://example.com/"));
             nav.SetRedirectLink(&link);
             nav.GetDelayEdit()->setText(QStringLiteral("3"));
         }},
        {"page: alignment", page(P::AppearancePage),
         [](QWidget& w) { PageSheet(w).GetAppearancePage().GetAlignmentCombo()->setCurrentIndex(1); }},
        {"page: search words and language", page(P::SearchPage),
         [](QWidget& w) {
             PageSheet(w).GetSearchPage().GetKeywordsEdit()->setPlainText(QStringLiteral("reef, coral"));
             PageSheet(w).GetSearchPage().GetLanguageCombo()->setEditText(QStringLiteral("fr"));
         }},
        {"page: search engine override", page(P::SearchEnginePage),
         [](QWidget& w) {
             // Nothing but the tick changes, so the override flag alone has to show in the dump
             // and make a step.
             PageSheet(w).GetSearchEnginePage().GetBox(WebSearchEngineDlg::IDC_OVERRIDE)->setChecked(true);
         }},
        {"page: an exit transition", page(P::EffectsPage),
         [](QWidget& w) {
             WebPageEffectsDlg& effects = PageSheet(w).GetEffectsPage();
             // The argument false picks the controls of the exit transition, and the override is
             // ticked before an effect is chosen.
             effects.GetOverrideBox(false)->setChecked(true);
             effects.GetEffectCombo(false)->setCurrentIndex(4);
         }},
        {"site: upper-case warning", siteSheet(S::OptionsPage),
         [](QWidget& w) { SiteSheet(w).GetOptionsPage().GetWarnUpperCaseBox()->setChecked(false); }},
        {"site: copyright", siteSheet(S::OutputPage),
         [](QWidget& w) {
             SiteSheet(w).GetOutputPage().GetCopyrightEdit()->setPlainText(QStringLiteral("2027 Reef"));
             SiteSheet(w).GetOutputPage().GetInsertCopyrightButton()->click();
         }},
        {"site: smart object colours", siteSheet(S::FeaturesPage),
         [](QWidget& w) { SiteSheet(w).GetFeaturesPage().GetSchemeMatchBox()->setChecked(true); }},
        {"site: keywords", siteSheet(S::SearchPage),
         [](QWidget& w) { SiteSheet(w).GetSearchPage().GetKeywordsEdit()->setPlainText(QStringLiteral("sea")); }},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.what);
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        // A sitemap needs the site's address; these cases are not about it.
        document.GetKeyValues().m_strSiteBaseUrl = CString(u"http://example.org/");
        // Taken after the address is written straight into the key values. That write makes no
        // undo step, so the address belongs to the state that undo must come back to.
        const std::string before = DumpDocument(document);

        EXPECT_FALSE(c.run(site, IDCANCEL, c.edit));
        EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(document)) << "Cancel";
        EXPECT_EQ(site.UndoCount(), 0);

        // True here only says the sheet was closed with OK; the zero undo count shows that nothing
        // was written.
        EXPECT_TRUE(c.run(site, IDOK, [](QWidget&) {}));
        EXPECT_EQ(site.UndoCount(), 0) << "an untouched OK";
        EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(document)) << "an untouched OK";

        EXPECT_TRUE(c.run(site, IDOK, c.edit));
        // Stops the row unless there is exactly one step, since the undo and redo check below
        // would otherwise compare the wrong states.
        ASSERT_EQ(site.UndoCount(), 1);
        const std::string after = DumpDocument(document);
        // Without this a row whose edit had no effect on the dump could pass, because undoing
        // nothing also gives the old text.
        EXPECT_NE(after, before);
        DocumentDump::ExpectUndoRedo(document, before, after);
    }
}
