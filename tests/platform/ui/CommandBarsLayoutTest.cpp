#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QToolBar>

#include "platform/common/VCAppUserFile.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/CommandBarsLayout.h"
#include "platform/ui/VUICommandBars.h"
#include "support/TempDir.h"

namespace {

CommandBarsLayout SampleLayout()
{
    CommandBarsLayout layout;
    layout.bars.push_back({100, true, false, int(Qt::TopToolBarArea), QPoint()});
    layout.bars.push_back({31528, false, false, int(Qt::LeftToolBarArea), QPoint()});
    layout.bars.push_back({59406, true, true, 0, QPoint(-20, 140)});
    layout.windowState = QByteArray("state bytes", 11);
    return layout;
}

// A window with three bars as the program makes them, under a config
// folder of the test's own.
struct Frame
{
    QMainWindow window;
    CCmdTarget target;
    VUICommandBars bars{window, target};
    QToolBar* standard = nullptr;
    QToolBar* arrange = nullptr;
    QToolBar* view = nullptr;

    Frame()
    {
        const UINT standardIds[] = {57600, 57601};
        const UINT arrangeIds[] = {34053, 34048};
        const UINT viewIds[] = {35444, 35443};
        standard = bars.Add(CString(u"Standard"), VUICommandBars::Top, 100);
        arrange = bars.Add(CString(u"Arrange"), VUICommandBars::Top, 31528);
        view = bars.Add(CString(u"View"), VUICommandBars::Top, 31523);
        bars.SetButtons(*standard, standardIds, 2);
        bars.SetButtons(*arrange, arrangeIds, 2);
        bars.SetButtons(*view, viewIds, 2);
        window.resize(800, 600);
        window.show();
    }
};

struct ConfigFolder
{
    TempDir dir;
    ConfigFolder() { qputenv("XDG_CONFIG_HOME", dir.Path().toUtf8()); }
    ~ConfigFolder() { qunsetenv("XDG_CONFIG_HOME"); }
};

} // namespace

TEST(CommandBarsLayoutTest, WhatIsWrittenReadsBackEqual)
{
    const CommandBarsLayout layout = SampleLayout();
    CommandBarsLayout read;
    ASSERT_TRUE(CommandBarsLayout::FromBytes(layout.ToBytes(), read));
    EXPECT_EQ(read, layout);
    ASSERT_TRUE(CommandBarsLayout::FromBytes(CommandBarsLayout().ToBytes(), read));
    EXPECT_TRUE(read.bars.empty());
}

// Anything our writer would not have written reads as nothing at all.
TEST(CommandBarsLayoutTest, ABrokenStoreReadsAsNothing)
{
    const QByteArray good = SampleLayout().ToBytes();
    std::vector<std::pair<const char*, QByteArray>> rows;
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        rows.emplace_back("cut short", good.left(cut));
    rows.emplace_back("a byte after the end", good + '\0');
    QByteArray magic = good;
    magic[0] = 'X';
    rows.emplace_back("another magic", magic);
    CommandBarsLayout twice = SampleLayout();
    twice.bars[1].id = twice.bars[0].id;
    rows.emplace_back("a bar listed twice", twice.ToBytes());
    CommandBarsLayout zero = SampleLayout();
    zero.bars[0].id = 0;
    rows.emplace_back("bar id 0", zero.ToBytes());
    CommandBarsLayout area = SampleLayout();
    area.bars[0].area = 99;
    rows.emplace_back("no such area", area.ToBytes());
    CommandBarsLayout many;
    many.bars.resize(CommandBarsLayout::kMostBars + 1);
    for (std::size_t i = 0; i < many.bars.size(); ++i)
        many.bars[i].id = UINT(i + 1);
    rows.emplace_back("too many bars", many.ToBytes());
    CommandBarsLayout large;
    large.windowState = QByteArray(qsizetype(CommandBarsLayout::kMostStateBytes) + 1, 'x');
    rows.emplace_back("too large a dock state", large.ToBytes());
    QByteArray flag = good;
    flag[12] = 2; // the first bar's visibility byte
    rows.emplace_back("a flag that is no flag", flag);
    for (const auto& [why, bytes] : rows) {
        CommandBarsLayout read = SampleLayout();
        EXPECT_FALSE(CommandBarsLayout::FromBytes(bytes, read)) << why << " " << bytes.size();
        EXPECT_TRUE(read.bars.empty() && read.windowState.isEmpty()) << why;
    }
}

// The layout the user left comes back in the next window; a store that
// cannot be read leaves the defaults.
TEST(CommandBarsLayoutTest, TheBarsComeBackAsTheUserLeftThem)
{
    ConfigFolder config;
    const CString profile(u"%=ProductName%");
    const QString path = VUICommandBars::LayoutFile(profile);
    EXPECT_EQ(path, VCAppUserFile::GetUserFolderName().ToQString() + QStringLiteral("/Tessary.toolbars"));
    {
        Frame first;
        EXPECT_FALSE(first.bars.LoadCommandBars(profile)) << "a fresh profile keeps the defaults";
        first.window.addToolBar(Qt::LeftToolBarArea, first.arrange);
        first.view->hide();
        ASSERT_TRUE(first.bars.SaveCommandBars(profile));
    }
    {
        Frame second;
        ASSERT_TRUE(second.bars.LoadCommandBars(profile));
        EXPECT_EQ(second.window.toolBarArea(second.arrange), Qt::LeftToolBarArea);
        EXPECT_TRUE(second.view->isHidden());
        EXPECT_EQ(second.window.toolBarArea(second.standard), Qt::TopToolBarArea);
        EXPECT_FALSE(second.standard->isHidden());
    }
    // Qt's dock state gone bad: our own record still gives side and visibility.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        CommandBarsLayout stored;
        ASSERT_TRUE(CommandBarsLayout::FromBytes(file.readAll(), stored));
        file.close();
        stored.windowState = QByteArray("not a dock state");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(stored.ToBytes());
        file.close();
        Frame third;
        ASSERT_TRUE(third.bars.LoadCommandBars(profile));
        EXPECT_EQ(third.window.toolBarArea(third.arrange), Qt::LeftToolBarArea);
        EXPECT_TRUE(third.view->isHidden());
    }
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("garbage");
        file.close();
        Frame fourth;
        EXPECT_FALSE(fourth.bars.LoadCommandBars(profile));
        EXPECT_EQ(fourth.window.toolBarArea(fourth.arrange), Qt::TopToolBarArea);
        EXPECT_FALSE(fourth.view->isHidden());
    }
    EXPECT_TRUE(VUICommandBars::LayoutFile(CString(u"../elsewhere")).isEmpty());
    EXPECT_TRUE(VUICommandBars::LayoutFile(CString()).isEmpty());
}
