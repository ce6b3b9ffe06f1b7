// File > Publish PDF Slideshow: the sheet, the file, the retry offer and
// the settings kept for the next time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "../../pdf/PdfTools.h"
#include "app/cmdtargets/CmdTargetSite.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/TempDir.h"

namespace {

using namespace CmdTargetSite;

// The command id the tests send straight to the command target, so no menu is involved.
constexpr UINT kPublishPdfSlideshow = 34363;
constexpr UINT kFailedToOpen = 2389;

// Each test gets its own user registry file in a temporary folder, so settings kept by one test
// can't make KeptSettings succeed in the next.
class PublishPdfSlideshowCommandTest : public CmdTargetTest
{
protected:
    PublishPdfSlideshowCommandTest()
    {
        // The registry is one shared instance, so it has to be redirected before the command runs.
        // The Set below must follow this call, or it would land in the previous user file.
        VCAppRegistry::Instance()->SetFiles(m_Dir.File(QStringLiteral("user.txt")),
                                            VCAppRegistry::DefaultInstallFile());
        VCAppRegistry::User()->Set(CString(u"Directories"), CString(u"PublishPDFSlideshowProfilesDir"),
                                   CString(m_Dir.File(QStringLiteral("profiles"))));
    }
    ~PublishPdfSlideshowCommandTest() override
    {
        // Runs before m_Dir is destroyed, so the shared registry is off the temporary file by the
        // time the folder goes.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // The settings the command kept, when it kept any.
    bool KeptSettings(PublishPDFSettings& settings)
    {
        // The settings are looked up by name, so the name must be set before LoadSettings.
        settings.SetName(CString(u"PDF Slideshow Settings"));
        return settings.LoadSettings(*VCAppRegistry::User());
    }

    TempDir m_Dir;
    ScriptedDialogs m_Dialogs;
    ScriptedFileDialogs m_Files;
    ScriptedDesktop m_Desktop;
};

} // namespace

TEST_F(PublishPdfSlideshowCommandTest, TheShowIsWrittenWhereChosenAndOpenedAndTheFolderRemembered)
{
    Commands c;
    EXPECT_TRUE(c.Update(kPublishPdfSlideshow).enabled);
    const QString path = m_Dir.File(QStringLiteral("show.pdf"));
    // Answers are queued before Run because the dialogs open inside it: first the sheet, then the
    // file dialog.
    m_Dialogs.AnswerOK();
    m_Files.AnswerPath(CString(path));
    ASSERT_TRUE(c.Run(kPublishPdfSlideshow));
    EXPECT_EQ(m_Dialogs.GetShown(), (std::vector<QString>{QStringLiteral("PublishPdfSlideshowPropertySheet")}));
    ASSERT_EQ(m_Files.GetAsked().size(), 1u);
    const VCFileDialog& asked = m_Files.GetAsked().front();
    EXPECT_EQ(asked.GetTitle(), CString(u"Publish to PDF"));
    EXPECT_EQ(asked.GetDefaultExtension(), CString(u"pdf"));
    ASSERT_EQ(asked.GetFilters().size(), 1u);
    EXPECT_EQ(asked.GetFilters().front().description, CString(u"PDF Files"));

    EXPECT_TRUE(QpdfChecks(path));
    EXPECT_EQ(PdfInfoField(path, QStringLiteral("Pages")), QString::number(c.Doc().GetNumPages()));
    ASSERT_EQ(m_Desktop.GetCalls().size(), 1u);
    EXPECT_EQ(m_Desktop.GetCalls().front().url, QUrl::fromLocalFile(path));
    // What is remembered is the folder holding show.pdf, without the file name.
    EXPECT_EQ(VCAppRegistry::User()->GetString(CString(u"Directories"), CString(u"PublishPDFDir")),
              CString(m_Dir.Path()));
    PublishPDFSettings kept;
    ASSERT_TRUE(KeptSettings(kept));
    EXPECT_EQ(kept.m_nOpenMode, PublishPDFSettings::OpenFullScreen);
}

TEST_F(PublishPdfSlideshowCommandTest, AFileThatCannotBeOpenedIsOfferedAgainUntilCancelled)
{
    Commands c;
    // The parent folder does not exist, so opening the file for writing fails on each attempt.
    const QString path = m_Dir.File(QStringLiteral("no such folder/show.pdf"));
    m_Dialogs.AnswerOK();
    m_Files.AnswerPath(CString(path));
    // Retry leads to a second failure and so a second box; Cancel ends the loop. That is why the
    // same id is expected twice.
    m_boxes.Answer(IDRETRY);
    m_boxes.Answer(IDCANCEL);
    ASSERT_TRUE(c.Run(kPublishPdfSlideshow));
    EXPECT_EQ(m_boxes.GetShownIds(), (std::vector<UINT>{kFailedToOpen, kFailedToOpen}));
    EXPECT_TRUE(m_boxes.GetShown().front().text.ToQString().startsWith(QStringLiteral("Failed to open ") + path));
    EXPECT_TRUE(m_Desktop.GetCalls().empty());
    // The settings are kept even though no file was written.
    PublishPDFSettings kept;
    EXPECT_TRUE(KeptSettings(kept));
}

TEST_F(PublishPdfSlideshowCommandTest, ACancelledSheetKeepsNothingButACancelledFileKeepsTheSettings)
{
    Commands c;
    m_Dialogs.AnswerCancel();
    ASSERT_TRUE(c.Run(kPublishPdfSlideshow));
    EXPECT_TRUE(m_Files.GetAsked().empty());
    PublishPDFSettings kept;
    // Must be checked before the second run, which stores settings in the same registry.
    EXPECT_FALSE(KeptSettings(kept));

    m_Dialogs.AnswerOK();
    m_Files.AnswerCancel();
    ASSERT_TRUE(c.Run(kPublishPdfSlideshow));
    EXPECT_TRUE(KeptSettings(kept));
    // A cancelled file dialog must not leave an empty or partial PDF behind.
    EXPECT_TRUE(QDir(m_Dir.Path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}
