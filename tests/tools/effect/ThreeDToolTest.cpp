/*
 * Tests ThreeDTool from its handles up to its dialogs. The first tests set and turn CMtLight and
 * CMtRotation with no document at all. The rest use the fixture's 3-D square, drag its handles or
 * call the toolbar entries ApplyValue, ChooseListItem, ToggleFlag and OnCmdMsg, and read the
 * outcome from the solid's parameters. Many also count undo steps, as the tool merges some edits
 * and keeps others apart, so the stack is cleared after an object is prepared. Two golden pictures
 * pin what is drawn at rest and during a light drag.
 */
#include <QCursor>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ThreeDToolFixture.h"
#include "platform/ui/services/DialogService.h"
#include "dialogs/objects/CProfileCurveDlg.h"
#include "platform/geom/V2DDblCurve.h"
#include "ui/controls/CPressureProfileWnd.h"
#include "support/ColourSelectorScript.h"
#include "model/GoldenImage.h"
#include "model/shapes/GroupObject.h"
#include "platform/mfc/CCmdUI.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CStory.h"
#include "platform/common/ResourceStrings.h"
#include "ui/CMtLight.h"
#include "ui/CMtRotation.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Field ids for ApplyValue; kRotationX and kAngle are also used to probe whether their control is
// enabled.
constexpr UINT kRotationX = 34749;
constexpr UINT kRotationZ = 34753;
constexpr UINT kBase = 34731;
constexpr UINT kAngle = 34721;

double LightAngle(const V3dApplet::Parameters& parameters, int light)
{
    // GetLightAngles fills both values at once, and this helper hands back one of them. The angle
    // comes back signed: a typed 200 reads as -160.
    double angle = 0, elevation = 0;
    ThreeDTool::GetLightAngles(parameters.GetLight(light), angle, elevation);
    return angle;
}

double LightElevation(const V3dApplet::Parameters& parameters, int light)
{
    double angle = 0, elevation = 0;
    ThreeDTool::GetLightAngles(parameters.GetLight(light), angle, elevation);
    return elevation;
}

} // namespace

// ---- The handles on their own ----

TEST(ThreeDHandlesTest, LightAnglesFromAPoint)
{
    struct Row
    {
        const char* name;
        int x, y;
        double elevation, azimuth;
    };
    // A ball of radius 1000 round (1000, 1000).
    const std::vector<Row> rows = {
        {"centre", 1000, 1000, 90, 0},
        {"right on the rim", 2000, 1000, 0, 90},
        {"far outside below", 1000, 9000, 0, 180},
        {"half way up", 1000, 500, 60, 0},
    };
    // Azimuth 0 points up and 90 to the right. A point inside the ball is read as a height on it:
    // (1000, 500) is half a radius from the centre, which gives acos(0.5) = 60 degrees. A point
    // beyond the ball counts as on the rim, so (1000, 9000) has elevation 0.
    for (const Row& row : rows) {
        CMtLight light;
        light.SetRect(CRect(0, 0, 2000, 2000));
        light.SetFromPoint(row.x, row.y);
        EXPECT_NEAR(light.GetElevation(), row.elevation, 1e-9) << row.name;
        // 180 and -180 are the same direction, so the sign is dropped.
        EXPECT_NEAR(std::abs(light.GetAzimuth()), row.azimuth, 1e-9) << row.name;
    }
}

TEST(ThreeDHandlesTest, AHiddenLightHasNoHandleAndAShownOneSitsAtItsAngles)
{
    CMtLight light;
    light.SetRect(CRect(0, 0, 2000, 2000));
    // The angles are set while the light is hidden and must hold until it is shown. Until then the
    // handle point is the INT_MAX marker and not a place on the ball.
    light.SetAzimuth(90);
    light.SetElevation(0);
    EXPECT_EQ(light.GetHandlePoint(), CPoint(INT_MAX, INT_MAX));
    light.SetShown(true);
    // Azimuth 90 at elevation 0 is the right end of the rim. At elevation 90 the light sits in the
    // centre, whatever its azimuth.
    EXPECT_EQ(light.GetHandlePoint(), CPoint(2000, 1000));
    light.SetElevation(90);
    EXPECT_EQ(light.GetHandlePoint(), CPoint(1000, 1000));
}

TEST(ThreeDHandlesTest, TrackballModesAndTurns)
{
    CMtRotation ball;
    // A wide rectangle: the ball is the square in its middle.
    ball.Init(CRect(0, 0, 4000, 2000));
    EXPECT_EQ(ball.GetRect(), CRect(1000, 0, 3000, 2000));
    const double pixel = 10;
    struct Row
    {
        const char* name;
        CPoint press;
        bool free;
        int mode;
        int cursor;
    };
    // With a pixel of 10 units the bottom grip is still hit from (2020, 1980), 20 units off both
    // ways. The top grip lies on the rim as well, so its row shows that a grip wins over the rim.
    // 707 is 1000 times the sine of 45 degrees, which puts the rim press midway between two grips.
    const std::vector<Row> rows = {
        {"top grip", CPoint(2000, 0), false, CMtRotation::ModeHorizontalAxis, 17051},
        {"bottom grip", CPoint(2020, 1980), false, CMtRotation::ModeHorizontalAxis, 17051},
        {"left grip", CPoint(1000, 1000), false, CMtRotation::ModeVerticalAxis, 17052},
        {"rim", CPoint(2000 + 707, 1000 + 707), false, CMtRotation::ModeViewAxis, 17053},
        {"inside, free turn allowed", CPoint(1800, 900), true, CMtRotation::ModeFree, 17050},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(ball.HitTest(pixel, row.press.x, row.press.y, row.free)) << row.name;
        EXPECT_EQ(ball.GetMode(), row.mode) << row.name;
        EXPECT_EQ(ball.GetCursorId(), row.cursor) << row.name;
        EXPECT_EQ(ball.GetDragStart(), row.press) << row.name;
    }
    ball.SetMode(CMtRotation::ModeFree);
    // The same inside point was a hit in the table, where a free turn was allowed; without that it
    // is a miss. A point outside the ball is a miss even with it.
    EXPECT_FALSE(ball.HitTest(pixel, 1800, 900, false));
    EXPECT_FALSE(ball.HitTest(pixel, 5000, 900, true));

    // The top grip dragged down the ball's whole height turns half round.
    ASSERT_TRUE(ball.HitTest(pixel, 2000, 0, false));
    // HitTest has to come first, as it sets the mode and the start that Drag measures from. The
    // pull is 2000, two radii, and gives half a turn, or 90 degrees for each radius; the grip's
    // axis leaves the other two turns at exactly 0.
    ball.Drag(2000, 2000);
    EXPECT_NEAR(ball.GetTurnX(), kPi, 1e-12);
    EXPECT_EQ(ball.GetTurnY(), 0);
    EXPECT_EQ(ball.GetTurnZ(), 0);
}

// ---- Dragging on the page ----

TEST_F(ThreeDToolTest, ALightDraggedOutsideTheBallLiesOnItsRimInOneStep)
{
    ASSERT_NE(Tool(), nullptr);
    const QByteArray before = Bytes();
    // Copied, since Current returns a reference to the live parameters that the drag changes.
    const V3dApplet::Parameters start = Current();
    const CPoint handle = Tool()->GetLight(0).GetHandlePoint();
    // Three radii to the right of the centre, so the light has to stop at the rim, with elevation
    // 0 and angle 90.
    const CPoint outside(BallCentre().x + 3 * BallRadius(), BallCentre().y);
    Drag(handle, outside);

    EXPECT_NEAR(LightElevation(Current(), 0), 0, 1e-6);
    EXPECT_NEAR(LightAngle(Current(), 0), 90, 1e-6);
    // The drag drew in draft quality; the step keeps the quality it had.
    EXPECT_EQ(Current().GetQuality(), start.GetQuality());
    EXPECT_EQ(Current().GetLight(1), start.GetLight(1));
    EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Apply 3D Effects"});
    EXPECT_EQ(Tool()->GetPage(), ThreeDTool::PageLights);
    EXPECT_EQ(Tool()->GetSelectedLight(), 0);

    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Bytes(), before);
    ASSERT_TRUE(Stack().Redo());
    EXPECT_NEAR(LightAngle(Current(), 0), 90, 1e-6);
    harness.Settle();
    // Compares what the view shows with a fresh render, to catch areas that Undo and Redo failed
    // to repaint.
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
}

TEST_F(ThreeDToolTest, TrackballDragsTurnTheSolid)
{
    struct Row
    {
        const char* name;
        // The press point and the pointer's offset, from the ball's centre in
        // radii.
        double pressX, pressY, moveX, moveY;
        Qt::KeyboardModifiers modifiers;
        std::array<double, 3> startRotation;
        std::array<double, 3> expected;
    };
    const double h = 0.70710678;
    // On a grip a pull counts 90 degrees for each radius: 0.5 gives 45, and 2 would give 180 but
    // is held at 85. On the rim the angle swept counts instead: from (h, h), the lower right, to
    // the lower left is a quarter round, negative in z. With Ctrl the turn is added to the stored
    // angle, 10 + 45 = 55, and y stays 20.
    const std::vector<Row> rows = {
        {"top grip down a quarter of the ball", 0, -1, 0, 0.5, Qt::NoModifier, {0, 0, 0}, {45, 0, 0}},
        {"top grip down past edge-on stops at 85", 0, -1, 0, 2, Qt::NoModifier, {0, 0, 0}, {85, 0, 0}},
        {"left grip right a quarter", -1, 0, 0.5, 0, Qt::NoModifier, {0, 0, 0}, {0, 45, 0}},
        {"rim a quarter round", h, h, -2 * h, 0, Qt::NoModifier, {0, 0, 0}, {0, 0, -90}},
        {"Ctrl adds the angles", 0, -1, 0, 0.5, Qt::ControlModifier, {10, 20, 0}, {55, 20, 0}},
    };
    for (const Row& row : rows) {
        V3dApplet::Parameters parameters = Current();
        parameters.SetRotation(row.startRotation[0], row.startRotation[1], row.startRotation[2]);
        // Set directly and the stack then emptied, so that each row counts only the step of its
        // own drag.
        solid->SetParameters(parameters);
        Stack().Clear();
        const double r = BallRadius();
        const CPoint centre = BallCentre();
        const CPoint from(LONG(std::lround(centre.x + row.pressX * r)), LONG(std::lround(centre.y + row.pressY * r)));
        const CPoint to(LONG(std::lround(from.x + row.moveX * r)), LONG(std::lround(from.y + row.moveY * r)));
        Drag(from, to, row.modifiers);
        EXPECT_NEAR(Current().GetRotationX(), row.expected[0], 0.6) << row.name;
        EXPECT_NEAR(Current().GetRotationY(), row.expected[1], 0.6) << row.name;
        EXPECT_NEAR(Current().GetRotationZ(), row.expected[2], 0.6) << row.name;
        EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Apply 3D Effects"}) << row.name;
    }
}

TEST_F(ThreeDToolTest, WithoutCtrlATurnComposesWithTheStartRotation)
{
    V3dApplet::Parameters parameters = Current();
    parameters.SetRotation(10, 20, 0);
    solid->SetParameters(parameters);
    const double r = BallRadius();
    const CPoint top(BallCentre().x, BallCentre().y - LONG(r));
    Drag(top, CPoint(top.x, top.y + LONG(r / 2)));
    // Turning about the screen's x axis after the solid's own turns moves
    // more than the x angle.
    EXPECT_GT(std::abs(Current().GetRotationY() - 20) + std::abs(Current().GetRotationZ()), 1);
}

TEST_F(ThreeDToolTest, EscapeDuringADragLeavesTheDocumentAndHistory)
{
    // Functions and not points, because each handle is looked up when its turn comes, after the
    // previous drag was given up.
    const std::vector<std::pair<const char*, std::function<CPoint()>>> starts = {
        {"light", [this] { return Tool()->GetLight(0).GetHandlePoint(); }},
        {"trackball", [this] { return CPoint(BallCentre().x, BallCentre().y - BallRadius()); }},
    };
    for (const auto& [name, start] : starts) {
        const QByteArray before = Bytes();
        const CPoint from = start();
        Drag(from, CPoint(from.x + 40000, from.y + 30000), Qt::NoModifier, false);
        // Shows that the drag really changed the solid before Escape, as otherwise the checks
        // below would pass with no drag at all.
        EXPECT_NE(Current(), FacingParameters()) << name;
        harness.Key(Qt::Key_Escape);
        // The button still comes up after Escape; that release must not bring the edit back or
        // record a step.
        harness.Release(CPoint(from.x + 40000, from.y + 30000));
        harness.Settle();
        EXPECT_EQ(Bytes(), before) << name;
        EXPECT_FALSE(Stack().CanUndo()) << name;
        EXPECT_EQ(harness.Grab(), harness.FreshRender()) << name;
    }
}

TEST_F(ThreeDToolTest, TheEditButtonComesBeforeLightsAndLightsBeforeTheTrackball)
{
    // Light 0 moved onto the top grip.
    V3dApplet::Parameters parameters = Current();
    V3dApplet::Parameters::Light light = parameters.GetLight(0);
    // Angle 0 at elevation 0 is the top of the rim, exactly where the top grip lies, so only the
    // order of the hit test decides which one answers.
    ThreeDTool::SetLightAngles(light, 0, 0);
    parameters.SetLight(0, light);
    solid->SetParameters(parameters);
    const CPoint top(BallCentre().x, BallCentre().y - BallRadius());
    EXPECT_EQ(HoverState(top), ThreeDTool::kOverLight);
    CString text;
    ASSERT_TRUE(Tool()->GetStatusText(text));
    // The text counts lights from 1, the tool from 0.
    EXPECT_EQ(text, CString(u"|Drag| to move light 1."));
    EXPECT_EQ(HoverState(CPoint(BallCentre().x, BallCentre().y + BallRadius())), ThreeDTool::kOverTrackball);
    ASSERT_TRUE(Tool()->GetStatusText(text));
    EXPECT_EQ(text, LoadResString(3039));
    EXPECT_EQ(Tool()->GetTrackball().GetCursorId(), 17051);

    // The edit button hangs below the base object, inside the trackball's
    // reach for a wide ball; it answers first.
    const CRect button = Tool()->GetEditButtonRect();
    ASSERT_FALSE(button.IsRectEmpty());
    double x = button.CenterPoint().x, y = button.CenterPoint().y;
    // The button's rectangle is in the square's own coordinates; the object transform takes its
    // centre to where the pointer has to go.
    harness.View().GetTileEngine()->GetObjectTransform(square, false).ApplyTo(x, y);
    const CPoint onButton(LONG(std::lround(x)), LONG(std::lround(y)));
    EXPECT_EQ(HoverState(onButton), ThreeDTool::kEditButton);
    ASSERT_TRUE(Tool()->GetStatusText(text));
    EXPECT_EQ(text, LoadResString(3038));
    harness.Click(onButton);
    harness.Settle();
    Selection* selection = harness.View().GetSelection();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->GetCount(), 1);
    // The click goes through to the base object inside the 3-D one. It changes the selection but
    // not the document, so there is nothing to undo.
    EXPECT_EQ(selection->GetAt(0), square);
    EXPECT_FALSE(Stack().CanUndo());
}

// ---- The toolbar's edits ----

TEST_F(ThreeDToolTest, ValuesTypedInOneEditAreOneStepAndAnotherValueIsANewOne)
{
    // Each value is applied as it comes, but the three on one field share one step.
    for (const double value : {10.0, 20.0, 30.0})
        Tool()->ApplyValue(kRotationX, value);
    EXPECT_NEAR(Current().GetRotationX(), 30, 1e-9);
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_TRUE(Tool()->IsRotationTyped());
    Tool()->ApplyValue(kBase, 60);
    EXPECT_NEAR(Current().GetDiffuse(), 1.2, 1e-9);
    EXPECT_EQ(UndoSteps(harness.Document()),
              (std::vector<std::u16string>{u"Apply 3D Effects", u"Apply 3D Effects"}));

    ASSERT_TRUE(Stack().Undo());
    EXPECT_NE(Current().GetDiffuse(), 1.2);
    EXPECT_NEAR(Current().GetRotationX(), 30, 1e-9);
    // One Undo goes from 30 straight to 0, past 10 and 20.
    ASSERT_TRUE(Stack().Undo());
    EXPECT_NEAR(Current().GetRotationX(), 0, 1e-9);
    // Redo gives back the value typed after the step was made.
    ASSERT_TRUE(Stack().Redo());
    EXPECT_NEAR(Current().GetRotationX(), 30, 1e-9);
}

TEST_F(ThreeDToolTest, AnotherObjectsTypedChangeIsAStepOfItsOwn)
{
    QuickShape* other = MakeSquare(u"other", 400000);
    ThreeDObject* second = MakeThreeD(other, FacingParameters());
    harness.View().SelectObject(solid, true);
    harness.Settle();
    // Making the second solid ran a command, so the stack is emptied after it.
    Stack().Clear();
    ASSERT_EQ(Tool()->GetThreeDObject(), solid);
    Tool()->ApplyValue(kRotationZ, 40);
    EXPECT_EQ(Stack().UndoSize(), 1);

    harness.View().SelectObject(second, true);
    harness.Settle();
    ASSERT_EQ(Tool()->GetThreeDObject(), second);
    // The field is the same as before but the object is not, so this must not join the first step;
    // if it did, one Undo would have to cover both objects.
    Tool()->ApplyValue(kRotationZ, 70);
    EXPECT_NEAR(second->GetParameters().GetRotationZ(), 70, 1e-9);
    EXPECT_EQ(Stack().UndoSize(), 2);

    ASSERT_TRUE(Stack().Undo());
    EXPECT_NEAR(second->GetParameters().GetRotationZ(), 0, 1e-9);
    EXPECT_NEAR(solid->GetParameters().GetRotationZ(), 40, 1e-9);
}

TEST_F(ThreeDToolTest, LightAngleEditsTheChosenLight)
{
    Tool()->ChooseListItem(34723, 1);
    ASSERT_EQ(Tool()->GetSelectedLight(), 1);
    const double elevation = LightElevation(Current(), 1);
    Tool()->ApplyValue(kAngle, 200);
    // 200 is kept as a direction and reads back as 200 - 360 = -160, while the toolbar goes on
    // showing 200.
    EXPECT_NEAR(LightAngle(Current(), 1), -160, 1e-6);
    EXPECT_NEAR(LightElevation(Current(), 1), elevation, 1e-6);
    EXPECT_EQ(Tool()->GetShownValue(kAngle), 200);
    EXPECT_EQ(Current().GetLight(0), FacingParameters().GetLight(0));
}

TEST_F(ThreeDToolTest, RemoveAndResetDefaultsAreSteps)
{
    Tool()->ApplyValue(kRotationX, 30);
    Stack().Clear();
    Tool()->ResetDefaults();
    // The defaults are those of a newly built Parameters and not the facing ones from the fixture,
    // so the rotation is reset to them too.
    EXPECT_EQ(Current(), V3dApplet::Parameters());
    EXPECT_EQ(Stack().UndoSize(), 1);
    const QByteArray before = Bytes();
    Tool()->RemoveThreeD();
    // UndoSteps puts the newest step first.
    EXPECT_EQ(UndoSteps(harness.Document()).front(), u"Remove 3D Effects");
    EXPECT_EQ(square->GetParent()->IsKindOf(RUNTIME_CLASS(ThreeDObject)), false);
    ASSERT_TRUE(Stack().Undo());
    // Undo returns to the state after the reset, not to the fixture's, as before was taken between
    // the two steps.
    EXPECT_EQ(Bytes(), before);
}

// ---- Pictures ----

TEST_F(ThreeDToolTest, GoldenTrackballAndLights)
{
    harness.View().SetZoom(1, 1);
    harness.View().ScrollTo(Paper(150000, 200000), true);
    harness.Settle();
    // The object with its controls, away from the pasteboard, whose colours
    // are the user's.
    const CRect ball = Tool()->GetTrackballRect();
    // Worked out once and used for both pictures, so that the second shows the same patch while
    // the drag is going on. The margin is 20 pixels, and 40 below.
    const QRect area = QRect(harness.ToClient(ball.TopLeft()), harness.ToClient(ball.BottomRight()))
                           .normalized()
                           .adjusted(-20, -20, 20, 40);
    ExpectMatchesGolden(harness.Grab().copy(area), "tool-effect-trackball.png");
    // While a light is dragged only the lights are drawn.
    const CPoint handle = Tool()->GetLight(0).GetHandlePoint();
    Drag(handle, CPoint(handle.x + 20000, handle.y + 10000), Qt::NoModifier, false);
    ExpectMatchesGolden(harness.Grab().copy(area), "tool-effect-lights.png");
    // The drag above was left open, so its button is released here before the test ends.
    harness.Release(CPoint(handle.x + 20000, handle.y + 10000));
    harness.Settle();
}

TEST_F(ThreeDToolTest, ResetDefaultsSizesArtisticTextFromItsTextAndLightsDarkTextFromTheSide)
{
    Story::FixedMetricsFontProvider fonts;
    auto* art = new ArtTextObject;
    // The story is created before the layout and the text are reached, and FullUpdate comes after
    // the text and size are set, so that ThreeDCmd meets a laid-out object.
    art->CreateStory(harness.Document().GetStoryRoot());
    art->GetArtLayout()->SetFontProvider(&fonts);
    const_cast<Story::CStory*>(art->GetArtStory())->SetText(CString(u"Deep"));
    art->SetTextSize(24000);
    art->GetArtLayout()->FullUpdate();
    art->SetTransform(V2DLtGeneral(V2DLtTranslate(100000, 500000)));
    const VorelGDI::CFillSolid black(0x101010u);
    art->SetBrushFill(&black);
    spread->GetNextLayer()->AppendChild(art);
    ThreeDObject* text = MakeThreeD(art, FacingParameters());
    harness.View().SelectObject(text, true);
    harness.Settle();
    Stack().Clear();

    Tool()->ResetDefaults();
    const V3dApplet::Parameters& reset = text->GetParameters();
    // The depth is a fifth of the text size, 4800 for 24000, and both bevel sizes are a tenth of
    // that, 480.
    EXPECT_EQ(reset.GetDepth(), 24000 / 5);
    EXPECT_EQ(reset.GetBevelWidth(), 24000 / 5 / 10);
    EXPECT_EQ(reset.GetBevelHeight(), 24000 / 5 / 10);
    // The fill 0x101010 is dark, which sends the first light to angle 110 and elevation 40; the
    // second keeps its default.
    EXPECT_NEAR(LightAngle(reset, 0), 110, 1e-6);
    EXPECT_NEAR(LightElevation(reset, 0), 40, 1e-6);
    EXPECT_EQ(reset.GetLight(1), V3dApplet::Parameters().GetLight(1));
    EXPECT_EQ(Stack().UndoSize(), 1);
}

TEST_F(ThreeDToolTest, SelectingA3DObjectMakesTheToolCurrentWithItsHint)
{
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    // Selecting the square first makes the later choice of the solid a real change of selection,
    // after which the tool has to come up by itself.
    harness.View().SelectObject(square, true);
    harness.Settle();
    harness.View().SelectObject(solid, true);
    harness.Settle();
    ASSERT_NE(Tool(), nullptr);
    CString hint;
    Tool()->GetObjectHint(hint);
    EXPECT_EQ(hint, LoadResString(2880));
}

TEST_F(ThreeDToolTest, A3DObjectInAGroupHasNoEditButton)
{
    auto* group = new GroupObject;
    // Taken out of its old parent before it goes into the group. Both moves are made directly,
    // without a command.
    solid->Unlink();
    group->AppendChild(solid);
    spread->GetNextLayer()->AppendChild(group);
    harness.View().SelectObject(solid, true);
    harness.Settle();
    ASSERT_EQ(Tool()->GetThreeDObject(), solid);
    EXPECT_TRUE(Tool()->GetEditButtonRect().IsRectEmpty());
    // Where the button would hang there is only the trackball's bottom grip
    // or nothing.
    const CPoint below(BallCentre().x + BallRadius() / 4, BallCentre().y + BallRadius() + 8 * 750);
    EXPECT_NE(HoverState(below), ThreeDTool::kEditButton);
}

TEST_F(ThreeDToolTest, ToolbarStatesFollowTheObjectAndTheChosenLight)
{
    const auto state = [this](UINT id) {
        CCmdUI ui(id);
        ui.DoUpdate(Tool(), true);
        return std::make_pair(ui.IsEnabled(), ui.GetCheck());
    };
    // Light 1 is on: Active pressed, its angle editable.
    EXPECT_EQ(state(34720), std::make_pair(true, 1));
    EXPECT_TRUE(state(kAngle).first);
    // Turns the chosen light off. The button itself stays enabled so that the light can be turned
    // on again, while the angle is locked and the handle is hidden.
    Tool()->ToggleFlag(34720);
    EXPECT_FALSE(Current().GetLight(0).enabled);
    EXPECT_EQ(state(34720), std::make_pair(true, 0));
    EXPECT_FALSE(state(kAngle).first);
    EXPECT_FALSE(Tool()->GetLight(0).IsShown());
    EXPECT_EQ(Stack().UndoSize(), 1);
    // The bar's page list switches pages.
    for (const int page : {ThreeDTool::PageView, ThreeDTool::PageMaterial, ThreeDTool::PageBevel}) {
        // Changing pages edits nothing: the count of 1 from the toggle rises to 2 further down
        // only through the bevel.
        Tool()->ChooseListItem(34745, page);
        EXPECT_EQ(Tool()->GetPage(), page);
        EXPECT_EQ(Tool()->GetListSelection(34745), page);
    }
    // The bevel list shows the kind, and a choice of another is a step.
    EXPECT_EQ(Tool()->GetListItems(31308)[std::size_t(Tool()->GetListSelection(31308))].first, CString(u"None"));
    Tool()->ChooseListItem(31308, 1);
    EXPECT_EQ(Current().GetBevelKind(), V3dApplet::Parameters::BevelRound);
    EXPECT_EQ(Stack().UndoSize(), 2);
    Tool()->ChooseListItem(31308, 1);
    EXPECT_EQ(Stack().UndoSize(), 2);
    // Without a 3-D object selected the object's controls are off.
    harness.View().ClearSelection(false);
    harness.Settle();
    // With nothing selected another tool may be current, and Tool() is then null.
    if (Tool()) {
        EXPECT_FALSE(state(kRotationX).first);
        EXPECT_FALSE(state(34746).first);
    }
}

TEST_F(ThreeDToolTest, InvertPutsTheChosenLightBehindTheBodyAtTheSameAngles)
{
    const auto pressed = [this] {
        CCmdUI ui(34728);
        ui.DoUpdate(Tool(), true);
        return ui.GetCheck();
    };
    const V3dApplet::Parameters::Light before = Current().GetLight(0);
    EXPECT_EQ(pressed(), 0);
    Tool()->ToggleFlag(34728);
    const V3dApplet::Parameters::Light behind = Current().GetLight(0);
    // A positive z puts the light behind the body. As x, y and the elevation stay the same, the
    // angles alone cannot tell front from back.
    EXPECT_GT(behind.z, 0);
    EXPECT_EQ(behind.x, before.x);
    EXPECT_EQ(behind.y, before.y);
    EXPECT_NEAR(LightElevation(Current(), 0), LightElevation(FacingParameters(), 0), 1e-9);
    EXPECT_EQ(pressed(), 1);
    // Angles typed now keep it behind.
    Tool()->ApplyValue(kAngle, 90);
    EXPECT_GT(Current().GetLight(0).z, 0);
    // The toggle and the typed angle are separate steps, so it takes two Undos to reach the first
    // light again.
    EXPECT_EQ(Stack().UndoSize(), 2);
    ASSERT_TRUE(Stack().Undo());
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Current().GetLight(0), before);
}

TEST_F(ThreeDToolTest, EachMaterialValueAndEachLightAngleIsAFieldOfItsOwn)
{
    struct Row
    {
        const char* name;
        UINT first;
        std::vector<double> firstValues;
        UINT second;
        int steps;
    };
    // The firstValues go to the first field and then 50 to the second. Typing on in the same field
    // keeps the step and another field starts a new one, except that the x and z turns count as
    // one field: 15 and then 50 is a single step.
    const std::vector<Row> rows = {
        {"base then base", kBase, {10, 20}, kBase, 1},
        {"base then highlight", kBase, {10}, 34733, 2},
        {"shininess then ambient", 34735, {30}, 34729, 2},
        {"angle then angle", kAngle, {30, 40}, kAngle, 1},
        {"angle then elevation", kAngle, {30}, 34725, 2},
        {"x then z turn as one", kRotationX, {15}, kRotationZ, 1},
    };
    for (const Row& row : rows) {
        solid->SetParameters(FacingParameters());
        Stack().Clear();
        for (const double value : row.firstValues)
            Tool()->ApplyValue(row.first, value);
        Tool()->ApplyValue(row.second, 50);
        EXPECT_EQ(Stack().UndoSize(), row.steps) << row.name;
    }
}

// Color, for the chosen light only while it is on: the colour picked in the
// colour dialog, one step that Undo takes back; Cancel records nothing.
TEST_F(ThreeDToolTest, ColorGivesTheChosenLightThePickedColourInOneStep)
{
    const auto enabled = [this] {
        CCmdUI ui(34724);
        ui.DoUpdate(Tool(), true);
        return ui.IsEnabled();
    };
    Tool()->ChooseListItem(34745, ThreeDTool::PageLights);
    Tool()->ChooseListItem(34723, 1);
    ASSERT_TRUE(enabled());
    const V3dApplet::Parameters before = Current();
    {
        ScriptedDialogs dialogs;
        // The bytes are packed from the lowest up, so the picked colour is 0xE04020.
        AnswerSelectorWith(dialogs, DWORD(0x20 | 0x40 << 8 | 0xE0 << 16));
        Tool()->OnCmdMsg(34724, CN_COMMAND);
        // An answer left over would mean that the command had not opened the dialog.
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    EXPECT_EQ(Current().GetLight(1).colour, std::uint32_t(0x20 | 0x40 << 8 | 0xE0 << 16));
    EXPECT_EQ(Current().GetLight(0), before.GetLight(0)) << "only the chosen light";
    EXPECT_EQ(Stack().UndoSize(), 1);
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        Tool()->OnCmdMsg(34724, CN_COMMAND);
    }
    EXPECT_EQ(Stack().UndoSize(), 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(Current(), before);
    // A light that is off has no colour to choose.
    Tool()->ToggleFlag(34720);
    EXPECT_FALSE(enabled());
}

// The Texture page: Front leaves Tile, Axial and Radial off; Side opens
// Tile and Axial, Wrap Radial too and drops "Both", turning a Both
// orientation horizontal; each choice and button is one step, Undo gives
// the bytes back.
TEST_F(ThreeDToolTest, TheTexturePageFollowsTheProjection)
{
    using V3dApplet::Parameters;
    constexpr UINT kProjection = 34742, kOrientation = 34740, kTile = 34744, kAxial = 34738, kRadial = 34739;
    const auto state = [this](UINT id) {
        CCmdUI ui(id);
        ui.DoUpdate(Tool(), true);
        return std::make_pair(ui.IsEnabled(), ui.GetCheck());
    };
    const auto names = [this](UINT id) {
        std::vector<CString> shown;
        for (const auto& item : Tool()->GetListItems(id))
            shown.push_back(item.first);
        return shown;
    };
    Tool()->ChooseListItem(34745, ThreeDTool::PageTexture);
    const QByteArray before = Bytes();
    EXPECT_EQ(Tool()->GetListSelection(kProjection), Parameters::ProjectFront);
    EXPECT_EQ(names(kOrientation), (std::vector<CString>{u"Horizontal", u"Vertical", u"Both"}));
    // The tile flag is clear: Tile shows pressed, disabled with Front.
    EXPECT_EQ(state(kTile), std::make_pair(false, 1));
    EXPECT_FALSE(state(kAxial).first);
    EXPECT_FALSE(state(kRadial).first);

    Tool()->ChooseListItem(kProjection, Parameters::ProjectSide);
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_TRUE(state(kTile).first);
    EXPECT_TRUE(state(kAxial).first);
    EXPECT_FALSE(state(kRadial).first);
    Tool()->ChooseListItem(kOrientation, Parameters::OrientBoth);
    EXPECT_EQ(Current().GetTexture().orientation, Parameters::OrientBoth);
    EXPECT_EQ(Stack().UndoSize(), 2);

    Tool()->ChooseListItem(kProjection, Parameters::ProjectWrap);
    EXPECT_EQ(Current().GetTexture().projection, Parameters::ProjectWrap);
    EXPECT_EQ(Current().GetTexture().orientation, Parameters::OrientHorizontal);
    EXPECT_EQ(names(kOrientation), (std::vector<CString>{u"Horizontal", u"Vertical"}));
    EXPECT_TRUE(state(kRadial).first);
    // The change of orientation came with the projection in one step, so the count goes from 2 to
    // 3 and not to 4.
    EXPECT_EQ(Stack().UndoSize(), 3);
    // Both cannot be chosen for a wrap; the same projection again is no step.
    Tool()->ChooseListItem(kOrientation, Parameters::OrientBoth);
    Tool()->ChooseListItem(kProjection, Parameters::ProjectWrap);
    EXPECT_EQ(Stack().UndoSize(), 3);

    for (const UINT id : {kTile, kAxial, kRadial}) {
        // The check is compared with its own earlier state, because Tile shows the opposite of its
        // flag: it starts pressed with the flag clear and ends unpressed with it set.
        const int pressed = state(id).second;
        Tool()->ToggleFlag(id);
        EXPECT_NE(state(id).second, pressed) << id;
    }
    EXPECT_TRUE(Current().GetTexture().tile);
    EXPECT_TRUE(Current().GetTexture().axialFlip);
    EXPECT_TRUE(Current().GetTexture().radialFlip);
    // Three list choices that took effect and three toggles; toggles of different buttons do not
    // merge.
    EXPECT_EQ(Stack().UndoSize(), 6);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100), LoadResString(1233));
    while (Stack().CanUndo())
        Stack().Undo();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Current().GetTexture(), Parameters::Texture());
}

// The bevel and lathe Edit buttons open the profile dialog on the solid's
// parameters; what it gives back is one step, and the bevel list then
// shows "Custom".
TEST_F(ThreeDToolTest, TheEditButtonsOpenTheProfileDialogOnTheSolid)
{
    const auto enabled = [this](UINT id) {
        CCmdUI ui(id);
        ui.DoUpdate(Tool(), true);
        return ui.IsEnabled();
    };
    EXPECT_TRUE(enabled(34714));
    EXPECT_TRUE(enabled(34718));
    // Declared outside the block below, because the scripted answer refers to it while the dialog
    // is open.
    V2DDblCurve steep;
    steep.StartCurve(V2DDblPoint{0, 0});
    steep.AddCubic(V2DDblPoint{0, 0.8}, V2DDblPoint{0.2, 1}, V2DDblPoint{1, 1}, 1, 1);
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&steep](QWidget& window) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Custom Bevel"));
            // The title check above shows that this is the expected dialog, which the static_cast
            // takes for granted.
            static_cast<CProfileCurveDlg&>(window).GetEditor()->SetCurve(&steep);
        });
        Tool()->OnCmdMsg(34714, CN_COMMAND);
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_TRUE(Current().GetBevelCurve() == steep);
    // Taking over a drawn curve also turns the bevel kind to custom, within the same step.
    EXPECT_EQ(Current().GetBevelKind(), V3dApplet::Parameters::BevelCustom);
    EXPECT_EQ(Tool()->GetListItems(31308)[std::size_t(Tool()->GetListSelection(31308))].first, CString(u"Custom"));
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([](QWidget& window) { EXPECT_EQ(window.windowTitle(), QStringLiteral("Custom Lathe")); });
        Tool()->OnCmdMsg(34718, CN_COMMAND);
    }
    // The cancelled lathe dialog leaves the count at the bevel's one step.
    EXPECT_EQ(Stack().UndoSize(), 1);
}
