// The slide show sheet offscreen through the dialog service: its general
// page's values, refusals and profiles, and the publishing pages it shares.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "document/DornelDoc.h"
#include "document/print/PDFPageSettings.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/ui/PdfAdvancedPage.h"
#include "pdf/ui/PdfSecurityPage.h"
#include "pdf/ui/PublishPdfSlideshowDlgGeneral.h"
#include "pdf/ui/PublishPdfSlideshowPropertySheet.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "support/document/TextSiteDocument.h"

namespace {

using General = PublishPdfSlideshowDlgGeneral;

// Searches the whole window, not just the active page. A missing control is reported with its ID,
// but null is still returned, so a caller that uses it at once will crash after the report.
template <typename T>
T* Control(QWidget& window, UINT id)
{
    T* control = window.findChild<T*>(QString::number(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// A user registry of its own, with the profiles in a folder of the test.
class SlideshowSheetTest : public ::testing::Test
{
protected:
    SlideshowSheetTest()
    {
        // The user registry is turned to the test's folder before the first value is set;
        // otherwise the profiles folder below would be written to the default user file.
        VCAppRegistry::Instance()->SetFiles(m_Dir.File(QStringLiteral("user.txt")),
                                            VCAppRegistry::DefaultInstallFile());
        VCAppRegistry::User()->Set(CString(u"Directories"), CString(General::kProfilesFolderValue),
                                   CString(Profiles()));
        BuildTextSiteDocument(m_Document, QStringLiteral("slideword"));
        m_Settings.m_bSlideshow = true;
    }
    // The registry instance is shared by the whole process, so the default files are put back for
    // later tests. This body runs before m_Dir is destroyed, so the registry never points into a
    // folder already gone.
    ~SlideshowSheetTest() override
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    QString Profiles() const { return m_Dir.File(QStringLiteral("profiles")); }

    // Runs the sheet; the action works on its general page.
    int Run(int result, const std::function<void(PublishPdfSlideshowPropertySheet&)>& action)
    {
        ScriptedDialogs script;
        // The cast is unchecked: the script expects the sheet itself to be the window it answers.
        // Message boxes go through their own scripted service.
        script.Answer(result, [&](QWidget& window) { action(static_cast<PublishPdfSlideshowPropertySheet&>(window)); });
        PublishPdfSlideshowPropertySheet sheet(&m_Document, m_Settings);
        // Starts on the general page whatever page the sheet would open on; actions that need
        // another page switch to it themselves.
        sheet.SetActivePage(0);
        return int(sheet.DoModal());
    }

    TempDir m_Dir;
    DornelDoc m_Document;
    // This name is also the registry section under which the profile last used is looked up,
    // through GetName.
    PublishPDFSettings m_Settings{CString(u"PDF Slideshow Settings")};
};

// Texts that are no item of the box, such as "seconds", can be set this way only because the box
// is editable.
void SetTime(QWidget& sheet, const QString& text)
{
    Control<QComboBox>(sheet, General::IDC_TIME)->setCurrentText(text);
}

} // namespace

TEST_F(SlideshowSheetTest, TimeTextsAreTakenByTheirLeadingNumberOrRefused)
{
    struct Row
    {
        QString text;
        bool manual;
        bool accepted;
        float stored;
    };
    // A number may be followed by other text, so 5s gives 5, but it must start with a digit: 2.5
    // is taken and .5 refused. With manual advance on, the text is not judged at all and 0 is
    // stored, even for 30.
    const Row rows[] = {
        {QStringLiteral("5s"), false, true, 5.0f},     {QStringLiteral("2.5"), false, true, 2.5f},
        {QStringLiteral("120"), false, true, 120.0f},  {QStringLiteral(".5"), false, false, 0.0f},
        {QString(), false, false, 0.0f},               {QStringLiteral("seconds"), false, false, 0.0f},
        {QStringLiteral(".5"), true, true, 0.0f},      {QStringLiteral("30"), true, true, 0.0f},
    };
    for (const Row& row : rows) {
        // Seven is no row's expected result, so a value left unwritten is noticed. It is also not
        // zero, and zero would open the sheet with manual advance already on.
        m_Settings.m_fDefaultSlideTime = 7.0f;
        ScriptedMessageBoxes boxes;
        Run(IDOK, [&](PublishPdfSlideshowPropertySheet& sheet) {
            auto* manual = Control<QCheckBox>(sheet, General::IDC_MANUAL);
            // A click toggles, so it is made only when the box differs from the row.
            if (manual->isChecked() != row.manual)
                manual->click();
            SetTime(sheet, row.text);
            sheet.PressScripted(IDOK);
            EXPECT_EQ(sheet.IsEnded(), row.accepted) << row.text.toStdString();
            // After a refusal the sheet is still open and the script will close it with OK. A
            // valid 9 is put in so that this second OK passes, which is why refused rows end with
            // 9 stored and just one message.
            if (!sheet.IsEnded())
                SetTime(sheet, QStringLiteral("9"));
        });
        EXPECT_EQ(boxes.GetShownIds(), row.accepted ? std::vector<UINT>{} : std::vector<UINT>{General::IDS_ENTER_A_NUMBER})
            << row.text.toStdString();
        EXPECT_FLOAT_EQ(m_Settings.m_fDefaultSlideTime, row.accepted ? row.stored : 9.0f) << row.text.toStdString();
    }
}

TEST_F(SlideshowSheetTest, NoDefaultTimeOpensWithManualAdvanceAndTheTimeDisabled)
{
    // Zero stands for no default time, the same value that OK stores under manual advance.
    m_Settings.m_fDefaultSlideTime = 0;
    Run(IDCANCEL, [&](PublishPdfSlideshowPropertySheet& sheet) {
        EXPECT_TRUE(Control<QCheckBox>(sheet, General::IDC_MANUAL)->isChecked());
        EXPECT_FALSE(Control<QComboBox>(sheet, General::IDC_TIME)->isEnabled());
        Control<QCheckBox>(sheet, General::IDC_MANUAL)->click();
        EXPECT_TRUE(Control<QComboBox>(sheet, General::IDC_TIME)->isEnabled());
    });
}

TEST_F(SlideshowSheetTest, AMissingSoundIsKeptOnlyWhenTheUserSaysSo)
{
    const QString missing = m_Dir.File(QStringLiteral("gone.wav"));
    // Answering No leaves the sheet open, and the closing OK asks again, so that round needs a
    // second answer, Yes. Answering Yes ends the sheet at the first press.
    for (const int answer : {IDNO, IDYES}) {
        ScriptedMessageBoxes boxes;
        boxes.Answer(answer);
        if (answer == IDNO)
            boxes.Answer(IDYES);
        Run(IDOK, [&](PublishPdfSlideshowPropertySheet& sheet) {
            Control<QLineEdit>(sheet, General::IDC_MEDIA)->setText(missing);
            sheet.PressScripted(IDOK);
            EXPECT_EQ(sheet.IsEnded(), answer == IDYES);
        });
        // Both rounds end with a Yes, so the missing path is kept in each.
        EXPECT_EQ(m_Document.GetPDFPageSettings()->GetMediaPath(), CString(missing));
        EXPECT_EQ(boxes.GetShownIds().front(), General::IDS_MEDIA_INVALID);
    }
}

TEST_F(SlideshowSheetTest, APdfXLevelTakesCmykColoursAndLeavingItGivesTheOldModeBack)
{
    struct Row
    {
        int colourMode;
        int underPdfX;
    };
    // Both RGB modes turn into plain CMYK, while CMYKManaged is already allowed and stays as it
    // is.
    const Row rows[] = {
        {PublishPDFSettings::RGB, PublishPDFSettings::CMYK},
        {PublishPDFSettings::RGBManaged, PublishPDFSettings::CMYK},
        {PublishPDFSettings::CMYKManaged, PublishPDFSettings::CMYKManaged},
    };
    for (const Row& row : rows) {
        // The sheet changes m_Settings while it is still open, and cancelling is not relied on to
        // undo that, so each row sets both values afresh.
        m_Settings.m_nCompatibility = PublishPDFSettings::Pdf14;
        m_Settings.m_nColourMode = row.colourMode;
        Run(IDCANCEL, [&](PublishPdfSlideshowPropertySheet& sheet) {
            auto* compatibility = Control<QComboBox>(sheet, General::IDC_COMPATIBILITY);
            compatibility->setCurrentIndex(PublishPDFSettings::PdfX1a);
            // In Qt activated comes only from a user's choice, not from setCurrentIndex, so the
            // signal is sent by hand. The enum value serves as the item's index in both calls.
            emit compatibility->activated(PublishPDFSettings::PdfX1a);
            EXPECT_EQ(m_Settings.m_nColourMode, row.underPdfX) << row.colourMode;
            // The advanced page shows it, with the RGB modes not offered.
            sheet.SetActivePage(4);
            EXPECT_EQ(Control<QComboBox>(sheet, PdfAdvancedPage::IDC_COLOUR_MODE)->currentIndex(), row.underPdfX);
            sheet.SetActivePage(0);
            // Goes to Pdf15 rather than back to the Pdf14 it came from: the old colour mode
            // returns on leaving PDF/X, whichever of these levels comes next.
            compatibility->setCurrentIndex(PublishPDFSettings::Pdf15);
            emit compatibility->activated(PublishPDFSettings::Pdf15);
            EXPECT_EQ(m_Settings.m_nColourMode, row.colourMode);
        });
    }
}

TEST_F(SlideshowSheetTest, LoopAndLeavingFullScreenExcludeEachOther)
{
    Run(IDOK, [&](PublishPdfSlideshowPropertySheet& sheet) {
        auto* loop = Control<QCheckBox>(sheet, General::IDC_LOOP);
        auto* leave = Control<QCheckBox>(sheet, General::IDC_LEAVE_FULL_SCREEN);
        // The clicks run loop on, leave on with loop going off, then loop on with leave going off,
        // so OK must store loop alone.
        loop->click();
        EXPECT_TRUE(loop->isChecked());
        leave->click();
        EXPECT_TRUE(leave->isChecked());
        EXPECT_FALSE(loop->isChecked());
        loop->click();
        EXPECT_FALSE(leave->isChecked());
    });
    EXPECT_TRUE(m_Settings.m_bLoop);
    EXPECT_FALSE(m_Settings.m_bLeaveFullScreen);
}

TEST_F(SlideshowSheetTest, ASavedProfileGetsItsExtensionIsListedAndSelectedAndLoadsBack)
{
    ScriptedFileDialogs files;
    // The path is given without an extension; the file checked below must have .PDF_Profile added,
    // while the list and the registry show the bare name.
    files.AnswerPath(CString(QDir(Profiles()).filePath(QStringLiteral("Fast show"))));
    Run(IDOK, [&](PublishPdfSlideshowPropertySheet& sheet) {
        auto* profiles = Control<QComboBox>(sheet, General::IDC_PROFILE);
        // An empty folder offers only Browse.
        EXPECT_EQ(profiles->count(), 1);
        EXPECT_EQ(profiles->itemText(0), QStringLiteral("Browse..."));
        SetTime(sheet, QStringLiteral("2"));
        Control<QPushButton>(sheet, General::IDC_SAVE_PROFILE)->click();
        // Two entries now: the new profile and Browse.
        ASSERT_EQ(profiles->count(), 2);
        EXPECT_EQ(profiles->currentText(), QStringLiteral("Fast show"));
    });
    EXPECT_TRUE(QFile::exists(QDir(Profiles()).filePath(QStringLiteral("Fast show.PDF_Profile"))));
    EXPECT_EQ(VCAppRegistry::User()->GetString(m_Settings.GetName(), CString(u"LastUsed")), CString(u"Fast show"));
    EXPECT_FLOAT_EQ(m_Settings.m_fDefaultSlideTime, 2.0f);

    // The next sheet opens on the profile last used and takes its values.
    m_Settings.m_fDefaultSlideTime = 60.0f;
    Run(IDCANCEL, [&](PublishPdfSlideshowPropertySheet& sheet) {
        EXPECT_EQ(Control<QComboBox>(sheet, General::IDC_PROFILE)->currentText(), QStringLiteral("Fast show"));
        // The settings were set to 60 after the save, so a 2 in the box can only come from the
        // profile.
        EXPECT_EQ(Control<QComboBox>(sheet, General::IDC_TIME)->currentText(), QStringLiteral("2"));
    });
}

TEST_F(SlideshowSheetTest, APasswordThePdfEncodingCannotCarryIsRefusedOnItsControl)
{
    ScriptedMessageBoxes boxes;
    Run(IDOK, [&](PublishPdfSlideshowPropertySheet& sheet) {
        sheet.SetActivePage(3);
        // The password must be switched on first, as it is off in fresh settings, and the check
        // after the run expects it on.
        Control<QCheckBox>(sheet, PdfSecurityPage::IDC_USER_PASSWORD_ON)->click();
        auto* password = Control<QLineEdit>(sheet, PdfSecurityPage::IDC_USER_PASSWORD);
        password->setText(QStringLiteral("k\u0142\u00f3dka"));
        sheet.PressScripted(IDOK);
        EXPECT_FALSE(sheet.IsEnded());
        EXPECT_EQ(sheet.GetActiveIndex(), 3);
        // Replaces the refused text so that the script's closing OK succeeds. This one holds a
        // letter outside ASCII too, which shows that such letters are not refused as a whole.
        password->setText(QStringLiteral("plain\u00e9"));
    });
    // A single message means that only the first password was refused.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{PdfSecurityPage::IDS_PASSWORD_NOT_ENCODABLE}));
    EXPECT_TRUE(m_Settings.m_bUserPasswordOn);
    EXPECT_EQ(m_Settings.m_strUserPassword, CString(u"plain\u00e9"));
}
