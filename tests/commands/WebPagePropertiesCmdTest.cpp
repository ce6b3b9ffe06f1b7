/*
 * Drives the commands that change a page's web properties and background, and checks the page, the
 * undo behaviour and the hints that listeners receive. A properties command is built for a page
 * index, collects new values through its setters, and touches the page when it is run. Some tests
 * run it inside a transaction and compare dumps of the whole document around undo and redo; others
 * call Do and Undo directly to look at single fields, hints or the identity of a link object. The
 * recorder must be created before the command runs to catch its hints.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "commands/pages/UpdatePageBkgndCmd.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/Hyperlink.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// The hints the document sends, in order.
class HintRecorder : public IDornelDocListener
{
public:
    // Registers itself for its whole lifetime, so the document must outlive the recorder; the
    // tests get this by declaring it after the fixture.
    explicit HintRecorder(DornelDoc& doc) : m_Doc(doc) { doc.AddListener(this); }
    ~HintRecorder() override { m_Doc.RemoveListener(this); }
    void OnDocumentUpdate(CView*, LONG hint, CObject* object) override { hints.emplace_back(hint, object); }
    std::vector<std::pair<LONG, CObject*>> hints;

private:
    DornelDoc& m_Doc;
};

// Runs the command in a transaction, checks that it changed the document
// and that undo and redo give back both states exactly.
void RunAndCheckUndo(DornelDoc& doc, const Kernel::CPtr<DocumentCmd>& command)
{
    const std::string before = DocumentDump::DumpDocument(doc);
    {
        CmdTransaction transaction(&doc, CString());
        transaction.DoDocumentCmd(command);
    }
    const std::string after = DocumentDump::DumpDocument(doc);
    // Without a real change the undo and redo checks would pass for a command that does nothing.
    EXPECT_NE(before, after);
    DocumentDump::ExpectUndoRedo(doc, before, after);
}

TEST(WebPagePropertiesCmdTest, EachGroupReachesThePageAndComesBackOnUndo)
{
    struct Case
    {
        const char* name;
        std::function<void(WebPagePropertiesCmd&, DornelDoc&)> set;
        // Run on the changed page, where it must hold, and on spread 0, where it must not. A row's
        // values therefore have to differ from what the fixture's pages already have.
        std::function<bool(const WebPageProperties&)> applied;
    };
    // The table is built before any folder exists, so the lambdas capture this variable by
    // reference and see the folder that each pass of the loop assigns.
    WebSiteDirectory* folder = nullptr;
    const Case cases[] = {
        {"page name", [](WebPagePropertiesCmd& c, DornelDoc&) { c.SetPageName(CString(u"Renamed")); },
         [](const WebPageProperties& p) { return p.GetPageName() == CString(u"Renamed"); }},
        {"title", [](WebPagePropertiesCmd& c, DornelDoc&) { c.SetTitle(true, CString(u"A <title>")); },
         [](const WebPageProperties& p) { return p.GetUseTitle() && p.GetTitleText() == CString(u"A <title>"); }},
        {"file name", [](WebPagePropertiesCmd& c, DornelDoc&) { c.SetFileName(CString(u"about.html")); },
         [](const WebPageProperties& p) { return p.GetFileName() == CString(u"about.html"); }},
        {"file name and folder",
         [&folder](WebPagePropertiesCmd& c, DornelDoc&) { c.SetFileNameAndFolder(CString(u"in.html"), folder); },
         [&folder](const WebPageProperties& p) {
             return p.GetFileName() == CString(u"in.html") && p.GetDirectoryConnection().GetSavedPath() == folder->GetWebPath();
         }},
        {"description",
         [](WebPagePropertiesCmd& c, DornelDoc&) { c.SetSearchText(CString(u"Words"), CString(u"a, b"), false); },
         [](const WebPageProperties& p) {
             return p.GetDescription() == CString(u"Words") && p.GetSearchWords() == CString(u"a, b") &&
                    !p.GetIncludeSiteKeywords();
         }},
        {"language", [](WebPagePropertiesCmd& c, DornelDoc&) { c.SetLanguage(CString(u"fr")); },
         [](const WebPageProperties& p) { return p.GetWebLanguage() == CString(u"fr"); }},
        {"search engines", [](WebPagePropertiesCmd& c, DornelDoc&) { c.SetSearchEngine(0x33, 4, 7); },
         [](const WebPageProperties& p) {
             return p.GetSearchEngineFlags() == 0x33 && p.GetSitemapFrequencyOptions() == 4 &&
                    p.GetSitemapPriorityOptions() == 7;
         }},
        {"centre", [](WebPagePropertiesCmd& c, DornelDoc&) { c.SetCentring(WebPageProperties::CentreCentre); },
         [](const WebPageProperties& p) { return p.GetCentre() == WebPageProperties::CentreCentre; }},
        {"target",
         [](WebPagePropertiesCmd& c, DornelDoc&) {
             c.SetTarget(HyperlinkTarget(HyperlinkTarget::New), true);
         },
         [](const WebPageProperties& p) {
             return p.GetTarget().GetTargetType() == HyperlinkTarget::New && p.GetActiveFrameRedirect();
         }},
        {"redirect",
         [](WebPagePropertiesCmd& c, DornelDoc&) {
             // The link is gone when this lambda returns, before the command runs, so SetRedirect
             // has to take what it needs during the call.
             Hyperlink link;
             link.SetSitePage(2);
             c.SetRedirect(&link, 9);
         },
         [](const WebPageProperties& p) { return p.GetRedirectLink() && p.GetRedirectInterval() == 9; }},
        {"security",
         [](WebPagePropertiesCmd& c, DornelDoc&) {
             c.SetSecurity(SpreadSecurityAttributes(true, CString(u"guest"), CString(u"abc"), QByteArray("k")));
         },
         [](const WebPageProperties& p) { return p.GetSecurityAttributes().IsProtected(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        WebSiteDirectory sub(doc.GetWebRootDir(), CString(u"sub"));
        folder = &sub;
        WebPageProperties& page = *doc.GetSpread(1)->GetPageProperties();
        Kernel::CPtr<WebPagePropertiesCmd> command(new WebPagePropertiesCmd(doc, 1));
        c.set(*command, doc);
        RunAndCheckUndo(doc, Kernel::CPtr<DocumentCmd>(command.get()));
        // Read after undo and redo have run, so it is the redone state that is checked.
        EXPECT_TRUE(c.applied(page));
        // The other pages keep theirs.
        EXPECT_FALSE(c.applied(*doc.GetSpread(0)->GetPageProperties()));
        EXPECT_EQ(command->GetDescription(100), CString(u"Set Web Page Properties"));
    }
}

TEST(WebPagePropertiesCmdTest, TitleNotUsedEmptiesTheTitleTextUntilUndo)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    WebPageProperties& page = *doc.GetSpread(0)->GetPageProperties();
    page.SetUseTitle(true);
    page.SetTitleText(CString(u"Kept"));
    // The third argument picks the resource string that the description returns in place of the
    // usual text, as the last check shows.
    Kernel::CPtr<WebPagePropertiesCmd> command(new WebPagePropertiesCmd(doc, 0, 1747));
    // With the flag false the given text is dropped: the title group still counts as changed, and
    // Do leaves the title empty instead of setting it to the word passed here.
    command->SetTitle(false, CString(u"ignored"));
    EXPECT_EQ(command->GetChangeMask(), DWORD(WebPagePropertiesCmd::TitleGroup));
    command->Do();
    EXPECT_FALSE(page.GetUseTitle());
    EXPECT_TRUE(page.GetTitleText().IsEmpty());
    command->Undo();
    EXPECT_TRUE(page.GetUseTitle());
    EXPECT_EQ(page.GetTitleText(), CString(u"Kept"));
    EXPECT_EQ(command->GetDescription(100), LoadResString(1747));
}

TEST(WebPagePropertiesCmdTest, HintsFollowTheChangedGroups)
{
    VCAttributesMgr attributes;
    // The address of a local is installed for the whole application, so it is taken out again at
    // the end of the test, before the local goes.
    ModelServices::SetAppAttributes(&attributes);
    struct Case
    {
        const char* name;
        // Bit mask that decides which setters are called; zero leaves the command without a single
        // change.
        DWORD groups;
        bool filenamesShown;
        std::vector<LONG> hints;
    };
    const Case cases[] = {
        {"nothing", 0, true, {}},
        // Hint 34 re-lays the stories (page-name fields) and never reaches
        // the views.
        {"page name", WebPagePropertiesCmd::PageNameGroup, false, {60}},
        {"file name, names hidden", WebPagePropertiesCmd::FileNameGroup, false, {}},
        {"file name, names shown", WebPagePropertiesCmd::FileNameGroup, true, {60}},
        {"security", WebPagePropertiesCmd::SecurityGroup, false, {13}},
        {"language", WebPagePropertiesCmd::LanguageGroup, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew on each pass, before the command runs, since it decides whether a file name
        // change sends hint 60 or nothing.
        attributes.Set(CString(u"Web UI Show Pages As Filenames"), c.filenamesShown);
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        WebPagePropertiesCmd command(doc, 2);
        if (c.groups & WebPagePropertiesCmd::PageNameGroup)
            command.SetPageName(CString(u"N"));
        if (c.groups & WebPagePropertiesCmd::FileNameGroup)
            command.SetFileName(CString(u"n.html"));
        if (c.groups & WebPagePropertiesCmd::SecurityGroup)
            command.SetSecurity(SpreadSecurityAttributes());
        if (c.groups & WebPagePropertiesCmd::LanguageGroup)
            command.SetLanguage(CString(u"de"));
        const std::string before = DocumentDump::DumpDocument(doc);
        // Starts listening after the fixture and the setters are done, so it holds the hints of Do
        // alone.
        HintRecorder recorder(doc);
        command.Do();
        std::vector<LONG> hints;
        for (const auto& [hint, object] : recorder.hints) {
            hints.push_back(hint);
            // Hint 60 comes with the document as its object; the others, such as 13 for security,
            // come with null.
            EXPECT_EQ(object, hint == 60 ? static_cast<CObject*>(&doc) : nullptr) << hint;
        }
        EXPECT_EQ(hints, c.hints);
        if (!c.groups)
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    }
    ModelServices::SetAppAttributes(nullptr);
}

TEST(WebPagePropertiesCmdTest, TheRedirectLinkChangesOwnersBetweenPageAndCommand)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    WebPageProperties& page = *doc.GetSpread(0)->GetPageProperties();
    auto* old = new Hyperlink;
    old->SetSitePage(1);
    page.SetRedirect(old, 3, true);
    WebPagePropertiesCmd command(doc, 0);
    command.SetRedirect(nullptr, 0);
    // The page lets go of the link here and the command has to keep it alive, since the pointer
    // comparison after Undo expects this same object.
    command.Do();
    EXPECT_EQ(page.GetRedirectLink(), nullptr);
    command.Undo();
    // The very link object is back, not a copy.
    EXPECT_EQ(page.GetRedirectLink(), old);
    EXPECT_EQ(page.GetRedirectInterval(), 3);
}

TEST(WebPagePropertiesCmdTest, AnIndexWithoutAPageChangesNothing)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    // One index below the range, the first one past the fixture's pages 0 to 2, and one far
    // beyond. Do must return without changing the document.
    for (int index : {-1, 3, 1000}) {
        WebPagePropertiesCmd command(doc, index);
        command.SetPageName(CString(u"x"));
        command.Do();
    }
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
}

TEST(UpdatePageBkgndCmdTest, TheWholeBackgroundIsExchangedForPagesAndMasters)
{
    for (bool master : {false, true}) {
        SCOPED_TRACE(master ? "master" : "page");
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        // The command takes the spread itself instead of an index, so a master page goes the same
        // way as an ordinary one; the description still tells them apart.
        Spread* spread = master ? doc.GetMasterSpreads().GetAt(1) : doc.GetSpread(2);
        WebBackgroundInfo background;
        background.SetInUse(true);
        background.SetUseColour(true);
        background.SetColour(0x123456);
        background.SetOnPageColour(0x00FF00);
        Kernel::CPtr<UpdatePageBkgndCmd> command(new UpdatePageBkgndCmd(doc, spread, background));
        EXPECT_EQ(command->GetDescription(100), CString(master ? u"Master Page Background" : u"Page Background"));
        // Listens through Do, Undo and Redo, so more than two hints may arrive. The first two are
        // those of Do, 35 and then 1, in that order.
        HintRecorder recorder(doc);
        RunAndCheckUndo(doc, Kernel::CPtr<DocumentCmd>(command.get()));
        EXPECT_TRUE(spread->GetPageProperties()->GetBackgroundInfo()->IsEqual(background));
        ASSERT_GE(recorder.hints.size(), 2u);
        EXPECT_EQ(recorder.hints[0].first, 35);
        EXPECT_EQ(recorder.hints[1].first, 1);
    }
}

} // namespace
