/*
 * Checks the table that gives commands their icons, from its text form up to the icons seen in a
 * menu. One test parses small tables, good and broken; the next installs the icon theme and draws
 * the icons the table names. The last two join the table to menus: one walks the program's own
 * menu resources for tooltips and icon names, the other fills a menu from parsed text and looks at
 * its actions. The theme is process-wide state in Qt, so the drawing test installs it before it
 * asks for an icon.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPixmap>

#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/VUIMenuResource.h"

namespace {

int PaintedPixels(const QIcon& icon)
{
    return CommandIcons::PaintedPixels(icon.pixmap(QSize(16, 16)).toImage());
}

// Walks depth first and appends to ids without clearing it, so a popup's commands come out at the
// popup's place among its siblings.
void CollectCommands(const std::vector<VUIMenuResource::Item>& items, std::vector<UINT>& ids)
{
    for (const VUIMenuResource::Item& item : items) {
        if (item.m_kind == VUIMenuResource::Item::Command)
            ids.push_back(item.m_nID);
        CollectCommands(item.m_children, ids);
    }
}

} // namespace

TEST(CommandIconsTest, TableLinesAreCheckedOneByOne)
{
    struct Row
    {
        const char* text;
        bool good;
        std::size_t entries;
    };
    // The fields are split by a tab, so a space in its place is refused. In the last row the first
    // line is good by itself, yet the repeated id leaves no entries at all.
    const Row rows[] = {
        {"# comment\n\n57600\tdocument-new\n57601\tdocument-open\n", true, 2},
        {"57600 document-new\n", false, 0},
        {"0\tdocument-new\n", false, 0},
        {"x\tdocument-new\n", false, 0},
        {"57600\t\n", false, 0},
        {"57600\t../../etc/passwd\n", false, 0},
        {"57600\tdocument-new\textra\n", false, 0},
        {"57600\tdocument-new\n57600\tdocument-open\n", false, 0},
    };
    for (const Row& row : rows) {
        // The stale entry shows that Parse replaces the map: the good row must end with 2 entries,
        // not 3, and a refused one with 0.
        std::map<UINT, QString> table{{1, QStringLiteral("stale")}};
        QString error;
        EXPECT_EQ(CommandIcons::Parse(QString::fromUtf8(row.text), table, error), row.good) << row.text;
        EXPECT_EQ(table.size(), row.entries) << row.text;
        EXPECT_EQ(error.isEmpty(), row.good) << row.text;
    }
}

// The theme is the program's own choice, whatever the desktop says.
TEST(CommandIconsTest, EveryIconOfTheTablePaints)
{
    ASSERT_FALSE(CommandIcons::Table().empty());
    CommandIcons::InstallTheme();
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("breeze"));
    EXPECT_EQ(QIcon::fallbackThemeName(), QStringLiteral("hicolor"));
    for (const auto& [id, name] : CommandIcons::Table())
        EXPECT_GE(PaintedPixels(CommandIcons::Icon(id)), 8) << id << " " << name.toStdString();
    EXPECT_TRUE(CommandIcons::Icon(1).isNull()) << "a command the table lacks has no icon";
    EXPECT_TRUE(CommandIcons::IconNamed(QStringLiteral("tessary-no-such-icon")).isNull());
}

// Every command of every menu of the table (the frame's, the context menus,
// the studio's and the story editor's) has a string that gives a tooltip
// that is no number, and an icon.
TEST(CommandIconsTest, EveryMenuCommandHasItsTextAndIcon)
{
    const std::vector<VUIMenuResource>& menus = VUIMenuResource::All();
    ASSERT_NE(VUIMenuResource::Find(101), nullptr);
    ASSERT_NE(VUIMenuResource::Find(1050), nullptr) << "the objects' context menus";
    for (const VUIMenuResource& menu : menus) {
        std::vector<UINT> ids;
        CollectCommands(menu.GetItems(), ids);
        for (UINT id : ids) {
            const QString tip = VUICommandBars::CommandTip(id);
            // toUInt sets the flag only when the whole text is a number, so a tip of "57600" fails
            // while "57600 New" would pass.
            bool number = false;
            tip.toUInt(&number);
            EXPECT_FALSE(tip.isEmpty()) << menu.GetId() << " " << id;
            EXPECT_FALSE(number) << menu.GetId() << " " << id;
            EXPECT_FALSE(CommandIcons::IconName(id).isEmpty()) << menu.GetId() << " " << id;
        }
    }
}

// A menu a window fills from the table with actions of its own shows the
// commands' icons too, and keeps an icon its maker chose.
TEST(CommandIconsTest, MenusMadeByHandShowTheCommandsIcons)
{
    std::vector<VUIMenuResource> menus;
    QString error;
    ASSERT_TRUE(VUIMenuResource::Parse(QStringLiteral("menu 5\npopup Site\n item 35383 Show Page\n separator\n"
                                                      " popup More\n  item 35377 Expand All\n end\n"
                                                      " item 35375 Delete Page...\nend\nend\n"),
                                       menus, error))
        << error.toStdString();
    QMenu menu;
    const QIcon own = CommandIcons::IconNamed(QStringLiteral("document-new"));
    // The icon is set before the action is returned, so the filling code receives an action that
    // already has one. The menu is the parent and owns the actions.
    menus.front().FillPopup(0, menu, [&menu, &own](const VUIMenuResource::Item& item) {
        auto* action = new QAction(item.m_strText, &menu);
        action->setData(item.m_nID);
        if (item.m_nID == 35375)
            action->setIcon(own);
        return action;
    });
    // Sub-menu items are put in where their popup stands, one level deep, which gives 35383,
    // 35377, 35375. Index 2 below is therefore the action with its own icon.
    std::vector<QAction*> commands;
    for (QAction* action : menu.actions()) {
        if (QMenu* sub = action->menu())
            for (QAction* inner : sub->actions())
                commands.push_back(inner);
        else if (!action->isSeparator())
            commands.push_back(action);
    }
    ASSERT_EQ(commands.size(), 3u);
    for (QAction* action : commands)
        EXPECT_GE(PaintedPixels(action->icon()), 8) << action->text().toStdString();
    // Copies of a QIcon share one cache key until one is changed, so equal keys mean the same
    // icon, not merely a similar picture.
    EXPECT_EQ(commands[2]->icon().cacheKey(), own.cacheKey()) << "the maker's own icon stays";
}
