/*
 * Drives the form properties dialogs without a user and checks what reaches the form. Several
 * tests load a form into a submission page, initialise it, change its controls and then validate
 * or apply; the sheet tests run the modal dialog with an action scripted beforehand, which edits
 * the pages while the dialog is open. Scripted dialogs, message boxes and file dialogs have to be
 * in place before the call that opens them. The remaining tests look at undo, the remembered
 * browse folder, the script's web path and the labels' access keys.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <vector>

#include "model/Layer.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/ui/WebFormActionDlg.h"
#include "web/forms/ui/WebFormHiddenDlg.h"
#include "web/forms/ui/WebFormPropertySheet.h"

namespace {

// The new nodes are handed to the form's tree and not deleted here. A layer is made when the form
// has none, because the field has to hang under one.
void AddFileField(WebFormObject& form)
{
    Layer* layer = form.GetNextLayer(nullptr);
    if (!layer) {
        layer = new Layer;
        form.AppendChild(layer);
    }
    layer->AppendChild(new WebFormFileObject);
}

} // namespace

TEST(FormPropertySheet, OkAppliesBothPagesAndCancelChangesNothing)
{
    WebFormObject form;
    form.SetFormName(CString(u"old"));
    form.GetHiddenValues().SetValue(CString(u"a"), CString(u"1"));
    {
        // Kept in a block of its own, so that the cancelled sheet and its script are gone before
        // the second run starts on the same form.
        WebFormPropertySheet sheet(form);
        ScriptedDialogs script;
        // The action runs inside DoModal while the sheet is open; the unchecked cast expects the
        // sheet to be the window shown.
        script.AnswerCancel([](QWidget& window) {
            auto& shown = static_cast<WebFormPropertySheet&>(window);
            shown.GetActionPage().GetNameEdit()->setText(QStringLiteral("changed"));
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(form.GetFormName(), CString(u"old"));

    WebFormPropertySheet sheet(form);
    EXPECT_EQ(sheet.GetTitle(), CString(u"Form Properties"));
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& shown = static_cast<WebFormPropertySheet&>(window);
        WebFormActionDlg& page = shown.GetActionPage();
        // The blanks around the name are stripped on the way into the form, which ends up with
        // "order".
        page.GetNameEdit()->setText(QStringLiteral(" order "));
        page.ChooseType(WebFormSubmitType::RemoteScript);
        page.GetRemoteCombo()->setEditText(QStringLiteral("http://example.org/cgi-bin/send.pl"));
        page.GetGetButton()->setChecked(true);
        // The hidden values page is opened and keeps its rows.
        shown.SetActivePage(1);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(form.GetFormName(), CString(u"order"));
    EXPECT_EQ(form.GetSubmitType(), WebFormSubmitType::RemoteScript);
    EXPECT_EQ(form.GetAction(), CString(u"http://example.org/cgi-bin/send.pl"));
    EXPECT_FALSE(form.GetPost());
    EXPECT_EQ(form.GetHiddenValues().ToString(), CString(u"a:1;"));
}

TEST(FormPropertySheet, SubmissionChecksComeInTheirOrder)
{
    TempDir dir;
    // One row of input and outcome: fill edits the page, answers are queued for the message boxes,
    // shown lists the boxes expected in order, and accepted is the result of Validate.
    struct Case
    {
        const char* what;
        bool fileField;
        std::function<void(WebFormActionDlg&)> fill;
        std::vector<int> answers;
        std::vector<UINT> shown;
        bool accepted;
    };
    // The first check that fails decides, so a row shows one message even where more is wrong. The
    // e-mail row with a file field has no address either, but answering No to the file field
    // question ends the validation before the address is looked at. A question answered Yes lets
    // the validation go on.
    const Case cases[] = {
        {"a bad name", false, [](WebFormActionDlg& p) { p.GetNameEdit()->setText(QStringLiteral("1abc")); }, {},
         {WebFormActionDlg::IDS_INVALID_NAME}, false},
        {"e-mail with a file field asks first", true,
         [](WebFormActionDlg& p) { p.ChooseType(WebFormSubmitType::Email); }, {IDNO},
         {WebFormActionDlg::IDS_EMAIL_FILE_FIELD}, false},
        {"no address", false, [](WebFormActionDlg& p) { p.ChooseType(WebFormSubmitType::Email); }, {},
         {WebFormActionDlg::IDS_EMAIL_MISSING}, false},
        {"an implausible address, kept", false,
         [](WebFormActionDlg& p) {
             p.ChooseType(WebFormSubmitType::Email);
             p.GetEmailCombo()->setEditText(QStringLiteral("someone.example"));
         },
         {IDYES}, {WebFormActionDlg::IDS_EMAIL_IMPLAUSIBLE}, true},
        {"no script", false, [](WebFormActionDlg& p) { p.ChooseType(WebFormSubmitType::ScriptFile); }, {},
         {WebFormActionDlg::IDS_SCRIPT_MISSING}, false},
        {"a missing script", false,
         [&dir](WebFormActionDlg& p) {
             p.ChooseType(WebFormSubmitType::ScriptFile);
             // The folder exists but the file was not created, which gives another message than an
             // empty box does.
             p.GetLocalScriptCombo()->setEditText(dir.File(QStringLiteral("none.pl")));
         },
         {}, {WebFormActionDlg::IDS_FILE_MISSING}, false},
        {"no remote address", false,
         [](WebFormActionDlg& p) {
             p.ChooseType(WebFormSubmitType::RemoteScript);
             p.GetRemoteCombo()->setEditText(QString());
         },
         {}, {WebFormActionDlg::IDS_REMOTE_MISSING}, false},
        {"a file field posted as text, changed", true,
         [](WebFormActionDlg& p) {
             p.ChooseType(WebFormSubmitType::RemoteScript);
             p.GetGetButton()->setChecked(true);
         },
         {IDYES}, {WebFormActionDlg::IDS_FILE_FIELD_METHOD}, true},
        {"a file field posted as text, cancelled", true,
         [](WebFormActionDlg& p) { p.ChooseType(WebFormSubmitType::RemoteScript); }, {IDCANCEL},
         {WebFormActionDlg::IDS_FILE_FIELD_METHOD}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        WebFormObject form;
        if (test.fileField)
            AddFileField(form);
        WebFormActionDlg page(nullptr, nullptr, nullptr);
        // The page is told about the file field separately, besides the field in the form itself,
        // and before the form is loaded. InitDialog follows before fill, which works on the page's
        // controls.
        page.SetHasFileField(test.fileField);
        page.LoadFromForm(&form);
        ASSERT_TRUE(page.InitDialog());
        test.fill(page);
        // Put in place after the page is filled, so that the list of shown boxes covers Validate
        // alone.
        ScriptedMessageBoxes boxes;
        for (int answer : test.answers)
            boxes.Answer(answer);
        EXPECT_EQ(page.Validate(), test.accepted);
        EXPECT_EQ(boxes.GetShownIds(), test.shown);
        // Holds for the row where Yes changes the chosen GET to POST and the encoding to the one
        // that can carry a file.
        if (test.accepted && test.fileField) {
            EXPECT_TRUE(page.GetPost());
            EXPECT_EQ(page.GetEncoding(), CString(u"multipart/form-data"));
        }
    }
}

TEST(FormPropertySheet, ChoosingEmailForcesPostAndTextAndLocksThem)
{
    WebFormObject form;
    // Starts from GET, so that the switch to POST is seen to come from choosing e-mail.
    form.SetPost(false);
    WebFormActionDlg page(nullptr, nullptr, nullptr);
    page.LoadFromForm(&form);
    ASSERT_TRUE(page.InitDialog());
    EXPECT_TRUE(page.GetGetButton()->isChecked());
    page.ChooseType(WebFormSubmitType::Email);
    EXPECT_TRUE(page.GetPostButton()->isChecked());
    EXPECT_EQ(page.GetEncodingList()->currentText(), QStringLiteral("text/plain"));
    EXPECT_FALSE(page.GetPostButton()->isEnabled());
    EXPECT_FALSE(page.GetEncodingList()->isEnabled());
    EXPECT_TRUE(page.GetEmailCombo()->isEnabled());
}

TEST(FormPropertySheet, AFormServiceFormWithNothingChosenGetsTheSeparatorOnly)
{
    WebFormObject form;
    form.SetSubmitType(WebFormSubmitType::WebResources);
    WebFormActionDlg page(nullptr, nullptr, nullptr);
    page.LoadFromForm(&form);
    ASSERT_TRUE(page.InitDialog());
    ASSERT_TRUE(page.Validate());
    page.ApplyToForm(form, nullptr);
    // The action joins two parts with a bar; with neither chosen, the bar alone is left.
    EXPECT_EQ(form.GetAction(), CString(u"|"));
}

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentFixture.h"

TEST(FormPropertySheet, OkInADocumentIsOneStepThatUndoes)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* form = new WebFormObject;
    form->FitToRect(CRect(0, 0, 150000, 90000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    form->SetFormName(CString(u"before"));
    form->GetHiddenValues().SetValue(CString(u"x"), CString(u"1"));
    VCCmdStack& stack = *document.GetCmdStack();
    // Taken after the set-up, so the difference is what OK adds: the changes of both pages have to
    // make a single step.
    const int steps = stack.UndoSize();

    WebFormPropertySheet sheet(*form);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& shown = static_cast<WebFormPropertySheet&>(window);
        shown.GetActionPage().GetNameEdit()->setText(QStringLiteral("after"));
        shown.SetActivePage(1);
        shown.GetHiddenPage().GetList();
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(form->GetFormName(), CString(u"after"));
    ASSERT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_EQ(stack.GetUndoDescription(0, 100), CString(u"Edit Form Properties"));
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(form->GetFormName(), CString(u"before"));
    EXPECT_EQ(form->GetHiddenValues().ToString(), CString(u"x:1;"));
}

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/services/FileDialogService.h"
#include "web/publish/ui/WebDirBrowserDlg.h"

// "&Browse..." puts the chosen script into its box and remembers the
// folder and filter for the next time; the next dialog starts in the typed
// path's folder.
TEST(FormPropertySheet, BrowseChoosesTheScriptAndRemembersWhere)
{
    TempDir dir;
    const QString script = dir.File(QStringLiteral("send.pl"));
    {
        // The block closes the file, so its content is on disk before the page browses for it.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/usr/bin/perl\n");
    }
    WebFormObject form;
    WebFormActionDlg page(nullptr, nullptr, nullptr);
    page.LoadFromForm(&form);
    ASSERT_TRUE(page.InitDialog());
    page.ChooseType(WebFormSubmitType::ScriptFile);
    {
        ScriptedFileDialogs files;
        // The 1 is the filter picked along with the path; it comes back below as LastScriptType
        // and as the filter selected in the next dialog.
        files.AnswerPath(CString(script), 1);
        page.OnBrowse();
        ASSERT_EQ(files.GetAsked().size(), 1u);
        const VCFileDialog& asked = files.GetAsked()[0];
        EXPECT_TRUE(asked.IsOpenDialog());
        ASSERT_EQ(asked.GetFilters().size(), 2u);
        EXPECT_EQ(asked.GetFilters()[0].description, CString(u"Script files"));
        EXPECT_EQ(asked.GetFilters()[0].patterns, CString(u"*.cgi;*.exe;*.dll;*.pl;*.js;*.php"));
    }
    EXPECT_EQ(page.GetLocalScriptCombo()->currentText(), script);
    VCRegistry* settings = VCAppRegistry::Instance()->GetRegistry(0);
    ASSERT_NE(settings, nullptr);
    // The default of -1 tells a missing entry from a stored one.
    EXPECT_EQ(settings->GetInt(CString(u"Import/Export Options"), CString(u"LastScriptType"), -1), 1);
    EXPECT_FALSE(settings->GetString(CString(u"Import/Export Options"), CString(u"ScriptImportDir")).IsEmpty());

    ScriptedFileDialogs again;
    again.AnswerCancel();
    page.OnBrowse();
    ASSERT_EQ(again.GetAsked().size(), 1u);
    EXPECT_EQ(again.GetAsked()[0].GetInitialDir().ToQString(), QFileInfo(script).absolutePath());
    EXPECT_EQ(again.GetAsked()[0].GetSelectedFilterIndex(), 1);
    EXPECT_EQ(page.GetLocalScriptCombo()->currentText(), script) << "Cancel keeps the path";
}

// "E&xport Options..." chooses where the script is published, shown as the
// button's tip.
TEST(FormPropertySheet, ExportOptionsChooseTheScriptsWebPath)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    WebFormObject form;
    // The web path is chosen within a document, so the page is given one, unlike the pages that
    // the other tests here build with null.
    WebFormActionDlg page(&document, nullptr, nullptr);
    page.LoadFromForm(&form);
    ASSERT_TRUE(page.InitDialog());
    page.ChooseType(WebFormSubmitType::ScriptFile);
    page.GetLocalScriptCombo()->setEditText(QStringLiteral("/somewhere/send.pl"));
    EXPECT_TRUE(page.GetExportOptionsButton()->isEnabled());
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& chooser = static_cast<WebDirBrowserDlg&>(window);
        chooser.GetChooseName()->setChecked(true);
        chooser.GetNameEdit()->setText(QStringLiteral("mail.pl"));
    });
    page.OnExportOptions();
    EXPECT_EQ(script.GetShown(), std::vector<QString>{QStringLiteral("WebDirBrowserDlg")});
    // Compared by its end, since the test does not fix what the tip holds before the name.
    EXPECT_TRUE(page.GetExportOptionsButton()->toolTip().endsWith(QStringLiteral("mail.pl")))
        << page.GetExportOptionsButton()->toolTip().toStdString();
}

#include <QLabel>

// A label's access key reaches its field: no label of the page shows its
// "&" as text.
TEST(FormPropertySheet, EveryKeyedLabelOfTheSubmissionPageLeadsToItsField)
{
    WebFormObject form;
    WebFormActionDlg page(nullptr, nullptr, nullptr);
    page.LoadFromForm(&form);
    ASSERT_TRUE(page.InitDialog());
    int keyed = 0;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        // A QLabel without a buddy draws the ampersand as a plain character, so each label that
        // has one needs a buddy.
        if (!label->text().contains(QLatin1Char('&')))
            continue;
        ++keyed;
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
    }
    // Without this check the test would pass on a page where no label has an access key.
    EXPECT_GT(keyed, 0);
}
