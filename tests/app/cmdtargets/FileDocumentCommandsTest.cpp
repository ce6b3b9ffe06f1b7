#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include "support/TempDir.h"

namespace {

using namespace CmdTargetSite;
using FileDocumentCommandsTest = CmdTargetTest;

constexpr UINT kRevert = 34365;
constexpr UINT kSaveAsPackage = 34338;

// The fixture site saved to a file of the folder, then changed by a curve
// "Q" added after the save.
void SaveThenChange(Commands& c, const TempDir& dir)
{
    const CString path(dir.File(QStringLiteral("site.tsy")));
    ASSERT_TRUE(c.Doc().DoSave(&path));
    ASSERT_FALSE(c.Doc().IsModified());
    c.AddCurve(u"Q", {1000});
    c.Doc().SetModifiedFlag(true);
}

TEST_F(FileDocumentCommandsTest, RevertNeedsChangesToASavedFile)
{
    TempDir dir;
    {
        Commands c;
        c.Doc().SetModifiedFlag(true);
        EXPECT_FALSE(c.Update(kRevert).enabled) << "never saved";
    }
    Commands c;
    SaveThenChange(c, dir);
    EXPECT_TRUE(c.Update(kRevert).enabled);
    c.Doc().SetModifiedFlag(false);
    EXPECT_FALSE(c.Update(kRevert).enabled) << "no changes";
    c.Doc().SetModifiedFlag(true);
    QFile::remove(c.Doc().GetPathName().ToQString());
    EXPECT_FALSE(c.Update(kRevert).enabled) << "the file has gone";
}

// Yes reads the file back, losing the change; No keeps it.
TEST_F(FileDocumentCommandsTest, RevertAsksThenReadsTheFileBack)
{
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        TempDir dir;
        Commands c;
        SaveThenChange(c, dir);
        m_boxes.Answer(answer);
        ASSERT_TRUE(c.Run(kRevert));
        ASSERT_FALSE(m_boxes.GetShownIds().empty());
        EXPECT_EQ(m_boxes.GetShownIds().back(), 5104u);
        EXPECT_EQ(c.Find(u"Q") != nullptr, answer == IDNO);
        EXPECT_EQ(c.Doc().IsModified(), answer == IDNO);
    }
}

} // namespace
