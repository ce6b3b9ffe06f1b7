/*
 * Works the file list dialog and the password dialog without running them modally: the tests call
 * InitDialog, set the controls and call accept, then look at IsEnded to see whether it was
 * refused. The fixture keeps the registry in a temporary folder, through which an address
 * confirmed in one dialog reaches the next. File dialogs and message boxes are scripted, and an
 * answer must be queued before the click that needs it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <vector>

#include "dialogs/CFileListDlg.h"
#include "dialogs/FileListPasswordDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"

namespace {

// The support upload's two dialogs, with the user's registry in a folder
// of the test's own.
class CFileListDlgTest : public ::testing::Test
{
protected:
    // The registry is moved before a test can make a dialog, so no dialog reads or writes the
    // user's real settings.
    CFileListDlgTest()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        for (const char* name : {"notes.txt", "crash.log"}) {
            // The file is closed, and so written out, at the end of each round.
            QFile file(File(name));
            file.open(QIODevice::WriteOnly);
            file.write(name);
        }
    }
    ~CFileListDlgTest() override
    {
        // The registry is shared by the whole process and has to be given back its own files.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    QString File(const char* name) const { return m_dir.File(QString::fromLatin1(name)); }

    TempDir m_dir;
    ScriptedMessageBoxes m_boxes;
    ScriptedFileDialogs m_fileDialogs;
};

// OK asks for files before anything, then for an address; Add cancelled
// adds nothing, Remove takes out only the selected file.
TEST_F(CFileListDlgTest, OkNeedsFilesThenAnAddress)
{
    CFileListDlg dialog;
    dialog.InitDialog();
    // The address is filled in first, so the refusal that follows can only be about the missing
    // files.
    dialog.GetEmailEdit()->setText(QStringLiteral("someone@example.org"));
    dialog.accept();
    EXPECT_FALSE(dialog.IsEnded());
    m_fileDialogs.AnswerCancel();
    dialog.GetAddButton()->click();
    EXPECT_EQ(dialog.GetFileList()->count(), 0);
    // Two answers for the two clicks below, one path each.
    m_fileDialogs.AnswerPath(CString(File("notes.txt")));
    m_fileDialogs.AnswerPath(CString(File("crash.log")));
    dialog.GetAddButton()->click();
    dialog.GetAddButton()->click();
    dialog.GetRemoveButton()->click();
    EXPECT_EQ(dialog.GetFileList()->count(), 2) << "nothing selected, nothing removed";
    // Row 0 is notes.txt, the first one added, which leaves crash.log for the result.
    dialog.GetFileList()->setCurrentRow(0);
    dialog.GetRemoveButton()->click();
    ASSERT_EQ(dialog.GetFileList()->count(), 1);
    dialog.GetEmailEdit()->setText(QString());
    dialog.accept();
    EXPECT_FALSE(dialog.IsEnded());
    // The ids stand in the order of the refusals: 2594 for no files, then 2593 for no address.
    EXPECT_EQ(m_boxes.GetShownIds(), (std::vector<UINT>{2594, 2593}));

    dialog.GetEmailEdit()->setText(QStringLiteral("someone@example.org"));
    dialog.GetGalleryCheck()->setChecked(true);
    dialog.accept();
    ASSERT_TRUE(dialog.IsEnded());
    std::vector<CString> files;
    bool gallery = false;
    CString email;
    dialog.GetResult(files, gallery, email);
    EXPECT_EQ(files, std::vector<CString>{CString(File("crash.log"))});
    EXPECT_TRUE(gallery);
    EXPECT_EQ(email, CString(u"someone@example.org"));

    // The address confirmed is offered the next time.
    CFileListDlg next;
    next.InitDialog();
    EXPECT_EQ(next.GetEmailEdit()->text(), QStringLiteral("someone@example.org"));
    // Unlike the address, the checked box is not carried over.
    EXPECT_FALSE(next.GetGalleryCheck()->isChecked());
}

// The password is typed masked and needed.
TEST_F(CFileListDlgTest, ThePasswordIsMaskedAndNeeded)
{
    FileListPasswordDlg password;
    password.InitDialog();
    EXPECT_EQ(password.GetPasswordEdit()->echoMode(), QLineEdit::Password);
    // Accepting with nothing typed shows one message and leaves the dialog open for another try.
    password.accept();
    EXPECT_FALSE(password.IsEnded());
    EXPECT_EQ(m_boxes.GetShownIds(), std::vector<UINT>{2418});
    password.GetPasswordEdit()->setText(QStringLiteral("typed"));
    password.accept();
    ASSERT_TRUE(password.IsEnded());
    EXPECT_EQ(password.GetPassword(), CString(u"typed"));
}

} // namespace

// The list takes a change of size; the buttons and the address follow the
// bottom right corner.
TEST_F(CFileListDlgTest, TheListGrowsWithTheDialog)
{
    CFileListDlg dialog;
    dialog.InitDialog();
    EXPECT_EQ(dialog.RzGetAnchor(dialog.GetFileList()), 4352);
    EXPECT_EQ(dialog.RzGetAnchor(dialog.GetAddButton()), 17);
    dialog.resize(dialog.sizeHint());
    dialog.show();
    // Lets the layout settle, since the list's size means little until the shown dialog has
    // handled its events. The same is needed after the resize.
    QCoreApplication::processEvents();
    const QSize list = dialog.GetFileList()->size();
    dialog.resize(dialog.width() + 80, dialog.height() + 60);
    QCoreApplication::processEvents();
    // Only growth is required, not that the list takes up the whole 80 and 60.
    EXPECT_GT(dialog.GetFileList()->width(), list.width());
    EXPECT_GT(dialog.GetFileList()->height(), list.height());
}
