// The imported rollover's dialogs, offscreen with scripted choosers: the
// file dialog's settings and the edit dialog's one step.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/PVRolloverFixture.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/ui/PVRolloverDlg.h"
#include "web/objects/ui/PVRolloverVistaDlg.h"
#include "web/objects/ui/PVRolloverEditDlg.h"
#include "web/publish/ui/WebFileTreeCtrl.h"
#include "web/publish/ui/WebDirBrowserDlg.h"

namespace {

// Both dialogs look these entries up by name, so the tests seed them before a dialog opens and
// read them after it closes. A spelling that differed from the dialogs' own would reach another
// entry and the seeding would have no effect.
const CString kEmbed(u"Penvale Rollover Embed");
const CString kFolder(u"Penvale Rollover Dir");

// The fixture's export imported and placed on page 0.
PVRolloverObject* PlaceImported(DornelDoc& document, TempDir& source)
{
    // Handed to a layer of the document below and not deleted by the tests, which go on using the
    // bare pointer while the document lives.
    auto* rollover = new PVRolloverObject;
    // Not an ASSERT: a fatal check returns without a value, which a function returning a pointer
    // does not allow.
    EXPECT_TRUE(rollover->ImportRolloverFile(CString(PVRolloverFixture::WriteExport(source.Path())), &document, false));
    rollover->FitToRect(CRect(0, 0, 90000, 41250), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(rollover, true);
    return rollover;
}

} // namespace

TEST(PVRolloverDlg, OkRemembersTheFolderAndTheEmbedChoiceAndCancelNeither)
{
    AppAttributesMgr* settings = GetAppAttributes();
    ASSERT_TRUE(settings);
    TempDir source;
    const QString path = PVRolloverFixture::WriteExport(source.Path());
    // Both seeds differ from what the OK run picks, so a stored change shows up and Cancel can be
    // seen to leave the folder alone.
    settings->Set(kEmbed, false);
    settings->Set(kFolder, CString(u"/nowhere"));
    {
        ScriptedFileDialogs files;
        files.AnswerCancel();
        PVRolloverDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        ASSERT_EQ(files.GetAsked().size(), 1u);
        const VCFileDialog& asked = files.GetAsked()[0];
        EXPECT_EQ(asked.GetInitialDir(), CString(u"/nowhere"));
        EXPECT_FALSE(asked.IsChecked());
        EXPECT_EQ(asked.GetCheckBoxText(), CString(u"&Embed graphic files"));
        ASSERT_EQ(asked.GetFilters().size(), 2u);
        EXPECT_EQ(asked.GetFilters()[0].description, CString(u"Penvale Rollover Files"));
        EXPECT_EQ(asked.GetFilters()[0].patterns, CString(u"*.html"));
    }
    CString folder;
    settings->Get(kFolder, folder);
    EXPECT_EQ(folder, CString(u"/nowhere")) << "Cancel keeps both settings";
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(path));
        PVRolloverDlg dialog;
        // The scripted answer supplies a path and no tick, so the box is set before the dialog
        // runs.
        dialog.SetChecked(true);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(dialog.GetEmbed());
    }
    // Starts opposite to the expected value, so a lookup that wrote nothing would fail the check.
    bool embed = false;
    settings->Get(kEmbed, embed);
    settings->Get(kFolder, folder);
    EXPECT_TRUE(embed);
    // What is stored is the folder of the chosen file, in the form ToUNC gives, so the expected
    // path has to go through the same conversion.
    EXPECT_EQ(folder, VCFileName::ToUNC(CString(source.Path())));
    // The settings object is shared and outlives this test, so a ticked box and an empty folder
    // are left behind instead of this test's temporary directory.
    settings->Set(kEmbed, true);
    settings->Set(kFolder, CString());
}

// The newer dialog offers the same choice under its own label and keeps
// the same two settings.
TEST(PVRolloverVistaDlg, ItsEmbedBoxStartsFromTheSettingAndOkStoresBoth)
{
    AppAttributesMgr* settings = GetAppAttributes();
    ASSERT_TRUE(settings);
    TempDir source;
    const QString path = PVRolloverFixture::WriteExport(source.Path());
    settings->Set(kEmbed, true);
    settings->Set(kFolder, CString(u"/elsewhere"));
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(path));
        PVRolloverVistaDlg dialog;
        // Unticked against a stored true, so the false read back at the end comes from this dialog
        // and not from the seed.
        dialog.SetChecked(false);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        ASSERT_EQ(files.GetAsked().size(), 1u);
        const VCFileDialog& asked = files.GetAsked()[0];
        EXPECT_EQ(asked.GetCheckBoxText(), CString(u"Embed Picture"));
        EXPECT_EQ(asked.GetInitialDir(), CString(u"/elsewhere"));
        EXPECT_EQ(asked.GetFilters()[0].patterns, CString(u"*.html"));
        EXPECT_FALSE(dialog.GetEmbed());
    }
    bool embed = true;
    CString folder;
    settings->Get(kEmbed, embed);
    settings->Get(kFolder, folder);
    EXPECT_FALSE(embed);
    EXPECT_EQ(folder, VCFileName::ToUNC(CString(source.Path())));
    settings->Set(kEmbed, true);
    settings->Set(kFolder, CString());
}

TEST(PVRolloverEditDlg, ItShowsTheFilesAndOkWithoutAFolderRecordsNothing)
{
    TempDir source;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    PVRolloverObject* rollover = PlaceImported(document, source);
    // Counted after the rollover is placed, so any step that placing adds does not matter.
    const int steps = document.GetCmdStack()->UndoSize();
    // OK with no folder chosen has to end like Cancel: no changed flag and no new undo step.
    for (int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        PVRolloverEditDlg dialog(&document, rollover);
        ScriptedDialogs script;
        // Runs inside DoModal while the dialog is open, so it can hold the dialog by reference. A
        // fatal check in here leaves the callback, not the test.
        script.Answer(answer, [&](QWidget&) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Penvale Rollover"));
            EXPECT_TRUE(dialog.GetSourceEdit()->isReadOnly());
            EXPECT_TRUE(dialog.GetSourceEdit()->text().endsWith(QStringLiteral("buttons.html")));
            ASSERT_EQ(dialog.GetFileList()->count(), 4);
            EXPECT_EQ(dialog.GetFileList()->item(0)->text(), QStringLiteral("home_over.png"));
            EXPECT_TRUE(dialog.GetFolderEdit()->text().isEmpty()) << "the site's root";
        });
        EXPECT_EQ(dialog.DoModal(), answer);
        EXPECT_FALSE(dialog.IsFolderChanged());
    }
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps);
}

TEST(PVRolloverEditDlg, AChosenFolderIsOneStepThatUndoes)
{
    TempDir source;
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* art = new WebSiteDirectory(document.GetWebRootDir(), CString(u"art"));
    PVRolloverObject* rollover = PlaceImported(document, source);
    const int steps = document.GetCmdStack()->UndoSize();
    PVRolloverEditDlg dialog(&document, rollover);
    ScriptedDialogs script;
    // The outer script answers the edit dialog, and its callback sets up an inner one for the
    // folder chooser. The inner script has to exist before the click, because the click returns
    // with the chooser already answered.
    script.AnswerOK([&](QWidget&) {
        ScriptedDialogs chooser;
        chooser.AnswerOK([art](QWidget& window) {
            // A cast to a reference throws if some other window came up, so a wrong dialog cannot
            // be driven by mistake.
            auto& browser = dynamic_cast<WebDirBrowserDlg&>(window);
            EXPECT_EQ(browser.windowTitle(), QStringLiteral("Penvale Rollover"));
            browser.GetTree()->setCurrentItem(browser.GetTree()->FindFolderItem(art));
        });
        dialog.GetSetFolderButton()->click();
        EXPECT_EQ(dialog.GetFolderEdit()->text(), art->GetWebPath().ToQString());
        EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps) << "nothing changes before OK";
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(rollover->GetOutputDirectory(&document), art);
    // Fatal, because the description and the Undo below both need the new step.
    ASSERT_EQ(document.GetCmdStack()->UndoSize(), steps + 1);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100), CString(u"Edit Penvale Rollover Object"));
    // A rollover without a chosen folder reports the site root, so that is where undoing leads.
    document.GetCmdStack()->Undo();
    EXPECT_EQ(rollover->GetOutputDirectory(&document), document.GetWebRootDir());
}
