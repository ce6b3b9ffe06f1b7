/*
 * Tests the gradient editor for fills and transparencies. SetFill gives it a gradient to edit,
 * InitDialog or DoModal builds the controls, and edits by method, by control or on the gradient
 * bar all end up in the one gradient that GetFill returns. Stop positions run from 0 to 10000 and
 * are shown in percent; most edits act on the selected stop, so selection comes first. The last
 * test follows the editor from a swatch flyout's More button and through EditLinearFill.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

#include "dialogs/ObjectFill.h"
#include "document/DornelDoc.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/GradientBar.h"
#include "platform/ui/swatches/VUISwatchWnd.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "settings/FillTable.h"
#include "settings/SchemeColour.h"
#include "support/document/DocumentFixture.h"
#include "ui/LinearSwatchFlyout.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

// Types into the edit and leaves it with Return.
void TypeInto(QLineEdit& edit, const QString& text)
{
    // With the old text selected, the first key typed replaces it.
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

// Both stops lie inside the range, leaving room to move on either side, and the control points are
// uneven numbers that show up if they are lost. Colours have red in the lowest byte.
VorelGDI::CFillLinear TwoStops()
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(2000, VorelGDI::CRGBColour(0x0000FF)); // red
    pairs.Add(9000, VorelGDI::CRGBColour(0xFF0000)); // blue
    VorelGDI::CFillLinear fill(pairs);
    fill.SetControlPoints(CPoint(5, 6), CPoint(700, 800));
    return fill;
}

// The positions come in list order, so comparing them checks the sorting as well as the values.
std::vector<int> Positions(const VorelGDI::ColourIntPairs& pairs)
{
    std::vector<int> out;
    for (int i = 0; i < pairs.GetCount(); ++i)
        out.push_back(pairs.GetPosition(i));
    return out;
}

// A table with one gradient of two stops, so that the flyout has a known fill to pass to the
// editor.
class OneFillTable : public FillTable
{
protected:
    void Load() override { Append(TwoStops().Clone()); }
};

} // namespace

TEST(ObjectFill, EditsTheStopsOfALinearFill)
{
    ObjectFill editor(nullptr, nullptr);
    const VorelGDI::CFillLinear start = TwoStops();
    editor.SetFill(&start, CRect(0, 0, 1000, 1000), 0, 1, 0);
    ASSERT_EQ(editor.GetStopCount(), 2);

    // A new stop goes halfway to the next one, in the colour already there.
    editor.SelectStop(0);
    EXPECT_EQ(editor.AddStop(), 1);
    // Halfway between 2000 and 9000 is (2000 + 9000) / 2 = 5500.
    EXPECT_EQ(editor.GetStopPosition(1), 5500);
    // Taking the gradient's own colour at that point means a new stop does not change the picture.
    EXPECT_EQ(editor.GetStopColour(1).GetRGB(), start.GetColourIntPairs().GetRGBAt(5500));

    // Moving past another stop reorders the list; the stop stays selected.
    editor.SetStopPosition(9500);
    // The stop went from 5500 past the one at 9000, so its index rises from 1 to 2 and the
    // selection follows it.
    EXPECT_EQ(editor.GetSelectedStop(), 2);
    EXPECT_EQ(Positions(editor.GetFill()->GetColourIntPairs()), (std::vector<int>{2000, 9000, 9500}));
    // No index is passed: the colour goes to the selected stop, now number 2.
    editor.SetStopColour(VorelGDI::CRGBColour(0x00FF00));
    EXPECT_EQ(editor.GetFill()->GetColourIntPairs().GetColour(2).GetRGB(), 0x00FF00u);

    // Positions stay within 0 .. 10000.
    editor.SetStopPosition(12000);
    EXPECT_EQ(editor.GetStopPosition(2), 10000);

    EXPECT_TRUE(editor.RemoveStop());
    // The first removal goes from three stops to two, and two is the least, so the second is
    // refused.
    EXPECT_FALSE(editor.RemoveStop());
    EXPECT_EQ(editor.GetStopCount(), 2);

    // The original's control points stay.
    EXPECT_EQ(editor.GetFill()->GetStart(), CPoint(5, 6));
    EXPECT_EQ(editor.GetFill()->GetEnd(), CPoint(700, 800));
    EXPECT_FALSE(editor.GetFill()->IsTransparency());
}

TEST(ObjectFill, ControlsDriveTheEditorAndOkGivesTheFill)
{
    const VorelGDI::CFillLinear start = TwoStops();
    ScriptedDialogs script;
    DocumentFixture site;
    ObjectFill editor(&site.GetDocument(), nullptr);
    editor.SetFill(&start, CRect(0, 0, 1000, 1000), 0, 0, 0);
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<ObjectFill&>(window);
        // A click on the bar away from the keys adds one there.
        VorelUiGdi::GradientBar* bar = dialog.GetBar();
        // XOf turns a position into a pixel of the bar; the click is made 4 pixels above the lower
        // edge, where the keys are.
        const int x = bar->XOf(5000);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() - 4));
        // 5000 lies between 2000 and 9000, so the new key is number 1, and it is selected for the
        // edits that follow.
        EXPECT_EQ(dialog.GetSelectedStop(), 1);
        // "&Location:" 80 moves it to 8000, past nothing.
        TypeInto(*dialog.GetLocationEdit(), QStringLiteral("80"));
        // The first scheme colour of the palette, at the chosen tint.
        dialog.OnShadeChanged(12);
        // The shade was chosen before the colour, and the picked colour takes that tint.
        dialog.GetPalette()->SetCurSel(-1);
        dialog.OnPalettePicked(0);
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    const VorelGDI::ColourIntPairs& pairs = editor.GetFill()->GetColourIntPairs();
    // 80 percent is 8000, still below 9000, so the key keeps its index.
    EXPECT_EQ(Positions(pairs), (std::vector<int>{2000, 8000, 9000}));
    const SchemeColour first(0, site.GetDocument().GetColourScheme());
    EXPECT_EQ(pairs.GetColour(1).GetRGB(), first.GetRGB());
    // A row's tint is ten times the row less 100, so row 12 gives 120 - 100 = 20. The tint is kept
    // beside the colour, whose RGB value is still that of the untinted scheme colour.
    EXPECT_EQ(pairs.GetColour(1).GetTint(), 20);
    EXPECT_EQ(script.GetRemaining(), 0);
}

// On the bar a key dragged follows the pointer and Delete removes the
// selected key while more than two are left; every change reaches the
// gradient.
TEST(ObjectFill, TheBarDragsAndDeletesKeys)
{
    const VorelGDI::CFillLinear start = TwoStops();
    ObjectFill editor(nullptr, nullptr);
    editor.SetFill(&start, CRect(0, 0, 1000, 1000), 0, 0, 0);
    // InitDialog builds the controls without a modal loop, so the test can send mouse and key
    // events itself.
    ASSERT_TRUE(editor.InitDialog());
    VorelUiGdi::GradientBar* bar = editor.GetBar();
    // The bar gets a fixed width, so the pixels and the tolerance below do not depend on the
    // layout.
    bar->resize(206, 40);
    const int y = bar->height() - 4;
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->XOf(9000), y));
    EXPECT_EQ(editor.GetSelectedStop(), 1);
    // The event is built by hand because a drag needs the left button held during the move, and
    // QTest::mouseMove has no argument for it.
    QMouseEvent move(QEvent::MouseMove, QPointF(bar->XOf(4000), y), bar->mapToGlobal(QPointF(bar->XOf(4000), y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->XOf(4000), y));
    // At a width of 206 a pixel covers about 10000 / 206, or 49 positions, so 60 allows for
    // rounding to a pixel.
    EXPECT_NEAR(editor.GetStopPosition(1), 4000, 60);
    EXPECT_NEAR(editor.GetFill()->GetColourIntPairs().GetPosition(1), 4000, 60);
    // The division drops what is below one percent: 4029 would show as 40.
    EXPECT_EQ(editor.GetLocationEdit()->text(), QString::number(editor.GetStopPosition(1) / 100));

    // Two keys are the least a gradient has.
    QTest::keyClick(bar, Qt::Key_Delete);
    EXPECT_EQ(editor.GetStopCount(), 2);
    // A third key makes room for the next Delete, which then works and brings the count back to
    // two.
    editor.AddStop();
    ASSERT_EQ(editor.GetStopCount(), 3);
    QTest::keyClick(bar, Qt::Key_Delete);
    EXPECT_EQ(editor.GetStopCount(), 2);
    EXPECT_EQ(editor.GetFill()->GetColourIntPairs().GetCount(), 2);
}

// Typing 50 into "&Location:" and leaving it puts the key at the middle.
TEST(ObjectFill, LocationIsShownAndTypedInPercent)
{
    const VorelGDI::CFillLinear start = TwoStops();
    ObjectFill editor(nullptr, nullptr);
    editor.SetFill(&start, CRect(0, 0, 1000, 1000), 0, 0, 0);
    ASSERT_TRUE(editor.InitDialog());
    editor.SelectStop(1);
    EXPECT_EQ(editor.GetLocationEdit()->text(), QStringLiteral("90"));
    TypeInto(*editor.GetLocationEdit(), QStringLiteral("50"));
    EXPECT_EQ(editor.GetStopPosition(1), 5000);
    EXPECT_EQ(editor.GetFill()->GetColourIntPairs().GetPosition(1), 5000);
    // Letters are refused: the key stays where it was.
    TypeInto(*editor.GetLocationEdit(), QStringLiteral("ab"));
    // The text cannot be read as a number, so leaving the edit changes nothing.
    EXPECT_EQ(editor.GetStopPosition(1), 5000);
}

TEST(ObjectFill, TransparencyModeEditsGreyLevelsInPercent)
{
    VorelGDI::ColourIntPairs pairs;
    // Levels run from 255, which is 0 percent transparent, down to 0, which is 100 percent.
    pairs.Add(0, VorelGDI::CMonoColour(255));
    pairs.Add(10000, VorelGDI::CMonoColour(128));
    const VorelGDI::CTransparencyLinear start(pairs);
    ObjectFill editor(nullptr, nullptr);
    // The 1 after the box puts the editor into transparency mode.
    editor.SetFill(&start, CRect(0, 0, 1000, 1000), 1, 0, 0);
    ASSERT_TRUE(editor.InitDialog());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Object Transparency"));
    // A grey level has no tint and no colour to choose, so those controls are hidden or off and
    // the percent edit takes their place.
    EXPECT_FALSE(editor.GetMoreButton()->isEnabled());
    EXPECT_TRUE(editor.GetShadeBox()->isHidden());
    EXPECT_TRUE(editor.GetCurrentColourBox()->isHidden());
    EXPECT_FALSE(editor.GetTransparencyEdit()->isHidden());
    // Grey 128 is 49.8 percent, shown truncated.
    editor.SelectStop(1);
    // (255 - 128) * 100 / 255 = 49.8, so the edit shows 49.
    EXPECT_EQ(editor.GetTransparencyEdit()->text(), QStringLiteral("49"));

    // The way back is 255 * (100 - percent) / 100, also truncated: 50 gives 127.5 and so 127.
    const struct
    {
        const char* typed;
        int grey;
    } cases[] = {{"100", 0}, {"0", 255}, {"50", 127}};
    for (const auto& c : cases) {
        TypeInto(*editor.GetTransparencyEdit(), QString::fromLatin1(c.typed));
        // The selected key is the one at 10000, so the level there is the key's own and not a
        // blend.
        EXPECT_EQ(editor.GetFill()->GetColourIntPairs().GetLevelAt(10000), c.grey) << c.typed;
    }

    // The grey palette: 52 cells of 5 levels a step; a pick sets the key.
    ASSERT_EQ(editor.GetPalette()->GetCellCount(), 52);
    // Cell 10 is level 10 * 5 = 50; the last cell, 51, reaches 255.
    editor.OnPalettePicked(10);
    EXPECT_EQ(editor.GetFill()->GetColourIntPairs().GetLevelAt(10000), 50);
    EXPECT_EQ(editor.GetTransparencyEdit()->text(), QString::number(ObjectFill::GreyToPercent(50)));

    // A fill given for a transparency is not taken: the default one is edited.
    const VorelGDI::CFillLinear fill = TwoStops();
    editor.SetFill(&fill, CRect(0, 0, 1000, 1000), 1, 1, 0);
    EXPECT_TRUE(editor.GetFill()->IsTransparency());
    // Equal to a newly made transparency, so nothing of the rejected fill has leaked into it.
    EXPECT_TRUE(*editor.GetFill() == VorelGDI::CTransparencyLinear());
}

TEST(ObjectFill, ShadeRowsRunFromMinusToOriginalToPlus)
{
    ObjectFill editor(nullptr, nullptr);
    ASSERT_TRUE(editor.InitDialog());
    QComboBox* shade = editor.GetShadeBox();
    ASSERT_EQ(shade->count(), ObjectFill::kShadeRows);
    // The tint is row * 10 - 100, and the label shows 100 less the tint's size, with its sign: row
    // 1 is tint -90 and reads -10%, row 11 is tint 10 and reads +90%. Row 10 has no tint.
    const struct
    {
        int row;
        const char* text;
        int tint;
    } rows[] = {{0, "-0%", -100}, {1, "-10%", -90}, {9, "-90%", -10}, {10, "original", 0},
                {11, "+90%", 10}, {19, "+10%", 90}, {20, "+0%", 100}};
    for (const auto& r : rows) {
        EXPECT_EQ(shade->itemText(r.row), QString::fromLatin1(r.text)) << r.row;
        EXPECT_EQ(shade->itemData(r.row).toInt(), r.tint) << r.row;
    }
    // A row tints the selected key and the bar keeps it selected.
    editor.SelectStop(1);
    editor.OnShadeChanged(7);
    EXPECT_EQ(editor.GetSelectedStop(), 1);
    // Row 7 gives 70 - 100 = -30.
    EXPECT_EQ(editor.GetFill()->GetColourIntPairs().GetColour(1).GetTint(), -30);
    // Selecting a key shows its tint's row.
    editor.SelectStop(0);
    // The first key was never tinted, so its row is the middle one.
    EXPECT_EQ(shade->currentIndex(), 10);
    editor.SelectStop(1);
    EXPECT_EQ(shade->currentIndex(), 7);
}

TEST(ObjectFill, KindChangeKeepsTheKeysAndLaysTheGradientOverTheBox)
{
    const VorelGDI::CFillLinear start = TwoStops();
    const CRect box(0, 0, 2000, 1000);
    int heard = 0;
    ObjectFill editor(nullptr, nullptr);
    editor.SetFill(&start, box, 0, 0, 0);
    editor.SetListener([&heard](const VorelGDI::CFillGradient&) { ++heard; });
    ASSERT_TRUE(editor.InitDialog());
    ASSERT_EQ(editor.GetTypeBox()->count(), 3);
    // Calls made while the controls were being set up do not count; from here on the number is
    // exact.
    heard = 0;

    editor.GetTypeBox()->setCurrentIndex(1);
    // Setting the index does not emit activated, which a user's choice would, so the test emits
    // it.
    editor.GetTypeBox()->activated(1);
    ASSERT_EQ(editor.GetKind(), ObjectFill::Ellipse);
    // The cast shows that the gradient object itself has become an ellipse, not only the kind
    // reported.
    const auto* ellipse = dynamic_cast<const VorelGDI::CFillEllipse*>(editor.GetFill());
    ASSERT_NE(ellipse, nullptr);
    EXPECT_TRUE(ellipse->GetColourIntPairs() == start.GetColourIntPairs());
    // The new kind's control points lie on the box, not on the library's
    // much larger default frame.
    for (const CPoint& point : ellipse->GetControls()) {
        EXPECT_GE(point.x, box.left);
        EXPECT_LE(point.x, box.right);
        EXPECT_GE(point.y, box.top);
        EXPECT_LE(point.y, box.bottom);
    }
    // One change of kind is reported once, although it replaces the whole gradient.
    EXPECT_EQ(heard, 1);

    // Every change is heard: a move, a colour, a tint, a new key.
    editor.SetStopPosition(3000);
    editor.SetStopColour(VorelGDI::CRGBColour(0x00FF00));
    editor.OnShadeChanged(3);
    editor.AddStop();
    // One from the change of kind and four from the edits above.
    EXPECT_EQ(heard, 5);

    // Locked, or linear only, the kind stays.
    editor.SetFill(&start, box, 0, 0, 1);
    ASSERT_TRUE(editor.InitDialog());
    // The last argument, 1, locks the kind: the box is disabled, and a direct call to
    // OnKindChanged is refused as well.
    EXPECT_FALSE(editor.GetTypeBox()->isEnabled());
    editor.OnKindChanged(ObjectFill::Conical);
    EXPECT_EQ(editor.GetKind(), ObjectFill::Linear);
    ObjectFill linear(nullptr, nullptr);
    // Set before InitDialog, where the type box gets its rows, so that only the linear kind is
    // listed.
    linear.SetLinearOnly(true);
    linear.SetFill(&start, box, 0, 0, 0);
    ASSERT_TRUE(linear.InitDialog());
    EXPECT_EQ(linear.GetTypeBox()->count(), 1);
}

TEST(ObjectFill, IsTheSwatchFlyoutsMoreAction)
{
    ScriptedDialogs script;
    OneFillTable table;
    LinearFillSwatchFlyout flyout(nullptr, &table, false, 0);
    flyout.Init(1, CRect(0, 0, 224, 240), nullptr, nullptr);
    script.AnswerCancel([&script](QWidget& window) {
        // The editor's answer is queued while the flyout is open, just before the More click that
        // opens the editor, so one script serves both windows in turn.
        script.AnswerOK([](QWidget& editor) { static_cast<ObjectFill&>(editor).AddStop(); });
        static_cast<LinearFillSwatchFlyout&>(window).GetMoreButton()->click();
    });
    // The flyout's own scripted answer is Cancel, so a true result has to come from the editor's
    // OK.
    EXPECT_TRUE(flyout.TrackFlyout(0, 0, nullptr));
    const auto* chosen = dynamic_cast<const VorelGDI::CFillLinear*>(flyout.GetChosenFill());
    ASSERT_NE(chosen, nullptr);
    // The table's two stops and the one added in the editor.
    EXPECT_EQ(chosen->GetColourIntPairs().GetCount(), 3);

    // Cancelling the editor gives nothing.
    const VorelGDI::CFillLinear start = TwoStops();
    script.AnswerCancel();
    // Null tells the caller that the editor was cancelled.
    EXPECT_EQ(ObjectFill::EditLinearFill(nullptr, nullptr, &start, false), nullptr);
    script.AnswerOK();
    // The caller owns the returned gradient. OK without an edit gives one equal to the start.
    std::unique_ptr<VorelGDI::CFillLinear> same(ObjectFill::EditLinearFill(nullptr, nullptr, &start, false));
    ASSERT_NE(same, nullptr);
    EXPECT_TRUE(*same == start);
}
