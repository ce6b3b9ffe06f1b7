#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CRecentFileList.h"
#include "platform/ui/commandbars/CQMenu.h"

namespace {

QStringList Texts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

// The recent files take the placeholder's place, numbered as the access
// keys allow ("1&0 " for the tenth, none past it, "&0 " for the
// sixteenth), "&" shown as itself. The menu's other items stay, also those
// whose ids follow the recent-file range.
TEST(RecentFileMenu, UpdateMenuPutsTheFilesInPlaceOfTheItem)
{
    QMenu menu;
    const auto add = [&menu](UINT id, const QString& text) {
        QAction* action = menu.addAction(text);
        action->setData(id);
    };
    add(57605, QStringLiteral("Page Set&up..."));
    add(57616, QStringLiteral("Recent File"));
    menu.addSeparator();
    add(57665, QStringLiteral("E&xit"));
    CQMenu adapter(menu);

    CRecentFileList list(0, CString(u"Recent File List"), CString(u"File%d"), 100);
    for (int i = 20; i >= 1; --i)
        list.Add(CString(QStringLiteral("/f/R&D %1.tsy").arg(i)));

    CCmdUI ui(57616);
    ui.m_pMenu = &adapter;
    ui.m_nIndex = 1;
    ui.m_nIndexMax = UINT(adapter.GetMenuItemCount());
    list.UpdateMenu(&ui);

    const QStringList texts = Texts(menu);
    ASSERT_EQ(texts.size(), 1 + 16 + 2) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texts[0], QStringLiteral("Page Set&up..."));
    EXPECT_EQ(texts[1], QStringLiteral("&1 /f/R&&D 1.tsy"));
    EXPECT_EQ(texts[10], QStringLiteral("1&0 /f/R&&D 10.tsy"));
    EXPECT_EQ(texts[11], QStringLiteral("11 /f/R&&D 11.tsy"));
    EXPECT_EQ(texts[16], QStringLiteral("&0 /f/R&&D 16.tsy"));
    EXPECT_EQ(texts.last(), QStringLiteral("E&xit")) << "the item whose id follows the range stays";
    EXPECT_EQ(adapter.GetMenuItemID(16), 57631u);
    EXPECT_EQ(ui.m_nIndex, 16u) << "on the last file";
    EXPECT_EQ(ui.m_nIndexMax, UINT(menu.actions().size()));
    EXPECT_TRUE(ui.m_bMenuChanged);

    // Emptied: the one item again, with its own text, disabled.
    while (list.GetCount() > 0)
        list.Remove(0);
    CCmdUI again(57616);
    again.m_pMenu = &adapter;
    again.m_nIndex = 1;
    list.UpdateMenu(&again);
    EXPECT_EQ(Texts(menu), (QStringList{"Page Set&up...", "Recent File", "-", "E&xit"}));
    EXPECT_TRUE(again.m_bEnableChanged);
    EXPECT_FALSE(again.IsEnabled());
}
