// The print service wizard offscreen: its profile list, the refusals of a
// profile that does not load and of a file that cannot be written, and
// the design published as the profile says.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>

#include "dialogs/print/PrepareForProPrintSheet.h"
#include "dialogs/print/PrepareForProPrintStep1.h"
#include "document/DornelDoc.h"
#include "document/print/BrevantPrintInfo.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"

namespace {

// Runs the print service wizard's sheet against scripted dialogs, with the user registry and the
// profile folder inside a temporary directory. A test writes its profiles first, then hands
// OnProfilePage an action that runs while the wizard is open on that page. The sheet lives only
// for that call, so its state is checked inside the action, while the scripted services belong to
// the test and can be checked afterwards.
class PrepareForProPrintTest : public ::testing::Test
{
protected:
    PrepareForProPrintTest()
    {
        VCAppRegistry::Instance()->SetFiles(m_Dir.File(QStringLiteral("user.txt")),
                                            VCAppRegistry::DefaultInstallFile());
        // Set only after SetFiles, so the folder value goes to the registry that uses the
        // temporary user.txt.
        VCAppRegistry::User()->Set(CString(u"Directories"), CString(PrepareForProPrintSheet::kProfilesFolderValue),
                                   CString(Profiles()));
        BuildTextSiteDocument(m_Document, QStringLiteral("proword"));
    }
    // The registry is shared by the whole process, so its default files are put back. Otherwise
    // later tests would use paths in a folder that goes away with m_Dir.
    ~PrepareForProPrintTest() override
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // Only names the folder. It is WriteProfile that creates it, so a test that writes no profile
    // starts without one.
    QString Profiles() const { return m_Dir.File(QStringLiteral("profiles")); }
    QString WriteProfile(const QString& name, bool imagesOnly = false)
    {
        QDir().mkpath(Profiles());
        PublishPDFSettings settings;
        settings.m_bImagesOnly = imagesOnly;
        settings.m_nOutputResolution = 36;
        // With this off, the single desktop call counted in the pictures test can only be the one
        // ReviewFile makes.
        settings.m_bOpenAfterPublishing = false;
        const QString path = QDir(Profiles()).filePath(name + QStringLiteral(".PDF_Profile"));
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a path.
        EXPECT_TRUE(settings.SaveSettings(CString(path)));
        return path;
    }
    // Runs the wizard on its profile page; the action goes on from there.
    void OnProfilePage(const std::function<void(PrepareForProPrintSheet&, PrepareForProPrintStep1&)>& action)
    {
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            // The cast is unchecked. It holds because the only dialog opened here is the sheet run
            // by DoModal below.
            auto& sheet = static_cast<PrepareForProPrintSheet&>(window);
            // Page 1 must be active before GetActivePage is cast to its type. A failed ASSERT
            // leaves only this lambda, so the action is skipped but the test goes on after
            // OnProfilePage.
            ASSERT_TRUE(sheet.SetActivePage(1));
            action(sheet, *static_cast<PrepareForProPrintStep1*>(sheet.GetActivePage()));
        });
        PrepareForProPrintSheet sheet(nullptr, &m_Document);
        sheet.DoModal();
    }
    QStringList Listed(PrepareForProPrintStep1& page)
    {
        QStringList items;
        for (int i = 0; i < page.GetProfiles()->count(); ++i)
            items << page.GetProfiles()->itemText(i);
        return items;
    }

    TempDir m_Dir;
    DornelDoc m_Document;
};

} // namespace

TEST_F(PrepareForProPrintTest, AnEmptyProfileFolderOffersOnlyBrowseWhichOpensAtOnce)
{
    // Scripted before the wizard runs, because with nothing but Browse to select the page opens
    // the file dialog by itself.
    ScriptedFileDialogs files;
    files.AnswerCancel();
    OnProfilePage([&](PrepareForProPrintSheet&, PrepareForProPrintStep1& page) {
        EXPECT_EQ(Listed(page), QStringList{QStringLiteral("Browse...")});
    });
    ASSERT_EQ(files.GetAsked().size(), 1u);
    EXPECT_EQ(files.GetAsked().front().GetInitialDir(), CString(Profiles()));
}

TEST_F(PrepareForProPrintTest, TheDocumentsProfileComesFirstThenTheLastUsedThenTheFirst)
{
    WriteProfile(QStringLiteral("Alpha"));
    WriteProfile(QStringLiteral("Beta"));
    const QString gamma = WriteProfile(QStringLiteral("Gamma"));
    struct Row
    {
        // The document keeps a bare profile name, while the last used value is a full path with
        // its extension.
        const char16_t* documentProfile;
        QString lastUsed;
        QString selected;
    };
    // Row one: Beta is in the folder, so it wins over the last used Gamma. Row two: no profile is
    // called Elsewhere, so the last used Gamma is taken. Row three: the last used file does not
    // exist either, so the first in the list, Alpha, is selected.
    const Row rows[] = {
        {u"Beta", gamma, QStringLiteral("Beta")},
        {u"Elsewhere", gamma, QStringLiteral("Gamma")},
        {u"Elsewhere", m_Dir.File(QStringLiteral("gone.PDF_Profile")), QStringLiteral("Alpha")},
    };
    for (const Row& row : rows) {
        m_Document.GetPrintServiceInfo()->SetProfileName(CString(row.documentProfile));
        VCAppRegistry::User()->Set(CString(u"PDF Settings"), CString(PrepareForProPrintSheet::kLastUsedValue),
                                   CString(row.lastUsed));
        OnProfilePage([&](PrepareForProPrintSheet& sheet, PrepareForProPrintStep1& page) {
            EXPECT_EQ(Listed(page), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"),
                                                 QStringLiteral("Gamma"), QStringLiteral("Browse...")}));
            EXPECT_EQ(page.GetProfiles()->currentText(), row.selected);
            EXPECT_EQ(sheet.GetProfilePath(), QDir(Profiles()).filePath(row.selected + QStringLiteral(".PDF_Profile")));
        });
    }
}

TEST_F(PrepareForProPrintTest, OneFileBrowsedTwiceIsListedOnce)
{
    WriteProfile(QStringLiteral("Alpha"));
    const QString other = m_Dir.File(QStringLiteral("Service.PDF_Profile"));
    // The copy lies outside the profile folder, so it is not listed until it is browsed for.
    QFile::copy(QDir(Profiles()).filePath(QStringLiteral("Alpha.PDF_Profile")), other);
    ScriptedFileDialogs files;
    files.AnswerPath(CString(other));
    files.AnswerPath(CString(other));
    OnProfilePage([&](PrepareForProPrintSheet& sheet, PrepareForProPrintStep1& page) {
        for (int i = 0; i < 2; ++i) {
            // The index is worked out on each pass because Browse stays last: it is row 1 of Alpha
            // and Browse, then row 2 once Service has been put in before it.
            page.GetProfiles()->setCurrentIndex(page.GetProfiles()->count() - 1);
            // Changing the index from code does not send Qt's activated signal, which is kept for
            // a user's choice, so the handler is called directly.
            page.OnProfileSelected();
        }
        EXPECT_EQ(Listed(page), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Service"),
                                             QStringLiteral("Browse...")}));
        EXPECT_EQ(page.GetProfiles()->currentText(), QStringLiteral("Service"));
        EXPECT_EQ(sheet.GetProfilePath(), other);
    });
}

TEST_F(PrepareForProPrintTest, AProfileThatDoesNotLoadAndABusyFileKeepTheWizardOnItsPage)
{
    WriteProfile(QStringLiteral("Alpha"));
    const QString broken = QDir(Profiles()).filePath(QStringLiteral("Broken.PDF_Profile"));
    WriteAll(broken, QByteArray("not a profile"));
    ScriptedMessageBoxes boxes;
    // Answers are used in order: OK for the profile that does not load, then Retry and Cancel for
    // the file that cannot be written. Retry fails on the same path, so message 2389 is shown
    // twice.
    boxes.Answer(IDOK);
    boxes.Answer(IDRETRY);
    boxes.Answer(IDCANCEL);
    ScriptedFileDialogs files;
    // The folder in this path does not exist, so the file cannot be created. One answer is enough,
    // as Retry does not ask for another path.
    files.AnswerPath(CString(m_Dir.File(QStringLiteral("no folder/job.pdf"))));
    OnProfilePage([&](PrepareForProPrintSheet& sheet, PrepareForProPrintStep1&) {
        sheet.SetProfilePath(broken);
        EXPECT_FALSE(sheet.PublishForPrintService());
        sheet.SetProfilePath(QDir(Profiles()).filePath(QStringLiteral("Alpha.PDF_Profile")));
        EXPECT_FALSE(sheet.PublishForPrintService());
    });
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{PrepareForProPrintSheet::kIdsCannotLoadProfile, 2389, 2389}));
    EXPECT_TRUE(boxes.GetShown().front().text.ToQString().endsWith(broken));
}

TEST_F(PrepareForProPrintTest, ThePagesArePublishedAsPicturesAndTheFirstReviewed)
{
    WriteProfile(QStringLiteral("Pictures"), true);
    ScriptedFileDialogs files;
    const QString chosen = m_Dir.File(QStringLiteral("job.jpg"));
    files.AnswerPath(CString(chosen));
    ScriptedDesktop desktop;
    OnProfilePage([&](PrepareForProPrintSheet& sheet, PrepareForProPrintStep1&) {
        ASSERT_TRUE(sheet.PublishForPrintService());
        EXPECT_TRUE(sheet.ReviewFile());
    });
    ASSERT_EQ(files.GetAsked().size(), 1u);
    EXPECT_EQ(files.GetAsked().front().GetTitle(), CString(u"Image Export"));
    EXPECT_EQ(files.GetAsked().front().GetDefaultExtension(), CString(u"jpg"));
    // The chosen name is only a base: each page puts the letter O and its number, padded to four
    // digits, before the extension, so page 1 of job.jpg becomes jobO0001.jpg.
    for (int page = 1; page <= m_Document.GetPageCount(); ++page)
        EXPECT_TRUE(QFile::exists(m_Dir.File(QStringLiteral("jobO%1.jpg").arg(page, 4, 10, QLatin1Char('0')))));
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    EXPECT_EQ(desktop.GetCalls().front().url, QUrl::fromLocalFile(m_Dir.File(QStringLiteral("jobO0001.jpg"))));
}

TEST_F(PrepareForProPrintTest, VisitSiteOpensThePrintingResourcesWithWhereItCameFrom)
{
    const QString install = m_Dir.File(QStringLiteral("share/registry.txt"));
    const QByteArray address("https://print.example.org/info");
    // Each text is preceded by its length in bytes: 4 for HELP, 20 for the value's name, and 30
    // for the address, taken from its size so the two cannot disagree.
    WriteAll(install, "tessary-registry 1\nkey 4:HELP\nstring 20:PrintingResourcesURL " +
                          QByteArray::number(address.size()) + ':' + address + '\n');
    VCAppRegistry::Instance()->SetFiles(m_Dir.File(QStringLiteral("user.txt")), install);
    for (const bool refused : {false, true}) {
        // New scripts on each pass, so the counts below start from zero.
        ScriptedDesktop desktop(!refused);
        ScriptedMessageBoxes boxes;
        PrepareForProPrintSheet sheet(nullptr, &m_Document);
        sheet.OpenPrintingResources(false);
        sheet.OpenPrintingResources(true);
        ASSERT_EQ(desktop.GetCalls().size(), 2u);
        EXPECT_EQ(desktop.GetCalls()[0].url, QUrl(QStringLiteral("https://print.example.org/info?v1=visit")));
        EXPECT_EQ(desktop.GetCalls()[1].url,
                  QUrl(QStringLiteral("https://print.example.org/info?v1=visit&v2=wizard")));
        // A refused address brings up one message per call, so two calls give two. When the
        // desktop accepts, there are none.
        EXPECT_EQ(boxes.GetShownIds().size(), refused ? 2u : 0u);
    }
}
