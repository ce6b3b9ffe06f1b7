/*
 * Runs the browser preview settings dialog under scripted answers and checks its buttons, its rows
 * and what it hands back. The dialog works on two parallel arrays, names and paths, which take the
 * edited rows on OK and stay as they were on Cancel. Answers for dialogs and message boxes are
 * queued before DoModal and used up in the order the windows open, nested ones included. The last
 * test goes through BrowserPreviewList and the registry instead of calling the dialog directly, so
 * it also covers saving and the last used preview command.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "dialogs/NameFileNameDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/DesktopFolders.h"
#include "support/FreshProcess.h"
#include "support/TempDir.h"
#include "web/export/publish/BrowserPreviewList.h"
#include "web/export/ExportTestFiles.h"
#include "web/publish/ui/BrowserPreviewSettingsDlg.h"

namespace {

using Dlg = BrowserPreviewSettingsDlg;

// Buttons carry their control ID in decimal as object name. Callers use the result without a null
// check, so the ID must belong to a button of that window.
QPushButton* Button(QWidget& window, UINT id)
{
    return window.findChild<QPushButton*>(QString::number(id));
}

// Joins each row to "name=path", so that one comparison covers the texts, the number of rows and
// their order: A with /a becomes "A=/a".
QStringList Rows(const Dlg& dialog)
{
    QStringList rows;
    for (int i = 0; i < dialog.GetList()->topLevelItemCount(); ++i)
        rows << dialog.GetList()->topLevelItem(i)->text(0) + u'=' + dialog.GetList()->topLevelItem(i)->text(1);
    return rows;
}

// Clears the old selection first so that exactly one row is selected afterwards. The row must
// exist, because topLevelItem gives null for an index out of range.
void Select(Dlg& dialog, int row)
{
    dialog.GetList()->clearSelection();
    dialog.GetList()->topLevelItem(row)->setSelected(true);
}

// Entry i of both arrays describes the same browser, so they are emptied and filled together.
void Fill(CStringArray& names, CStringArray& paths, const std::vector<std::pair<const char16_t*, const char16_t*>>& rows)
{
    names.RemoveAll();
    paths.RemoveAll();
    for (const auto& [name, path] : rows) {
        names.Add(CString(name));
        paths.Add(CString(path));
    }
}

// The move, remove and edit buttons follow the selection; a single row
// cannot be removed, the first cannot move up and the last not down.
TEST(BrowserPreviewSettingsDlg, ButtonsFollowTheSelection)
{
    CStringArray names, paths;
    Fill(names, paths, {{u"A", u"/a"}, {u"B", u"/b"}, {u"C", u"/c"}});
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        auto& dialog = static_cast<Dlg&>(window);
        struct Case
        {
            // The number of rows to keep and the row to select, where -1 means no selection; the
            // flags are the expected states of the four buttons.
            int rows;
            int selected;
            bool up, down, remove, edit;
        };
        // The row counts may only stay equal or fall from case to case, because the loop below
        // removes rows and never adds them.
        const Case cases[] = {{3, -1, false, false, false, false},
                              {3, 0, false, true, true, true},
                              {3, 1, true, true, true, true},
                              {3, 2, true, false, true, true},
                              {1, 0, false, false, false, true}};
        for (const Case& c : cases) {
            // takeTopLevelItem gives up ownership of the item, so it is deleted here. Taking from
            // the end keeps the indexes of the remaining rows.
            while (dialog.GetList()->topLevelItemCount() > c.rows)
                delete dialog.GetList()->takeTopLevelItem(dialog.GetList()->topLevelItemCount() - 1);
            dialog.GetList()->clearSelection();
            if (c.selected >= 0)
                Select(dialog, c.selected);
            SCOPED_TRACE(testing::Message() << c.rows << " rows, row " << c.selected);
            EXPECT_EQ(Button(window, Dlg::IDC_MOVE_UP)->isEnabled(), c.up);
            EXPECT_EQ(Button(window, Dlg::IDC_MOVE_DOWN)->isEnabled(), c.down);
            EXPECT_EQ(Button(window, Dlg::IDC_REMOVE)->isEnabled(), c.remove);
            EXPECT_EQ(Button(window, Dlg::IDC_EDIT)->isEnabled(), c.edit);
            // Auto Detect and Add do not depend on the selection; three rows are also well below
            // the limit of 9 given to the dialog.
            EXPECT_TRUE(Button(window, Dlg::IDC_AUTO_DETECT)->isEnabled());
            EXPECT_TRUE(Button(window, Dlg::IDC_ADD)->isEnabled());
        }
    });
    Dlg dialog(9, names, paths);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(names.GetSize(), 3) << "Cancel leaves the lists alone";
}

// Add, edit, move and remove rows; OK writes the rows back in their order.
TEST(BrowserPreviewSettingsDlg, EditsTheRowsAndWritesThemBackOnOk)
{
    TempDir dir;
    const QString program = dir.File(QStringLiteral("new-browser"));
    WriteAll(program, "#!/bin/sh\n");
    CStringArray names, paths;
    Fill(names, paths, {{u"A", u"/a"}, {u"B", u"/b"}});
    ScriptedDialogs script;
    // This answer belongs to the settings dialog and is still running when its Add and Edit clicks
    // open the two nested dialogs, which take the next two answers in that order.
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<Dlg&>(window);
        EXPECT_EQ(Rows(dialog), (QStringList{"A=/a", "B=/b"}));
        Button(window, Dlg::IDC_ADD)->click();
        EXPECT_EQ(Rows(dialog), (QStringList{"A=/a", "B=/b", "New=" + program}));
        // The selection made here carries through the next clicks. Row A becomes A2, moves down to
        // index 1, moves back up to index 0 and is then removed, which leaves B and New.
        Select(dialog, 0);
        Button(window, Dlg::IDC_EDIT)->click();
        Button(window, Dlg::IDC_MOVE_DOWN)->click();
        EXPECT_EQ(Rows(dialog), (QStringList{"B=/b", "A2=" + program, "New=" + program}));
        EXPECT_TRUE(dialog.GetList()->topLevelItem(1)->isSelected()) << "the moved row stays selected";
        Button(window, Dlg::IDC_MOVE_UP)->click();
        Button(window, Dlg::IDC_REMOVE)->click();
        EXPECT_EQ(Rows(dialog), (QStringList{"B=/b", "New=" + program}));
        // A name typed in place is taken as it stands.
        dialog.GetList()->topLevelItem(0)->setText(0, QStringLiteral(" typed "));
    });
    // Add, then Edit of the first row.
    script.AnswerOK([&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Add Browser"));
        auto& add = static_cast<NameFileNameDlg&>(window);
        add.GetNameEdit()->setText(QStringLiteral("New"));
        add.GetPathEdit()->setText(program);
    });
    script.AnswerOK([&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Edit Browser"));
        auto& edit = static_cast<NameFileNameDlg&>(window);
        // Edit opens with the selected row's own name and path, here A and /a, before they are
        // replaced.
        EXPECT_EQ(edit.GetNameEdit()->text(), QStringLiteral("A"));
        EXPECT_EQ(edit.GetPathEdit()->text(), QStringLiteral("/a"));
        edit.GetNameEdit()->setText(QStringLiteral("A2"));
        edit.GetPathEdit()->setText(program);
    });
    Dlg dialog(9, names, paths);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Nothing left over proves that both nested dialogs really opened.
    EXPECT_EQ(script.GetRemaining(), 0);
    ASSERT_EQ(dialog.GetEntryCount(), 2);
    EXPECT_EQ(names[0], CString(u" typed "));
    EXPECT_EQ(paths[0], CString(u"/b"));
    EXPECT_EQ(names[1], CString(u"New"));
    EXPECT_EQ(paths[1], CString(program));
}

// Auto Detect asks first; Yes replaces the rows by the installed browsers,
// No keeps them. No more rows than the limit are added either way.
TEST(BrowserPreviewSettingsDlg, AutoDetectAsksAndKeepsToTheLimit)
{
    // The parent process only sets up the desktop folder and starts the child; the child skips
    // this block and does the actual checks. The folder objects live until Run has returned.
    if (!FreshProcess::IsChild()) {
        TempDir dir;
        ScopedDesktopData desktop(dir.File(QStringLiteral("desktop")));
        // Three browsers are one more than the limit of 2 used below, so detection has one to
        // leave out.
        for (int i = 0; i < 3; ++i)
            desktop.AddApp(QStringLiteral("b%1").arg(i), "B" + QByteArray::number(i), "b" + QByteArray::number(i),
                           "x-scheme-handler/http;");
        ASSERT_TRUE(desktop.Refresh());
        FreshProcess::Run(QStringLiteral("detect"));
        return;
    }
    CStringArray names, paths;
    Fill(names, paths, {{u"Mine", u"/opt/mine"}});
    ScriptedMessageBoxes boxes;
    // The first click on Auto Detect gets No and the second gets Yes.
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<Dlg&>(window);
        Button(window, Dlg::IDC_AUTO_DETECT)->click();
        EXPECT_EQ(Rows(dialog), (QStringList{"Mine=/opt/mine"}));
        Button(window, Dlg::IDC_AUTO_DETECT)->click();
        // After Yes the user's own row is gone, and of B0, B1 and B2 only the first two fit.
        EXPECT_EQ(Rows(dialog), (QStringList{"B0=b0", "B1=b1"}));
        EXPECT_FALSE(Button(window, Dlg::IDC_ADD)->isEnabled()) << "the list is full";
    });
    Dlg dialog(2, names, paths);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{Dlg::IDS_CLEAR_QUESTION, Dlg::IDS_CLEAR_QUESTION}));
    EXPECT_EQ(dialog.GetEntryCount(), 2);
}

// The list's settings run the dialog on what the registry holds; after OK
// the list is what the dialog returned, saved, and a preview used before
// points at the first browser's page preview.
TEST(BrowserPreviewSettingsDlg, TheListTakesTheEditedBrowsers)
{
    TempDir dir;
    // Points the shared registry at files in the temporary folder and puts the default files back
    // on leaving the test, even when an ASSERT returns early. It is declared after the folder, so
    // it is destroyed while the folder still exists.
    struct RegistryInFolder
    {
        explicit RegistryInFolder(const TempDir& dir)
        {
            VCAppRegistry::Instance()->SetFiles(dir.File(QStringLiteral("user.txt")),
                                                dir.File(QStringLiteral("install.txt")));
        }
        ~RegistryInFolder()
        {
            VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
        }
    } registry(dir);
    const CString key(u"Browser Preview List");
    struct Case
    {
        UINT lastBefore;
        bool removeAll;
        UINT lastAfter;
    };
    // With browsers left, a last command that was set becomes 38521 whatever it was before, and 0
    // stays 0 because no preview had been used. Removing all browsers resets 38542 to 0.
    const Case cases[] = {{38543, false, 38521}, {38522, false, 38521}, {0, false, 0}, {38542, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "last " << c.lastBefore);
        BrowserPreviewList list;
        for (const char16_t* name : {u"One", u"Two", u"Three"})
            list.Add({CString(name), CString(u"/usr/bin/") + CString(name)});
        ASSERT_TRUE(list.Save());
        // The last command the session has reached.
        ASSERT_TRUE(VCAppRegistry::Instance()->GetRegistry(0)->Set(key, CString(),
                                                                   CString(QString::number(c.lastBefore))));
        // The last command was written straight to the registry, so the list has to load again to
        // pick it up.
        ASSERT_TRUE(list.Load());
        ASSERT_EQ(list.GetLastCommand(), c.lastBefore);
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) {
            auto& dialog = static_cast<Dlg&>(window);
            EXPECT_EQ(Rows(dialog), (QStringList{"One=/usr/bin/One", "Two=/usr/bin/Two", "Three=/usr/bin/Three"}));
            if (c.removeAll) {
                dialog.GetList()->clear();
                // Leaves the dialog with no rows, and OK is still accepted.
                return;
            }
            Select(dialog, 2);
            // Two clicks take Three from index 2 to index 0, since the moved row stays selected.
            // The order becomes Three, One, Two.
            Button(window, Dlg::IDC_MOVE_UP)->click();
            Button(window, Dlg::IDC_MOVE_UP)->click();
        });
        ASSERT_TRUE(list.EditSettings(&Dlg::Edit));
        EXPECT_EQ(list.GetLastCommand(), c.lastAfter);
        BrowserPreviewList stored;
        // Reading with a second list proves that the edit was saved and not just kept in memory.
        // Load returns false when the saved list is empty.
        EXPECT_EQ(stored.Load(), !c.removeAll);
        if (!c.removeAll) {
            ASSERT_EQ(stored.GetEntries().size(), 3u);
            EXPECT_EQ(stored.GetEntries()[0].first, CString(u"Three"));
            EXPECT_EQ(stored.GetLastCommand(), c.lastAfter);
        }
    }
    // Cancel changes nothing.
    BrowserPreviewList list;
    list.Add({CString(u"Kept"), CString(u"/opt/kept")});
    ScriptedDialogs script;
    script.AnswerCancel();
    // EditSettings returns false after Cancel, and the single entry is still there.
    EXPECT_FALSE(list.EditSettings(&Dlg::Edit));
    EXPECT_EQ(list.GetEntries().size(), 1u);
}

} // namespace
