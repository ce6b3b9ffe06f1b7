/*
 * Drives the palette submenu of a running program from palette files on disk to the open site's
 * colour table. The test writes two palettes, opens the submenu, triggers one entry and then opens
 * it again to see the check mark move. The list of files is kept in a single shared
 * PaletteFileList, so its built flag is cleared after the files are written and again at the end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "colour/PaletteFileList.h"
#include "colour/PaletteFiles.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "settings/FillTable.h"

namespace {

// Looks at the menu's direct entries only. The text must match exactly, access-key marker
// included; null when no submenu has it.
QMenu* SubMenu(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->menu() && action->text() == text)
            return action->menu();
    return nullptr;
}

QMenu* PaletteMenu(CMainFrame& frame)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->menu() && action->text() == QStringLiteral("&Tools"))
            return SubMenu(*action->menu(), QStringLiteral("&Load Palette"));
    return nullptr;
}

// Emitting aboutToShow lets the menu fill itself without a popup on screen. Palette entries are
// then told from the others by the command number in their data, and hidden ones are left out.
std::vector<QAction*> OpenAndList(QMenu& menu)
{
    emit menu.aboutToShow();
    std::vector<QAction*> items;
    for (QAction* action : menu.actions()) {
        const UINT id = action->data().toUInt();
        if (id >= PaletteFileList::kFirstCommand && id <= PaletteFileList::kLastCommand && action->isVisible())
            items.push_back(action);
    }
    return items;
}

} // namespace

// Tools > Load Palette lists the palette folder's files as it opens; the
// one chosen becomes the site's palette and is the one checked.
TEST(PaletteMenu, TheSubmenuListsThePaletteFilesAndLoadsTheChosenOne)
{
    AppTestEnvironment env;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    CMainFrame& frame = *app->GetMainFrame();
    DornelView* view = frame.GetActiveDornelView();
    ASSERT_TRUE(view);
    DornelDoc& document = *view->GetDornelDoc();

    // The folder has to exist before the palettes can be saved into it.
    ASSERT_TRUE(QDir().mkpath(GetPaletteFolder().ToQString()));
    // One colour here and two in the second palette, so the count alone already shows which was
    // loaded.
    FillTable first;
    first.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x0000FFu, CString(u"Red"))));
    FillTable second;
    second.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x336699u, CString(u"Slate"))));
    second.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x00FF00u, CString(u"Green"))));
    ASSERT_TRUE(SavePaletteFile(GetPalettePath(CString(u"Bright.plt")), first));
    ASSERT_TRUE(SavePaletteFile(GetPalettePath(CString(u"Coast.plt")), second));
    // The files were written after the program started, so a list built earlier wouldn't have
    // them.
    PaletteFileList::Instance().SetBuilt(false);

    QMenu* menu = PaletteMenu(frame);
    ASSERT_TRUE(menu) << "Tools has the palette submenu";
    std::vector<QAction*> items = OpenAndList(*menu);
    // Stops the test here on a wrong count, since both entries are indexed below.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Bright.plt"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Coast.plt"));
    EXPECT_FALSE(items[1]->isChecked());

    items[1]->trigger();
    ASSERT_EQ(document.GetColourTable()->GetCount(), 2);
    EXPECT_TRUE(document.GetColourTable()->HasSameEntries(second));
    // Both paths are cleaned first, so a doubled separator or a dot segment doesn't count as a
    // difference.
    EXPECT_EQ(QDir::cleanPath(document.GetPalette().ToQString()),
              QDir::cleanPath(GetPalettePath(CString(u"Coast.plt")).ToQString()));

    // Opened again: the same two items, the loaded one checked.
    items = OpenAndList(*menu);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
    app->ExitInstance();
    // The list outlives this test, so it is left to be built anew by whoever opens the menu next.
    PaletteFileList::Instance().SetBuilt(false);
}
