// Renaming an output file as an undoable step of the document.
#include <gtest/gtest.h>

#include "PublishSiteFixture.h"
#include "commands/CmdTransaction.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/VCCmdStack.h"
#include "web/publish/EditWebOutputFileCmd.h"

namespace {

// The second undo after a redo shows that the command exchanges the two names at each run, instead
// of working only once.
TEST(EditWebOutputFileCmd, RenamesAndEveryRunTogglesTheName)
{
    PublishSiteFixture site;
    DornelDoc& document = site.GetDocument();
    WebOutputFile file(CString(u"old.css"), nullptr);
    {
        // The transaction must end with this block, because the stack is asked for its step right
        // after it.
        CmdTransaction transaction(&document, CString());
        transaction.DoDocumentCmd(new EditWebOutputFileCmd(&file, CString(u"new.css")));
    }
    EXPECT_EQ(file.GetName().ToQString(), QStringLiteral("new.css"));
    // Index 0 is the step just made, the one the next Undo takes back.
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100).ToQString(), QStringLiteral("Rename web file"));
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(file.GetName().ToQString(), QStringLiteral("old.css"));
    ASSERT_TRUE(document.GetCmdStack()->Redo());
    EXPECT_EQ(file.GetName().ToQString(), QStringLiteral("new.css"));
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(file.GetName().ToQString(), QStringLiteral("old.css"));
}

} // namespace
