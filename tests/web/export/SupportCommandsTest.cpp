/*
 * Runs the commands and helpers behind web page settings on a document and judges them by its
 * state before and after. Commands go through a transaction, whose scope ends before the undo
 * stack is read. A dump taken after the setup is the state that Undo must bring back, and a second
 * dump is the state for Redo. The path tests build folders under the site's root and compare the
 * folder objects found by pointer, so an equal name elsewhere would not pass.
 */
#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "model/DrawObject.h"
#include "model/HyperlinkTarget.h"
#include "model/Selection.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "web/export/commands/AttachToBottomCmd.h"
#include "web/export/EnsureSiteFolders.h"
#include "web/export/commands/ModifyHtmlPageCmd.h"
#include "web/export/SplitOutputPath.h"

// Attaching objects to the bottom of the page and back, undone and redone,
// gives each object its own earlier flag.
TEST(SupportCommandsTest, AttachToBottomIsUndoneObjectByObject)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // B starts with the flag set and A without it, so an Undo that simply cleared the flag on both
    // would fail.
    fixture.Find(u"B")->SetAttachedToBottom(true);
    Selection selection = fixture.Select({u"A", u"B"});
    const std::string before = DocumentDump::DumpDocument(document);
    {
        // The transaction is given an empty description, and the text read from the undo stack
        // below is the command's own.
        CmdTransaction transaction(&document, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new AttachToBottomCmd(true)), &selection);
    }
    EXPECT_TRUE(fixture.Find(u"A")->IsAttachedToBottom());
    EXPECT_TRUE(fixture.Find(u"B")->IsAttachedToBottom());
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Attach to bottom of page"));
    // The Undo on the next line relies on this helper leaving the command done, not undone.
    DocumentDump::ExpectUndoRedo(document, before, DocumentDump::DumpDocument(document));
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_FALSE(fixture.Find(u"A")->IsAttachedToBottom());
    EXPECT_TRUE(fixture.Find(u"B")->IsAttachedToBottom());
    // This command is never run; it is made only to read the wording for the opposite direction.
    EXPECT_EQ(AttachToBottomCmd(false).GetDescription(100), CString(u"Detach from bottom of page"));
}

// An HTML page's settings change as one step; the navigation bars hear of
// a new name, file or search-engine setting, but not of a new target alone.
TEST(SupportCommandsTest, ModifyHtmlPageExchangesWhatWasSet)
{
    // The told member says whether the update manager's site count must rise when the command
    // runs.
    struct Case
    {
        const char* what;
        std::function<void(ModifyHtmlPageCmd&)> set;
        bool told;
    };
    // Each case changes one setting, so a notification or its absence can be put down to that
    // setting alone.
    const Case cases[] = {
        {"the name", [](ModifyHtmlPageCmd& c) { c.SetName(CString(u"Prices")); }, true},
        {"the output file", [](ModifyHtmlPageCmd& c) { c.NewOutputFile()->SetName(CString(u"prices.html")); }, true},
        {"the search engines", [](ModifyHtmlPageCmd& c) { c.SetSearchEngine(0, 1, 2); }, true},
        {"the target alone",
         [](ModifyHtmlPageCmd& c) { c.SetTarget(HyperlinkTarget(HyperlinkTarget::New)); }, false},
    };
    for (const Case& c : cases) {
        // A new document for each case keeps the undo stack and the site count free of the earlier
        // cases.
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        auto* page = new WebTreeHtmlPage(&document, 1);
        page->SetTitle(CString(u"Old"));
        page->GetOutputFile().SetName(CString(u"old.html"));
        // The page joins the tree before the dump is taken, so undoing the command must bring back
        // the page with its old settings, not remove it.
        document.GetWebSiteProperties()->GetRoot()->AppendChild(page);
        const std::string before = DocumentDump::DumpDocument(document);
        const int told = document.GetGeneratedObjectUpdateMgr()->GetSiteCount();
        auto* command = new ModifyHtmlPageCmd(document, *page);
        // A command just made from the page has no changes; only a setter gives it some. Both
        // checks come before the command is handed to the transaction, which takes over the
        // pointer.
        EXPECT_FALSE(command->HasChanges()) << c.what;
        c.set(*command);
        EXPECT_TRUE(command->HasChanges()) << c.what;
        {
            CmdTransaction transaction(&document, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
        }
        // Only a rise is compared with the expectation, so a command may report more than once
        // without failing.
        EXPECT_EQ(document.GetGeneratedObjectUpdateMgr()->GetSiteCount() > told, c.told) << c.what;
        const std::string after = DocumentDump::DumpDocument(document);
        EXPECT_NE(after, before) << c.what;
        EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Edit HTML Page")) << c.what;
        DocumentDump::ExpectUndoRedo(document, before, after);
    }
}

// A path splits at its last separator of either kind; the folder part
// names a folder of the site when there is one.
TEST(SupportCommandsTest, SplitOutputPathCases)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // Giving the parent to the constructor is enough to place a folder in the tree; nothing else
    // adds these two, yet they are found by path below.
    auto* pictures = new WebSiteDirectory(document.GetWebRootDir(), CString(u"pictures"));
    auto* large = new WebSiteDirectory(pictures, CString(u"large"));
    struct Case
    {
        const char16_t* path;
        const char16_t* folder;
        const char16_t* file;
        const WebSiteDirectory* found;
    };
    // The folder text keeps its closing separator and its mix of separators as written. For
    // "pictures\large/b.png" the last separator is the slash, so the file is "b.png". With no
    // separator the folder is empty and the root is found; with nothing after the last one the
    // file is empty.
    const Case cases[] = {
        {u"index.html", u"", u"index.html", document.GetWebRootDir()},
        {u"pictures/a.png", u"pictures/", u"a.png", pictures},
        {u"pictures\\large/b.png", u"pictures\\large/", u"b.png", large},
        {u"pictures/large\\c.png", u"pictures/large\\", u"c.png", large},
        {u"missing/d.png", u"missing/", u"d.png", nullptr},
        {u"pictures/", u"pictures/", u"", pictures},
    };
    for (const Case& c : cases) {
        CString folder;
        CString file;
        // Both strings are filled even when the result is null, as the "missing/d.png" case shows.
        const WebSiteDirectory* found = SplitOutputPath(&document, CString(c.path), folder, file);
        EXPECT_EQ(folder, CString(c.folder)) << QString::fromUtf16(c.path).toStdString();
        EXPECT_EQ(file, CString(c.file)) << QString::fromUtf16(c.path).toStdString();
        EXPECT_EQ(found, c.found) << QString::fromUtf16(c.path).toStdString();
    }
}

// The folders a path names are made where missing, as one step with the
// caller's others; a name the site cannot take stops the walk.
TEST(SupportCommandsTest, EnsureSiteFoldersMakesTheMissingOnes)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    document.GetKeyValues().m_bWarnAboutUpperCaseFileNames = false;
    // This folder exists before the first dump, so only "2026" and "spring" are left to be made.
    auto* news = new WebSiteDirectory(document.GetWebRootDir(), CString(u"news"));
    const std::string before = DocumentDump::DumpDocument(document);
    {
        CmdTransaction transaction(&document, CString(u"Folders"));
        // The doubled slash yields no folder of its own: the result is found again below under
        // "news/2026/spring/".
        EXPECT_TRUE(EnsureSiteFolders(transaction, CString(u"news//2026/spring/")));
    }
    WebSiteDirectory* spring = document.GetWebRootDir()->FindByPath(CString(u"news/2026/spring/"));
    ASSERT_NE(spring, nullptr);
    // The new folders hang under the existing "news" object rather than under a second folder of
    // that name.
    EXPECT_EQ(spring->GetParentDirectory(), news->FindChild(CString(u"2026")));
    DocumentDump::ExpectUndoRedo(document, before, DocumentDump::DumpDocument(document));
    // One Undo takes away both new folders, while "news", which the transaction did not make,
    // stays the same object.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(document.GetWebRootDir()->FindByPath(CString(u"news/2026/")), nullptr);
    EXPECT_EQ(document.GetWebRootDir()->FindByPath(CString(u"news/")), news);

    CmdTransaction transaction(&document, CString(u"Folders"));
    // The very first name is refused, so the call fails and leaves no folder of that name behind.
    EXPECT_FALSE(EnsureSiteFolders(transaction, CString(u"bad name?/x/")));
    EXPECT_EQ(document.GetWebRootDir()->FindByPath(CString(u"bad name?/")), nullptr);
}
