// The buttons of other windows that open the hyperlink dialog: each opens it
// on its caller's link, and OK changes that link where the caller keeps it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupBaseControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetPage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "support/dialogs/PickLinkKind.h"
#include "ui/controls/LinkImageTreeView.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/ui/WebFormActionDlg.h"
#include "web/forms/ui/WebFormPropertySheet.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/ui/AnimatedMarqueeDlg.h"
#include "web/objects/ui/AnimatedMarqueePage.h"
#include "web/sitemanager/sheets/WebPageNavigationDlg.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerRedirect.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerRedirectListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

// The caller's link starts at kOld and the scripted answer types kNew. The two must differ:
// reading kNew back then shows that the dialog's value reached the place where the caller keeps
// its link.
const QString kOld = QStringLiteral("http://old.tessary.test/");
const QString kNew = QStringLiteral("http://new.tessary.test/");

using Answer = std::function<void(QWidget&)>;

// ChangeLink expects a link built here to open on the Internet page, so type 1 has to stay the
// kind that page edits.
void LinkTo(Hyperlink& link, const QString& url)
{
    link.SetType(1);
    link.SetURL(CString(url));
}

// The hyperlink dialog as the user meets it: it shows the caller's address
// (or, for a new navigation link, the title-only kind), and the user types
// the new address and a title.
Answer ChangeLink(bool opensOnOld)
{
    // The flag is captured by value because the returned function runs after ChangeLink has ended.
    // A failed ASSERT leaves only this lambda, which is possible because Answer returns void; the
    // test body still goes on to compare addresses.
    return [opensOnOld](QWidget& window) {
        auto& dialog = static_cast<WebHyperlinkSetup&>(window);
        WebHyperlinkSetupPage* shown = dialog.GetSelectedPage();
        ASSERT_NE(shown, nullptr);
        if (opensOnOld) {
            auto* page = dynamic_cast<WebHyperlinkSetupInternetPage*>(shown);
            ASSERT_NE(page, nullptr) << "opens on the caller's kind of link";
            EXPECT_EQ(page->GetUrlCombo()->currentText(), kOld) << "opens on the caller's link";
        } else {
            EXPECT_EQ(shown->GetLinkType(), 10) << "a new link starts as a title only";
        }
        // The kind is picked in both cases, and the typing uses the page this call returns rather
        // than the one read above.
        auto* page = dynamic_cast<WebHyperlinkSetupInternetPage*>(PickLinkKind(window, QStringLiteral("Internet Page")));
        ASSERT_NE(page, nullptr);
        page->GetUrlCombo()->setEditText(kNew);
        // A title is typed only where the combo is enabled and still empty. Callers without link
        // properties have it disabled, and a title the link already carries stays as it is.
        if (WebHyperlinkSetupBaseControls* controls = dialog.GetBaseControls())
            if (controls->GetTitleCombo()->isEnabled() && controls->GetTitleCombo()->currentText().isEmpty())
                controls->GetTitleCombo()->setEditText(QStringLiteral("New"));
    };
}

// The answer, once the dialog is seen to keep no access key, target or
// title for the caller's link.
Answer WithoutLinkProperties(const Answer& answer)
{
    // The answer is copied into the lambda, since the reference need not outlive this call. The
    // checks run first, on the dialog as it opened, before the wrapped answer changes anything.
    // isVisibleTo asks whether the edit would show along with the window, so the check does not
    // depend on the window being on screen.
    return [answer](QWidget& window) {
        WebHyperlinkSetupBaseControls* controls = static_cast<WebHyperlinkSetup&>(window).GetBaseControls();
        ASSERT_NE(controls, nullptr);
        EXPECT_FALSE(controls->GetAccessKeyEdit()->isVisibleTo(&window)) << "no access key";
        EXPECT_FALSE(controls->GetTitleCombo()->isEnabled()) << "no title";
        answer(window);
    };
}

// A site of three pages on the first master page, its registry in a
// temporary folder.
class CallerSite
{
public:
    CallerSite()
    {
        // The web-resources service that a form's redirect belongs to.
        VCRegistry install(0);
        // This registry only produces the text of the install file; the application reads it
        // through SetFiles below.
        install.Set(CString(u"Misc"), CString(u"VwrUri"), CString(u"resources.example"));
        QFile file(m_Dir.File(QStringLiteral("install.txt")));
        if (file.open(QIODevice::WriteOnly))
            file.write(install.WriteText());
        // Closing flushes what QFile has buffered, so it has to come before the registry is
        // pointed at the file.
        file.close();
        VCAppRegistry::Instance()->SetFiles(m_Dir.File(QStringLiteral("user.txt")), file.fileName());
        // The default spreads bring the first page, so the loop starts at 1 and inserts two more,
        // which makes the three that the name loop indexes as 0 to 2.
        m_Document.SetDocModel(std::make_unique<DocModelMultiple>());
        m_Document.GetDocModel()->CreateDefaultSpreads();
        for (int i = 1; i < 3; ++i)
            m_Document.GetDocModel()->InsertPage(-1, nullptr, m_Document.GetMasterSpread(0));
        const char16_t* names[] = {u"Home", u"About", u"Team"};
        for (int i = 0; i < 3; ++i)
            m_Document.GetSpread(i)->GetPageProperties()->SetPageName(CString(names[i]));
    }
    ~CallerSite()
    {
        // The registry instance is shared by the whole process, so the constructor's paths have to
        // be taken back here. This body runs before m_Dir is destroyed.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    DornelDoc& Document() { return m_Document; }

private:
    // Declared ahead of the document, the folder is created first and destroyed last.
    TempDir m_Dir;
    DornelDoc m_Document;
};

// A null link gives an empty address. That never equals kNew, so a lost link shows up as a failed
// comparison and not as a crash.
QString AddressOf(const Hyperlink* link)
{
    return link ? link->GetURL().ToQString() : QString();
}

// The link tree of one link to kOld, selected: Edit changes it, Add puts a
// new link after it; the address of the link the button made or changed.
QString LinkTreeButton(CallerSite& site, ScriptedDialogs& script, const Answer& answer, bool add)
{
    // The outcome is read back through view.GetTree() and not from this local tree, so the check
    // is on what the view holds after the button.
    HyperlinkTree tree;
    tree.SetTitle(CString(u"Old"));
    LinkTo(tree.GetHyperlink(), kOld);
    LinkImageTreeView view(&site.Document(), false);
    view.SetTree(&tree);
    view.SelectRow(0);
    // The answer has to be queued before the button's method is called, because the dialog opens
    // and closes inside that call.
    script.AnswerOK(answer);
    if (!add) {
        view.EditLink();
        return AddressOf(&view.GetTree()->GetHyperlink());
    }
    view.AddLink();
    EXPECT_EQ(AddressOf(&view.GetTree()->GetHyperlink()), kOld) << "the selected link stays";
    auto* added = dynamic_cast<HyperlinkTree*>(view.GetTree()->GetNextSibling());
    // With no next sibling, or one that is not a HyperlinkTree, the empty string makes the
    // caller's comparison fail.
    return added ? AddressOf(&added->GetHyperlink()) : QString();
}

struct Caller
{
    const char* name;
    // Chooses the opening checks in ChangeLink: true wants the Internet page showing kOld, false
    // wants link type 10. Only the tree's Add uses false, because its dialog edits a new link
    // although one to kOld is selected.
    bool opensOnOld;
    // Builds the caller around a link to kOld, presses its button with the
    // hyperlink dialog answered by `answer`, confirms the caller, and
    // answers the address of the caller's link after it.
    std::function<QString(CallerSite&, ScriptedDialogs&, const Answer&)> run;
};

TEST(HyperlinkCallers, EachButtonOpensTheDialogOnItsLinkAndOkChangesIt)
{
    const Caller callers[] = {
        {"the link tree's Edit", true,
         [](CallerSite& site, ScriptedDialogs& script, const Answer& answer) {
             return LinkTreeButton(site, script, answer, false);
         }},
        {"the link tree's Add", false,
         [](CallerSite& site, ScriptedDialogs& script, const Answer& answer) {
             return LinkTreeButton(site, script, answer, true);
         }},
        {"the marquee's link button", true,
         [](CallerSite& site, ScriptedDialogs& script, const Answer& answer) {
             AnimatedMarqueeObject marquee;
             auto* line = new AnimatedMarqueeParam;
             line->SetText(CString(u"news"));
             marquee.AddMessage(line);
             // The address is set through GetMessage(0) after the line was added, so it is the
             // marquee's own message that starts at kOld.
             LinkTo(*marquee.GetMessage(0)->GetHyperlink(), kOld);
             AnimatedMarqueeDlg sheet(&site.Document(), nullptr, &marquee, 0);
             // Two dialogs nest here. DoModal runs this action on the sheet, the action queues the
             // second answer, and the click opens the hyperlink dialog that consumes it. Capturing
             // by reference works because the action runs while this function is still inside
             // DoModal.
             script.AnswerOK([&script, &answer](QWidget& window) {
                 auto& shown = static_cast<AnimatedMarqueeDlg&>(window);
                 EXPECT_TRUE(shown.SetActivePage(0));
                 script.AnswerOK(WithoutLinkProperties(answer));
                 shown.GetLinePage(0)->GetLinkButton()->click();
             });
             if (sheet.DoModal() != IDOK)
                 return QString();
             // The edited marquee is the object CreateObject returns, owned here by the
             // unique_ptr. The message count is checked before GetMessage(0) is read.
             std::unique_ptr<AnimatedMarqueeObject> edited(sheet.CreateObject());
             return edited && edited->GetMessageCount() > 0 ? AddressOf(edited->GetMessage(0)->GetHyperlink())
                                                            : QString();
         }},
        {"the form redirect's Select", true,
         [](CallerSite&, ScriptedDialogs& script, const Answer& answer) {
             WebFormObject form;
             // The submit type is set before the sheet is built, since the action below expects
             // the Select button to be enabled.
             form.SetSubmitType(WebFormSubmitType::WebResources);
             form.SetAction(CString(u"plain"));
             auto* redirect = new Hyperlink;
             LinkTo(*redirect, kOld);
             form.SetRedirectLink(redirect, true);
             WebFormPropertySheet sheet(form);
             script.AnswerOK([&script, &answer](QWidget& window) {
                 WebFormActionDlg& page = static_cast<WebFormPropertySheet&>(window).GetActionPage();
                 EXPECT_TRUE(page.GetSelectRedirectButton()->isEnabled());
                 script.AnswerOK(WithoutLinkProperties(answer));
                 page.GetSelectRedirectButton()->click();
                 // The click returns after the hyperlink dialog has closed, so the page must show
                 // the new address even before its own sheet is confirmed. The form itself is read
                 // only after OK.
                 EXPECT_TRUE(page.GetRedirectEdit()->text().contains(kNew));
             });
             if (sheet.DoModal() != IDOK)
                 return QString();
             return AddressOf(form.GetRedirectLink());
         }},
        {"the page sheet's redirect link", true,
         [](CallerSite& site, ScriptedDialogs& script, const Answer& answer) {
             DornelDoc& document = site.Document();
             auto* link = new Hyperlink;
             LinkTo(*link, kOld);
             // The page needs a redirect before the sheet is built: the action requires the link
             // button to be enabled, and the dialog has to find kOld.
             document.GetSpread(1)->GetPageProperties()->SetRedirect(link, 5, false);
             WebPagePropertySheet::ForgetRememberedPage();
             WebPagePropertySheet sheet(&document, document.GetSpread(1), false, nullptr, false);
             script.AnswerOK([&script, &answer](QWidget& window) {
                 auto& shown = static_cast<WebPagePropertySheet&>(window);
                 shown.SetActivePage(WebPagePropertySheet::NavigationPage);
                 QPushButton* button = shown.GetNavigationPage().GetLinkButton();
                 // If the button is off, the action ends before a second answer is queued, and the
                 // address comparison in the test then reports the row.
                 ASSERT_TRUE(button->isEnabled());
                 script.AnswerOK(WithoutLinkProperties(answer));
                 button->click();
             });
             if (!sheet.Run(WebPagePropertySheet::NavigationPage, nullptr, nullptr))
                 return QString();
             return AddressOf(document.GetSpread(1)->GetPageProperties()->GetRedirectLink());
         }},
        {"the Site Manager's redirect link", true,
         [](CallerSite& site, ScriptedDialogs& script, const Answer& answer) {
             DornelDoc& document = site.Document();
             auto* link = new Hyperlink;
             LinkTo(*link, kOld);
             document.GetSpread(1)->GetPageProperties()->SetRedirect(link, 5, false);
             // What the Site Manager remembers is static, so it is cleared before the dialog is
             // built as well as after the row is written.
             WebSiteManager::ResetRemembered();
             WebSiteManager dialog(&document, nullptr, 0, 2);
             // This dialog is shown without a modal loop, so the test drives it directly. Size,
             // show and pending events come first because the click below relies on the cell's
             // laid-out rectangle.
             dialog.InitDialog();
             dialog.resize(900, 600);
             dialog.show();
             QApplication::processEvents();
             // This check has to precede the static_cast below, which would accept a different
             // page without complaint.
             if (dialog.GetCurrentPage()->GetID() != WebPageManagerRedirect::kTemplateId)
                 return QString();
             auto& list = *static_cast<WebPageManagerRedirect*>(dialog.GetCurrentPage())->GetRedirectList();
             // The row is looked up by its spread, so the test does not depend on the list's
             // order; -1 means that no row shows the page.
             int row = -1;
             for (int i = 0; i < list.GetRowCount(false); ++i)
                 if (list.GetRowSpread(i) == document.GetSpread(1))
                     row = i;
             if (row < 0)
                 return QString();
             // The user clicks the page's link cell, then its button.
             const QRect cell = list.GetCellRect(row, WebPageManagerRedirectListCtrl::LinkColumn);
             QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
             // No outer action is needed, as the dialog is already open. The plain answer is used,
             // as for the link tree, so missing link properties are not asserted here.
             script.AnswerOK(answer);
             list.GetInPlaceButton()->click();
             // Leaving the page writes its rows.
             dialog.SelectPageById(20657);
             WebSiteManager::ResetRemembered();
             return AddressOf(document.GetSpread(1)->GetPageProperties()->GetRedirectLink());
         }},
    };
    for (const Caller& caller : callers) {
        SCOPED_TRACE(caller.name);
        // Each row gets its own site and script, so neither a changed link nor a leftover answer
        // reaches the next caller.
        CallerSite site;
        ScriptedDialogs script;
        EXPECT_EQ(caller.run(site, script, ChangeLink(caller.opensOnOld)), kNew);
        EXPECT_EQ(script.GetRemaining(), 0) << "the dialog was opened";
        // The list is searched rather than compared whole, because some callers run a sheet of
        // their own through the same script.
        const std::vector<QString>& shown = script.GetShown();
        EXPECT_NE(std::find(shown.begin(), shown.end(), QStringLiteral("WebHyperlinkSetup")), shown.end());
    }
}

} // namespace
