#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "platform/ui/CommandIcons.h"
#include "platform/ui/VUICommandBars.h"
#include "platform/ui/VUIMenuResource.h"

namespace {

int PaintedPixels(const QIcon& icon)
{
    return CommandIcons::PaintedPixels(icon.pixmap(QSize(16, 16)).toImage());
}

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

// Every command of the menu table has a string that gives a tooltip that is
// no number, and an icon.
TEST(CommandIconsTest, EveryMenuCommandHasItsTextAndIcon)
{
    for (UINT menuId : {101u, 1049u}) {
        const VUIMenuResource* menu = VUIMenuResource::Find(menuId);
        ASSERT_NE(menu, nullptr) << menuId;
        std::vector<UINT> ids;
        CollectCommands(menu->GetItems(), ids);
        ASSERT_FALSE(ids.empty());
        for (UINT id : ids) {
            const QString tip = VUICommandBars::CommandTip(id);
            bool number = false;
            tip.toUInt(&number);
            EXPECT_FALSE(tip.isEmpty()) << id;
            EXPECT_FALSE(number) << id;
            EXPECT_FALSE(CommandIcons::IconName(id).isEmpty()) << id;
        }
    }
}
