#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SiteFixtures.h"
#include "commands/web/AddWebPageCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/web/DeleteWebPageCmd.h"
#include "commands/web/ModifyWebPageCmd.h"
#include "commands/web/MoveWebPageCmd.h"
#include "commands/text/UpdateUserDetailsCmd.h"
#include "commands/text/UserDetailsCustomCmd.h"
#include "commands/text/UserDetailsHomeCmd.h"
#include "commands/text/UserDetailsWorkCmd.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/IDornelDocListener.h"
#include "model/Hyperlink.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PagesHint.h"
#include "model/visitors/OnPageVisitor.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CWinApp.h"
#include "support/document/DocumentDump.h"

using namespace SiteFixtures;

namespace {

// Every hint as "code" or "code:first+count" for page hints.
class HintLog : public IDornelDocListener
{
public:
    explicit HintLog(DornelDoc& document) : m_Document(document) { document.AddListener(this); }
    ~HintLog() override { m_Document.RemoveListener(this); }
    void OnDocumentUpdate(CView*, LONG hint, CObject* object) override
    {
        // The document's own notice of a spread on its way out is not the
        // commands' business.
        if (hint == 64)
            return;
        std::string entry = std::to_string(hint);
        if (const auto* pages = dynamic_cast<const PagesHint*>(object))
            entry += ":" + std::to_string(pages->m_nFirstPage) + "+" + std::to_string(pages->m_nPageCount);
        m_Hints += (m_Hints.empty() ? "" : " ") + entry;
    }
    std::string Take() { return std::exchange(m_Hints, std::string()); }

private:
    DornelDoc& m_Document;
    std::string m_Hints;
};

// Counts the message boxes by string number.
class CountingApp : public CWinApp
{
public:
    int DoMessageBox(const CString&, UINT, UINT promptId) override
    {
        if (promptId == 3963)
            ++m_nOffsiteHome;
        return 1;
    }
    int m_nOffsiteHome = 0;
};

void RunStep(DornelDoc& document, DocumentCmd* command)
{
    CmdTransaction transaction(&document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

// The site tree as titles, children in braces.
std::string Outline(const Tree* node)
{
    std::string out;
    for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        out += (out.empty() ? "" : ", ") + static_cast<const WebTree*>(child)->GetTitle().ToQString().toStdString();
        if (child->GetFirstChild())
            out += " {" + Outline(child) + "}";
    }
    return out;
}

std::string Outline(DocumentFixture& fixture)
{
    return Outline(fixture.GetDocument().GetWebSiteProperties()->GetRoot());
}

// The labels of the objects on the first page of the spread, in order.
std::string PageLabels(Spread* spread)
{
    OnPageVisitor visitor(spread, spread->GetPage(0), nullptr);
    visitor.VisitSpread(spread);
    std::string out;
    for (int i = 0; i < visitor.Objects.GetCount(); ++i)
        out += (out.empty() ? "" : " ") + visitor.Objects.GetAt(i)->GetLabel().ToQString().toStdString();
    return out;
}

} // namespace

// A page made from a template holds copies of the template page's objects
// and guides, its HTML code when asked, and the document's page size; one
// Undo takes all of it out with the page. An index past the page spreads
// names a master page.
TEST(SiteTreeCommandsTest, ANewPageCopiesItsTemplate)
{
    const struct
    {
        const char* name;
        bool master;
        bool copyHtmlCode;
    } cases[] = {
        {"page 0 with its HTML code", false, true},
        {"page 0 without its HTML code", false, false},
        {"master page 0", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        WithTemplatePage(fixture);
        DornelDoc& doc = fixture.GetDocument();
        Spread* source = c.master ? doc.GetMasterSpread(0) : doc.GetSpread(0);
        const std::string labels = PageLabels(source);
        ASSERT_FALSE(labels.empty());
        const int templateIndex = c.master ? doc.GetSpreadCount() : 0;
        RunStep(doc, new AddWebPageCmd(doc, nullptr, nullptr, PageNode(fixture, 2), false, templateIndex, false,
                                       c.copyHtmlCode));
        ASSERT_EQ(doc.GetSpreadCount(), 4);
        Spread* made = doc.GetSpread(3);
        EXPECT_EQ(PageLabels(made), labels);
        EXPECT_EQ(PageLabels(source), labels) << "the template keeps its objects";
        EXPECT_EQ(made->GetPageRect(0).Size(), doc.GetDocModel()->GetPageDimensions());
        int index = -1;
        Layer* first = made->GetNextLayer();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->FindGuide(1, 20000, index), !c.master);
        EXPECT_EQ(first->FindGuide(0, 30000, index), !c.master);
        EXPECT_EQ(made->GetAnnotationPart().FindAnnotation(1) != nullptr, c.copyHtmlCode);
        EXPECT_EQ(Outline(fixture), "P0, P1, P2, Page 4");

        ASSERT_EQ(doc.GetCmdStack()->UndoSize(), 1);
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        EXPECT_EQ(doc.GetSpreadCount(), 3);
        EXPECT_EQ(Outline(fixture), "P0, P1, P2");
        ASSERT_TRUE(doc.GetCmdStack()->Redo());
        ASSERT_EQ(doc.GetSpreadCount(), 4);
        EXPECT_EQ(PageLabels(doc.GetSpread(3)), labels);
    }
}

// A template that is not there is an error, not a blank page.
TEST(SiteTreeCommandsTest, AMissingTemplateChangesNothing)
{
    DocumentFixture fixture;
    WithSitePages(fixture);
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    const int pastTheMasters = doc.GetSpreadCount() + doc.GetMasterSpreadCount();
    EXPECT_THROW(RunStep(doc, new AddWebPageCmd(doc, nullptr, nullptr, nullptr, false, pastTheMasters, false, false)),
                 CException);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 0);
    EXPECT_FALSE(doc.IsTransactionLocked());
}

// With repair anchors the links on other pages to the anchors of the
// deleted page go, text and object anchors alike, and come back with Undo;
// without it they follow the redirect to its page.
TEST(SiteTreeCommandsTest, RepairAnchorsRemovesTheLinksToThePage)
{
    for (const bool repair : {true, false}) {
        SCOPED_TRACE(repair ? "repair anchors" : "keep anchor links");
        DocumentFixture fixture;
        WithLinksToHomeAnchors(fixture);
        DornelDoc& doc = fixture.GetDocument();
        DrawObject* e = fixture.Find(u"E");
        DrawObject* k = fixture.Find(u"K");
        RunStep(doc, new DeleteWebPageCmd(doc, PageNode(fixture, 0), PageNode(fixture, 2), repair));
        EXPECT_EQ(e->GetHyperlink() == nullptr, repair);
        EXPECT_EQ(k->GetHyperlink() == nullptr, repair);
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        ASSERT_NE(e->GetHyperlink(), nullptr);
        ASSERT_NE(k->GetHyperlink(), nullptr);
        EXPECT_EQ(e->GetHyperlink()->GetAnchorName(), CString(u"0#top"));
        EXPECT_EQ(k->GetHyperlink()->GetAnchorName(), CString(u"0#head"));
        ASSERT_TRUE(doc.GetCmdStack()->Redo());
        EXPECT_EQ(e->GetHyperlink() == nullptr, repair);
        EXPECT_EQ(k->GetHyperlink() == nullptr, repair);
    }
}

// The node's children take its place in their order, whether the node is a
// first child or not; Undo puts them back under it.
TEST(SiteTreeCommandsTest, DeletingANodeKeepsItsChildrenInOrder)
{
    const struct
    {
        const char* name;
        int page;
        const char* before;
        const char* done;
    } cases[] = {
        {"a first child", 0, "P0 {P1, P2, News}", "P1, P2, News"},
        {"after a sibling", 1, "P0, P1 {P2, News}", "P0, P2, News"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        WithNestedSite(fixture);
        if (c.page == 1) {
            WebTree* home = PageNode(fixture, 0);
            WebTree* p1 = PageNode(fixture, 1);
            p1->Unlink();
            home->InsertAfter(p1);
            p1->AppendChild(home->GetFirstChild());
            p1->AppendChild(home->GetFirstChild());
        }
        ASSERT_EQ(Outline(fixture), c.before);
        DornelDoc& doc = fixture.GetDocument();
        RunStep(doc, new DeleteWebPageCmd(doc, PageNode(fixture, c.page), nullptr, false));
        EXPECT_EQ(Outline(fixture), c.done);
        EXPECT_EQ(doc.GetSpreadCount(), 2);
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        EXPECT_EQ(Outline(fixture), c.before);
        EXPECT_EQ(doc.GetSpreadCount(), 3);
        ASSERT_TRUE(doc.GetCmdStack()->Redo());
        EXPECT_EQ(Outline(fixture), c.done);
    }
}

// A new page takes the home place, the warning shows on Do only, and Undo
// takes the new page out again.
TEST(SiteTreeCommandsTest, TheOffsiteLinkHomeWarningShowsOnce)
{
    CountingApp app;
    DocumentFixture fixture;
    WithOffsiteLinkSecond(fixture);
    DornelDoc& doc = fixture.GetDocument();
    auto* command = new DeleteWebPageCmd(doc, PageNode(fixture, 0), nullptr, false);
    Kernel::CPtr<DocumentCmd> held(command);
    RunStep(doc, command);
    EXPECT_TRUE(command->MadeSubstitute());
    EXPECT_EQ(doc.GetWebSiteProperties()->GetFirstNode(), command->GetSubstituteNode());
    EXPECT_EQ(Outline(fixture).substr(Outline(fixture).find(','), std::string::npos), ", News, P1, P2");
    EXPECT_EQ(doc.GetSpreadCount(), 3);
    EXPECT_EQ(app.m_nOffsiteHome, 1);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(Outline(fixture), "P0, News, P1, P2");
    EXPECT_EQ(doc.GetSpreadCount(), 3);
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(app.m_nOffsiteHome, 1);
}

// The last page goes: a blank page with a node of its own becomes the site,
// and Undo gives the old page back in its place.
TEST(SiteTreeCommandsTest, TheOnlyPageGoes)
{
    DocumentFixture fixture;
    WithSitePages(fixture);
    DornelDoc& doc = fixture.GetDocument();
    RunStep(doc, new DeleteWebPageCmd(doc, PageNode(fixture, 2), nullptr, false));
    RunStep(doc, new DeleteWebPageCmd(doc, PageNode(fixture, 1), nullptr, false));
    const std::string one = DocumentDump::DumpDocument(doc);
    WebTree* last = PageNode(fixture, 0);
    auto* command = new DeleteWebPageCmd(doc, last, nullptr, false);
    RunStep(doc, command);
    EXPECT_TRUE(command->MadeSubstitute());
    ASSERT_EQ(doc.GetSpreadCount(), 1);
    EXPECT_NE(PageNode(fixture, 0), last);
    EXPECT_EQ(doc.GetWebSiteProperties()->GetFirstNode(), PageNode(fixture, 0));
    EXPECT_EQ(doc.GetWebSiteProperties()->GetFirstNode()->GetNextSibling(), nullptr);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(PageNode(fixture, 0), last);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, one, DocumentDump::DumpDocument(doc));
}

// Only the pages whose names carry the site's extension (in any case) are
// renamed; Undo gives each its name back exactly.
TEST(SiteTreeCommandsTest, TheExtensionChangeRenamesOnlyMatchingPages)
{
    DocumentFixture fixture;
    WithSitePages(fixture);
    DornelDoc& doc = fixture.GetDocument();
    doc.SetPageFileExtension(u"html");
    doc.GetSpread(1)->GetPageProperties()->SetFileName(u"P1.HTML");
    doc.GetSpread(2)->GetPageProperties()->SetFileName(u"P2.php");
    auto names = [&doc] {
        std::string out;
        for (int i = 0; i < doc.GetSpreadCount(); ++i)
            out += doc.GetSpread(i)->GetPageProperties()->GetFileName().ToQString().toStdString() + " ";
        CString extension;
        doc.GetPageFileExtension(extension);
        return out + extension.ToQString().toStdString();
    };
    auto* command = new WebSitePropertiesCmd(doc);
    command->SetPageFileExt(u"htm");
    RunStep(doc, command);
    EXPECT_EQ(names(), "P0.htm P1.htm P2.php htm");
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(names(), "P0.html P1.HTML P2.php html");
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_EQ(names(), "P0.htm P1.htm P2.php htm");
}

TEST(SiteTreeCommandsTest, TheBaseAddressEndsInASeparator)
{
    const struct
    {
        const char16_t* given;
        const char* stored;
    } cases[] = {{u"https://a.org", "https://a.org/"},
                 {u"https://a.org/", "https://a.org/"},
                 {u"C:\\site\\", "C:\\site\\"},
                 {u"", ""}};
    for (const auto& c : cases) {
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        doc.SetSiteBaseUrl(u"https://old.org/");
        auto* command = new WebSitePropertiesCmd(doc);
        command->SetBaseUrl(c.given, false);
        RunStep(doc, command);
        EXPECT_EQ(doc.GetSiteBaseUrl().ToQString().toStdString(), c.stored);
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        EXPECT_EQ(doc.GetSiteBaseUrl().ToQString().toStdString(), "https://old.org/");
    }
}

// Each command's hints in order, through Do, Undo and Redo. Hint 34 (the
// site tree changed) the document keeps to itself: it re-lays the text.
TEST(SiteTreeCommandsTest, Hints)
{
    const struct
    {
        const char* name;
        void (*setup)(DocumentFixture&);
        DocumentCmd* (*make)(DocumentFixture&);
        const char* done;
        const char* undone;
        const char* redone;
    } cases[] = {
        {"add a page", WithSitePages,
         [](DocumentFixture& f) -> DocumentCmd* {
             return new AddWebPageCmd(f.GetDocument(), nullptr, nullptr, PageNode(f, 2), false, -1, false, false);
         },
         "11:3+1", "5 12:3+1", "11:3+1"},
        {"add a page from a template", WithTemplatePage,
         [](DocumentFixture& f) -> DocumentCmd* {
             return new AddWebPageCmd(f.GetDocument(), nullptr, nullptr, PageNode(f, 2), false, 0, false, false);
         },
         // The copies and the page size are commands of the step, after
         // the page on Do and Redo, before it on Undo.
         "6 7 79 6 7 79 6 7 79 6 7 79 10 10 35 1 11:3+1", "35 1 6 5 7 79 6 5 7 79 6 5 7 79 6 5 7 79 5 12:3+1",
         "11:3+1 6 4 7 79 6 4 7 79 6 4 7 79 6 4 7 79 35 1"},
        {"add an offsite link", WithSitePages,
         [](DocumentFixture& f) -> DocumentCmd* {
             return new AddWebPageCmd(f.GetDocument(), nullptr, new WebTreeExternalLink(&f.GetDocument()), nullptr,
                                      false, -1, false, false);
         },
         "11:-1+1", "5 12:-1+1", "11:-1+1"},
        {"delete a page", WithSitePages,
         [](DocumentFixture& f) -> DocumentCmd* {
             return new DeleteWebPageCmd(f.GetDocument(), PageNode(f, 1), nullptr, false);
         },
         "5 12:1+1", "11:1+1", "5 12:1+1"},
        {"modify a node", WithSitePages,
         [](DocumentFixture& f) -> DocumentCmd* {
             return new ModifyWebPageCmd(f.GetDocument(), PageNode(f, 1), new WebTree);
         },
         "", "", ""},
        {"move a node", WithSitePages,
         [](DocumentFixture& f) -> DocumentCmd* {
             return new MoveWebPageCmd(f.GetDocument(), PageNode(f, 0), PageNode(f, 2), false, false);
         },
         "60", "60", "60"},
        {"scheme match on", WithSitePages,
         [](DocumentFixture& f) -> DocumentCmd* {
             auto* command = new WebSitePropertiesCmd(f.GetDocument());
             command->SetSchemeMatch(true);
             return command;
         },
         "21", "", "21"},
        {"scheme match off", WithSitePages,
         [](DocumentFixture& f) -> DocumentCmd* {
             auto* command = new WebSitePropertiesCmd(f.GetDocument());
             command->SetSchemeMatch(false);
             return command;
         },
         "", "", ""},
        {"base address and extension", WithSitePages,
         [](DocumentFixture& f) -> DocumentCmd* {
             auto* command = new WebSitePropertiesCmd(f.GetDocument());
             command->SetSchemeMatch(true);
             command->SetBaseUrl(u"x", false);
             command->SetPageFileExt(u"htm");
             return command;
         },
         "21", "", "21"},
        {"no site setting", WithSitePages,
         [](DocumentFixture& f) -> DocumentCmd* { return new WebSitePropertiesCmd(f.GetDocument()); }, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        c.setup(fixture);
        DornelDoc& doc = fixture.GetDocument();
        HintLog log(doc);
        RunStep(doc, c.make(fixture));
        EXPECT_EQ(log.Take(), c.done);
        ASSERT_TRUE(doc.GetCmdStack()->Undo());
        EXPECT_EQ(log.Take(), c.undone);
        ASSERT_TRUE(doc.GetCmdStack()->Redo());
        EXPECT_EQ(log.Take(), c.redone);
    }
}

// Two commands of one family stay two steps.
TEST(SiteTreeCommandsTest, NothingMerges)
{
    DocumentFixture fixture;
    WithSitePages(fixture);
    DornelDoc& doc = fixture.GetDocument();
    RunStep(doc, new MoveWebPageCmd(doc, PageNode(fixture, 0), PageNode(fixture, 2), false, false));
    RunStep(doc, new MoveWebPageCmd(doc, PageNode(fixture, 1), PageNode(fixture, 2), false, false));
    auto* first = new WebSitePropertiesCmd(doc);
    first->SetLanguage(u"de");
    RunStep(doc, first);
    auto* second = new WebSitePropertiesCmd(doc);
    second->SetLanguage(u"fr");
    RunStep(doc, second);
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 4);
}

TEST(SiteTreeCommandsTest, AddingAsAChildMarksTheReference)
{
    DocumentFixture fixture;
    WithSitePages(fixture);
    DornelDoc& doc = fixture.GetDocument();
    WebTree* reference = PageNode(fixture, 1);
    RunStep(doc, new AddWebPageCmd(doc, nullptr, nullptr, reference, true, -1, false, false));
    EXPECT_EQ(reference->GetChildAdded(), 1);
    EXPECT_EQ(Outline(fixture).substr(0, 8), "P0, P1 {");
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(reference->GetChildAdded(), 0);
    EXPECT_EQ(Outline(fixture), "P0, P1, P2");
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_EQ(reference->GetChildAdded(), 1);
}

// A place inside the node's own subtree is refused before the node leaves
// its place: nothing changes and the node stays in the tree.
TEST(SiteTreeCommandsTest, AMoveBelowItselfIsRefused)
{
    DocumentFixture fixture;
    WithNestedSite(fixture);
    DornelDoc& doc = fixture.GetDocument();
    const std::string before = DocumentDump::DumpDocument(doc);
    auto* command = new MoveWebPageCmd(doc, PageNode(fixture, 0), PageNode(fixture, 2), false, false);
    EXPECT_FALSE(command->CanMove());
    RunStep(doc, command);
    EXPECT_EQ(Outline(fixture), "P0 {P1, P2, News}");
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(doc));
}

// After Undo the fields show the details put back, not the undone ones.
TEST(SiteTreeCommandsTest, UserDetailsFieldsFollowUndo)
{
    TempRegistry registry;
    GlyphFieldUserDetails::WriteDetail(0, u"Ada");
    DocumentFixture fixture;
    WithUserDetailsFields(fixture);
    DornelDoc& doc = fixture.GetDocument();
    EXPECT_EQ(FieldValues(fixture), "0:Ada; 19:; 22:; ");
    auto* work = new UserDetailsWorkCmd;
    work->SetNewValue(0, u"Grace");
    work->SetNewValue(19, u"g@example.org");
    auto* custom = new UserDetailsCustomCmd;
    custom->SetNewDetail(22, u"Colour", u"red");
    UpdateUserDetailsCmd::RunStep(doc, {Kernel::CPtr<DocumentCmd>(work), Kernel::CPtr<DocumentCmd>(custom)});
    EXPECT_EQ(FieldValues(fixture), "0:Grace; 19:g@example.org; 22:red; ");
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(22, true).ToQString().toStdString(), "Colour");
    EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 1);
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(FieldValues(fixture), "0:Ada; 19:; 22:; ");
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(0, false).ToQString().toStdString(), "Ada");
    ASSERT_TRUE(doc.GetCmdStack()->Redo());
    EXPECT_EQ(FieldValues(fixture), "0:Grace; 19:g@example.org; 22:red; ");
}

// The name written by both the home and the work command ends as the work
// command wrote it; a label change alone is undone too.
TEST(SiteTreeCommandsTest, UserDetailsCommandsWriteInTheirOrder)
{
    TempRegistry registry;
    GlyphFieldUserDetails::WriteDetail(23, u"same", u"Old label");
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    auto* home = new UserDetailsHomeCmd;
    home->SetNewValue(0, u"Home name");
    auto* work = new UserDetailsWorkCmd;
    work->SetNewValue(0, u"Work name");
    auto* custom = new UserDetailsCustomCmd;
    custom->SetNewDetail(23, u"New label", u"same");
    UpdateUserDetailsCmd::RunStep(doc, {Kernel::CPtr<DocumentCmd>(home), Kernel::CPtr<DocumentCmd>(work),
                                        Kernel::CPtr<DocumentCmd>(custom)});
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(0, false).ToQString().toStdString(), "Work name");
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(23, true).ToQString().toStdString(), "New label");
    ASSERT_TRUE(doc.GetCmdStack()->Undo());
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(0, false).ToQString().toStdString(), "");
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(23, true).ToQString().toStdString(), "Old label");
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(23, false).ToQString().toStdString(), "same");
}

// A home page that leaves the wizard flag alone leaves the registry's flag
// as it was.
TEST(SiteTreeCommandsTest, TheHomeCommandKeepsTheWizardFlagItRead)
{
    TempRegistry registry;
    GlyphFieldUserDetails::SetUpdateFromWizard(false);
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    auto* home = new UserDetailsHomeCmd;
    home->SetNewValue(1, u"1 Main Street");
    RunStep(doc, home);
    EXPECT_FALSE(GlyphFieldUserDetails::GetUpdateFromWizard());
    EXPECT_EQ(GlyphFieldUserDetails::ReadDetail(1, false).ToQString().toStdString(), "1 Main Street");
}

// In a facing document a site page is a whole spread: deleting it takes no
// page of another spread, and Undo gives everything back.
TEST(SiteTreeCommandsTest, AFacingSitePageGoesAsAWholeSpread)
{
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    // Facing first: page 0 alone, then the spread of pages 1 and 2, each
    // spread a site page.
    doc.GetDocModel()->SetFacing(true);
    WithSitePages(fixture);
    ASSERT_EQ(doc.GetSpreadCount(), 2);
    Spread* doomed = doc.GetSpread(0);
    Spread* other = doc.GetSpread(1);
    WebSiteDocPage* node = doc.FindSitePage(doomed);
    ASSERT_NE(node, nullptr);
    const std::string before = DocumentDump::DumpDocument(doc);
    RunStep(doc, new DeleteWebPageCmd(doc, node, nullptr, false));
    ASSERT_EQ(doc.GetSpreadCount(), 1);
    EXPECT_EQ(doc.GetSpread(0), other);
    EXPECT_EQ(other->GetPageCount(), 2);
    const std::string after = DocumentDump::DumpDocument(doc);
    DocumentDump::ExpectUndoRedo(doc, before, after);
}
