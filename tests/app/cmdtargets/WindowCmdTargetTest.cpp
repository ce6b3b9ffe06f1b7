/*
 * Drives the close-all window command through the main frame of a whole application and checks
 * which sites are saved, closed or left modified. The fixture starts each test with three open
 * sites, and the scripted dialog services stand in for the user. A test names files and sets
 * modified flags, queues its answers, and only then sends the command. Results are read from the
 * document list, the child windows, the modified flags and the files on disk.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>
#include <vector>

#include "../AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/cmdtargets/WindowCmdTarget.h"
#include "document/DornelDoc.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"

namespace {

// These equal the Windows IDYES and IDNO values; the Cancel case uses IDCANCEL itself.
constexpr int kYes = 6;
constexpr int kNo = 7;

// The program with three site windows.
class WindowCmdTargetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pApp = m_env.MakeApp();
        ASSERT_TRUE(m_pApp->InitInstance());
        m_pApp->OnFileNew();
        m_pApp->OnFileNew();
        Settle();
        // Two OnFileNew calls must end in three sites, so the test relies on InitInstance opening
        // the first one.
        ASSERT_EQ(Sites().size(), 3u);
    }
    void TearDown() override
    {
        if (m_pApp)
            m_pApp->ExitInstance();
    }
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    std::vector<CDocument*> Sites() const { return m_pApp->GetAllDocuments(); }
    std::size_t Windows() const { return m_pApp->GetMainFrame()->GetChildFrames().size(); }
    // Expects the command to be handled even when the user cancels; the window counts tell whether
    // anything closed.
    void CloseAll()
    {
        EXPECT_TRUE(m_pApp->GetMainFrame()->OnCmdMsg(WindowCmdTarget::ID_WINDOW_CLOSEALL, CN_COMMAND));
        Settle();
    }
    // The site's own file, in the test's folder.
    QString GiveFile(CDocument* site, const char* name)
    {
        // Only the path is set here and nothing is written, so the file exists later only if a
        // save wrote it.
        const QString path = m_env.m_dir.File(QString::fromLatin1(name));
        site->SetPathName(CString(path), false);
        return path;
    }

    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_pApp;
    ScriptedDialogs m_dialogs;
    ScriptedFileDialogs m_files;
};

// With nothing modified every window closes and nothing is asked (an
// unscripted dialog would throw).
TEST_F(WindowCmdTargetTest, WithNothingModifiedEverythingClosesWithoutAsking)
{
    CloseAll();
    EXPECT_TRUE(m_dialogs.GetShown().empty());
    EXPECT_EQ(Windows(), 0u);
    EXPECT_TRUE(Sites().empty());
}

// Yes saves every modified site and closes all; No closes all and saves
// nothing; Cancel keeps everything as it was.
TEST_F(WindowCmdTargetTest, TheAnswerDecidesWhatIsSavedAndClosed)
{
    struct Case
    {
        const char* name;
        int answer;
        bool saved;
        bool closed;
    };
    for (const Case& c : {Case{"yes", kYes, true, true}, Case{"no", kNo, false, true},
                          Case{"cancel", IDCANCEL, false, false}}) {
        SCOPED_TRACE(c.name);
        if (Sites().empty()) {
            // InitInstance does not run again here, so all three sites have to be made anew.
            for (int i = 0; i < 3; ++i)
                m_pApp->OnFileNew();
            Settle();
        }
        const std::vector<CDocument*> sites = Sites();
        ASSERT_EQ(sites.size(), 3u);
        const QString first = GiveFile(sites[0], "first.tsy");
        const QString third = GiveFile(sites[2], "third.tsy");
        // The names repeat in each case: files left by "yes" would make "no" look as if it had
        // saved.
        QFile::remove(first);
        QFile::remove(third);
        sites[0]->SetModifiedFlag(true);
        sites[2]->SetModifiedFlag(true);
        // The dialog record spans all the cases, so the check is for one more than before, not for
        // a total of one.
        const std::size_t asked = m_dialogs.GetShown().size();
        m_dialogs.Answer(c.answer);
        CloseAll();
        ASSERT_EQ(m_dialogs.GetShown().size(), asked + 1);
        EXPECT_EQ(m_dialogs.GetShown().back(), QStringLiteral("CloseAllDocumentsDlg"));
        EXPECT_EQ(QFileInfo::exists(first), c.saved);
        EXPECT_EQ(QFileInfo::exists(third), c.saved);
        EXPECT_EQ(Windows(), c.closed ? 0u : 3u);
        EXPECT_EQ(Sites().size(), c.closed ? 0u : 3u);
        // The site pointers are used again only after Cancel, since the other answers close the
        // documents.
        if (!c.closed)
            for (CDocument* site : {sites[0], sites[2]})
                EXPECT_TRUE(site->IsModified());
    }
}

// When the second of three saves fails (its Save As is cancelled) nothing
// closes; the first stays saved and the third modified.
TEST_F(WindowCmdTargetTest, AFailedSaveClosesNothing)
{
    const std::vector<CDocument*> sites = Sites();
    // The second site gets no path, so saving it has to ask for a name, and that request is the
    // one cancelled.
    const QString first = GiveFile(sites[0], "first.tsy");
    const QString third = GiveFile(sites[2], "third.tsy");
    for (CDocument* site : sites)
        site->SetModifiedFlag(true);
    m_dialogs.Answer(kYes);
    m_files.AnswerCancel();
    CloseAll();
    EXPECT_EQ(m_files.GetAsked().size(), 1u) << "the untitled second site asks for a name";
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_FALSE(sites[0]->IsModified());
    EXPECT_FALSE(QFileInfo::exists(third));
    EXPECT_TRUE(sites[1]->IsModified());
    EXPECT_TRUE(sites[2]->IsModified());
    EXPECT_EQ(Windows(), 3u);
    EXPECT_EQ(Sites().size(), 3u);
}

} // namespace
