// The password prompt and the package question, scripted as the dialog
// service runs them, and an opened package extracted or left as it is
// through the installed questions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "dialogs/document/CExtractPackage.h"
#include "dialogs/document/CheckPasswordDlg.h"
#include "dialogs/document/PackageExtraction.h"
#include "document/DornelDoc.h"
#include "document/DocumentKeyValues.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "support/document/PackageDocument.h"

namespace {

// Builds an action that fills the password field. The text is captured by value because the action
// runs later, inside DoModal, when the caller's temporary string is gone.
ScriptedDialogs::Action Typed(const QString& text)
{
    return [text](QWidget& window) {
        window.findChild<QLineEdit*>(QString::number(CheckPasswordDlg::IDC_PASSWORD))->setText(text);
    };
}

} // namespace

TEST(CheckPasswordDlgTest, TheMessageNamesTheFileAndThePasswordComesBackAsTyped)
{
    struct Case
    {
        const char16_t* file;
        const char16_t* message;
        const char16_t* typed;
    };
    // A path is cut to its last part and quoted in the message. The typed texts carry blanks and
    // mixed case, so trimming or folding on the way back would show.
    const Case cases[] = {
        {u"", u"This file is protected. Please enter a correct password. (Passwords are case-sensitive.)",
         u"  MiXed Case  "},
        {u"/sites/Harbour Site.tsy",
         u"\"Harbour Site.tsy\" is protected. Please enter a correct password. (Passwords are case-sensitive.)",
         u"Secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.file).toStdString());
        CheckPasswordDlg dialog(nullptr, CString(c.file));
        ScriptedDialogs dialogs;
        QString message;
        dialogs.AnswerOK([&](QWidget& window) {
            message = static_cast<CheckPasswordDlg&>(window).GetMessage().ToQString();
            Typed(QString::fromUtf16(c.typed))(window);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(message, QString::fromUtf16(c.message));
        EXPECT_EQ(dialog.GetPassword().ToQString(), QString::fromUtf16(c.typed)) << "spaces and case are kept";
    }
}

TEST(CheckPasswordDlgTest, EscapeAnswersCancelAndLeavesThePasswordEmpty)
{
    CheckPasswordDlg dialog(nullptr, CString());
    // Naming the file after construction but before DoModal is enough for the message to carry it.
    dialog.SetFileName(CString(u"/sites/Other.tsy"));
    ScriptedDialogs dialogs;
    // Text is in the field when Cancel comes, so an empty result shows that the password is handed
    // over on OK and not while typing.
    dialogs.AnswerCancel(Typed(u"typed"_qs));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.GetPassword().IsEmpty());
    EXPECT_TRUE(dialog.GetMessage().ToQString().startsWith(u"\"Other.tsy\""));
}

TEST(CExtractPackageTest, YesAndEnterAnswerYesNoEscapeAndCloseAnswerNo)
{
    ScriptedDialogs dialogs;
    // Answers are used up in the order queued: OK goes to the first dialog, Cancel to the second.
    // They come back as IDYES and IDNO, not IDOK and IDCANCEL.
    dialogs.AnswerOK();
    dialogs.AnswerCancel();
    CExtractPackage yes;
    EXPECT_EQ(yes.DoModal(), IDYES);
    CExtractPackage no;
    EXPECT_EQ(no.DoModal(), IDNO);
}

TEST(CExtractPackageTest, AnOpenedPackageIsExtractedOnYesAndLeftAsItIsOnNo)
{
    TempDir dir;
    const QString path = dir.File(u"Harbour site.tsy"_qs);
    {
        // The block ends the writing document's life before the file is opened again.
        DornelDoc document;
        BuildPackageDocument(document, 1, u"p"_qs);
        document.SetQuiet(true);
        document.GetKeyValues().m_bPackage = true;
        document.SetSaveMode(1);
        ASSERT_TRUE(document.SavePackageFile(CString(path)));
    }
    // Has to come before OpenPackage, for the question is asked through what is installed here.
    // Remove at the end takes it away again for later tests.
    PackageExtraction::Install();
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        DornelDoc opened;
        ASSERT_TRUE(opened.OpenPackage(CString(path)));
        EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{u"CExtractPackage"_qs});
        EXPECT_TRUE(opened.GetKeyValues().m_bPackage) << "No opens the package unchanged";
    }
    const QString chosen = dir.File(u"chosen"_qs);
    // The folder is made beforehand, since the script merely names it in the browse window.
    ASSERT_TRUE(QDir().mkpath(chosen));
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK();
        // Yes to the question brings up the folder window, which takes this second answer. The
        // folder is set before the OK that follows the action.
        dialogs.AnswerOK([&](QWidget& window) { static_cast<VUIBrowseForFolder&>(window).SetFolder(CString(chosen)); });
        DornelDoc opened;
        ASSERT_TRUE(opened.OpenPackage(CString(path)));
        EXPECT_FALSE(opened.GetKeyValues().m_bPackage) << "an extracted site is no longer a package";
        EXPECT_TRUE(QFileInfo(chosen + u"/Harbour site.tsy"_qs).isDir()) << "its files go into a folder of its name";
    }
    PackageExtraction::Remove();
}
