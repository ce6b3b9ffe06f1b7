// The rollover dialog, offscreen with scripted dialogs and file choosers:
// which states it enables, which files it accepts, and the rollover it
// makes or edits.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "platform/mfc/CWinApp.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/ui/RolloverDlg.h"

namespace {

// Reads the file as a bitmap, as the program's picture filters do.
class BitmapFilters : public IFilterManager
{
public:
    Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path, ResourceManager*, bool embed) override
    {
        // Counted before the file is read, so an import that fails and returns null counts as
        // well.
        ++imports;
        Kernel::CPtr<VorelGDI::DocResource> resource(new VorelGDI::BitmapResource);
        if (!resource->Create(path, embed, nullptr))
            return nullptr;
        return resource;
    }
    Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray&, ResourceManager*) override
    {
        return nullptr;
    }
    // Lets the editing test prove that a picture was reused: the count must not move while the
    // rollover is made.
    int imports = 0;
};

// The filters and a user registry of the test's own.
class RolloverDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ModelServices gets a pointer to a member of this fixture, so TearDown must clear it
        // before the fixture object is destroyed.
        ModelServices::SetFilterManager(&filters);
        VCAppRegistry::Instance()->SetFiles(registryDir.File("user/registry.txt"),
                                            registryDir.File("install/registry.txt"));
    }
    void TearDown() override
    {
        ModelServices::SetFilterManager(nullptr);
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    // Writes a 30 by 20 magenta picture into the test's folder and returns its full path. A failed
    // save is reported with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    CString Png(const char* name)
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        EXPECT_TRUE(image.save(files.File(name)));
        return CString(files.File(name));
    }

    // Reads back what a dialog remembered for one state. Each state has its own format, such as
    // RolloverNormalPic%d, so the histories can be checked apart.
    static std::vector<CString> History(const char16_t* format)
    {
        return VUIDlgUtils::LoadHistory(CString(u"Web"), CString(format));
    }

    // Members are destroyed in reverse order, so the document goes first, then the two folders,
    // and the filters last.
    BitmapFilters filters;
    TempDir registryDir;
    TempDir files;
    DocumentFixture fixture;
};

} // namespace

// Follows one linked picture from the file chooser through the path box to the finished rollover,
// and checks what the dialog remembers on the way: the path history and the embed choice.
TEST_F(RolloverDlgTest, TheNormalPictureAloneMakesARollover)
{
    const CString normal = Png("normal.png");
    RolloverDlg dialog(&fixture.GetDocument(), nullptr);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget&) {
        EXPECT_TRUE(dialog.GetStateCheck(0)->isChecked());
        EXPECT_FALSE(dialog.GetStateCheck(0)->isEnabled()) << "the normal picture is always asked for";
        ScriptedFileDialogs chooser;
        // The path must be queued before the click, because click() runs the browse handler at
        // once and the chooser is answered inside it.
        chooser.AnswerPath(normal);
        dialog.GetBrowseButton(RolloverObject::Normal)->click();
        EXPECT_EQ(dialog.GetPathCombo(0)->currentText(), normal.ToQString());
        dialog.GetEmbedCheck()->setChecked(false);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.GetEmbed());
    if (AppAttributesMgr* attributes = GetAppAttributes()) {
        // Starts as true, so the check below fails if Get finds nothing and leaves the variable
        // alone. Without application attributes the whole block is skipped.
        bool embed = true;
        attributes->Get(CString(u"Rollover Embed"), embed);
        EXPECT_FALSE(embed) << "the embed box is remembered";
        // Puts the attribute at true again, so that the false this dialog stored does not carry
        // over to a later one.
        attributes->Set(CString(u"Rollover Embed"), true);
    }
    EXPECT_EQ(History(u"RolloverNormalPic%d"), std::vector<CString>{normal});
    EXPECT_TRUE(History(u"RolloverOverPic%d").empty()) << "only the states ticked keep a history";
    // CreateRollover hands back a plain pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<RolloverObject> rollover(dialog.CreateRollover());
    ASSERT_TRUE(rollover);
    ASSERT_TRUE(rollover->GetStateResource(RolloverObject::Normal));
    EXPECT_EQ(rollover->GetStateResource(RolloverObject::Normal)->GetFileName(), normal);
    EXPECT_FALSE(rollover->GetStateResource(RolloverObject::Normal)->IsEmbedded());
    // State 0 is the normal picture, so the loop starts at 1 and expects no resource for the
    // states that were left unticked.
    for (int state = 1; state < RolloverObject::StateCount; ++state)
        EXPECT_FALSE(rollover->GetStateResource(state));
    EXPECT_EQ(rollover->GetInitialState(), RolloverObject::Normal);
}

// Takes the dialog through two OKs: the first is refused because a ticked state has no file, the
// second is accepted once that state is unticked.
TEST_F(RolloverDlgTest, TheDownStateEnablesItsControlsAndEveryTickedStateIsChecked)
{
    const CString normal = Png("normal.png");
    const CString downOver = Png("downover.png");
    RolloverDlg dialog(&fixture.GetDocument(), nullptr);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerOK([&](QWidget&) {
        // These three checks must come before Down is ticked, since that tick is what enables the
        // Down and over box and the initial state group.
        EXPECT_FALSE(dialog.GetPathCombo(RolloverObject::Over)->isEnabled());
        EXPECT_FALSE(dialog.GetStateCheck(RolloverObject::DownOver)->isEnabled());
        EXPECT_FALSE(dialog.GetInitialStateGroup()->isEnabled());
        dialog.GetStateCheck(RolloverObject::Down)->setChecked(true);
        EXPECT_TRUE(dialog.GetBrowseButton(RolloverObject::Down)->isEnabled());
        EXPECT_TRUE(dialog.GetStateCheck(RolloverObject::DownOver)->isEnabled());
        EXPECT_TRUE(dialog.GetInitialStateGroup()->isEnabled());
        dialog.GetStateCheck(RolloverObject::DownOver)->setChecked(true);
        dialog.GetPathCombo(RolloverObject::DownOver)->setEditText(downOver.ToQString());
        dialog.GetDownRadio()->setChecked(true);
        dialog.GetRadioButtonCheck()->setChecked(true);
        // Down is ticked without a file: refused, the dialog stays.
        dialog.GetPathCombo(RolloverObject::Normal)->setEditText(normal.ToQString());
        // Presses OK from inside the callback, so the refusal can be checked while the dialog is
        // still open. The normal and Down and over paths are valid at this point, which leaves
        // Down's empty path as the cause.
        dialog.PressScripted(IDOK);
        EXPECT_FALSE(dialog.IsEnded());
        // Unticked, Down and over is still taken.
        dialog.GetStateCheck(RolloverObject::Down)->setChecked(false);
        // Unticking Down disables the Down and over box but leaves its tick and path in place, and
        // the final OK still uses them.
        EXPECT_FALSE(dialog.GetStateCheck(RolloverObject::DownOver)->isEnabled());
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // One message in total: the first OK caused it, and the OK that ended the dialog added none.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{RolloverDlg::IDS_FILE_MISSING});
    std::unique_ptr<RolloverObject> rollover(dialog.CreateRollover());
    ASSERT_TRUE(rollover);
    EXPECT_FALSE(rollover->GetStateResource(RolloverObject::Down));
    ASSERT_TRUE(rollover->GetStateResource(RolloverObject::DownOver));
    EXPECT_EQ(rollover->GetStateResource(RolloverObject::DownOver)->GetFileName(), downOver);
    // The initial state stays Down, as chosen with the radio button, although Down itself ends up
    // without a picture.
    EXPECT_EQ(rollover->GetInitialState(), RolloverObject::Down);
    EXPECT_TRUE(rollover->GetRadio());
}

// Opens the same rollover twice after its linked files are deleted. With nothing changed, OK is
// accepted and the existing pictures are reused; with embedding switched on, the files are needed
// again and OK is refused.
TEST_F(RolloverDlgTest, EditingKeepsPicturesWhoseFilesAreGoneUntilTheEmbedChoiceChanges)
{
    const CString normal = Png("normal.png");
    const CString over = Png("over.png");
    RolloverObject rollover;
    for (auto [state, path] : {std::pair{0, normal}, std::pair{1, over}}) {
        Kernel::CPtr<VorelGDI::DocResource> picture(new VorelGDI::BitmapResource);
        // Create reads the file, so both pictures must be loaded before the files are removed
        // below. The false makes them linked, which is why the embed box later starts unticked.
        ASSERT_TRUE(picture->Create(path, false, nullptr));
        rollover.SetStateImage(state, picture.get());
    }
    rollover.SetRadio(true);
    QFile::remove(normal.ToQString());
    QFile::remove(over.ToQString());

    struct Row
    {
        const char* what;
        bool changeEmbed;
        int result;
    };
    for (const Row& row : {Row{"paths and embed unchanged", false, IDOK}, Row{"embed changed", true, IDCANCEL}}) {
        SCOPED_TRACE(row.what);
        RolloverDlg dialog(&fixture.GetDocument(), nullptr);
        // Must come before DoModal, because the callback expects the ticks and the radio choice of
        // the rollover to be there when the dialog opens.
        dialog.SetFromRollover(&rollover);
        ScriptedDialogs script;
        ScriptedMessageBoxes boxes;
        const auto check = [&](QWidget&) {
            EXPECT_TRUE(dialog.GetStateCheck(RolloverObject::Over)->isChecked());
            EXPECT_FALSE(dialog.GetEmbedCheck()->isChecked()) << "the pictures are linked";
            EXPECT_TRUE(dialog.GetRadioButtonCheck()->isChecked());
            if (row.changeEmbed) {
                dialog.GetEmbedCheck()->setChecked(true);
                dialog.PressScripted(IDOK);
                EXPECT_FALSE(dialog.IsEnded()) << "the missing files must be found again";
            }
        };
        // The refused dialog is still open when the callback returns, so that row has to end with
        // Cancel, while the unchanged row ends with OK.
        if (row.result == IDOK)
            script.AnswerOK(check);
        else
            script.AnswerCancel(check);
        ASSERT_EQ(dialog.DoModal(), row.result);
        // Two files are missing, yet a single message is expected: one press of OK gives one
        // message, not one for each file.
        EXPECT_EQ(boxes.GetShownIds().size(), row.changeEmbed ? 1u : 0u);
        if (row.result != IDOK)
            continue;
        // Taken just before CreateRollover, so the comparison measures that call alone.
        const int importsBefore = filters.imports;
        std::unique_ptr<RolloverObject> edited(dialog.CreateRollover());
        ASSERT_TRUE(edited);
        EXPECT_EQ(filters.imports, importsBefore) << "unchanged pictures are not imported again";
        // Compares the resource objects themselves, not their paths: the edited rollover must
        // share the pictures of the one it was made from.
        EXPECT_EQ(edited->GetStateResource(0), rollover.GetStateResource(0));
        EXPECT_EQ(edited->GetStateResource(1), rollover.GetStateResource(1));
        EXPECT_TRUE(edited->GetRadio());
    }
}

// An embedded picture is kept without its file while its path stays the same. Here the path
// changes from Normal.png to normal.png, and that alone must make the dialog look for a file.
TEST_F(RolloverDlgTest, APathDifferingOnlyInLetterCaseIsAnotherFile)
{
    const CString normal = Png("Normal.png");
    RolloverObject rollover;
    Kernel::CPtr<VorelGDI::DocResource> picture(new VorelGDI::BitmapResource);
    ASSERT_TRUE(picture->Create(normal, true, nullptr));
    rollover.SetStateImage(0, picture.get());
    // With the file gone, the retyped path cannot be found even on a file system that ignores
    // letter case, so the refusal does not depend on the platform.
    QFile::remove(normal.ToQString());
    RolloverDlg dialog(&fixture.GetDocument(), nullptr);
    dialog.SetFromRollover(&rollover);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerCancel([&](QWidget&) {
        QString lower = normal.ToQString();
        lower.replace(QStringLiteral("Normal"), QStringLiteral("normal"));
        dialog.GetPathCombo(0)->setEditText(lower);
        dialog.PressScripted(IDOK);
        EXPECT_FALSE(dialog.IsEnded());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{RolloverDlg::IDS_FILE_MISSING});
}

namespace {
// Records the help the program is asked for.
class HelpApp : public CWinApp
{
public:
    // Stores the request as data first, then command, and opens no help. The expected pair in the
    // test uses the same order.
    void WinHelpInternal(DWORD data, UINT command) override { asked.emplace_back(data, command); }
    std::vector<std::pair<DWORD, UINT>> asked;
};
} // namespace

TEST_F(RolloverDlgTest, HelpAsksForTheRolloverTopic)
{
    // The test does not pass this object to the dialog; the request has to reach it through the
    // CWinApp base, so it must exist before the button is clicked.
    HelpApp app;
    RolloverDlg dialog(&fixture.GetDocument(), nullptr);
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget&) {
        auto* help = dialog.findChild<QPushButton*>(QStringLiteral("57670"));
        // ASSERT inside the callback leaves just the callback. The dialog is then cancelled as
        // usual, and the failure is still reported.
        ASSERT_TRUE(help);
        help->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Exactly one request is expected, with data 56 and command 1, so a click that asked twice
    // would fail too.
    EXPECT_EQ(app.asked, (std::vector<std::pair<DWORD, UINT>>{{56, 1}}));
}
