/*
 * Starts the whole studio in a test environment, drives it by command ids and tab manager calls,
 * and checks where the dock panes end up. Most checks take a snapshot of all panes and minimised
 * fields and compare it with one taken earlier, so an unexpected change to another pane fails them
 * too. Starts that share one AppTestEnvironment behave as successive runs: what an earlier start
 * leaves in the dock state file is what the next one reads. The earlier studio therefore has to be
 * closed or destroyed before the next is built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <vector>

#include "StartedStudio.h"
#include "app/CMainFrame.h"
#include "platform/common/files/AtomicReplace.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "support/TempDir.h"
#include "ui/panels/CSchemesPropertiesDlg.h"
#include "ui/panels/DNDockFieldSplitter.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/TZDockTabManager.h"

namespace {

using Tabs = TZDockTabManager;

// What the user sees of the studio: per pane its field, visibility, whether
// it shows, whether its group is collapsed and in front; and which fields
// are minimised.
struct StudioState
{
    // One row of the snapshot. The defaulted equality compares all six members, so a difference in
    // any of them makes two states unequal.
    struct Pane
    {
        int index;
        int field;
        bool visible;
        // This comes from Qt's isVisible, while visible is the pane's own flag. The two differ
        // when a pane is switched on but something around it is hidden, as in a minimised field.
        bool shown;
        bool collapsed;
        bool front;
        bool operator==(const Pane&) const = default;
    };
    // Vectors compare position by position, so two states are equal only if GetPanes also lists
    // the panes in the same order.
    std::vector<Pane> panes;
    std::vector<int> minimised;
    bool operator==(const StudioState&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StudioState. Flags that are false are left out: pane 4 in field 2, visible and in front but
// neither shown nor collapsed, prints as "{pane 4 field 2 visible front} ".
void PrintTo(const StudioState& state, std::ostream* out)
{
    for (const StudioState::Pane& pane : state.panes)
        *out << "{pane " << pane.index << " field " << pane.field << (pane.visible ? " visible" : "")
             << (pane.shown ? " shown" : "") << (pane.collapsed ? " collapsed" : "") << (pane.front ? " front" : "")
             << "} ";
    for (const int field : state.minimised)
        *out << "minimised " << field << ' ';
}

StudioState StateOf(Tabs& tabs)
{
    // Show, hide and layout work may still be queued after a command. Delivering it first keeps
    // the snapshot from catching the panes halfway.
    QCoreApplication::processEvents();
    StudioState state;
    // The front flag is found by asking for the front pane of this pane's group and comparing it
    // with the pane itself.
    for (DNDockPane* pane : tabs.GetPanes())
        state.panes.push_back({pane->GetId(), tabs.GetPaneField(pane), pane->IsPaneVisible(), pane->isVisible(),
                               pane->IsCollapsed(), tabs.GetFrontPane(pane) == pane});
    // The fixed order of the fields makes the list comparable: the same set of minimised fields
    // gives the same vector, whichever was minimised first.
    for (const int field : {Tabs::kLeftField, Tabs::kTopField, Tabs::kRightField, Tabs::kBottomField})
        if (tabs.IsMinimize(field))
            state.minimised.push_back(field);
    return state;
}

// The path is built at each call, so it follows the user folder that is current at that moment.
QString DockStateFile()
{
    return VCAppUserFile::GetUserFolderName().ToQString() + QStringLiteral("/Data/Docktab.ini");
}

TEST(DockLayout, TheMasterPagesTabStartsInTheRightFieldsSecondGroup)
{
    AppTestEnvironment env;
    StartedStudio studio(env);
    ASSERT_TRUE(studio.IsStarted());
    DNDockPane* masters = studio.MasterPages();
    ASSERT_NE(masters, nullptr);
    EXPECT_EQ(studio.TabManager().GetPaneField(masters), Tabs::kRightField);
    EXPECT_TRUE(masters->isVisible());
    // Finding the pane by command 38015 must give the same object as MasterPages(). Later tests
    // rely on this when they run that command to hide the tab.
    EXPECT_EQ(studio.TabManager().FindPaneByCommand(38015), masters);
    // How To, Text Styles and Fonts share the left field, How To in front.
    DNDockPane* howTo = studio.TabManager().FindPaneByCommand(38007);
    ASSERT_NE(howTo, nullptr) << "the How To tab";
    EXPECT_EQ(studio.TabManager().GetPaneField(howTo), Tabs::kLeftField);
    DNDockPane* fonts = studio.TabManager().FindPaneByCommand(38005);
    ASSERT_NE(fonts, nullptr) << "the Fonts tab";
    EXPECT_EQ(studio.TabManager().GetPaneField(fonts), Tabs::kLeftField);
    DNDockPane* textStyles = studio.TabManager().FindPaneByCommand(38022);
    ASSERT_NE(textStyles, nullptr) << "the Text Styles tab";
    EXPECT_EQ(studio.TabManager().GetPaneField(textStyles), Tabs::kLeftField);
    EXPECT_EQ(studio.TabManager().GetFrontPane(fonts), howTo);
    // GetShed gives the panes that share a group with the one passed in. The four-iterator
    // is_permutation also compares lengths, so a fourth pane in the group would fail while the
    // order of the three stays free.
    const std::vector<DNDockPane*> left = studio.TabManager().GetShed(fonts);
    const std::vector<DNDockPane*> expected = {howTo, textStyles, fonts};
    EXPECT_TRUE(std::is_permutation(left.begin(), left.end(), expected.begin(), expected.end()))
        << "one group of the three";
    EXPECT_NE(studio.TabManager().FindPaneByCommand(38003), nullptr) << "the Colour tab";
    EXPECT_NE(studio.TabManager().FindPaneByCommand(38008), nullptr) << "the Layers tab";
    DNDockPane* objects = studio.TabManager().FindPaneByCommand(38030);
    ASSERT_NE(objects, nullptr) << "the Objects tab";
    const std::vector<DNDockPane*> group = studio.TabManager().GetShed(masters);
    // Site, Styles, Gallery, Schemes, Master Pages, Layers, Objects, Effects.
    EXPECT_EQ(group.size(), 8u);
    // Schemes counts towards the eight although it starts hidden: a group lists its members
    // whether or not their tabs show.
    DNDockPane* schemes = studio.TabManager().FindPaneByCommand(38018);
    EXPECT_NE(std::find(group.begin(), group.end(), schemes), group.end()) << "the Schemes tab is in the group";
    EXPECT_NE(std::find(group.begin(), group.end(), objects), group.end())
        << "the Objects tab joins the Master Pages group";
    DNDockPane* effects = studio.TabManager().FindPaneByCommand(38027);
    EXPECT_NE(std::find(group.begin(), group.end(), effects), group.end()) << "and the Effects tab";
    DNDockPane* site = studio.TabManager().FindPaneByCommand(38011);
    ASSERT_NE(site, nullptr) << "the Site tab";
    EXPECT_EQ(studio.TabManager().GetFrontPane(masters), site) << "Site in front of the group";
    EXPECT_TRUE(studio.Enabled(38007));
    EXPECT_TRUE(studio.Enabled(38005));
    EXPECT_TRUE(studio.Enabled(38022));
    EXPECT_TRUE(studio.Enabled(38003));
    EXPECT_TRUE(studio.Enabled(38015));
}

// Moves a pane, collapses it and minimises a field in one run, then expects the next run to give
// an equal snapshot.
TEST(DockLayout, ASecondStartShowsTheArrangementTheFirstLeft)
{
    AppTestEnvironment env;
    StudioState arranged;
    {
        // The block ends the first studio's life before the second is built. Only the snapshot
        // outlives it, since the panes go with the studio.
        StartedStudio first(env);
        ASSERT_TRUE(first.IsStarted());
        Tabs& tabs = first.TabManager();
        DNDockPane* masters = first.MasterPages();
        // The pane leaves its old group before it becomes the sole member of a new one in the left
        // field.
        tabs.DetachPane(masters);
        tabs.AddShed(Tabs::kLeftField, {masters}, masters, CSize(251, 250));
        // Collapsing acts on a whole group. Master Pages is alone in its group by now, so Layers
        // and the others stay expanded.
        tabs.CollapseShed(masters);
        tabs.MinimizeField(Tabs::kBottomField, true);
        arranged = StateOf(tabs);
        // Searches the snapshot, not the live panes, so arranged must be filled first. An unknown
        // id gives end(), which is why each result is asserted before it is dereferenced.
        const auto paneOf = [&](int index) {
            return std::find_if(arranged.panes.begin(), arranged.panes.end(),
                                [index](const StudioState::Pane& pane) { return pane.index == index; });
        };
        // These checks prove that the rearrangement took effect. Had nothing moved, two default
        // layouts would compare equal and the restart would prove nothing.
        const auto moved = paneOf(Tabs::kMasterPages);
        const auto stayed = paneOf(Tabs::kLayers);
        ASSERT_NE(moved, arranged.panes.end());
        ASSERT_NE(stayed, arranged.panes.end());
        EXPECT_EQ(moved->field, Tabs::kLeftField);
        EXPECT_TRUE(moved->collapsed);
        EXPECT_EQ(stayed->field, Tabs::kRightField);
        const auto site = paneOf(Tabs::kSite);
        ASSERT_NE(site, arranged.panes.end());
        EXPECT_EQ(site->field, Tabs::kRightField);
    }
    EXPECT_TRUE(QFileInfo::exists(DockStateFile()));
    StartedStudio second(env);
    ASSERT_TRUE(second.IsStarted());
    EXPECT_EQ(StateOf(second.TabManager()), arranged);

    // A hidden tab stays hidden through the next start too.
    second.Run(38015);
    // The command toggles: the pane was visible, so a single run hides it.
    EXPECT_FALSE(second.MasterPages()->IsPaneVisible());
    const StudioState hidden = StateOf(second.TabManager());
    // This studio is still in scope when the third starts, so it is closed explicitly to end its
    // run first.
    second.Close();
    StartedStudio third(env);
    ASSERT_TRUE(third.IsStarted());
    EXPECT_EQ(StateOf(third.TabManager()), hidden);
}

// The field keeps its width from one start to the next, and so the page
// view keeps its width.
TEST(DockLayout, ASecondStartKeepsTheFieldsWidth)
{
    AppTestEnvironment env;
    QSize pane;
    QSize view;
    {
        StartedStudio first(env);
        ASSERT_TRUE(first.IsStarted());
        ASSERT_NE(first.View(), nullptr);
        // Sizes are copied out because the widgets do not outlive the block. Heights are recorded
        // as well, but the comparison below is of widths.
        pane = first.MasterPages()->size();
        view = first.View()->GetWidget()->size();
    }
    StartedStudio second(env);
    ASSERT_TRUE(second.IsStarted());
    QCoreApplication::processEvents();
    EXPECT_EQ(second.MasterPages()->width(), pane.width());
    EXPECT_EQ(second.View()->GetWidget()->width(), view.width());
}

TEST(DockLayout, AMissingTruncatedOrForeignDockStateGivesTheDefaultWorkspace)
{
    AppTestEnvironment env;
    StudioState defaults;
    // Holds the bytes of a real dock state file, from which the truncated case is cut.
    QByteArray written;
    {
        StartedStudio first(env);
        ASSERT_TRUE(first.IsStarted());
        defaults = StateOf(first.TabManager());
        // Something else for the file to hold.
        first.Run(38015);
    }
    {
        // Read after the first studio has gone, so the bytes are those of its finished run, with
        // Master Pages hidden.
        QFile file(DockStateFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        written = file.readAll();
    }
    // The three cases are a real file cut in half (1001 bytes would leave 500), well-formed XML
    // with a foreign root element, and the eight-byte PNG signature, which is not text at all.
    for (const QByteArray& bytes : {written.left(written.size() / 2), QByteArray("<?xml version=\"1.0\"?><x/>"),
                                    QByteArray("\x89PNG\r\n\x1a\n", 8)}) {
        QFile file(DockStateFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing flushes the bytes to disk before the studio starts and reads them.
        file.close();
        // Being local to the loop, this studio is destroyed before the next round overwrites the
        // file.
        StartedStudio next(env);
        ASSERT_TRUE(next.IsStarted());
        EXPECT_EQ(StateOf(next.TabManager()), defaults) << bytes.left(20).toStdString();
        // Hides Master Pages so that this run ends in a state other than the default. After the
        // last round, the fresh start can then show the defaults only because the file was
        // removed.
        next.Run(38015);
    }
    QFile::remove(DockStateFile());
    StartedStudio fresh(env);
    ASSERT_TRUE(fresh.IsStarted());
    EXPECT_EQ(StateOf(fresh.TabManager()), defaults);
}

TEST(DockLayout, SavedWorkspaceLoadsWithItsHiddenTabsHidden)
{
    AppTestEnvironment env;
    StartedStudio studio(env);
    ASSERT_TRUE(studio.IsStarted());
    const QString profile = env.m_dir.File(QStringLiteral("profiles/hidden.ttb"));
    QDir().mkpath(QFileInfo(profile).absolutePath());
    // Stands in for the file dialogs. An answer has to be queued before the command that asks for
    // it runs, since the command waits for no user.
    ScriptedFileDialogs dialogs;
    studio.Run(38015);
    ASSERT_FALSE(studio.MasterPages()->IsPaneVisible());
    const StudioState saved = StateOf(studio.TabManager());
    dialogs.AnswerPath(CString(profile));
    studio.Run(Tabs::kSaveWorkspace);
    ASSERT_TRUE(QFileInfo::exists(profile));
    ASSERT_EQ(dialogs.GetAsked().size(), 1u);
    EXPECT_EQ(dialogs.GetAsked()[0].GetDefaultExtension(), CString(u"ttb"));
    EXPECT_EQ(dialogs.GetAsked()[0].GetInitialDir().ToQString(), DockTabManager::GetProfileFolder());

    // Moves away from the saved state, so that the load below has something to change back.
    studio.Run(Tabs::kDefaultWorkspace);
    EXPECT_TRUE(studio.MasterPages()->IsPaneVisible()) << "the default workspace shows every tab it places";
    EXPECT_EQ(studio.TabManager().GetPaneField(studio.MasterPages()), Tabs::kRightField);

    dialogs.AnswerPath(CString(profile));
    studio.Run(Tabs::kLoadWorkspace);
    EXPECT_EQ(StateOf(studio.TabManager()), saved);

    // Cancelling changes nothing.
    dialogs.AnswerCancel();
    studio.Run(Tabs::kLoadWorkspace);
    EXPECT_EQ(StateOf(studio.TabManager()), saved);
    // Neither saving, loading nor cancelling put up a message box.
    EXPECT_TRUE(env.m_boxes.GetShownIds().empty());
}

// The default workspace places the Schemes tab in the right field's second
// group but hidden: shown by its command, the default hides it again.
TEST(DockLayout, TheDefaultWorkspaceHidesTheSchemesTabAgain)
{
    AppTestEnvironment env;
    StartedStudio studio(env);
    ASSERT_TRUE(studio.IsStarted());
    Tabs& tabs = studio.TabManager();
    DNDockPane* schemes = tabs.GetPane(Tabs::kSchemes);
    ASSERT_NE(schemes, nullptr);
    // The test needs Schemes hidden at the start; otherwise the command below would hide it
    // instead of showing it.
    ASSERT_FALSE(schemes->IsPaneVisible());
    const StudioState defaults = StateOf(tabs);

    studio.Run(CSchemesPropertiesDlg::kCommandId);
    ASSERT_TRUE(schemes->IsPaneVisible());
    // The command's check mark has to follow the pane's visibility, both here and after the
    // default workspace is restored.
    ASSERT_TRUE(studio.Checked(CSchemesPropertiesDlg::kCommandId));
    studio.Run(Tabs::kDefaultWorkspace);
    EXPECT_FALSE(schemes->IsPaneVisible());
    EXPECT_FALSE(studio.Checked(CSchemesPropertiesDlg::kCommandId));
    EXPECT_EQ(tabs.GetPaneField(schemes), Tabs::kRightField);
    EXPECT_EQ(StateOf(tabs), defaults);
}

// A profile the system refuses to write (a read-only folder; the test runs
// as any user, so the refusal is the writer's own seam) keeps the old file
// and says so with the path; the dock state's write keeps its old file too.
TEST(DockLayout, AProfileThatCannotBeWrittenKeepsTheOldFileAndSaysSo)
{
    AppTestEnvironment env;
    StartedStudio studio(env);
    ASSERT_TRUE(studio.IsStarted());
    const QString profile = env.m_dir.File(QStringLiteral("locked/old.ttb"));
    QDir().mkpath(QFileInfo(profile).absolutePath());
    {
        // The file object's destructor closes and flushes it at the end of the block, before the
        // save is tried.
        QFile file(profile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old profile");
    }
    // Create fails before there is a new file, Rename when the new one is about to take the old
    // one's place. The old bytes must survive both.
    for (const AtomicReplace::Step step : {AtomicReplace::Step::Create, AtomicReplace::Step::Rename}) {
        ScriptedFileDialogs dialogs;
        dialogs.AnswerPath(CString(profile));
        AtomicReplace::SetFailingStepForTest(step);
        studio.Run(Tabs::kSaveWorkspace);
        // The failing step is set through a static call and not tied to any object here, so it is
        // reset at once; left on, it could fail later writes too.
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
        EXPECT_EQ(ReadAll(profile), QByteArray("old profile"));
    }
    // One message per failed round, in order, and no others.
    ASSERT_EQ(env.m_boxes.GetShownIds(), (std::vector<UINT>{Tabs::kWriteFailedMessage, Tabs::kWriteFailedMessage}));
    EXPECT_TRUE(env.m_boxes.GetShown()[0].text.ToQString().contains(profile));

    // A successful write gives the reference bytes. Hiding a tab afterwards makes the state differ
    // from them, so a write that got through would show.
    ASSERT_TRUE(studio.TabManager().SaveDockState());
    const QByteArray saved = ReadAll(DockStateFile());
    studio.Run(38015);
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::Write);
    EXPECT_FALSE(studio.TabManager().SaveDockState());
    AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
    EXPECT_EQ(ReadAll(DockStateFile()), saved);
}

TEST(DockLayout, StudioTabsHideAndComeBackAsTheyWere)
{
    AppTestEnvironment env;
    StartedStudio studio(env);
    ASSERT_TRUE(studio.IsStarted());
    Tabs& tabs = studio.TabManager();
    // One field is minimised beforehand, so that bringing back all the fields would differ from
    // the earlier state and be caught.
    tabs.MinimizeField(Tabs::kLeftField, true);
    const StudioState before = StateOf(tabs);
    ASSERT_TRUE(studio.Enabled(Tabs::kShowHideStudioTabs));

    studio.Run(Tabs::kShowHideStudioTabs);
    EXPECT_TRUE(tabs.AreAllFieldsMinimized());
    EXPECT_FALSE(studio.MasterPages()->isVisible());
    studio.Run(Tabs::kShowHideStudioTabs);
    EXPECT_EQ(StateOf(tabs), before) << "only the fields that were open open again";

    // Print preview takes every tab off the screen and puts back those shown.
    tabs.ShowAllPanes(false);
    EXPECT_FALSE(studio.MasterPages()->isVisible());
    EXPECT_FALSE(tabs.HasShownPane());
    tabs.ShowAllPanes(true);
    EXPECT_EQ(StateOf(tabs), before);
}

// The commands of a group's menu act on the group whose menu was opened:
// Collapse, then Expand, Help while the front tab has a topic, Close All.
TEST(DockLayout, AGroupsMenuCommandsActOnThatGroup)
{
    AppTestEnvironment env;
    StartedStudio studio(env);
    ASSERT_TRUE(studio.IsStarted());
    Tabs& tabs = studio.TabManager();
    DNDockPane* masters = studio.MasterPages();
    DNDockPane* layers = tabs.GetPane(Tabs::kLayers);
    ASSERT_NE(layers, nullptr);
    // Site, Styles, Gallery, Schemes, Master Pages, Layers, Objects and
    // Effects.
    ASSERT_EQ(tabs.GetShed(masters).size(), 8u);
    EXPECT_FALSE(studio.Enabled(34165)) << "no group is current before its menu opens";
    // Takes the place of opening the group's menu: it names the group that the commands below act
    // on.
    tabs.SetCurrentPane(masters);
    struct Step
    {
        UINT command;
        bool collapsed;
    };
    // The order matters, because each command is enabled only while it has something to do. 34165
    // collapses both panes and then goes disabled; 31359 expands them again and goes disabled in
    // turn.
    for (const Step& step : {Step{34165, true}, Step{31359, false}}) {
        ASSERT_TRUE(studio.Enabled(step.command)) << step.command;
        studio.Run(step.command);
        EXPECT_EQ(masters->IsCollapsed(), step.collapsed) << step.command;
        EXPECT_EQ(layers->IsCollapsed(), step.collapsed) << step.command;
        EXPECT_FALSE(studio.Enabled(step.command)) << step.command;
    }
    // Master Pages in front has a help topic; the Layers tab has none.
    EXPECT_TRUE(studio.Enabled(2053));
    tabs.SetFrontPane(layers);
    QCoreApplication::processEvents();
    // Asked through Master Pages, the answer is still Layers, since the front pane belongs to the
    // group and not to the pane passed in.
    EXPECT_EQ(tabs.GetFrontPane(masters), layers);
    EXPECT_FALSE(studio.Enabled(2053));

    // Both lists are taken before Close All, because afterwards the visibility flags no longer
    // tell which tabs had been showing.
    const std::vector<DNDockPane*> group = tabs.GetShed(masters);
    std::vector<DNDockPane*> shown;
    for (DNDockPane* pane : tabs.GetPanes())
        if (pane->IsPaneVisible())
            shown.push_back(pane);
    studio.Run(34164);
    EXPECT_FALSE(masters->IsPaneVisible());
    EXPECT_FALSE(layers->IsPaneVisible());
    for (DNDockPane* member : tabs.GetShed(masters))
        EXPECT_FALSE(member->IsPaneVisible()) << member->GetId();
    // The tabs of the other groups that showed stay.
    for (DNDockPane* pane : shown)
        if (std::find(group.begin(), group.end(), pane) == group.end())
            EXPECT_TRUE(pane->IsPaneVisible()) << pane->objectName().toStdString();
}

// The left field minimised by a click on its strip stays minimised at the
// next start, its strip there to bring it back; the Default Workspace opens
// every field again and hides the Schemes tab even when the user showed it.
TEST(DockLayout, AFieldMinimisedByItsStripStaysSoAtTheNextStart)
{
    AppTestEnvironment env;
    int openWidth = 0;
    // ASSERT macros need a function that returns void, which this lambda is. A failure inside it
    // leaves the lambda but not the test, so the callers check the field's state themselves.
    const auto clickStrip = [](Tabs& tabs, int field) {
        DNDockFieldSplitter* strip = tabs.GetFieldSplitter(field);
        ASSERT_NE(strip, nullptr);
        ASSERT_TRUE(strip->isVisible()) << field;
        // The click goes to the middle of the gripper, in the strip's own coordinates. The same
        // click minimises an open field and opens a minimised one.
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->GetGripperRect().center());
        QCoreApplication::processEvents();
    };
    {
        StartedStudio first(env);
        ASSERT_TRUE(first.IsStarted());
        Tabs& tabs = first.TabManager();
        DNDockPane* howTo = tabs.FindPaneByCommand(38007);
        ASSERT_NE(howTo, nullptr);
        ASSERT_TRUE(howTo->isVisible());
        // Measured while the field is open. It is compared after the restart, so the width has to
        // survive being saved while the field is minimised.
        openWidth = howTo->width();
        EXPECT_FALSE(tabs.GetFieldSplitter(Tabs::kTopField)->isVisible()) << "the top field holds no tab";
        clickStrip(tabs, Tabs::kLeftField);
        EXPECT_TRUE(tabs.IsMinimize(Tabs::kLeftField));
        EXPECT_FALSE(howTo->isVisible());
        EXPECT_TRUE(first.MasterPages()->isVisible()) << "the right field stays";
    }
    StartedStudio second(env);
    ASSERT_TRUE(second.IsStarted());
    Tabs& tabs = second.TabManager();
    DNDockPane* howTo = tabs.FindPaneByCommand(38007);
    EXPECT_TRUE(tabs.IsMinimize(Tabs::kLeftField));
    EXPECT_FALSE(howTo->isVisible());
    clickStrip(tabs, Tabs::kLeftField);
    EXPECT_FALSE(tabs.IsMinimize(Tabs::kLeftField));
    EXPECT_TRUE(howTo->isVisible());
    EXPECT_EQ(howTo->width(), openWidth) << "the field comes back as wide as it was";
    EXPECT_EQ(tabs.GetFrontPane(howTo), howTo) << "its group's front comes back in front";

    DNDockPane* schemes = tabs.FindPaneByCommand(38018);
    ASSERT_NE(schemes, nullptr);
    second.Run(38018);
    ASSERT_TRUE(schemes->IsPaneVisible());
    // Minimises the field again, so the default workspace has two things to undo at once: a
    // minimised field and a visible Schemes tab.
    clickStrip(tabs, Tabs::kLeftField);
    ASSERT_TRUE(tabs.IsMinimize(Tabs::kLeftField));
    second.Run(Tabs::kDefaultWorkspace);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tabs.IsMinimize(Tabs::kLeftField));
    EXPECT_TRUE(howTo->isVisible());
    EXPECT_FALSE(schemes->IsPaneVisible()) << "the default workspace hides Schemes again";
}

} // namespace
