// Moving an output file between site folders as an undoable step.
#include <gtest/gtest.h>

#include "PublishSiteFixture.h"
#include "commands/CmdTransaction.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "web/publish/EditWebDirectoryConnectionCmd.h"

namespace {

// Runs the command through the document's command stack, so that undo and redo are the stack's own
// steps and not direct calls.
TEST(EditWebDirectoryConnectionCmd, MovesTheFileBackAndForth)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    WebSiteDirectory* root = document.GetWebRootDir();
    ASSERT_NE(root, nullptr);
    auto* pictures = new WebSiteDirectory(root, CString(u"pictures"));
    ASSERT_TRUE(root->AddChild(pictures));
    // The stack's step works on this very object, so the file must still exist when Undo and Redo
    // run.
    WebOutputFile file(CString(u"logo.png"), nullptr);
    ASSERT_EQ(file.GetDirectory(root), root) << "in the root to start with";
    {
        // The block closes the transaction before the checks read its step from the stack.
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(new EditWebDirectoryConnectionCmd(&file, pictures));
    }
    EXPECT_EQ(file.GetDirectory(root), pictures);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100).ToQString(),
              QStringLiteral("Change web file directory"));
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(file.GetDirectory(root), root);
    ASSERT_TRUE(document.GetCmdStack()->Redo());
    EXPECT_EQ(file.GetDirectory(root), pictures);
    // After the redo, the saved path must agree with the folder's web path.
    EXPECT_EQ(file.GetSavedPath(), pictures->GetWebPath());
}

TEST(EditWebDirectoryConnectionCmd, APathIsStoredInTheWebForm)
{
    PublishSiteFixture site;
    WebOutputFile file(CString(u"a.css"), nullptr);
    // The command is built from text and run by hand, without a stack. The backslash becomes a
    // slash and a closing slash is added.
    EditWebDirectoryConnectionCmd command(&file, CString(u"styles\\sheets"));
    command.Do();
    EXPECT_EQ(file.GetSavedPath().ToQString(), QStringLiteral("styles/sheets/"));
    // Undo brings back the empty path the file started with.
    command.Undo();
    EXPECT_TRUE(file.GetSavedPath().IsEmpty());
}

} // namespace
