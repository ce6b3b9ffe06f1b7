/*
 * Checks how the arrangement of an application's toolbars is turned into bytes, checked on
 * reading, stored in a file and applied to a new window. CommandBarsLayout is the plain record;
 * VUICommandBars fills it from a live window, saves it under a profile name and applies it again.
 * The first tests work on the bytes: what is written reads back equal, and a damaged record is
 * refused as a whole, except that a bad dock state is dropped alone. The later ones save from one
 * Frame and load into another, each Frame standing for one run of the program. A ConfigFolder has
 * to exist before a test saves or loads, so that the files land in the test's own folder.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include "platform/common/files/VCAppUserFile.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/commandbars/CommandBarsLayout.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

// Fills each kind of record the format has. The broken-store test changes entries by index and
// finds bytes by offset and pattern, so the order, the ids and the text lengths here are part of
// that test: the user's bar must stay last among the bars, and the last custom button must have a
// caption and no picture.
CommandBarsLayout SampleLayout()
{
    CommandBarsLayout layout;
    layout.bars.push_back({100, true, false, int(Qt::TopToolBarArea), QPoint()});
    layout.bars.push_back({31528, false, false, int(Qt::LeftToolBarArea), QPoint()});
    layout.bars.push_back({59406, true, true, 0, QPoint(-20, 140)});
    layout.bars.push_back({CommandBarsLayout::kFirstUserBar, true, false, int(Qt::TopToolBarArea), QPoint()});
    layout.userBars.push_back({CommandBarsLayout::kFirstUserBar, QStringLiteral("Mine"), {57600, 57601}});
    layout.changedBars.push_back({31528, {34048, 57600}});
    QImage icon(2, 3, QImage::Format_ARGB32);
    icon.fill(qRgba(10, 20, 30, 40));
    // One pixel unlike the rest, in the last row and column, shows a swapped width and height or a
    // lost alpha value when the picture is compared.
    icon.setPixel(1, 2, qRgba(200, 0, 0, 255));
    layout.customButtons.push_back({100, 57600, QStringLiteral("Nouveau \u00e9"), icon});
    layout.customButtons.push_back({31528, 34048, QString(), icon});
    layout.customButtons.push_back({100, 57601, QStringLiteral("Open it"), QImage()});
    // The id on the bar and the menu record below belong together: the bar says where the menu
    // stands, the record what it holds.
    layout.userBars[0].buttons.push_back(VUICommandBars::kFirstSplitMenu);
    layout.menus.push_back({CommandBarsLayout::kFirstUserBar, VUICommandBars::kFirstSplitMenu, {57603, 57600}});
    // This is no state Qt could have written, so a test that expects the layout back equal has to
    // clear it first.
    layout.windowState = QByteArray("not a state", 11);
    return layout;
}

// A 16-pixel picture of one colour with a see-through corner.
QImage Picture(QRgb colour)
{
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(colour);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    return picture;
}

// A window with three bars as the program makes them, under a config
// folder of the test's own.
struct Frame
{
    // Members are built in this order and destroyed in reverse. The bars keep to the window and
    // the target they are given, so both must come before them and outlive them.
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
        // The numbers are the ids by which layouts, GetToolBar() and ResetBar() know the bars, and
        // the buttons set below are the defaults that a reset brings back.
        standard = bars.Add(CString(u"Standard"), VUICommandBars::Top, 100);
        arrange = bars.Add(CString(u"Arrange"), VUICommandBars::Top, 31528);
        view = bars.Add(CString(u"View"), VUICommandBars::Top, 31523);
        bars.SetButtons(*standard, standardIds, 2);
        bars.SetButtons(*arrange, arrangeIds, 2);
        bars.SetButtons(*view, viewIds, 2);
        window.resize(800, 600);
        // Shown so that Qt lays the bars out; one test compares their heights in the window.
        window.show();
    }
};

// The folder must be declared first, since the variable takes its path from it; on leaving, the
// variable goes before the folder does.
struct ConfigFolder
{
    TempDir dir;
    ScopedEnvironment config{"XDG_CONFIG_HOME", dir.Path().toUtf8()};
};

} // namespace

// Compares whole records after a round trip, for the older forms and the present one, for an empty
// layout and for one taken from a live window.
TEST(CommandBarsLayoutTest, WhatIsWrittenReadsBackEqual)
{
    // The first form, without user bars, is still read.
    {
        CommandBarsLayout older = SampleLayout();
        older.windowState.clear();
        older.userBars.clear();
        older.changedBars.clear();
        older.customButtons.clear();
        older.menus.clear();
        // An older form is made from the present one: an empty list is written as a four-byte
        // count of 0, so chopping 16 bytes takes off the four lists the first form lacks, and the
        // fourth byte carries the form's digit.
        QByteArray bytes = older.ToBytes();
        bytes[3] = '1';
        bytes.chop(16);
        CommandBarsLayout read;
        ASSERT_TRUE(CommandBarsLayout::FromBytes(bytes, read));
        EXPECT_EQ(read, older);
    }
    // So is the second, without buttons of the user's own.
    {
        CommandBarsLayout older = SampleLayout();
        older.windowState.clear();
        older.customButtons.clear();
        older.menus.clear();
        QByteArray bytes = older.ToBytes();
        bytes[3] = '2';
        // The second form has the user's and the changed bars but ends before the custom buttons
        // and the menus, two empty counts of four bytes each.
        bytes.chop(8);
        CommandBarsLayout read;
        ASSERT_TRUE(CommandBarsLayout::FromBytes(bytes, read));
        EXPECT_EQ(read, older);
        // The four zero bytes would be an empty list in a later form, but a store marked as the
        // second must end where that form ends.
        EXPECT_FALSE(CommandBarsLayout::FromBytes(bytes + QByteArray(4, '\0'), read)) << "a second form with more";
    }
    CommandBarsLayout layout = SampleLayout();
    layout.windowState.clear();
    CommandBarsLayout read;
    ASSERT_TRUE(CommandBarsLayout::FromBytes(layout.ToBytes(), read));
    EXPECT_EQ(read, layout);
    // A layout with no bars is valid. The same variable still holds the bars read before, so
    // finding none also shows that reading replaces what was there.
    ASSERT_TRUE(CommandBarsLayout::FromBytes(CommandBarsLayout().ToBytes(), read));
    EXPECT_TRUE(read.bars.empty());
    // A real window's state, bars moved and hidden, comes through whole.
    Frame frame;
    // Adding a bar that the window already has moves it, so the state now differs from the one the
    // window started with.
    frame.window.addToolBar(Qt::LeftToolBarArea, frame.arrange);
    frame.view->hide();
    const CommandBarsLayout real = frame.bars.GetLayout();
    ASSERT_FALSE(real.windowState.isEmpty());
    ASSERT_TRUE(CommandBarsLayout::FromBytes(real.ToBytes(), read));
    EXPECT_EQ(read, real);
}

// Qt reads the counts of its dock state unchecked (a line count of a
// billion loops a billion times): only the form Qt writes for our bars goes
// through, anything else is dropped and our record alone is read.
TEST(CommandBarsLayoutTest, OnlyADockStateOfTheseBarsReachesQt)
{
    Frame frame;
    frame.window.addToolBar(Qt::LeftToolBarArea, frame.arrange);
    const CommandBarsLayout real = frame.bars.GetLayout();
    const QByteArray state = real.windowState;
    // Offsets in the state: 8 bytes of version, 1 + 6 * 4 of dock widgets,
    // the bars' marker, then the line count.
    const qsizetype lineCount = 8 + 1 + 24 + 1;
    // Gives back a changed copy and leaves the state itself alone. The four bytes go in highest
    // first, as Qt's data stream writes them: 1000 becomes 00 00 03 e8.
    auto withInt = [&](qsizetype at, quint32 value) {
        QByteArray changed = state;
        for (int i = 0; i < 4; ++i)
            changed[at + i] = char((value >> (24 - 8 * i)) & 0xff);
        return changed;
    };
    // Each row breaks one thing in a state that is otherwise good. Offset 4 is the second number
    // of the version header and offset 9 the first number about dock widgets; from the line count
    // on, the next number is the first line's dock area and the one after it the number of bars in
    // that line.
    std::vector<std::pair<const char*, QByteArray>> rows = {
        {"a billion lines", withInt(lineCount, 0x40000001)},
        {"a dock widget", withInt(9, 1)},
        {"another version", withInt(4, 2)},
        {"a line in no dock", withInt(lineCount + 4, 7)},
        {"more bars in a line than there are", withInt(lineCount + 8, 1000)},
        {"a byte after the end", state + '\0'},
        {"cut short", state.left(state.size() - 1)},
        {"nothing", QByteArray()},
    };
    // Names are stored as two bytes a character with the high byte first, hence the zeros in the
    // pattern. Changing the low byte of the b keeps every length as it was, so only a check of the
    // name itself can refuse the state.
    QByteArray renamed = state;
    const qsizetype name = renamed.indexOf(QByteArray("\0b\0a\0r", 6));
    ASSERT_GT(name, 0);
    renamed[name + 1] = 'c';
    rows.emplace_back("a bar that is not ours", renamed);
    // The state still names the bar taken off the record here, so the two no longer agree.
    CommandBarsLayout fewer = real;
    fewer.bars.pop_back();
    for (const auto& [why, bytes] : rows) {
        CommandBarsLayout changed = real;
        changed.windowState = bytes;
        CommandBarsLayout read;
        // A bad dock state is no reason to refuse the store: reading succeeds, the state comes
        // back empty and the bars are kept.
        ASSERT_TRUE(CommandBarsLayout::FromBytes(changed.ToBytes(), read)) << why;
        EXPECT_TRUE(read.windowState.isEmpty()) << why;
        EXPECT_EQ(read.bars, real.bars) << why;
    }
    EXPECT_FALSE(CommandBarsLayout::IsWindowStateOfBars(state, fewer.bars)) << "a bar the record lacks";
    EXPECT_TRUE(CommandBarsLayout::IsWindowStateOfBars(state, real.bars));
}

// Anything our writer would not have written reads as nothing at all.
TEST(CommandBarsLayoutTest, ABrokenStoreReadsAsNothing)
{
    const QByteArray good = SampleLayout().ToBytes();
    std::vector<std::pair<const char*, QByteArray>> rows;
    // Covers each length from nothing to one byte short of the whole, so the reader meets the end
    // of the data inside each field once.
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
    // The ids run from 1 upwards, distinct and not 0, so the bars are not refused for a repeated
    // or missing id before their number is looked at.
    CommandBarsLayout many;
    many.bars.resize(CommandBarsLayout::kMostBars + 1);
    for (std::size_t i = 0; i < many.bars.size(); ++i)
        many.bars[i].id = UINT(i + 1);
    rows.emplace_back("too many bars", many.ToBytes());
    CommandBarsLayout large;
    // Unlike a state of the wrong form, which is only dropped, one over the size limit makes the
    // whole store unreadable.
    large.windowState = QByteArray(qsizetype(CommandBarsLayout::kMostStateBytes) + 1, 'x');
    rows.emplace_back("too large a dock state", large.ToBytes());
    QByteArray flag = good;
    // The magic, the number of bars and the first bar's id take four bytes each, which puts the
    // flag at 12. It may be 0 or 1.
    flag[12] = 2; // the first bar's visibility byte
    rows.emplace_back("a flag that is no flag", flag);
    // The user's bars: each in its range, among the bars, once, named, with
    // buttons that are commands, within bounds.
    const auto user = [](const std::function<void(CommandBarsLayout&)>& change) {
        // Starts from a new sample each time, so one row's change does not carry over into the
        // next.
        CommandBarsLayout layout = SampleLayout();
        change(layout);
        return layout.ToBytes();
    };
    // The id borrowed is that of a listed bar, so being listed is not enough: it must also lie in
    // the user's range.
    rows.emplace_back("a user bar outside the user range",
                      user([](CommandBarsLayout& l) { l.userBars[0].id = l.bars[0].id; }));
    // The user's bar is the last in the sample, so this takes it off the list while its name and
    // buttons stay.
    rows.emplace_back("a user bar not among the bars", user([](CommandBarsLayout& l) { l.bars.pop_back(); }));
    rows.emplace_back("a user bar twice",
                      user([](CommandBarsLayout& l) { l.userBars.push_back(l.userBars[0]); }));
    // A title of blanks alone counts as no name.
    rows.emplace_back("a user bar without a name",
                      user([](CommandBarsLayout& l) { l.userBars[0].title = QStringLiteral(" "); }));
    rows.emplace_back("a title too long", user([](CommandBarsLayout& l) {
                          l.userBars[0].title = QString(qsizetype(CommandBarsLayout::kLongestTitle) + 1, u'x');
                      }));
    rows.emplace_back("a button 0", user([](CommandBarsLayout& l) { l.userBars[0].buttons[1] = 0; }));
    rows.emplace_back("too many buttons", user([](CommandBarsLayout& l) {
                          l.userBars[0].buttons.assign(CommandBarsLayout::kMostButtons + 1, 57600);
                      }));
    // The sample already has one user bar, so adding the full number allowed goes one over. Each
    // is also put among the bars, since a user bar that is not listed there would be refused for
    // that.
    rows.emplace_back("too many user bars", user([](CommandBarsLayout& l) {
                          for (UINT id = 1; id <= CommandBarsLayout::kMostUserBars; ++id) {
                              l.bars.push_back({CommandBarsLayout::kFirstUserBar + id, true, false, 4, QPoint()});
                              l.userBars.push_back({CommandBarsLayout::kFirstUserBar + id, QStringLiteral("B"), {}});
                          }
                      }));
    rows.emplace_back("a changed bar not among the bars",
                      user([](CommandBarsLayout& l) { l.changedBars[0].id = 31529; }));
    rows.emplace_back("a changed bar that is the user's",
                      user([](CommandBarsLayout& l) { l.changedBars[0].id = CommandBarsLayout::kFirstUserBar; }));
    rows.emplace_back("a changed bar twice",
                      user([](CommandBarsLayout& l) { l.changedBars.push_back(l.changedBars[0]); }));
    rows.emplace_back("a changed bar's button 0", user([](CommandBarsLayout& l) { l.changedBars[0].buttons[0] = 0; }));
    // 34048 is 0x8500; with bit 19 set it becomes 0x88500. A stored number with a bit that has no
    // meaning is refused, not trimmed to the command.
    rows.emplace_back("a button with bits no button has",
                      user([](CommandBarsLayout& l) { l.changedBars[0].buttons[0] |= 1u << 19; }));
    QByteArray hugeTitle = good;
    // The user bar's title length, after its id: a length Qt would try to
    // allocate.
    const qsizetype titleAt = good.indexOf(QByteArray("\0\0\x03\xe8\0\0\0\x08", 8)) + 4;
    // Without a match indexOf() gives -1 and titleAt would be 3, so this stops the test before it
    // writes in the wrong place. The pattern is the bar's id, 1000, then a length of 8 bytes for
    // the four characters of Mine.
    ASSERT_GT(titleAt, 4);
    // Four bytes of 0x7f make 2139062143. The length has to be held against the limit before any
    // text is read with it.
    for (int i = 0; i < 4; ++i)
        hugeTitle[titleAt + i] = char(0x7f);
    rows.emplace_back("a title length of two billion", hugeTitle);
    // Buttons of the user's own: of a bar listed, a command, once each,
    // with a caption or a picture, both within bounds.
    rows.emplace_back("a custom button of a bar not listed",
                      user([](CommandBarsLayout& l) { l.customButtons[0].barId = 31529; }));
    rows.emplace_back("a custom button of command 0", user([](CommandBarsLayout& l) { l.customButtons[0].command = 0; }));
    // 0x10000 is the first number that does not fit in 16 bits.
    rows.emplace_back("a custom button of no command",
                      user([](CommandBarsLayout& l) { l.customButtons[0].command = 0x10000; }));
    // Both buttons are on bar 100, so the pair of bar and command now occurs twice. The same
    // command on two different bars would be no repeat.
    rows.emplace_back("a custom button twice",
                      user([](CommandBarsLayout& l) { l.customButtons[2].command = l.customButtons[0].command; }));
    // The third button has no picture, so without its caption nothing is left to store. The second
    // has an empty caption but a picture, and is valid.
    rows.emplace_back("a custom button with nothing of its own", user([](CommandBarsLayout& l) {
                          l.customButtons[2].caption.clear();
                      }));
    rows.emplace_back("a caption too long", user([](CommandBarsLayout& l) {
                          l.customButtons[2].caption = QString(qsizetype(CommandBarsLayout::kLongestCaption) + 1, u'x');
                      }));
    // Only the width is over the limit; the height of 2 is within it.
    rows.emplace_back("a picture too wide", user([](CommandBarsLayout& l) {
                          l.customButtons[0].icon = QImage(CommandBarsLayout::kLargestIcon + 1, 2, QImage::Format_ARGB32);
                          l.customButtons[0].icon.fill(Qt::red);
                      }));
    rows.emplace_back("too many custom buttons", user([](CommandBarsLayout& l) {
                          l.customButtons.clear();
                          for (UINT id = 1; id <= CommandBarsLayout::kMostCustomButtons + 1; ++id)
                              l.customButtons.push_back({100, id, QStringLiteral("c"), QImage()});
                      }));
    // The last button's caption length, and the second's picture with a
    // width but no height.
    QByteArray hugeCaption = good;
    // The menus close the store: their count, then bar, menu id and item count in 12 bytes, then
    // two items of four bytes, 24 in all.
    const qsizetype menusBytes = 4 + 12 + 2 * 4;
    // Counts back from the end over the menus, the two size bytes of the missing picture, the
    // seven characters of the caption at two bytes each, and the length itself.
    const qsizetype captionAt = good.size() - menusBytes - 2 - 2 * 7 - 4;
    // The length found must be 14, the bytes of seven characters. A change to the sample or the
    // format stops the test here and not in a row that fails for some other reason.
    ASSERT_EQ(good.mid(captionAt, 4), QByteArray("\0\0\0\x0e", 4));
    for (int i = 0; i < 4; ++i)
        hugeCaption[captionAt + i] = char(0x7f);
    rows.emplace_back("a caption length of two billion", hugeCaption);
    QByteArray flat = good;
    // Looks for bar 31528, command 34048 and an empty caption, whose length is 0; the picture's
    // width and height follow as one byte each, 2 and 3 in the sample.
    const qsizetype secondSize = good.indexOf(QByteArray("\0\0\x7b\x28\0\0\x85\x00\0\0\0\0", 12)) + 12;
    ASSERT_GT(secondSize, 12);
    ASSERT_EQ(good.mid(secondSize, 2), QByteArray("\x02\x03", 2));
    // A picture has both a width and a height or neither. A width of 2 with no height would fit no
    // pixels that follow.
    flat[secondSize + 1] = 0;
    rows.emplace_back("a picture without height", flat);
    // The user's menus: of a bar listed, with an id of theirs, once, and
    // holding commands, each once.
    rows.emplace_back("a menu of a bar not listed", user([](CommandBarsLayout& l) { l.menus[0].barId = 31529; }));
    rows.emplace_back("a menu with a command's id", user([](CommandBarsLayout& l) { l.menus[0].menu = 57600; }));
    // Menus of the menu bar are stored by their id alone on a bar; a record of items is for the
    // user's own menus.
    rows.emplace_back("a menu with a built-in menu's id",
                      user([](CommandBarsLayout& l) { l.menus[0].menu = VUICommandBars::kFirstBuiltInMenu; }));
    rows.emplace_back("a menu twice", user([](CommandBarsLayout& l) { l.menus.push_back(l.menus[0]); }));
    rows.emplace_back("a menu without items", user([](CommandBarsLayout& l) { l.menus[0].items.clear(); }));
    // 57603 is already the first item of the sample's menu.
    rows.emplace_back("a menu item twice", user([](CommandBarsLayout& l) { l.menus[0].items.push_back(57603); }));
    rows.emplace_back("a menu in a menu",
                      user([](CommandBarsLayout& l) { l.menus[0].items.push_back(VUICommandBars::kFirstNewMenu); }));
    rows.emplace_back("a menu item 0", user([](CommandBarsLayout& l) { l.menus[0].items[0] = 0; }));
    rows.emplace_back("too many menu items", user([](CommandBarsLayout& l) {
                          l.menus[0].items.clear();
                          for (UINT id = 1; id <= CommandBarsLayout::kMostButtons + 1; ++id)
                              l.menus[0].items.push_back(id);
                      }));
    for (const auto& [why, bytes] : rows) {
        // Starts from a filled layout, so a refusal that left the old contents in place would be
        // seen. The size in the message tells the many rows called cut short apart.
        CommandBarsLayout read = SampleLayout();
        EXPECT_FALSE(CommandBarsLayout::FromBytes(bytes, read)) << why << " " << bytes.size();
        EXPECT_TRUE(read.bars.empty() && read.windowState.isEmpty()) << why;
    }
}

// The layout the user left comes back in the next window; a store that
// cannot be read leaves the defaults.
TEST(CommandBarsLayoutTest, TheBarsComeBackAsTheUserLeftThem)
{
    // Has to come before the first Frame and last until the end, because the blocks below hand the
    // stored file on from one to the next.
    ConfigFolder config;
    const CString profile(u"%=ProductName%");
    const QString path = VUICommandBars::LayoutFile(profile);
    EXPECT_EQ(path, VCAppUserFile::GetUserFolderName().ToQString() + QStringLiteral("/Tessary.toolbars"));
    {
        Frame first;
        // No file exists yet. Loading reports false and leaves the bars as the program made them.
        EXPECT_FALSE(first.bars.LoadCommandBars(profile)) << "a fresh profile keeps the defaults";
        first.window.addToolBar(Qt::LeftToolBarArea, first.arrange);
        first.view->hide();
        ASSERT_TRUE(first.bars.SaveCommandBars(profile));
    }
    {
        Frame second;
        // The new window starts from the defaults, so a bar found at the left or hidden can only
        // have come from the file.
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
        // Reads and rewrites the file through the record itself, so the bytes stay in good form
        // and only the dock state is wrong.
        ASSERT_TRUE(CommandBarsLayout::FromBytes(file.readAll(), stored));
        file.close();
        stored.windowState = QByteArray("not a dock state");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(stored.ToBytes());
        file.close();
        Frame third;
        // A bar the program floats at first (the Table bar) goes where the
        // record says, docked.
        VUICommandBars::Float(*third.arrange, third.window.geometry().topLeft() + QPoint(80, 140));
        // Makes sure the bar does float before loading; otherwise finding it docked afterwards
        // would show nothing.
        ASSERT_TRUE(third.arrange->isFloating());
        ASSERT_TRUE(third.bars.LoadCommandBars(profile));
        EXPECT_EQ(third.window.toolBarArea(third.arrange), Qt::LeftToolBarArea);
        EXPECT_FALSE(third.arrange->isFloating());
        EXPECT_TRUE(third.view->isHidden());
    }
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An unreadable file counts like a missing one: false, with the bars where the program put
        // them.
        file.write("garbage");
        file.close();
        Frame fourth;
        EXPECT_FALSE(fourth.bars.LoadCommandBars(profile));
        EXPECT_EQ(fourth.window.toolBarArea(fourth.arrange), Qt::TopToolBarArea);
        EXPECT_FALSE(fourth.view->isHidden());
    }
    // The profile becomes a file name, so one that leads out of the folder gives no path at all,
    // and neither does the empty name at the end of the test.
    EXPECT_TRUE(VUICommandBars::LayoutFile(CString(u"../elsewhere")).isEmpty());
    // A bar the user made comes back with its name, buttons and place.
    {
        Frame fifth;
        // No layout was loaded into this window, so the bar takes the first id of the user's
        // range; the next window looks it up by that id.
        QToolBar* mine = fifth.bars.AddUserBar(QStringLiteral("Mine"));
        ASSERT_NE(mine, nullptr);
        const UINT ids[] = {57600, 57601};
        ASSERT_TRUE(fifth.bars.SetButtons(*mine, ids, 2));
        fifth.window.addToolBar(Qt::BottomToolBarArea, mine);
        ASSERT_TRUE(fifth.bars.SaveCommandBars(profile));
    }
    {
        Frame sixth;
        ASSERT_TRUE(sixth.bars.LoadCommandBars(profile));
        QToolBar* mine = sixth.bars.GetToolBar(CommandBarsLayout::kFirstUserBar);
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->windowTitle(), QStringLiteral("Mine"));
        EXPECT_EQ(sixth.window.toolBarArea(mine), Qt::BottomToolBarArea);
        EXPECT_FALSE(mine->isHidden());
        ASSERT_EQ(mine->actions().size(), 2);
        // The bar holds the new window's own actions for these commands, so its buttons run and
        // follow the commands as on a program's bar.
        EXPECT_EQ(mine->actions()[0], sixth.bars.GetAction(57600));
        EXPECT_EQ(mine->actions()[1], sixth.bars.GetAction(57601));
        // A program's bar changed comes back changed; one left as given
        // is not stored.
        sixth.bars.InsertButton(*sixth.arrange, 0, 57603);
        // The insertion makes 57603, 34053, 34048; taking off index 2 leaves 57603 and 34053.
        sixth.bars.RemoveButton(*sixth.arrange, 2);
        ASSERT_EQ(sixth.bars.GetButtons(*sixth.arrange), (std::vector<UINT>{57603, 34053}));
        // With a style of its own and a group before the second.
        ASSERT_TRUE(sixth.bars.SetControlStyle(*sixth.arrange, 0, CXTPControl::kStyleIconAndCaption));
        ASSERT_TRUE(sixth.bars.SetBeginGroup(*sixth.arrange, 1, true));
        const CommandBarsLayout stored = sixth.bars.GetLayout();
        // Of three program bars only the altered one is listed. The user's bar is kept whole among
        // the user bars and does not count as changed.
        ASSERT_EQ(stored.changedBars.size(), 1u);
        EXPECT_EQ(stored.changedBars[0].id, 31528u);
        ASSERT_TRUE(sixth.bars.SaveCommandBars(profile));
    }
    {
        Frame seventh;
        ASSERT_TRUE(seventh.bars.LoadCommandBars(profile));
        EXPECT_EQ(seventh.bars.GetButtons(*seventh.arrange), (std::vector<UINT>{57603, 34053}));
        // Two buttons and the separator that opens the group. GetButtons() leaves the separator
        // out, so indices into the buttons and into the actions differ once a bar has groups.
        EXPECT_EQ(seventh.arrange->actions().size(), 3);
        EXPECT_TRUE(seventh.bars.BeginsGroup(*seventh.arrange, 1));
        EXPECT_EQ(seventh.bars.GetCommandBar(*seventh.arrange)->GetAt(0)->GetStyle(),
                  int(CXTPControl::kStyleIconAndCaption));
        EXPECT_EQ(seventh.bars.GetButtons(*seventh.view), (std::vector<UINT>{35444, 35443}));
        // Reset goes back to the buttons the program gave at first, not to those loaded from the
        // file, and the bar is then no longer recorded as changed.
        EXPECT_TRUE(seventh.bars.ResetBar(31528));
        EXPECT_EQ(seventh.bars.GetButtons(*seventh.arrange), (std::vector<UINT>{34053, 34048}));
        EXPECT_EQ(seventh.arrange->actions().size(), 2) << "no group the bar was not given";
        EXPECT_EQ(seventh.bars.GetCommandBar(*seventh.arrange)->GetAt(0)->GetStyle(), 0);
        EXPECT_TRUE(seventh.bars.GetLayout().changedBars.empty());
    }
    EXPECT_TRUE(VUICommandBars::LayoutFile(CString()).isEmpty());
}

// Panes docked beside the bars (tabbed, side by side, one floating) do not
// cost the bars their dock state: it is stored without them, passes the
// check, and brings back a bar on a row of its own.
TEST(CommandBarsLayoutTest, DockedPanesLeaveTheBarsTheirState)
{
    ConfigFolder config;
    {
        Frame frame;
        // The record of a bar holds its side but not its row, so a row of its own can only come
        // back through Qt's dock state. That makes the break a sign that the state was stored and
        // used.
        frame.window.insertToolBarBreak(frame.view);
        frame.window.setDockOptions(frame.window.dockOptions() | QMainWindow::AllowTabbedDocks |
                                    QMainWindow::AllowNestedDocks);
        QDockWidget* first = nullptr;
        // The first pane goes to the right, the second shares its place as a tab, the third is
        // split off below it and the fourth goes to the bottom, so the window's full state would
        // hold dock widgets, which the check refuses.
        for (int i = 0; i < 4; ++i) {
            auto* dock = new QDockWidget(QStringLiteral("Pane %1").arg(i), &frame.window);
            // Qt knows dock widgets by their object name when it saves a state, so each pane needs
            // one of its own.
            dock->setObjectName(QStringLiteral("pane-%1").arg(i));
            dock->setWidget(new QWidget);
            if (!first) {
                frame.window.addDockWidget(Qt::RightDockWidgetArea, dock);
                first = dock;
            } else if (i == 1) {
                frame.window.tabifyDockWidget(first, dock);
            } else if (i == 2) {
                frame.window.splitDockWidget(first, dock, Qt::Vertical);
            } else {
                frame.window.addDockWidget(Qt::BottomDockWidgetArea, dock);
            }
        }
        // Lets the pending layout work finish before the state is taken; the second window gets
        // the same chance before its bars are measured.
        QApplication::processEvents();
        const CommandBarsLayout layout = frame.bars.GetLayout();
        ASSERT_FALSE(layout.windowState.isEmpty());
        EXPECT_TRUE(CommandBarsLayout::IsWindowStateOfBars(layout.windowState, layout.bars));
        ASSERT_TRUE(frame.bars.SaveCommandBars(CString(u"Panes")));
    }
    // This window has no panes. The stored state must still fit it, as it speaks of the bars
    // alone.
    Frame again;
    ASSERT_TRUE(again.bars.LoadCommandBars(CString(u"Panes")));
    QApplication::processEvents();
    EXPECT_TRUE(again.window.toolBarBreak(again.view)) << "the View bar keeps its own row";
    EXPECT_GT(again.view->y(), again.standard->y());
}

// A drop-down the program made of a button is kept as it is: a bar left
// alone is not stored as changed, a drop-down moved along its bar stays
// one, and one taken off leaves no button behind.
TEST(CommandBarsLayoutTest, ADropDownMovesAndGoesWhole)
{
    Frame frame;
    const UINT items[] = {57600, 57601};
    CXTPControlPopup* dropDown = frame.bars.SetDropDown(*frame.standard, 57601, items, 2, 0);
    ASSERT_NE(dropDown, nullptr);
    // Kept as a base count: moving the drop-down must leave it unchanged and removing the
    // drop-down must lower it by one.
    const int shown = int(frame.standard->actions().size());
    EXPECT_TRUE(frame.bars.GetLayout().changedBars.empty());
    // A bar the program fills as it goes is not the user's change.
    frame.bars.GetCommandBar(*frame.view)->Add<CXTPControl>(57603);
    EXPECT_TRUE(frame.bars.GetLayout().changedBars.empty());
    // The command is already on the bar at index 1, so inserting it at 0 moves the control that is
    // there and adds none: 57600, 57601 becomes 57601, 57600. A new control would be a plain
    // button without the items.
    ASSERT_TRUE(frame.bars.InsertButton(*frame.standard, 0, 57601));
    CXTPCommandBar* commandBar = frame.bars.GetCommandBar(*frame.standard);
    EXPECT_EQ(commandBar->GetAt(0), dropDown) << "the same control, moved";
    EXPECT_EQ(frame.standard->actions().size(), shown);
    EXPECT_EQ(frame.standard->actions()[0], commandBar->EntryOf(*dropDown));
    EXPECT_EQ(frame.bars.GetButtons(*frame.standard), (std::vector<UINT>{57601, 57600}));
    // Its own caption and picture show on its button, and go with Reset.
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 120, 0));
    // The drop-down now stands at index 0. Caption and picture are set by place on the bar, not by
    // command.
    ASSERT_TRUE(frame.bars.SetControlCaption(*frame.standard, 0, QStringLiteral("Mine")));
    ASSERT_TRUE(frame.bars.SetControlIcon(*frame.standard, 0, frame.bars.AddCustomIcon(picture)));
    EXPECT_EQ(dropDown->GetButton()->text(), QStringLiteral("Mine"));
    EXPECT_EQ(dropDown->GetButton()->icon().pixmap(16, 16).toImage().pixel(8, 8), qRgb(0, 120, 0));
    ASSERT_TRUE(frame.bars.ResetControl(*frame.standard, 0));
    EXPECT_EQ(dropDown->GetButton()->text(), VUICommandBars::CommandTip(57601));
    ASSERT_TRUE(frame.bars.RemoveButton(*frame.standard, 0));
    // One action fewer, so the drop-down's button went with its control.
    EXPECT_EQ(frame.standard->actions().size(), shown - 1);
    EXPECT_EQ(frame.bars.GetButtons(*frame.standard), std::vector<UINT>{57600});
}

// A button's own caption and picture show on the bar, keep the command's
// state and run it, and come back after a restart; Reset takes them away.
TEST(CommandBarsLayoutTest, AButtonsOwnCaptionAndPictureComeBackAfterARestart)
{
    ConfigFolder config;
    const CString profile(u"%=ProductName%");
    // The index counts controls, not actions. The way goes from the control to its action on the
    // bar and on to the widget Qt made for it; the result is null if that widget is no tool
    // button.
    const auto buttonOf = [](Frame& frame, QToolBar& bar, int index) {
        QAction* entry = frame.bars.GetCommandBar(bar)->EntryOf(*frame.bars.GetCommandBar(bar)->GetAt(index));
        return qobject_cast<QToolButton*>(bar.widgetForAction(entry));
    };
    {
        Frame first;
        QToolBar* mine = first.bars.AddUserBar(QStringLiteral("Mine"));
        // The same command also stands on the Standard bar. The two get different pictures below,
        // red and blue, so one that leaked from bar to bar would show.
        ASSERT_TRUE(first.bars.InsertButton(*mine, 0, 57601));
        ASSERT_TRUE(first.bars.SetControlCaption(*first.standard, 0, QStringLiteral("Brand new")));
        const UINT red = first.bars.AddCustomIcon(Picture(qRgb(255, 0, 0)));
        ASSERT_NE(red, 0u);
        ASSERT_TRUE(first.bars.SetControlIcon(*first.standard, 1, red));
        ASSERT_TRUE(first.bars.SetControlIcon(*mine, 0, first.bars.AddCustomIcon(Picture(qRgb(0, 0, 255)))));
        ASSERT_TRUE(first.bars.SetControlStyle(*first.standard, 0, CXTPControl::kStyleIconAndCaption));
        // A number that AddCustomIcon() did not give is refused, and the button keeps what it had.
        EXPECT_FALSE(first.bars.SetControlIcon(*first.standard, 0, 12345)) << "no such picture";
        // The bar shows them; the other bars' buttons of the command do not.
        QToolButton* renamed = buttonOf(first, *first.standard, 0);
        ASSERT_NE(renamed, nullptr);
        EXPECT_EQ(renamed->text(), QStringLiteral("Brand new"));
        EXPECT_EQ(first.bars.ControlCaption(*first.standard, 0), QStringLiteral("Brand new"));
        // The caption belongs to the one button. The shared action keeps the command's own text,
        // which the same command shows elsewhere.
        EXPECT_EQ(first.bars.GetAction(57600)->iconText(), VUICommandBars::CommandTip(57600));
        EXPECT_EQ(first.bars.ControlImage(*first.standard, 1).pixel(8, 8), qRgb(255, 0, 0));
        EXPECT_EQ(buttonOf(first, *first.standard, 1)->icon().pixmap(16, 16).toImage().pixel(8, 8), qRgb(255, 0, 0));
        EXPECT_EQ(first.bars.ControlImage(*mine, 0).pixel(8, 8), qRgb(0, 0, 255));
        // The state the command's update gives reaches the button as it
        // reaches the command's own action.
        QAction* shared = first.bars.GetAction(57600);
        // Flips the shared action and gives the button's action the same state, then runs the
        // updates. UpdateActions() is handed the shared action only, yet the button must end in
        // the same state.
        shared->setEnabled(!shared->isEnabled());
        buttonOf(first, *first.standard, 0)->defaultAction()->setEnabled(shared->isEnabled());
        first.bars.UpdateCommandUI();
        first.bars.UpdateActions({shared});
        EXPECT_EQ(buttonOf(first, *first.standard, 0)->isEnabled(), shared->isEnabled());
        // The button has an action of its own. With the shared one, the new caption would appear
        // wherever the command is shown.
        EXPECT_NE(buttonOf(first, *first.standard, 0)->defaultAction(), shared);
        // The picture replaced shows on the button at once.
        ASSERT_TRUE(first.bars.SetCustomIcon(red, Picture(qRgb(0, 255, 0))));
        EXPECT_EQ(buttonOf(first, *first.standard, 1)->icon().pixmap(16, 16).toImage().pixel(8, 8), qRgb(0, 255, 0));
        // A picture larger than a button's is made to fit.
        const UINT large = first.bars.AddCustomIcon(QImage(64, 32, QImage::Format_RGB32));
        // The 64 by 32 picture is scaled down by four both ways, to 16 by 8, so its proportions
        // stay.
        EXPECT_EQ(first.bars.GetCustomIcon(large).size(), QSize(16, 8));
        ASSERT_TRUE(first.bars.SaveCommandBars(profile));
    }
    {
        Frame second;
        ASSERT_TRUE(second.bars.LoadCommandBars(profile));
        QToolButton* renamed = buttonOf(second, *second.standard, 0);
        ASSERT_NE(renamed, nullptr);
        EXPECT_EQ(renamed->text(), QStringLiteral("Brand new"));
        EXPECT_EQ(renamed->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        EXPECT_EQ(second.bars.ControlImage(*second.standard, 1).pixel(8, 8), qRgb(0, 255, 0));
        // The see-through corner comes back too, so alpha is stored along with the colour.
        EXPECT_EQ(second.bars.ControlImage(*second.standard, 1).pixel(0, 0), qRgba(0, 0, 0, 0));
        EXPECT_EQ(buttonOf(second, *second.standard, 1)->icon().pixmap(16, 16).toImage().pixel(8, 8), qRgb(0, 255, 0));
        QToolBar* mine = second.bars.GetToolBar(CommandBarsLayout::kFirstUserBar);
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(second.bars.ControlImage(*mine, 0).pixel(8, 8), qRgb(0, 0, 255));
        // One caption and one picture on the Standard bar and one picture on the user's bar. The
        // large picture was put on no button and is not stored.
        EXPECT_EQ(second.bars.GetLayout().customButtons.size(), 3u);
        // Reset of a control, and of the whole bar, leave the command's own.
        ASSERT_TRUE(second.bars.ResetControl(*second.standard, 0));
        EXPECT_EQ(buttonOf(second, *second.standard, 0)->text(), VUICommandBars::CommandTip(57600));
        // Without a style of its own the button follows the style of its bar again.
        EXPECT_EQ(buttonOf(second, *second.standard, 0)->toolButtonStyle(), second.standard->toolButtonStyle());
        ASSERT_TRUE(second.bars.ResetBar(100));
        EXPECT_EQ(second.bars.GetCommandBar(*second.standard)->GetAt(1)->GetCustomIconID(), 0u);
        const CommandBarsLayout left = second.bars.GetLayout();
        // Resetting the Standard bar took its two entries away; the one left belongs to the user's
        // bar, which that reset does not touch.
        ASSERT_EQ(left.customButtons.size(), 1u);
        EXPECT_EQ(left.customButtons[0].barId, CommandBarsLayout::kFirstUserBar);
        ASSERT_TRUE(second.bars.SaveCommandBars(profile));
    }
    {
        Frame third;
        ASSERT_TRUE(third.bars.LoadCommandBars(profile));
        EXPECT_EQ(buttonOf(third, *third.standard, 0)->text(), VUICommandBars::CommandTip(57600));
        // Saving after a reset leaves no trace of the earlier change, so the bar is again one the
        // program gave.
        EXPECT_TRUE(third.bars.GetLayout().changedBars.empty());
    }
}

// Menus put on a bar: one of the menu bar's shows its items; the user's own
// take the commands given them, a split one runs the item last chosen; all
// come back after a restart, and a menu cannot hold a menu.
TEST(CommandBarsLayoutTest, MenusPutOnABarComeBackWithTheirItems)
{
    ConfigFolder config;
    const CString profile(u"%=ProductName%");
    // Gives null for a control that is no popup or has no button yet, so callers check the result
    // before using the menu.
    const auto menuOf = [](VUICommandBars& bars, QToolBar& bar, int index) {
        auto* popup = dynamic_cast<CXTPControlPopup*>(bars.GetCommandBar(bar)->GetAt(index));
        return popup && popup->GetButton() ? popup->GetButton()->menu() : nullptr;
    };
    const UINT file = VUICommandBars::kFirstBuiltInMenu;
    {
        Frame first;
        // Must come before a menu is put on a bar or a layout is loaded: the built-in menus take
        // their captions and items from the menu bar, and a stored layout keeps only their ids.
        ASSERT_TRUE(first.bars.SetMenu(CString(u"Menu"), 101));
        EXPECT_EQ(first.bars.MenuCaption(file), QStringLiteral("File"));
        EXPECT_TRUE(first.bars.MenuCaption(VUICommandBars::kLastMenuControl).isEmpty()) << "no such menu";
        ASSERT_TRUE(first.bars.InsertButton(*first.standard, 0, file));
        QMenu* fileMenu = menuOf(first.bars, *first.standard, 0);
        ASSERT_NE(fileMenu, nullptr);
        EXPECT_TRUE(fileMenu->actions().contains(first.bars.GetAction(57601))) << "the File menu's own items";
        EXPECT_EQ(first.bars.ControlCaption(*first.standard, 0), QStringLiteral("File"));

        const UINT mine = first.bars.NewMenuId(false);
        EXPECT_EQ(mine, VUICommandBars::kFirstNewMenu);
        ASSERT_TRUE(first.bars.InsertButton(*first.standard, 1, mine));
        // An id counts as taken once a menu with it stands on a bar. Here the next free one is
        // mine + 1; after the menu is taken off at the end of the test, the first id is free
        // again.
        EXPECT_EQ(first.bars.NewMenuId(false), mine + 1) << "taken";
        EXPECT_TRUE(first.bars.AddMenuItem(*first.standard, 1, 57603));
        EXPECT_TRUE(first.bars.AddMenuItem(*first.standard, 1, 57600));
        // Adding an item the menu already has reports success but changes nothing, so two items
        // are found below.
        EXPECT_TRUE(first.bars.AddMenuItem(*first.standard, 1, 57603)) << "once";
        EXPECT_FALSE(first.bars.AddMenuItem(*first.standard, 1, VUICommandBars::kFirstSplitMenu)) << "a menu";
        EXPECT_FALSE(first.bars.AddMenuItem(*first.standard, 0, 57603)) << "the menu bar's menus stay theirs";
        // The bar now holds the File menu, the user's menu and the two commands it began with, so
        // index 2 is the plain button 57600.
        EXPECT_FALSE(first.bars.AddMenuItem(*first.standard, 2, 57603)) << "a plain button";
        EXPECT_EQ(first.bars.GetMenuItems(*first.standard, 1), (std::vector<UINT>{57603, 57600}));
        QMenu* own = menuOf(first.bars, *first.standard, 1);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->actions().size(), 2);

        const UINT split = first.bars.NewMenuId(true);
        EXPECT_EQ(split, VUICommandBars::kFirstSplitMenu);
        ASSERT_TRUE(first.bars.InsertButton(*first.arrange, 0, split));
        ASSERT_TRUE(first.bars.AddMenuItem(*first.arrange, 0, 57601));
        auto* popup = dynamic_cast<CXTPControlPopup*>(first.bars.GetCommandBar(*first.arrange)->GetAt(0));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetType(), int(CXTPControl::kTypeSplitButtonPopup));
        // Nothing has been chosen yet, so the face of the split button has no command to run.
        EXPECT_EQ(popup->GetExecuteID(), 0);
        // Stands for the user choosing the only item, 57601, which the face then takes over.
        menuOf(first.bars, *first.arrange, 0)->actions().at(0)->trigger();
        EXPECT_EQ(popup->GetCommandID(), 57601u) << "the face runs the item chosen";
        ASSERT_TRUE(first.bars.SaveCommandBars(profile));
    }
    {
        Frame second;
        ASSERT_TRUE(second.bars.SetMenu(CString(u"Menu"), 101));
        ASSERT_TRUE(second.bars.LoadCommandBars(profile));
        const std::vector<UINT> standard = second.bars.GetButtons(*second.standard);
        // Two menus and the bar's two first commands.
        ASSERT_EQ(standard.size(), 4u);
        EXPECT_EQ(standard[0], file);
        EXPECT_EQ(standard[1], VUICommandBars::kFirstNewMenu);
        ASSERT_NE(menuOf(second.bars, *second.standard, 0), nullptr);
        EXPECT_TRUE(menuOf(second.bars, *second.standard, 0)->actions().contains(second.bars.GetAction(57601)));
        EXPECT_EQ(second.bars.GetMenuItems(*second.standard, 1), (std::vector<UINT>{57603, 57600}));
        // The split menu on the other bar keeps its own items apart from those of the menu above.
        EXPECT_EQ(second.bars.GetMenuItems(*second.arrange, 0), (std::vector<UINT>{57601}));
        EXPECT_EQ(second.bars.ControlCaption(*second.standard, 1), QStringLiteral("New Menu"));
        // Taken off, a menu goes with its items.
        ASSERT_TRUE(second.bars.RemoveButton(*second.standard, 1));
        // Only the split menu on the Arrange bar is left; the menu of the bar's File button has no
        // record here, as it is built in.
        EXPECT_TRUE(second.bars.GetLayout().menus.size() == 1u);
        EXPECT_EQ(second.bars.NewMenuId(false), VUICommandBars::kFirstNewMenu);
    }
}
