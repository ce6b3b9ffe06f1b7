// The gallery's wait dialogs and its two folder dialogs, offscreen through
// the dialog and message services.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryLinkExportDlg.h"
#include "gallery/ui/dialogs/CGalleryTwainExportDlg.h"
#include "gallery/ui/dialogs/CGalleryWaitOnEmbedDlg.h"
#include "gallery/ui/dialogs/CGalleryWaitOnLoadDlg.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// Lets a test dictate how much work is left, so the base dialog's progress and ending can be
// checked without real loading.
class CountedWait : public CGalleryWaitDlg
{
public:
    CountedWait(int steps, int remaining)
        : CGalleryWaitDlg(nullptr, steps, QStringLiteral("Waiting")), left(remaining)
    {
    }
    int GetRemaining() const override { return left; }
    int left;
};

TEST(GalleryWaitDlg, TheBarShowsTheWorkDoneAndTheDialogEndsWhenNothingIsLeft)
{
    // 30 steps with 12 remaining means 18 done, which is the step the bar must show after a tick.
    CountedWait wait(30, 12);
    ScriptedDialogs dialogs;
    // The callback runs while the dialog is open. Ticks are given by hand, so the test does not
    // depend on a timer.
    dialogs.Answer(IDOK, [&](QWidget&) {
        wait.OnTick();
        EXPECT_EQ(wait.GetStep(), 18);
        EXPECT_FALSE(wait.IsEnded());
        // With nothing remaining, the next tick has to end the dialog; the tick before, with 12
        // left, must not.
        wait.left = 0;
        wait.OnTick();
        EXPECT_TRUE(wait.IsEnded());
    });
    EXPECT_EQ(DialogService::RunModal(wait), IDOK);
}

TEST(GalleryWaitDlg, ALoadWaitWithNothingPendingEndsAtItsFirstTick)
{
    CGalleryObject imageSet;
    CGalleryWaitOnLoadDlg wait(&imageSet, 0, 2733);
    EXPECT_EQ(wait.GetMessage(), QStringLiteral("Exporting Images..."));
    EXPECT_EQ(wait.windowTitle(), QStringLiteral("Generating Gallery"));
    ScriptedDialogs dialogs;
    dialogs.Answer(IDOK, [&](QWidget&) {
        // The new set has no pictures, so there is nothing to wait for and a single tick ends the
        // wait with IDOK.
        wait.OnTick();
        EXPECT_TRUE(wait.IsEnded());
        EXPECT_EQ(wait.GetEndResult(), IDOK);
    });
    DialogService::RunModal(wait);
}

TEST(GalleryWaitDlg, TheEmbedWaitSaysWhatItDoes)
{
    CGalleryObject imageSet;
    EXPECT_EQ(CGalleryWaitOnEmbedDlg(&imageSet, 3).GetMessage(), QStringLiteral("Linking All Images..."));
    // The flag is changed before the second dialog is built; the same set and count then give the
    // other message.
    imageSet.SetEmbed(true);
    EXPECT_EQ(CGalleryWaitOnEmbedDlg(&imageSet, 3).GetMessage(), QStringLiteral("Embedding All Images..."));
}

TEST(GalleryFolderDlg, AnEmptyOrUncreatableFolderKeepsTheDialogOpen)
{
    QTemporaryDir dir;
    // A plain file stands where a folder would be needed. No folder can be made at "file/under",
    // because its parent is not a directory.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case
    {
        bool link;
        QString folder;
        UINT warning;
    };
    // Both dialogs meet an empty folder and one that cannot be made, and each of the four cases
    // has its own warning number.
    for (const Case& c : {Case{false, QString(), 7100}, Case{false, dir.filePath("file/under"), 7101},
                          Case{true, QString(), 2725}, Case{true, dir.filePath("file/under"), 2726}}) {
        CGalleryObject imageSet;
        std::unique_ptr<CGalleryFolderDlg> dialog;
        // The folder goes into the set before the dialog is built on it, through the setter that
        // belongs to the dialog chosen.
        if (c.link) {
            imageSet.SetUnembedFolder(CString(c.folder));
            dialog = std::make_unique<CGalleryLinkExportDlg>(&imageSet);
        } else {
            imageSet.SetTwainExportDir(CString(c.folder));
            dialog = std::make_unique<CGalleryTwainExportDlg>(&imageSet);
        }
        ScriptedMessageBoxes boxes;
        ScriptedDialogs dialogs;
        dialogs.Answer(IDOK);
        // One OK is scripted. As the refused OK does not close the dialog, the run finds no
        // further answer and throws, which is how the test sees that it stayed open.
        EXPECT_THROW(DialogService::RunModal(*dialog), std::logic_error) << c.warning;
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{c.warning});
    }
}

TEST(GalleryFolderDlg, AChosenFolderIsMadeAndGoesToTheSet)
{
    QTemporaryDir dir;
    // Neither "new" nor "scans" exists yet, so both levels must be created.
    const QString scans = dir.filePath("new/scans");
    CGalleryObject imageSet;
    CGalleryTwainExportDlg dialog(&imageSet);
    ScriptedDialogs dialogs;
    // Answers are used in order: the first serves the export dialog, and the browser opened from
    // inside its callback takes the second. The cast below relies on that order.
    dialogs.AnswerOK([&](QWidget&) { dialog.OnBrowse(); });
    dialogs.AnswerOK(
        [&](QWidget& window) { static_cast<VUIBrowseForFolder&>(window).SetFolder(CString(scans)); });
    ASSERT_EQ(DialogService::RunModal(dialog), IDOK);
    EXPECT_TRUE(QDir(scans).exists());
    // The set gets the folder with a closing slash, while the edit shows it without one.
    EXPECT_EQ(imageSet.GetTwainExportDir().ToQString(), scans + u'/');
    EXPECT_EQ(dialog.GetFolderEdit()->text(), scans);
}

TEST(GalleryFolderDlg, TheOriginalFolderMarkerIsShownAndTheBrowserStartsNowhere)
{
    CGalleryObject imageSet;
    imageSet.SetUnembedFolder(CString(CGalleryLinkExportDlg::kToOriginalFolder));
    CGalleryLinkExportDlg dialog(&imageSet);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([&](QWidget&) {
        EXPECT_TRUE(dialog.GetFolderEdit()->text().startsWith(QStringLiteral("TZ_EXPORTTOORIGINALDIR")));
        dialog.OnBrowse();
    });
    // The browser is cancelled, so the marker stays in the edit and the outer OK is given with it.
    dialogs.AnswerCancel([&](QWidget& window) {
        EXPECT_TRUE(static_cast<VUIBrowseForFolder&>(window).GetInitialFolder().IsEmpty());
    });
    EXPECT_EQ(DialogService::RunModal(dialog), IDOK) << "the marker stands for the pictures' own folders";
    // The name is relative, so this looks in the working directory: the marker must not have been
    // taken for a folder to create.
    EXPECT_FALSE(QDir(QStringLiteral("TZ_EXPORTTOORIGINALDIR")).exists());
}

} // namespace
