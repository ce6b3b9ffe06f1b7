/*
 * Drives the dock farm, its renderer and its tab manager through real Qt widgets and compares the
 * outcome with worked values. FarmWindow builds the window, farm and panes; a test usually calls
 * Arrange, changes something, then compares States snapshots taken before and after. Layout tests
 * pass the same state through a property session, as XML bytes or as a file, and look at what the
 * farm accepts. Layout work may wait in the event queue, so events are processed before visibility
 * is read. The pure geometry and style functions are checked from tables without any window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"
#include "support/TempDir.h"
#include "ui/panels/DNDockFieldSplitter.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/DNDockRenderer.h"
#include "ui/panels/DockMenus.h"
#include "ui/panels/DockTabManager.h"

namespace {

// A main window with a central widget and a farm of four numbered panes,
// none of them holding a panel: what the farm does is its own.
class FarmWindow
{
public:
    // A pane's id is also its index in m_panes and its place in the registration order, which
    // later tests rely on. Showing the window comes last, and it matters: QWidget::isVisible stays
    // false while a parent window is hidden, so without it no pane could be reported as shown.
    explicit FarmWindow(int paneCount = 4)
    {
        // The main window takes ownership of its central widget, so m_pPage is a plain pointer
        // that is not deleted here.
        m_pPage = new QLabel(QStringLiteral("page"));
        m_window.setCentralWidget(m_pPage);
        m_window.resize(1000, 700);
        m_farm = std::make_unique<DockTabManager>(&m_window, nullptr, nullptr, nullptr);
        // The qualified name calls DockTabManager's own InitFields directly, without virtual
        // dispatch. It runs before the first pane is registered.
        m_farm->DockTabManager::InitFields();
        for (int id = 0; id < paneCount; ++id) {
            auto* pane = new DNDockPane(id, 1, QStringLiteral("Tab %1").arg(id), CSize(120, 60), CSize(120, 80),
                                        CSize(400, 400));
            // Parenting the pane to the window makes Qt delete it with the window; m_panes keeps
            // plain pointers.
            pane->setParent(&m_window);
            m_farm->RegisterPane(pane);
            m_panes.push_back(pane);
        }
        m_window.show();
    }

    // The id is used as an index without a check, so it must lie between 0 and the pane count less
    // one.
    DNDockPane* Pane(int id) const { return m_panes[static_cast<size_t>(id)]; }
    DNDockFarm& Farm() { return *m_farm; }
    QMainWindow& Window() { return m_window; }
    QWidget* Page() const { return m_pPage; }

    // Panes 0 and 1 in one shed of the right field, 1 in front; 2 alone on
    // the left; 3 at the bottom.
    void Arrange()
    {
        // Needs at least four panes, since ids 0 to 3 are looked up. Pane 1 is put in front
        // although pane 0 is listed first, so a farm that simply took the first pane as the front
        // would be noticed.
        m_farm->AddShed(DNDockFarm::kRightField, {Pane(0), Pane(1)}, Pane(1), CSize(200, 200));
        m_farm->AddShed(DNDockFarm::kLeftField, {Pane(2)}, Pane(2), CSize(200, 200));
        m_farm->AddShed(DNDockFarm::kBottomField, {Pane(3)}, Pane(3), CSize(200, 120));
        QApplication::processEvents();
    }

    // Each pane's state: shown on screen, its own visibility, collapsed,
    // field and whether it is in front of its shed.
    struct PaneState
    {
        // shown is what Qt reports on screen, visible is the pane's own setting. They differ when
        // the field is minimised or all panes are hidden: the pane then has shown false and
        // visible still true.
        bool shown;
        bool visible;
        bool collapsed;
        int field;
        bool front;
        // The defaulted comparison covers all five members, so comparing two snapshots also
        // catches a pane that moved to another field or lost its place in front.
        bool operator==(const PaneState&) const = default;
    };
    // Entry i belongs to the pane with id i, so before[2] is the pane Arrange put on the left.
    // Pending events are handled first, otherwise the snapshot could show the arrangement from
    // before the last change.
    std::vector<PaneState> States()
    {
        QApplication::processEvents();
        std::vector<PaneState> states;
        for (DNDockPane* pane : m_panes)
            states.push_back({pane->isVisible(), pane->IsPaneVisible(), pane->IsCollapsed(),
                              m_farm->GetPaneField(pane), m_farm->GetFrontPane(pane) == pane});
        return states;
    }

private:
    // Members are destroyed in reverse order, so the farm goes before the window, and the window
    // then deletes the panes. Moving m_window below m_farm would delete the panes while the farm
    // still exists.
    QMainWindow m_window;
    QLabel* m_pPage = nullptr;
    std::unique_ptr<DockTabManager> m_farm;
    std::vector<DNDockPane*> m_panes;
};

// Collects the farm's layout in a temporary property tree and returns it as bytes, which stay
// usable after the farm and its window are gone.
QByteArray LayoutXml(DNDockFarm& farm)
{
    VCClassPropertySession session;
    farm.GetProperties(*session.GetRoot());
    return VCPropertyXml::Write(*session.GetRoot());
}

// Parses the bytes into a fresh tree and hands it to the farm. The result is the farm's own
// verdict from SetProperties.
bool ReadLayout(DNDockFarm& farm, const QByteArray& xml)
{
    VCClassPropertySession session;
    VCPropertyXml::Read(xml, *session.GetRoot());
    return farm.SetProperties(*session.GetRoot());
}

TEST(DockPane, PanelStandsThreePixelsInAndNeverTurnsInsideOut)
{
    struct Case
    {
        QSize client;
        QRect expected;
    };
    // Three pixels go on each side, so 100x50 leaves 94x44 at (3, 3) and 7x7 leaves a single
    // pixel. A width of 5 would give -1 and is held at 0 while the height stays 34. Once a side is
    // 3 or less, the whole rectangle is empty, at the origin.
    for (const Case& c : {Case{{100, 50}, {3, 3, 94, 44}}, Case{{7, 7}, {3, 3, 1, 1}}, Case{{5, 40}, {3, 3, 0, 34}},
                          Case{{3, 40}, {0, 0, 0, 0}}, Case{{40, 3}, {0, 0, 0, 0}}, Case{{0, 0}, {0, 0, 0, 0}},
                          Case{{-4, 10}, {0, 0, 0, 0}}}) {
        const QRect rect = DNDockPane::PanelRect(c.client);
        EXPECT_EQ(rect, c.expected) << c.client.width() << "x" << c.client.height();
        EXPECT_GE(rect.width(), 0);
        EXPECT_GE(rect.height(), 0);
    }
}

TEST(DockRenderer, GripperIsCentredInTheSplittersOwnExtent)
{
    struct Case
    {
        QRect splitter;
        bool across;
        QRect gripper;
    };
    // The gripper is 26 long and centred along the strip: in 100 that starts at (100 - 26) / 2 =
    // 37, and a strip beginning at 50 puts it at 87. An odd remainder rounds down, so 41 gives 7
    // and 200 + 7 = 207. A strip of 20 is shorter than the gripper, which then fills it.
    for (const Case& c : {Case{{0, 0, 100, 6}, true, {37, 0, 26, 6}}, Case{{0, 0, 6, 100}, false, {0, 37, 6, 26}},
                          Case{{0, 0, 20, 6}, true, {0, 0, 20, 6}}, Case{{50, 10, 100, 6}, true, {87, 10, 26, 6}},
                          Case{{10, 200, 6, 41}, false, {10, 207, 6, 26}}})
        EXPECT_EQ(DNDockRenderer::GripperRect(c.splitter, c.across), c.gripper) << c.splitter.x();
}

// The left field is minimised by itself first, so the later restore has to tell a field closed
// earlier from those closed by MinimizeAllFields. Reopening everything would show pane 2 and break
// the comparison with the first snapshot.
TEST(DockFarm, RestoringAllFieldsReopensOnlyThoseThatWereOpen)
{
    FarmWindow window;
    window.Arrange();
    DNDockFarm& farm = window.Farm();
    farm.Minimize(DNDockFarm::kLeftField, true);
    const auto before = window.States();
    EXPECT_FALSE(before[2].shown);
    EXPECT_FALSE(farm.AreAllFieldsMinimized());

    farm.MinimizeAllFields(true);
    EXPECT_TRUE(farm.AreAllFieldsMinimized());
    for (const auto& state : window.States())
        EXPECT_FALSE(state.shown);

    farm.MinimizeAllFields(false);
    EXPECT_TRUE(farm.IsMinimize(DNDockFarm::kLeftField)) << "minimised before, it stays minimised";
    EXPECT_FALSE(farm.IsMinimize(DNDockFarm::kRightField));
    EXPECT_EQ(window.States(), before);
}

// Pane 2 is hidden on its own before the farm-wide hiding. Undoing the latter must bring back
// panes that were shown and leave pane 2 hidden, so the farm-wide switch may not overwrite the
// panes' own setting.
TEST(DockFarm, HidingAllPanesKeepsEachPanesOwnVisibility)
{
    FarmWindow window;
    window.Arrange();
    window.Pane(2)->SetVisible(false, true);
    // Applies the changed visibility to the layout before the reference snapshot is taken.
    window.Farm().UpdateLayout();
    const auto before = window.States();

    window.Farm().HideAllPanes(true);
    for (const auto& state : window.States())
        EXPECT_FALSE(state.shown);
    window.Farm().HideAllPanes(false);
    EXPECT_EQ(window.States(), before);
    EXPECT_FALSE(window.Pane(2)->isVisible());
}

// A shed is addressed through any of its panes: the front is asked for through pane 0 and again
// through pane 1, and the shed is collapsed through one pane and expanded through the other. Pane
// 2 sits in another shed and must stay as it is.
TEST(DockFarm, ShedsKnowTheirPanesAndTheirFront)
{
    FarmWindow window;
    window.Arrange();
    DNDockFarm& farm = window.Farm();
    EXPECT_EQ(farm.GetShed(window.Pane(0)).size(), 2u);
    EXPECT_EQ(farm.GetFrontPane(window.Pane(0)), window.Pane(1));
    farm.SetFrontPane(window.Pane(0));
    QApplication::processEvents();
    EXPECT_EQ(farm.GetFrontPane(window.Pane(1)), window.Pane(0));

    farm.CollapseShed(window.Pane(1));
    EXPECT_TRUE(window.Pane(0)->IsCollapsed());
    EXPECT_TRUE(window.Pane(1)->IsCollapsed());
    EXPECT_FALSE(window.Pane(2)->IsCollapsed());
    farm.ExpandShed(window.Pane(0));
    EXPECT_FALSE(window.Pane(1)->IsCollapsed());
}

// A layout written and read back on another window with the same panes
// gives the same arrangement: fields, visibility, collapsed sheds, fronts
// and minimised fields.
// The properties without the values of the names given.
void CopyWithout(const IClassProperty& from, IClassProperty& to, const std::vector<CString>& left)
{
    // Copies recursively, and the excluded names apply at each depth: one call can drop a value of
    // the root and a value of its descendants. Values already in the target are not cleared, so
    // callers pass an empty tree.
    QVector<CString> names;
    from.GetValueNames(names);
    for (const CString& name : names) {
        CVariant value;
        // An excluded name is not even read, and a name whose value cannot be fetched is skipped
        // rather than written empty.
        if (std::find(left.begin(), left.end(), name) == left.end() && from.GetValue(name, value))
            to.SetValue(name, value);
    }
    QVector<CString> childNames;
    from.GetChildNames(childNames);
    // Several children may share a name, and GetChildren returns all of them at once. Should the
    // name list repeat a name four times for four children, copying on each mention would make
    // sixteen; remembering the names done keeps it at four.
    std::vector<CString> done;
    for (const CString& name : childNames) {
        if (std::find(done.begin(), done.end(), name) != done.end())
            continue;
        done.push_back(name);
        QVector<IClassProperty*> children;
        from.GetChildren(name, children);
        for (const IClassProperty* child : children)
            CopyWithout(*child, *to.AddChild(name), left);
    }
}

// The source window combines a changed front, a collapsed shed, a hidden pane and a minimised
// field, so each of these has to survive the trip through XML.
TEST(DockFarm, LayoutReadsBackWhatItWrote)
{
    QByteArray xml;
    std::vector<FarmWindow::PaneState> arranged;
    {
        FarmWindow window;
        window.Arrange();
        DNDockFarm& farm = window.Farm();
        farm.SetFrontPane(window.Pane(0));
        farm.CollapseShed(window.Pane(2));
        window.Pane(3)->SetVisible(false, true);
        farm.Minimize(DNDockFarm::kLeftField, true);
        farm.UpdateLayout();
        // Reversed priorities, 3, 2, 1, 0 for ids 0 to 3, differ from the registration order for
        // every pane, so default values cannot pass for ones that were read back.
        for (int id = 0; id < 4; ++id)
            farm.SetCollapsePriority(id, 3 - id);
        farm.SetIgnoreFixedSize(true);
        arranged = window.States();
        xml = LayoutXml(farm);
    }
    // The first window is already gone, leaving the bytes as the sole carrier. This one starts
    // with all panes in a single shed of the top field, an arrangement unlike the saved one, so a
    // read that did nothing would fail.
    FarmWindow other;
    other.Farm().AddShed(DNDockFarm::kTopField, {other.Pane(0), other.Pane(1), other.Pane(2), other.Pane(3)},
                         other.Pane(3), CSize(100, 100));
    ASSERT_TRUE(ReadLayout(other.Farm(), xml));
    EXPECT_EQ(other.States(), arranged);
    EXPECT_TRUE(other.Farm().IsMinimize(DNDockFarm::kLeftField));
    EXPECT_TRUE(other.Farm().GetIgnoreFixedSize());
    for (int id = 0; id < 4; ++id)
        EXPECT_EQ(other.Pane(id)->GetCollapsePriority(), 3 - id);
}

// Panes collapse in the order they were registered until told otherwise;
// a layout written before the priorities and the size flag existed leaves
// the farm's own.
TEST(DockFarm, CollapsePrioritiesStartInRegistrationOrderAndOlderLayoutsKeepThem)
{
    FarmWindow window;
    window.Arrange();
    std::vector<IStudioTabs::Tab> tabs = window.Farm().GetStudioTabs();
    ASSERT_EQ(tabs.size(), 4u);
    for (const IStudioTabs::Tab& tab : tabs) {
        EXPECT_EQ(tab.collapsePriority, tab.id);
        EXPECT_EQ(tab.title, QStringLiteral("Tab %1").arg(tab.id));
    }
    // The layout is written before the priority and the flag are changed. It would hold 2 for pane
    // 2, so keeping 9 afterwards shows that a missing value leaves the current one alone.
    VCClassPropertySession written;
    window.Farm().GetProperties(*written.GetRoot());
    VCClassPropertySession session;
    CopyWithout(*written.GetRoot(), *session.GetRoot(), {CString(u"IgnoreFixedSize"), CString(u"CollapsePriority")});
    window.Farm().SetCollapsePriority(2, 9);
    window.Farm().SetIgnoreFixedSize(true);
    ASSERT_TRUE(window.Farm().SetProperties(*session.GetRoot()));
    EXPECT_EQ(window.Pane(2)->GetCollapsePriority(), 9);
    EXPECT_TRUE(window.Farm().GetIgnoreFixedSize());
}

// Properties that are not this farm's layout, or hold a value no layout
// has, are refused whole: nothing moves.
TEST(DockFarm, AnotherFilesPropertiesChangeNothing)
{
    // Each case spoils one value of a layout that is otherwise good. Comparing the full snapshot
    // after every refusal catches a reader that applies some values before it meets the bad one.
    FarmWindow window;
    window.Arrange();
    const auto before = window.States();
    const QByteArray good = LayoutXml(window.Farm());
    struct Case
    {
        const char* what;
        // A null child means the value sits on the root; otherwise the value of a child with this
        // name is replaced.
        const char16_t* child;
        const char16_t* name;
        CVariant value;
    };
    for (const Case& c : {Case{"another format", nullptr, u"Format", CVariant(u"Another layout")},
                          Case{"a later version", nullptr, u"Version", CVariant(99)},
                          Case{"a field that is none", u"Field", u"Id", CVariant(1234)},
                          Case{"a negative extent", u"Field", u"Extent", CVariant(-5)},
                          Case{"a pane in a field not listed", u"Pane", u"Field", CVariant(4096)},
                          Case{"a negative group", u"Pane", u"Shed", CVariant(-1)},
                          Case{"a flag that is text", u"Pane", u"Visible", CVariant(u"maybe")},
                          Case{"a negative priority", u"Pane", u"CollapsePriority", CVariant(-2)},
                          Case{"a size flag that is text", nullptr, u"IgnoreFixedSize", CVariant(u"perhaps")}}) {
        // The good layout is parsed anew for each case, so a bad value from the previous round
        // cannot cause the refusal.
        VCClassPropertySession session;
        VCPropertyXml::Read(good, *session.GetRoot());
        IClassProperty* node = session.GetRoot();
        if (c.child)
            node = node->FindChild(CString(c.child));
        ASSERT_NE(node, nullptr) << c.what;
        node->SetValue(CString(c.name), c.value);
        EXPECT_FALSE(window.Farm().SetProperties(*session.GetRoot())) << c.what;
        EXPECT_EQ(window.States(), before) << c.what;
    }
    // A tree with no values at all is refused too. The unspoiled layout is accepted last, which
    // shows that the refusals came from the altered values and not from the farm's condition.
    VCClassPropertySession empty;
    EXPECT_FALSE(window.Farm().SetProperties(*empty.GetRoot()));
    EXPECT_TRUE(ReadLayout(window.Farm(), good));
    EXPECT_EQ(window.States(), before);
}

TEST(DockTabManager, LayoutFilesThatCannotBeReadAreRefused)
{
    TempDir dir;
    FarmWindow window;
    window.Arrange();
    // FarmWindow hands out the base class, but the object it creates is a DockTabManager, so this
    // downcast is valid.
    auto& manager = static_cast<DockTabManager&>(window.Farm());
    const QString saved = dir.File(QStringLiteral("layout.ini"));
    ASSERT_TRUE(manager.SaveState(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // The complete file must load first; otherwise the refusals below could come from a saved file
    // that was unusable from the start.
    ASSERT_TRUE(manager.LoadState(saved));

    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // Covers the first half of a real layout, readable text of another kind and a file of no
    // bytes. The path tried after the loop is not created at all.
    for (const Case& c : {Case{"truncated.ini", whole.left(whole.size() / 2)}, Case{"foreign.ini", "[Docks]\nleft=1\n"},
                          Case{"empty.ini", QByteArray()}}) {
        const QString path = dir.File(QString::fromLatin1(c.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        // Closing flushes the buffered bytes, so LoadState reads the finished contents.
        out.close();
        EXPECT_FALSE(manager.LoadState(path)) << c.name;
    }
    EXPECT_FALSE(manager.LoadState(dir.File(QStringLiteral("missing.ini"))));
}

TEST(DockTabManager, TabAnimationPicksTheFlyoutStyle)
{
    struct Case
    {
        int animation;
        unsigned style;
    };
    // Values 0 to 3 have a style of their own; 4 and -1, on either side of that range, fall back
    // to sliding.
    for (const Case& c : {Case{0, DNDockFarm::kFlyoutNone}, Case{1, DNDockFarm::kFlyoutRoll},
                          Case{2, DNDockFarm::kFlyoutSlide}, Case{3, DNDockFarm::kFlyoutFade},
                          Case{4, DNDockFarm::kFlyoutSlide}, Case{-1, DNDockFarm::kFlyoutSlide}})
        EXPECT_EQ(DockTabManager::FlyoutStyleOf(c.animation), c.style) << c.animation;
}

// A shed's menu: Collapse (or Expand), the tab manager's Studio Tabs
// sub-menu listing the tabs in index order, Help; no stray separator when
// the panel has no menu of its own.
TEST(DockTabManager, ShedMenuOffersTheStudioTabs)
{
    FarmWindow window;
    window.Arrange();
    struct Item
    {
        QString text;
        UINT id;
        bool submenu;
        bool operator==(const Item&) const = default;
    };
    // Reduces a menu to comparable rows. A separator becomes a dash, and both separators and the
    // entry that opens a sub-menu are expected with command 0.
    const auto items = [](const QMenu& menu) {
        std::vector<Item> out;
        for (QAction* action : menu.actions())
            out.push_back({action->isSeparator() ? QStringLiteral("-") : action->text(), DockMenus::CommandOf(action),
                           action->menu() != nullptr});
        return out;
    };
    // The caller owns the menu that BuildShedMenu returns, hence the unique_ptr; its sub-menu is
    // reached through the action and is not deleted separately.
    std::unique_ptr<QMenu> menu(window.Farm().BuildShedMenu(window.Pane(0)));
    const std::vector<Item> expected = {{QStringLiteral("Collapse"), 34165, false},
                                        {QStringLiteral("-"), 0, false},
                                        {QStringLiteral("Studio Tabs"), 0, true},
                                        {QStringLiteral("Help"), 2053, false}};
    EXPECT_EQ(items(*menu), expected);
    // Panes without panels have no command, so only the workspace items.
    QMenu* tabs = menu->actions()[2]->menu();
    ASSERT_NE(tabs, nullptr);
    const std::vector<Item> tabItems = {{QStringLiteral("Show/&Hide Studio Tabs"), 34171, false},
                                        {QStringLiteral("-"), 0, false},
                                        {QStringLiteral("Sa&ve Workspace..."), 34188, false},
                                        {QStringLiteral("Load &Workspace.."), 34187, false},
                                        {QStringLiteral("Defa&ult Workspace"), 34186, false}};
    EXPECT_EQ(items(*tabs), tabItems);

    window.Farm().CollapseShed(window.Pane(0));
    // The first menu was built while the shed was open, so a new one is built after collapsing.
    // Its first entry then has another text and also another command number.
    menu.reset(window.Farm().BuildShedMenu(window.Pane(0)));
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(DockMenus::CommandOf(menu->actions().front()), 31359u);
    EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Expand"));
}

// The strip beside the page area: shown for a field that holds a tab, its
// gripper minimising the field and bringing it back; only a click that
// begins and ends on the gripper counts.
TEST(DockFarm, AFieldsStripMinimisesItAndBringsItBack)
{
    FarmWindow window;
    window.Arrange();
    DNDockFarm& farm = window.Farm();
    QApplication::processEvents();
    struct Shown
    {
        int field;
        bool shown;
    };
    // No pane was put in the top field: its strip exists all the same, and is merely hidden.
    for (const Shown& c : {Shown{DNDockFarm::kLeftField, true}, Shown{DNDockFarm::kRightField, true},
                           Shown{DNDockFarm::kBottomField, true}, Shown{DNDockFarm::kTopField, false}}) {
        DNDockFieldSplitter* strip = farm.GetFieldSplitter(c.field);
        ASSERT_NE(strip, nullptr) << c.field;
        EXPECT_EQ(strip->isVisible(), c.shown) << c.field;
    }
    DNDockFieldSplitter* left = farm.GetFieldSplitter(DNDockFarm::kLeftField);
    EXPECT_EQ(left->width(), DNDockFieldSplitter::kThickness);
    // The strip must be longer than its gripper, or there would be no spot beside the gripper for
    // the clicks below.
    EXPECT_GT(left->height(), DNDockRenderer::kFieldGripperLength);
    const QRect gripper = left->GetGripperRect();
    EXPECT_EQ(gripper.height(), DNDockRenderer::kFieldGripperLength);
    // One pixel of tolerance allows for rounding when the gripper is centred.
    EXPECT_NEAR(gripper.center().y(), left->rect().center().y(), 1);
    const int pageWidth = window.Page()->width();

    // Off the gripper, or let go off it: nothing.
    QTest::mouseClick(left, Qt::LeftButton, {}, QPoint(3, 2));
    // Pressing on the gripper and releasing two pixels from the strip's lower end must not count
    // as a click, so a press can still be called off.
    QTest::mousePress(left, Qt::LeftButton, {}, gripper.center());
    QTest::mouseRelease(left, Qt::LeftButton, {}, QPoint(3, left->height() - 2));
    EXPECT_FALSE(farm.IsMinimize(DNDockFarm::kLeftField));
    EXPECT_TRUE(window.States()[2].shown);

    QTest::mouseClick(left, Qt::LeftButton, {}, gripper.center());
    EXPECT_TRUE(farm.IsMinimize(DNDockFarm::kLeftField));
    const auto minimised = window.States();
    EXPECT_FALSE(minimised[2].shown);
    EXPECT_TRUE(minimised[2].visible) << "the tab keeps its own visibility";
    // Panes 0 and 1 share a shed and one of them is behind the other, so either being shown proves
    // the right field is still open.
    EXPECT_TRUE(minimised[0].shown || minimised[1].shown) << "the other fields stay";
    EXPECT_TRUE(left->isVisible()) << "the strip stays to bring the field back";
    EXPECT_GT(window.Page()->width(), pageWidth) << "the page area takes the field's room";

    // The gripper's place is asked for again, since the layout has changed since the first click.
    QTest::mouseClick(left, Qt::LeftButton, {}, left->GetGripperRect().center());
    EXPECT_FALSE(farm.IsMinimize(DNDockFarm::kLeftField));
    EXPECT_TRUE(window.States()[2].shown);

    // A field whose tabs are all hidden has no strip; print preview hides
    // every strip and gives them back.
    window.Pane(2)->SetVisible(false, false);
    // Pane 2 is the sole tab on the left, so hiding it leaves that field with nothing to show and
    // its strip has to go.
    farm.UpdateLayout();
    QApplication::processEvents();
    EXPECT_FALSE(left->isVisible());
    DNDockFieldSplitter* right = farm.GetFieldSplitter(DNDockFarm::kRightField);
    farm.HideAllPanes(true);
    QApplication::processEvents();
    EXPECT_FALSE(right->isVisible());
    farm.HideAllPanes(false);
    QApplication::processEvents();
    EXPECT_TRUE(right->isVisible());
}

// The arrow points where a click sends the field: towards the window's edge
// while it is open, back towards the page while it is minimised; pointing
// the other way, the strip is drawn differently.
TEST(DockRenderer, TheFieldArrowPointsWhereAClickSendsTheField)
{
    using Arrow = DNDockRenderer::Arrow;
    struct Case
    {
        int field;
        bool minimised;
        Arrow arrow;
    };
    // Minimising turns the arrow round: the left field's points left while open and right once
    // minimised. All four fields are listed in both states, so a swapped pair is caught.
    for (const Case& c : {Case{DNDockFarm::kLeftField, false, Arrow::Left}, Case{DNDockFarm::kLeftField, true, Arrow::Right},
                          Case{DNDockFarm::kRightField, false, Arrow::Right}, Case{DNDockFarm::kRightField, true, Arrow::Left},
                          Case{DNDockFarm::kTopField, false, Arrow::Up}, Case{DNDockFarm::kTopField, true, Arrow::Down},
                          Case{DNDockFarm::kBottomField, false, Arrow::Down}, Case{DNDockFarm::kBottomField, true, Arrow::Up}})
        EXPECT_EQ(DNDockRenderer::FieldArrow(c.field, c.minimised), c.arrow) << c.field << c.minimised;

    DNDockRenderer renderer;
    // Paints one strip into an image of its own. A new QImage holds undefined pixels, so it is
    // filled first; otherwise two images could differ without the drawing being different.
    const auto draw = [&](int field, bool minimised, bool hot, const QSize& size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.DrawFieldSplitter(painter, QRect(QPoint(0, 0), size), field, minimised, hot);
        return image;
    };
    // Left and right fields have upright strips, top and bottom fields have flat ones, so the
    // thickness changes places with the length.
    const QSize along(DNDockFieldSplitter::kThickness, 200);
    const QSize across(200, DNDockFieldSplitter::kThickness);
    EXPECT_NE(draw(DNDockFarm::kLeftField, false, false, along), draw(DNDockFarm::kLeftField, true, false, along));
    EXPECT_NE(draw(DNDockFarm::kLeftField, false, false, along), draw(DNDockFarm::kLeftField, false, true, along));
    EXPECT_NE(draw(DNDockFarm::kTopField, false, false, across), draw(DNDockFarm::kTopField, true, false, across));
    // Outside the gripper the strip is the plain face colour.
    const QImage plain = draw(DNDockFarm::kLeftField, false, false, along);
    // Both points lie 10 pixels from an end of the 200 pixel strip, well clear of the centred
    // gripper.
    EXPECT_EQ(plain.pixelColor(3, 10), renderer.GetColour(0));
    EXPECT_EQ(plain.pixelColor(3, 190), renderer.GetColour(0));
}

} // namespace

// A shed of two tabs in a minimised field comes back as one group of tabs
// with the same tab in front when the field is restored, as it was left,
// not as its panes one above the other: minimised in this run, and read
// back minimised from the layout the last run wrote.
TEST(DockFarm, AShedInAMinimisedFieldIsTabbedWhenTheFieldComesBack)
{
    // The first pass restores the field in the window that minimised it; the second carries the
    // layout to another window and restores it there.
    for (const bool readBack : {false, true}) {
        SCOPED_TRACE(readBack ? "read back" : "minimised in this run");
        FarmWindow window;
        window.Arrange();
        // Arrange leaves pane 1 in front. Choosing pane 0 makes the remembered front differ from
        // the initial one, also in the second window, which is arranged with pane 1 in front and
        // the field open.
        window.Farm().SetFrontPane(window.Pane(0));
        QApplication::processEvents();
        window.Farm().Minimize(DNDockFarm::kRightField, true);
        QApplication::processEvents();
        FarmWindow other;
        other.Arrange();
        FarmWindow& shown = readBack ? other : window;
        if (readBack) {
            ASSERT_TRUE(ReadLayout(other.Farm(), LayoutXml(window.Farm())));
            QApplication::processEvents();
        }
        DNDockFarm& farm = shown.Farm();
        ASSERT_TRUE(farm.IsMinimize(DNDockFarm::kRightField));
        // What a layout written now keeps of the field.
        EXPECT_EQ(farm.GetSheds(DNDockFarm::kRightField).size(), 1u) << "one shed of two tabs, though hidden";
        // A tab rectangle for both panes tells a tabbed shed from two panes that were merely put
        // back in the same field.
        farm.MinimizeField(DNDockFarm::kRightField, false);
        QApplication::processEvents();
        DNDockPane* front = shown.Pane(0);
        DNDockPane* behind = shown.Pane(1);
        EXPECT_EQ(farm.GetShed(behind).size(), 2u);
        EXPECT_FALSE(farm.GetTabScreenRect(behind).isEmpty()) << "each pane has its tab";
        EXPECT_FALSE(farm.GetTabScreenRect(front).isEmpty());
        EXPECT_EQ(farm.GetFrontPane(behind), front);
        EXPECT_TRUE(front->isVisible());
    }
}
