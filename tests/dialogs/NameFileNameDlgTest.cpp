/*
 * Runs the dialog that asks for a description and a file, with a script in the user's place: the
 * function given to it works on the open window, and the getters are read after DoModal returns. A
 * refusal shows as a message id and as IsEnded staying false. The file dialog is scripted as well,
 * so Browse returns at once with the prepared path.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/NameFileNameDlg.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"

namespace {

using Dlg = NameFileNameDlg;

// OK needs a description and an existing file; each refusal says why and
// keeps the dialog open. The description is trimmed; Browse fills the path.
TEST(NameFileNameDlg, OkNeedsADescriptionAndAnExistingFile)
{
    TempDir dir;
    const QString program = dir.File(QStringLiteral("browser"));
    {
        QFile file(program);
        // An empty file is enough, since the dialog only needs it to exist; it is closed at the
        // end of this block.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs files;
    files.AnswerPath(CString(program));
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<Dlg&>(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Add Browser"));
        // The OK button carries its command id, in decimal, as its object name.
        auto* ok = window.findChild<QPushButton*>(QString::number(IDOK));
        struct Step
        {
            const char* name;
            QString path;
            UINT message;
        };
        // The first row has a good path and a blank description, so only the description can be at
        // fault; the others have a good description and a path that is empty, missing or without a
        // file name.
        const Step refused[] = {{"  ", program, Dlg::IDS_NEED_DESCRIPTION},
                                {"Web", QString(), Dlg::IDS_NO_SUCH_FILE},
                                {"Web", dir.File(QStringLiteral("missing")), Dlg::IDS_NO_SUCH_FILE},
                                {"Web", dir.File(QString()), Dlg::IDS_NO_SUCH_FILE}};
        for (const Step& step : refused) {
            dialog.GetNameEdit()->setText(QString::fromUtf8(step.name));
            dialog.GetPathEdit()->setText(step.path);
            ok->click();
            EXPECT_FALSE(dialog.IsEnded()) << step.name << " " << step.path.toStdString();
            EXPECT_EQ(boxes.GetShownIds().back(), step.message);
        }
        dialog.GetNameEdit()->setText(QStringLiteral("  My browser "));
        // The path is cleared so that the text checked below can only come from Browse.
        dialog.GetPathEdit()->clear();
        dialog.GetBrowseButton()->click();
        EXPECT_EQ(dialog.GetPathEdit()->text(), program);
    });
    Dlg dialog(CString(u"Add Browser"), CString(), CString());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetName(), CString(u"My browser"));
    EXPECT_EQ(dialog.GetPath(), CString(program));
    // One message for each of the four refused clicks, and none for the OK that ends the dialog.
    EXPECT_EQ(boxes.GetShownIds().size(), 4u);
    ASSERT_EQ(files.GetAsked().size(), 1u);
    EXPECT_TRUE(files.GetAsked()[0].IsOpenDialog());
}

// Cancel keeps what the opener gave, and the edits refuse over-long texts.
TEST(NameFileNameDlg, CancelKeepsTheGivenValues)
{
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        auto& dialog = static_cast<Dlg&>(window);
        EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("Old"));
        EXPECT_EQ(dialog.GetPathEdit()->text(), QStringLiteral("/opt/old"));
        // The edit cuts the 300 characters to its limit even when the text is set from code.
        dialog.GetNameEdit()->setText(QString(300, u'n'));
        EXPECT_EQ(dialog.GetNameEdit()->text().size(), Dlg::MaxNameLength);
    });
    Dlg dialog(CString(u"Edit Browser"), CString(u"Old"), CString(u"/opt/old"));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The name was changed on screen before Cancel, yet the getter still gives the old one.
    EXPECT_EQ(dialog.GetName(), CString(u"Old"));
    EXPECT_EQ(dialog.GetPath(), CString(u"/opt/old"));
}

} // namespace
