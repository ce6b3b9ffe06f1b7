#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <memory>
#include <vector>

#include "ui/controls/FillSwatchFlyout.h"
#include "dialogs/ObjectFill.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/ui/services/DialogService.h"
#include "settings/FillTable.h"
#include "ui/LinearSwatchFlyout.h"

namespace {

VorelGDI::CFillLinear TwoStops()
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(2000, VorelGDI::CRGBColour(0x0000FF)); // red
    pairs.Add(9000, VorelGDI::CRGBColour(0xFF0000)); // blue
    VorelGDI::CFillLinear fill(pairs);
    fill.SetControlPoints(CPoint(5, 6), CPoint(700, 800));
    return fill;
}

std::vector<int> Positions(const VorelGDI::ColourIntPairs& pairs)
{
    std::vector<int> out;
    for (int i = 0; i < pairs.GetCount(); ++i)
        out.push_back(pairs.GetPosition(i));
    return out;
}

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
    EXPECT_EQ(editor.GetStopPosition(1), 5500);
    EXPECT_EQ(editor.GetStopColour(1).GetRGB(), start.GetColourIntPairs().GetRGBAt(5500));

    // Moving past another stop reorders the list; the stop stays selected.
    editor.SetStopPosition(9500);
    EXPECT_EQ(editor.GetSelectedStop(), 2);
    EXPECT_EQ(Positions(editor.GetFill()->GetColourIntPairs()), (std::vector<int>{2000, 9000, 9500}));
    editor.SetStopColour(VorelGDI::CRGBColour(0x00FF00));
    EXPECT_EQ(editor.GetFill()->GetColourIntPairs().GetColour(2).GetRGB(), 0x00FF00u);

    // Positions stay within 0 .. 10000.
    editor.SetStopPosition(12000);
    EXPECT_EQ(editor.GetStopPosition(2), 10000);

    EXPECT_TRUE(editor.RemoveStop());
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
    ObjectFill editor(nullptr, nullptr);
    editor.SetFill(&start, CRect(0, 0, 1000, 1000), 0, 1, 0);
    script.AnswerOK([&script](QWidget& window) {
        window.findChild<QListWidget*>(QStringLiteral("stops"))->setCurrentRow(1);
        window.findChild<QSpinBox*>(QStringLiteral("position"))->setValue(8000);
        // At the last stop a new one goes halfway back to the one before.
        window.findChild<QPushButton*>(QStringLiteral("add"))->click();
        // The colour button opens the colour flyout; the script picks white.
        script.AnswerOK([](QWidget& flyout) { static_cast<FillSwatchFlyout&>(flyout).ChooseCell(1); });
        window.findChild<QPushButton*>(QStringLiteral("colour"))->click();
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    const VorelGDI::ColourIntPairs& pairs = editor.GetFill()->GetColourIntPairs();
    EXPECT_EQ(Positions(pairs), (std::vector<int>{2000, 5000, 8000}));
    EXPECT_EQ(pairs.GetColour(1).GetRGB(), 0xFFFFFFu);
    EXPECT_EQ(script.GetRemaining(), 0);
}

TEST(ObjectFill, EditsTransparencyLevels)
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CMonoColour(255));
    pairs.Add(10000, VorelGDI::CMonoColour(0));
    const VorelGDI::CTransparencyLinear start(pairs);
    ObjectFill editor(nullptr, nullptr);
    editor.SetFill(&start, CRect(0, 0, 1000, 1000), 1, 1, 0);
    ASSERT_TRUE(editor.InitDialog());
    editor.SelectStop(1);
    editor.findChild<QSpinBox*>(QStringLiteral("level"))->setValue(40);
    ASSERT_TRUE(editor.GetFill()->IsTransparency());
    EXPECT_EQ(editor.GetFill()->GetColourIntPairs().GetLevelAt(10000), 40);

    // A fill given for a transparency is not taken: the default one is edited.
    const VorelGDI::CFillLinear fill = TwoStops();
    editor.SetFill(&fill, CRect(0, 0, 1000, 1000), 1, 1, 0);
    EXPECT_TRUE(editor.GetFill()->IsTransparency());
    EXPECT_TRUE(*editor.GetFill() == VorelGDI::CTransparencyLinear());
}

TEST(ObjectFill, IsTheSwatchFlyoutsMoreAction)
{
    ScriptedDialogs script;
    OneFillTable table;
    LinearFillSwatchFlyout flyout(nullptr, &table, false, 0);
    flyout.Init(1, CRect(0, 0, 224, 240), nullptr, nullptr);
    script.AnswerCancel([&script](QWidget& window) {
        script.AnswerOK([](QWidget& editor) { static_cast<ObjectFill&>(editor).AddStop(); });
        static_cast<LinearFillSwatchFlyout&>(window).GetMoreButton()->click();
    });
    EXPECT_TRUE(flyout.TrackFlyout(0, 0, nullptr));
    const auto* chosen = dynamic_cast<const VorelGDI::CFillLinear*>(flyout.GetChosenFill());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetColourIntPairs().GetCount(), 3);

    // Cancelling the editor gives nothing.
    const VorelGDI::CFillLinear start = TwoStops();
    script.AnswerCancel();
    EXPECT_EQ(ObjectFill::EditLinearFill(nullptr, nullptr, &start, false), nullptr);
    script.AnswerOK();
    std::unique_ptr<VorelGDI::CFillLinear> same(ObjectFill::EditLinearFill(nullptr, nullptr, &start, false));
    ASSERT_NE(same, nullptr);
    EXPECT_TRUE(*same == start);
}
