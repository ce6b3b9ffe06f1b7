/*
 * Runs the program with scripted file dialogs and message boxes and follows a site through the
 * list of recent files. Saving puts the path at the top of the list, a later start reads it back,
 * and opening the File menu turns list entries into menu items. Choosing an item or sending its
 * command opens the file, and a failed open removes the entry.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/DNXTPControlRecentFileList.h"
#include "document/DornelDoc.h"
#include "document/MultiDocTemplate.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "settings/AppAttributesMgr.h"
#include "settings/RecentFileList.h"

namespace {

constexpr UINT kSaveAs = 57604;
constexpr UINT kClose = 57602;
// The commands are numbered on from here: entry i of the list, counted from 0, has the id
// kFirstRecent + i.
constexpr UINT kFirstRecent = 57616;

// Matches the text with its mnemonic mark, and returns null when the menu bar has no such entry.
QMenu* FileMenu(CMainFrame& frame)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->menu() && action->text() == QStringLiteral("&File"))
            return action->menu();
    return nullptr;
}

// The recent-file items the File menu shows once it opens.
std::vector<QAction*> OpenAndListRecent(QMenu& menu)
{
    // The items are built when the menu is about to open, so the signal is sent by hand and no
    // popup has to be shown.
    emit menu.aboutToShow();
    std::vector<QAction*> items;
    // Recent files are told from other actions by the prefix in their data, which leaves the
    // hidden placeholder out.
    for (QAction* action : menu.actions())
        if (action->data().toString().startsWith(QLatin1String("recent:")))
            items.push_back(action);
    return items;
}

} // namespace

// A saved site is at the top of the File menu's recent files in this run
// and the next; choosing it opens it again.
TEST(RecentFiles, ASavedSiteIsListedAndOpensFromTheFileMenu)
{
    AppTestEnvironment env;
    ScriptedFileDialogs files;
    const QString target = env.m_dir.File(QStringLiteral("chosen.tsy"));
    {
        auto app = env.StartProgram();
        ASSERT_TRUE(app);
        ASSERT_TRUE(app->GetRecentFileList());
        // The answer must be in place first, because the command asks for the path while it is
        // being dispatched.
        files.AnswerPath(CString(target));
        VUICommandBars::DispatchCommand(*app->GetMainFrame(), kSaveAs);
        ASSERT_TRUE(QFileInfo::exists(target));
        EXPECT_EQ(app->GetRecentFileList()->GetName(0).ToQString(), target);
        app->ExitInstance();
    }
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    CMainFrame& frame = *app->GetMainFrame();
    // Closes the site the start opened, so the one document found at the end can only come from
    // the menu item.
    VUICommandBars::DispatchCommand(frame, kClose);
    ASSERT_TRUE(app->GetDocTemplate()->GetDocuments().empty());
    QMenu* menu = FileMenu(frame);
    ASSERT_TRUE(menu);
    const std::vector<QAction*> items = OpenAndListRecent(*menu);
    ASSERT_EQ(items.size(), 1u) << "read back from the last run";
    EXPECT_TRUE(items[0]->text().startsWith(QLatin1String("&1 "))) << items[0]->text().toStdString();
    EXPECT_TRUE(items[0]->text().endsWith(QLatin1String("chosen.tsy"))) << items[0]->text().toStdString();
    EXPECT_FALSE(frame.GetCommandBars()->GetAction(kFirstRecent)->isVisible()) << "the placeholder stays hidden";

    items[0]->trigger();
    const std::vector<CDocument*> documents = app->GetDocTemplate()->GetDocuments();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents.front()->GetPathName().ToQString(), target);
    app->ExitInstance();
}

// A recent file that no longer opens leaves the list after its message;
// the menu shows at most the number of files the setting asks for, and
// the commands are enabled only for entries that exist.
TEST(RecentFiles, AMissingFileLeavesTheListAndTheMenuKeepsToItsCount)
{
    AppTestEnvironment env;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    RecentFileList* list = app->GetRecentFileList();
    ASSERT_TRUE(list);
    // The newest entry goes to the top: after six adds, gone5 is at index 0 and gone4 at index 1.
    // None of the files exists.
    for (int i = 0; i < 6; ++i)
        list->Add(CString(env.m_dir.File(QStringLiteral("gone%1.tsy").arg(i))));
    QMenu* menu = FileMenu(*app->GetMainFrame());
    ASSERT_TRUE(menu);
    int shown = 0;
    GetAppAttributes()->Get(CString(u"Recently Used Files"), shown);
    EXPECT_EQ(OpenAndListRecent(*menu).size(), std::size_t(shown));
    GetAppAttributes()->Set(CString(u"Recently Used Files"), 5);
    EXPECT_EQ(OpenAndListRecent(*menu).size(), 5u);

    // The menu is down to 5 items by now, yet the sixth command is enabled: commands follow the
    // six entries in the list, not the menu's count. Index 6 has no entry.
    CCmdUI sixth(kFirstRecent + 5);
    sixth.DoUpdate(app->GetMainFrame(), true);
    EXPECT_TRUE(sixth.IsEnabled());
    CCmdUI seventh(kFirstRecent + 6);
    seventh.DoUpdate(app->GetMainFrame(), true);
    EXPECT_FALSE(seventh.IsEnabled());

    const std::size_t messages = env.m_boxes.GetShown().size();
    // Index 1 is gone4. Its open fails, so the list shrinks from 6 to 5 and that name must be
    // missing from it.
    VUICommandBars::DispatchCommand(*app->GetMainFrame(), kFirstRecent + 1);
    EXPECT_GT(env.m_boxes.GetShown().size(), messages) << "the open says why";
    ASSERT_EQ(list->GetCount(), 5);
    for (int i = 0; i < list->GetCount(); ++i)
        EXPECT_FALSE(list->GetName(i).ToQString().endsWith(QLatin1String("gone4.tsy")));
    app->ExitInstance();
}
