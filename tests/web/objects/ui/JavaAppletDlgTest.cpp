// The Java applet dialogs, offscreen with scripted dialogs and file
// choosers: what they make of class files, archives and parameters.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "../JavaArchiveFixture.h"
#include "model/resources/FileResource.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/ui/JavaAppletClassNameDlg.h"
#include "web/objects/ui/JavaAppletDlg.h"
#include "web/objects/ui/JavaAppletParamsDlg.h"

namespace {

// Returns the full path in the string type the dialogs use. The file is closed before the path
// goes out, so its content is on disk when a dialog reads it. The folder must live as long as the
// path is used, and a second file of the same name replaces the first.
CString Write(TempDir& folder, const char* name, const QByteArray& bytes)
{
    QFile file(folder.File(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    return CString(folder.File(name));
}

// The next parameter dialog gets the pair and the button.
void AnswerPair(ScriptedDialogs& script, const QString& name, const QString& value, bool another)
{
    // The queued result must match the button that ends the dialog. For "add another" the answer
    // clicks that button itself; otherwise the script presses OK after the answer returns.
    script.Answer(another ? int(JavaAppletParamsDlg::IDC_ADD_ANOTHER) : IDOK, [=](QWidget& window) {
        auto& pair = static_cast<JavaAppletParamsDlg&>(window);
        pair.GetNameEdit()->setText(name);
        pair.GetValueEdit()->setText(value);
        if (another)
            pair.GetAddAnotherButton()->click();
    });
}

// Reads the rows from top to bottom as "name=value", so that one comparison checks the content,
// the number and the order of the parameters.
QStringList Rows(QTreeWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u'=' + list->topLevelItem(i)->text(1);
    return rows;
}

} // namespace

// A single class file needs no choice of class: its file name becomes the class name. The test
// builds up the files and the parameters in the open dialog, then checks that the applet made
// after OK holds them in the order of the list.
TEST(JavaAppletDlg, AClassFileAndParametersMakeTheApplet)
{
    DocumentFixture fixture;
    TempDir folder;
    const CString classFile = Write(folder, "Clock.class", QByteArray("\xCA\xFE\xBA\xBE", 4));
    const CString extra = Write(folder, "face.gif", QByteArray("GIF89a", 6));
    JavaAppletDlg dialog(&fixture.GetDocument(), nullptr);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget&) {
        EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
        // A click on a button that opens a chooser returns after the chooser has closed, so the
        // path must be queued before the click.
        ScriptedFileDialogs files;
        files.AnswerPath(classFile);
        dialog.GetBrowseButton()->click();
        EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
        // There is nothing to select in a plain class file; the button is for archives.
        EXPECT_FALSE(dialog.GetSelectButton()->isEnabled());
        files.AnswerPaths({extra});
        dialog.GetAddFilesButton()->click();
        EXPECT_TRUE(dialog.GetDeleteFileButton()->isEnabled());
        // Pairs added one after another stand in the order typed when no
        // row is selected, and a pair with an empty value is not taken.
        ScriptedDialogs pairs;
        // Two dialogs follow from one click on Add: this pair ends the first with "add another",
        // which opens the next at once, and the answer queued after it meets that second dialog.
        AnswerPair(pairs, QStringLiteral("speed"), QStringLiteral("4"), true);
        // The name has no value, so both OK and "add another" must leave this dialog open.
        // Cancelling it drops this pair alone; the one added just before stays in the list.
        pairs.AnswerCancel([](QWidget& window) {
            auto& pair = static_cast<JavaAppletParamsDlg&>(window);
            pair.GetNameEdit()->setText(QStringLiteral("empty"));
            pair.PressScripted(IDOK);
            EXPECT_FALSE(pair.IsEnded());
            pair.GetAddAnotherButton()->click();
            EXPECT_FALSE(pair.IsEnded());
        });
        dialog.GetParamList()->setCurrentItem(nullptr);
        dialog.GetAddParamButton()->click();
        EXPECT_EQ(pairs.GetRemaining(), 0);
        EXPECT_EQ(Rows(dialog.GetParamList()), QStringList{QStringLiteral("speed=4")});
        AnswerPair(pairs, QStringLiteral("colour"), QStringLiteral("red"), false);
        // The place of a new pair depends on the selected row. With the selection cleared it goes
        // to the end, which the next comparison relies on.
        dialog.GetParamList()->setCurrentItem(nullptr);
        dialog.GetAddParamButton()->click();
        EXPECT_EQ(Rows(dialog.GetParamList()), (QStringList{QStringLiteral("speed=4"), QStringLiteral("colour=red")}));
        dialog.GetParamList()->setCurrentItem(dialog.GetParamList()->topLevelItem(1));
        // Up swaps the selected row 1 with row 0. The applet must follow: its parameter 0 is then
        // "colour" and parameter 1 is "speed" with the value 4.
        dialog.GetUpButton()->click();
        EXPECT_EQ(Rows(dialog.GetParamList()), (QStringList{QStringLiteral("colour=red"), QStringLiteral("speed=4")}));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::unique_ptr<JavaAppletObject> applet(dialog.CreateApplet());
    ASSERT_TRUE(applet);
    ASSERT_TRUE(applet->GetResource());
    EXPECT_EQ(applet->GetResource()->GetFileName(), classFile);
    EXPECT_FALSE(applet->IsArchive());
    EXPECT_EQ(applet->GetClassName(), CString(u"Clock.class"));
    ASSERT_EQ(applet->GetParamCount(), 2);
    EXPECT_EQ(applet->GetParam(0)->GetName(), CString(u"colour"));
    EXPECT_EQ(applet->GetParam(1)->GetValue(), CString(u"4"));
    // Just the added picture counts here. The class file is held apart, as the applet's own
    // resource.
    EXPECT_EQ(applet->GetJavaResources().GetSize(), 1);
}

// An archive can hold several classes, so Browse opens the class picker by itself. The chosen
// entry "pkg/Face.class" becomes the name "pkg.Face.class", with dots for the slashes and the
// ending kept. An archive without a class has nothing to pick and is turned down.
TEST(JavaAppletDlg, AnArchiveAsksForItsClassAndOneWithoutClassesIsRefused)
{
    DocumentFixture fixture;
    TempDir folder;
    const CString archive =
        Write(folder, "clock.jar", MakeJavaArchive({QStringLiteral("pkg/Main.class"), QStringLiteral("pkg/Face.class")}));
    const CString empty = Write(folder, "empty.jar", MakeJavaArchive({QStringLiteral("README.txt")}));
    JavaAppletDlg dialog(&fixture.GetDocument(), nullptr);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget&) {
        ScriptedFileDialogs files;
        // The picker opens while the Browse click is still running, so its answer is queued before
        // that click, like the path.
        ScriptedDialogs picker;
        picker.AnswerOK([](QWidget& window) {
            auto& classes = static_cast<JavaAppletClassNameDlg&>(window);
            ASSERT_EQ(classes.GetList()->count(), 2);
            EXPECT_EQ(classes.GetList()->currentRow(), 0);
            // Row 0 is selected to begin with. Taking row 1 shows that the user's choice is used
            // and not the preset one.
            classes.GetList()->setCurrentRow(1);
        });
        files.AnswerPath(archive);
        dialog.GetBrowseButton()->click();
        EXPECT_EQ(dialog.GetClassEdit()->text(), QStringLiteral("pkg.Face.class"));
        EXPECT_TRUE(dialog.GetSelectButton()->isEnabled());
        ScriptedMessageBoxes boxes;
        // The refused archive must leave the earlier choice as it was, both file and class. No
        // picker answer is queued, since the dialog stops before it would ask.
        files.AnswerPath(empty);
        dialog.GetBrowseButton()->click();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{JavaAppletDlg::IDS_NOT_AN_ARCHIVE});
        EXPECT_EQ(dialog.GetClassFile(), archive);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::unique_ptr<JavaAppletObject> applet(dialog.CreateApplet());
    ASSERT_TRUE(applet);
    EXPECT_TRUE(applet->IsArchive());
    EXPECT_EQ(applet->GetClassName(), CString(u"pkg.Face.class"));
}

TEST(JavaAppletDlg, EditingKeepsTheAppletsParametersAndAMissingFileIsRefused)
{
    DocumentFixture fixture;
    TempDir folder;
    const CString classFile = Write(folder, "Clock.class", QByteArray("\xCA\xFE\xBA\xBE", 4));
    JavaAppletObject applet;
    Kernel::CPtr<FileResource> resource(new FileResource());
    ASSERT_TRUE(resource->Create(classFile, false, nullptr));
    applet.SetClassResource(resource);
    applet.AddParam(CString(u"a"), CString(u"1"));
    // The file goes after the resource was made from it, so the applet still names a path where
    // nothing is left. The dialog opens with the old parameters all the same and complains when OK
    // is pressed.
    QFile::remove(classFile.ToQString());
    JavaAppletDlg dialog(&fixture.GetDocument(), &applet);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    script.AnswerCancel([&](QWidget&) {
        EXPECT_EQ(Rows(dialog.GetParamList()), QStringList{QStringLiteral("a=1")});
        // A linked class file that is gone cannot be kept.
        dialog.PressScripted(IDOK);
        EXPECT_FALSE(dialog.IsEnded());
    });
    // OK was refused, so Cancel is the way out, and the applet that was being edited still has its
    // one parameter.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{JavaAppletDlg::IDS_FILE_MISSING});
    EXPECT_EQ(applet.GetParamCount(), 1);
}
