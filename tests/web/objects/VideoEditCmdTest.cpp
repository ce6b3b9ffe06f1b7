// The video dialog's command for one of a video's media files, exchanged as
// one step; Undo and Redo alternate the two files.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "NamedFileResource.h"
#include "web/objects/VideoEditCmd.h"
#include "web/objects/VideoObject.h"

namespace {

// Gives the file titles in list order and an empty string for a null entry, so a lost resource
// shows up as a mismatch in the comparison instead of being dereferenced.
QStringList MediaTitles(const VideoObject& video)
{
    QStringList titles;
    for (int i = 0; i < video.GetVideoResources().GetSize(); ++i) {
        const FileResource* file = video.GetVideoResources()[i].get();
        titles << (file ? VCFileName::GetFileTitle(file->GetFileName()).ToQString() : QString());
    }
    return titles;
}

} // namespace

TEST(VideoEditCmd, OneMediaFileInsideTheListIsExchanged)
{
    TempDir folder;
    DocumentFixture fixture;
    auto* video = new VideoObject;
    video->GetVideoResources().Add(NamedFileResource(folder, "clip.mp4"));
    video->GetVideoResources().Add(NamedFileResource(folder, "clip.webm"));
    video->FitToRect(CRect(0, 0, 75000, 75000), false);
    fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(video, true);
    VCCmdStack& stack = *fixture.GetDocument().GetCmdStack();

    // The list as it stands before each row runs. It is also the expected result of the rows whose
    // index or resource does not suit the list.
    const QStringList held = {QStringLiteral("clip.mp4"), QStringLiteral("clip.webm")};
    Kernel::CPtr<FileResource> ogg = NamedFileResource(folder, "clip.ogv");
    struct Row
    {
        const char* what;
        int index;
        Kernel::CPtr<VorelGDI::DocResource> resource;
        QStringList after;
    };
    // With two files held, index 1 is the last valid one; 2 is one past the end and -1 lies before
    // the start. The last row has a valid index but a bitmap resource, so there the kind alone
    // decides.
    const Row rows[] = {
        {"the second file", 1, Kernel::CPtr<VorelGDI::DocResource>(ogg.get()),
         {QStringLiteral("clip.mp4"), QStringLiteral("clip.ogv")}},
        {"the count of files", 2, Kernel::CPtr<VorelGDI::DocResource>(ogg.get()), held},
        {"before the start", -1, Kernel::CPtr<VorelGDI::DocResource>(ogg.get()), held},
        {"a picture, no file", 0, Kernel::CPtr<VorelGDI::DocResource>(new VorelGDI::BitmapResource), held},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Selection selection(&fixture.GetDocument(), video);
        Kernel::CPtr<VideoEditCmd>(new VideoEditCmd(row.index, row.resource))->Execute(&selection, true);
        EXPECT_EQ(MediaTitles(*video), row.after);
        // Rows that change nothing are held to the same rule as the first: the command still lands
        // on the stack under its name, and Undo and Redo still succeed.
        EXPECT_EQ(stack.GetUndoDescription(0, 100), CString(u"Edit Video"));
        ASSERT_TRUE(stack.Undo());
        EXPECT_EQ(MediaTitles(*video), held);
        ASSERT_TRUE(stack.Redo());
        EXPECT_EQ(MediaTitles(*video), row.after);
        // The video is shared by the rows, so this last Undo puts the original list back before
        // the next row starts.
        ASSERT_TRUE(stack.Undo());
        EXPECT_EQ(MediaTitles(*video), held);
    }
}
