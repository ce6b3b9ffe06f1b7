/*
 * Checks Replicate at three depths: the placement arithmetic on plain values, the dialog's
 * controls while it is open, and the whole command on a document with Undo. The command tests
 * store the starting values in the application attributes, queue an answer with ScriptedDialogs
 * and then run the command. A callback given with the answer inspects the live dialog from inside
 * that run. Attributes and answers must therefore be in place before Run is called.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QSpinBox>

#include <vector>

#include "app/cmdtargets/CmdTargetSite.h"
#include "app/dialogs/ReplicateDlg.h"
#include "app/dialogs/ReplicatePreviewWnd.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitEdit.h"

namespace {

using DocumentDump::DumpDocument;
using namespace CmdTargetSite;
using ReplicateTest = CmdTargetTest;
using Values = ReplicateDlg::Values;
using Placement = ReplicateDlg::Placement;

} // namespace

// Googletest finds this by argument-dependent lookup, so it has to stand in the global namespace
// beside ReplicateDlg. Inside the unnamed namespace it would be missed, and a failed comparison
// would print raw bytes.
void PrintTo(const ReplicateDlg::Placement& p, std::ostream* out)
{
    *out << "(" << p.dx << ", " << p.dy << ", turns " << p.rotationSteps << ")";
}

namespace {

// Where each copy goes for the dialog's values, for a selection 1000 by
// 500 units: the selection itself is never copied.
TEST(ReplicateLayoutTest, CopiesGoWhereTheValuesSay)
{
    const CRect bounds(0, 0, 1000, 500);
    // With a gap, a step is the selection's size plus the spacing: 1000 + 7200 = 8200 across and
    // 500 + 7200 = 7700 down. The turns are column plus row, so the diagonal copy gets 1 + 1 = 2.
    Values grid; // the defaults: a 2 by 2 grid with 7200 units of gap
    Values line;
    line.createLine = 1;
    // Without a gap the spacing is the whole step, whatever the selection's size: copies land at
    // 100, 200 and 300 and may overlap.
    line.gap = 0;
    line.horizontal = 100;
    line.vertical = 0;
    Values oneInLine = line;
    // The length counts the selection itself, so a line of one leaves nothing to copy.
    oneInLine.lineLength = 1;
    Values fiveAsGrid;
    // Grid size 0 takes the total from the line length and works out the rows and columns. Five
    // gives three across and two down, with the last cell left empty: (20, 20) is missing from the
    // expected list.
    fiveAsGrid.gridSize = 0;
    fiveAsGrid.lineLength = 5;
    fiveAsGrid.gap = 0;
    fiveAsGrid.horizontal = 10;
    fiveAsGrid.vertical = 20;
    Values edgeToEdge;
    edgeToEdge.createLine = 1;
    edgeToEdge.lineLength = 2;
    edgeToEdge.gap = 0;
    // Not absolute means a percentage of the selection's width: 100 percent of 1000 is a step of
    // 1000, so the copy touches the original.
    edgeToEdge.horizontalAbsolute = false;
    edgeToEdge.horizontal = 100;
    edgeToEdge.vertical = 0;
    Values gapOfNothing = edgeToEdge;
    // The gap adds the selection's size on both axes, so zero spacing still moves the copy by 1000
    // and 500.
    gapOfNothing.gap = 1;
    gapOfNothing.horizontal = 0;
    const struct
    {
        const char* name;
        Values values;
        std::vector<Placement> placements;
    } cases[] = {
        {"the default grid", grid, {{8200, 0, 1}, {0, 7700, 1}, {8200, 7700, 2}}},
        {"a line of four", line, {{100, 0, 1}, {200, 0, 2}, {300, 0, 3}}},
        {"a line of one makes none", oneInLine, {}},
        {"five laid out three across", fiveAsGrid, {{10, 0, 1}, {20, 0, 2}, {0, 20, 1}, {10, 20, 2}}},
        {"an offset of 100 percent", edgeToEdge, {{1000, 0, 1}}},
        {"a gap of 0 percent", gapOfNothing, {{1000, 500, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vectors are compared in order, so this also fixes the sequence: along a row first,
        // then down.
        EXPECT_EQ(ReplicateDlg::GetPlacements(c.values, bounds), c.placements);
    }
    int rows = 0, columns = 0, total = 0;
    ReplicateDlg::GetLayout(fiveAsGrid, rows, columns, total);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(total, 5);
}

// The default dialog on one box: three copies right of, below and below
// right of it, a tenth of an inch apart, all selected with the box; one
// Undo takes them all away.
TEST_F(ReplicateTest, TheDefaultGridIsOneStep)
{
    // Each value is set explicitly, so the test does not depend on what an earlier run left in the
    // attributes.
    GetAppAttributes()->Set(CString(u"Replicate Create Line"), 0);
    GetAppAttributes()->Set(CString(u"Replicate Grid Size"), 1);
    GetAppAttributes()->Set(CString(u"Replicate Grid Across"), 2);
    GetAppAttributes()->Set(CString(u"Replicate Grid Down"), 2);
    GetAppAttributes()->Set(CString(u"Replicate Gap"), 1);
    GetAppAttributes()->Set(CString(u"Replicate Horizontal"), 7200);
    GetAppAttributes()->Set(CString(u"Replicate Vertical"), 7200);
    GetAppAttributes()->Set(CString(u"Replicate Horizontal Abs"), true);
    GetAppAttributes()->Set(CString(u"Replicate Vertical Abs"), true);
    GetAppAttributes()->Set(CString(u"Replicate Rotation"), 0.0);
    Commands c;
    c.SelectObjects({c.AddCurve(u"S", {0})});
    ASSERT_TRUE(c.Update(34278).enabled);
    const CRect box = c.Find(u"S")->GetWorldBBox();
    // The steps are measured on the selection's bounds, as the dialog does.
    Selection* selection = c.View().GetSelection();
    const CRect bounds = selection->GetBoundsOnSpread(selection->GetFirstSpread(), V2DLtGeneral());
    const std::string before = DumpDocument(c.Doc());
    {
        // The inner scope destroys this script before the next one is created. The cancelled run
        // must leave the undo stack empty, or the count of 1 below would prove nothing.
        ScriptedDialogs scripted;
        scripted.AnswerCancel();
        ASSERT_TRUE(c.Run(34278));
        EXPECT_EQ(c.Stack().UndoSize(), 0);
    }
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<ReplicateDlg&>(window);
        EXPECT_EQ(dialog.GetPreview()->GetBoxCount(), 4) << "the preview shows the box and its three copies";
    });
    ASSERT_TRUE(c.Run(34278));
    ASSERT_EQ(c.Stack().UndoSize(), 1);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), CString(u"Replicate"));
    Selection* selected = c.View().GetSelection();
    ASSERT_EQ(selected->GetCount(), 4);
    std::vector<CPoint> corners;
    for (int i = 0; i < selected->GetCount(); ++i)
        corners.push_back(selected->GetAt(i)->GetWorldBBox().TopLeft());
    // The same rule as in the layout test: size plus gap, here with the real bounds.
    const LONG across = bounds.Width() + 7200;
    const LONG down = bounds.Height() + 7200;
    const std::vector<CPoint> expected = {box.TopLeft(), box.TopLeft() + CPoint(across, 0),
                                          box.TopLeft() + CPoint(0, down), box.TopLeft() + CPoint(across, down)};
    // Corners are matched in any order, since the order of the selection is not part of what is
    // tested. Two units of slack allow for rounding.
    for (const CPoint& corner : expected) {
        bool found = false;
        for (const CPoint& got : corners)
            found = found || (std::abs(got.x - corner.x) <= 2 && std::abs(got.y - corner.y) <= 2);
        EXPECT_TRUE(found) << corner.x << ", " << corner.y << " from " << box.left << ", " << box.top << "; got "
                           << corners[1].x << ", " << corners[1].y << " / " << corners[2].x << ", " << corners[2].y;
    }
    c.Stack().Undo();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
}

// Turning Absolute off shows the spacing as a share of the selection's
// width, and on again as a length.
TEST_F(ReplicateTest, AbsoluteSwitchesBetweenLengthAndShare)
{
    Commands c;
    c.Select({u"A"});
    const LONG width = c.Find(u"A")->GetWorldBBox().Width();
    // Half the width is stored as a length, so switching to a share should read 50 percent.
    GetAppAttributes()->Set(CString(u"Replicate Horizontal"), int(width / 2));
    GetAppAttributes()->Set(CString(u"Replicate Horizontal Abs"), true);
    ScriptedDialogs scripted;
    scripted.AnswerCancel([](QWidget& window) {
        auto& dialog = dynamic_cast<ReplicateDlg&>(window);
        dialog.GetHorizontalAbsoluteBox()->click();
        // The click changes the controls; ReadControls brings the values up to date before they
        // are examined.
        dialog.ReadControls();
        EXPECT_FALSE(dialog.GetValues().horizontalAbsolute);
        EXPECT_EQ(dialog.GetValues().horizontal, 50);
        dialog.GetHorizontalAbsoluteBox()->click();
        dialog.ReadControls();
        // Going through a whole percentage can lose a unit when the width is odd, hence the
        // tolerance of 1.
        EXPECT_NEAR(dialog.GetValues().horizontal, dialog.GetSelectionBounds().Width() / 2, 1);
    });
    ASSERT_TRUE(c.Run(34278));
    EXPECT_EQ(c.Stack().UndoSize(), 0);
}

// In line mode the grid size choice is off and the line length counts.
TEST_F(ReplicateTest, LineModeUsesTheLineLength)
{
    Commands c;
    c.Select({u"A"});
    ScriptedDialogs scripted;
    scripted.AnswerCancel([](QWidget& window) {
        auto& dialog = dynamic_cast<ReplicateDlg&>(window);
        // Button 1 is the line method, matching createLine = 1 in the values.
        dialog.GetMethodButtons()->button(1)->click();
        EXPECT_TRUE(dialog.GetLineLengthEdit()->isEnabled());
        EXPECT_FALSE(dialog.GetGridAcrossEdit()->isEnabled());
        EXPECT_FALSE(dialog.GetCountButtons()->button(1)->isEnabled());
        // Choice 0 is the one that counts by line length, as gridSize = 0 does in the layout test.
        // It must be selected because choice 1, the grid size, has just been disabled.
        EXPECT_EQ(dialog.GetCountButtons()->checkedId(), 0);
    });
    ASSERT_TRUE(c.Run(34278));
}

TEST_F(ReplicateTest, GroupedObjectsAreNotReplicated)
{
    Commands c;
    c.Select({u"C"});
    EXPECT_FALSE(c.Update(34278).enabled);
    // An empty selection disables the command as well.
    c.Select({});
    EXPECT_FALSE(c.Update(34278).enabled);
}

} // namespace
