/*
 * Drives the fill tool's handles with scripted pointer and key input and checks what the box's
 * fill becomes. The small builders make fills with known controls in the box's own coordinates,
 * and FromObject carries those points to where the pointer acts. Expected values come from
 * DragStartInObject and DragPointInObject, the start and end the tool really saw, since the
 * pointer lands on whole pixels and not on the exact points asked for. Tests that count undo steps
 * after an edit clear the command stack first, so that only the edit itself is counted. The
 * geometry helpers work out the expected angles and turns apart from the tool's own code.
 */
#include "FillToolFixture.h"

#include <functional>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "support/ColourPairs.h"
#include "tools/fill/FillEditBitmap.h"
#include "tools/fill/FillEditEllipse.h"

namespace {

using FillHandleSet = FillToolFixture;

constexpr double kPi = 3.14159265358979323846;

// The middle stop at 5000 of 10000 puts its handle halfway along the axis, which the rows below
// rely on when they grab it by coordinates.
const VorelGDI::ColourIntPairs kThreeStops = Pairs({{0, 0x000000}, {5000, 0x00FF00}, {10000, 0xFFFFFF}});

VorelGDI::CFillLinear Linear(const CPoint& start, const CPoint& end)
{
    VorelGDI::CFillLinear fill(kThreeStops);
    fill.SetControlPoints(start, end);
    return fill;
}

// A reaches 100000 to the right of the centre and B 50000 above it, so the axes stand at 2 to 1.
// The middle stop lies on A's axis at 120000 + 100000 / 2, which is the point (170000, 60000) the
// tests grab.
VorelGDI::CFillEllipse Ellipse()
{
    VorelGDI::CFillEllipse fill(kThreeStops);
    fill.SetControls(CPoint(120000, 60000), CPoint(220000, 60000), CPoint(120000, 10000));
    return fill;
}

// The start point lies 100000 right of the centre. The stops run over half a turn, so the last one
// has its handle straight opposite, at (20000, 60000).
VorelGDI::CFillConical Conical()
{
    VorelGDI::CFillConical fill(Pairs({{0, 0x000000}, {10000, 0xFFFFFF}}));
    fill.SetControls(CPoint(120000, 60000), CPoint(220000, 60000));
    return fill;
}

// O, A and B of the tile: A is 50000 to the right and B 25000 up, the same 2 to 1 as the 200 x 100
// picture.
VorelGDI::CFillBitmap Bitmap()
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    VorelGDI::CFillBitmap fill;
    fill.SetBitmap(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(picture)));
    fill.SetTileControls(CPoint(120000, 60000), CPoint(170000, 60000), CPoint(120000, 35000));
    return fill;
}

CPoint Plus(const CPoint& p, const CPoint& d)
{
    return CPoint(p.x + d.x, p.y + d.y);
}

CPoint Minus(const CPoint& a, const CPoint& b)
{
    return CPoint(a.x - b.x, a.y - b.y);
}

// The direction from a to b in degrees, y upwards.
double Degrees(const CPoint& a, const CPoint& b)
{
    // The y difference is negated because coordinates grow downwards. From (0, 60000) to (200000,
    // 100000) this gives about -11.3, a line falling to the right.
    return std::atan2(-(double(b.y) - a.y), double(b.x) - a.x) * 180 / kPi;
}

// How far the direction from a to b is from the nearest multiple of 15 degrees.
double OffFifteen(const CPoint& a, const CPoint& b)
{
    // atan2 gives -180 to 180 and fmod keeps the sign, so 360, itself a multiple of 15, is added
    // first. For -11.3 the rest of 348.7 is 3.7; the smaller of 3.7 and 11.3 is the distance to
    // the nearest line, here -15.
    const double rest = std::fmod(Degrees(a, b) + 360, 15);
    return std::min(rest, 15 - rest);
}

double Distance(const CPoint& a, const CPoint& b)
{
    return std::hypot(double(b.x) - a.x, double(b.y) - a.y);
}

// Turned about the centre through the angle (radians, the coordinates' own
// sense: y downwards).
CPoint Turned(const CPoint& point, const CPoint& centre, double angle)
{
    // With y downwards a positive angle turns clockwise on the screen. Turning (120000, 10000)
    // about (120000, 60000) by a quarter: x is 0 and y is -50000, which gives (170000, 60000).
    const double x = double(point.x) - centre.x, y = double(point.y) - centre.y;
    return CPoint(LONG(std::lround(centre.x + x * std::cos(angle) - y * std::sin(angle))),
                  LONG(std::lround(centre.y + x * std::sin(angle) + y * std::cos(angle))));
}

// In radians and without negating y, so that a difference of two results can go straight to
// Turned. Degrees has the opposite sense and must not be mixed with it.
double AngleOf(const CPoint& centre, const CPoint& point)
{
    return std::atan2(double(point.y) - centre.y, double(point.x) - centre.x);
}

// Each coordinate is compared on its own, and the message adds the other one, so that a failure
// shows the whole point. The tolerance allows for rounding to whole units.
void ExpectNear(const CPoint& actual, const CPoint& expected, int tolerance = 2)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "y " << actual.y << " vs " << expected.y;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "x " << actual.x << " vs " << expected.x;
}

} // namespace

// One row: the fill, the handle dragged (its point in the box's space), where
// to, the keys, and what the controls or stops become, worked out from the
// pointer's real start and end (the pointer moves in whole pixels).
struct DragRow
{
    const char* name;
    // A factory, as CFill is held by its base class and each row needs a fill of its own.
    std::function<std::unique_ptr<VorelGDI::CFill>()> fill;
    CPoint from;
    CPoint to;
    enum Keys
    {
        None,
        Shift,
        Ctrl,
        // Shift is down for the first half of the drag and up for the second.
        ShiftLetGo,
    } keys;
    // s is where the drag began and q where the pointer was at the last move, both in the box's
    // space.
    std::function<void(FillToolFixture&, const CPoint& s, const CPoint& q)> check;
};

// Each row makes one whole drag on a fresh fill, checks the outcome, and then checks that it made
// exactly one undo step which restores the box byte for byte.
TEST_F(FillHandleSet, DragsMoveControlsAndStopsByKindHandleAndKeys)
{
    const auto linear = [] { return std::make_unique<VorelGDI::CFillLinear>(Linear(CPoint(0, 60000), CPoint(240000, 60000))); };
    const auto ellipse = [] { return std::make_unique<VorelGDI::CFillEllipse>(Ellipse()); };
    const auto conical = [] { return std::make_unique<VorelGDI::CFillConical>(Conical()); };
    const auto bitmap = [] { return std::make_unique<VorelGDI::CFillBitmap>(Bitmap()); };
    // The lambda's return type is deduced by value, so a check holds a copy of the controls.
    const auto controls = [](FillToolFixture& f) { return f.box->GetBrushFill()->GetControls(); };
    const auto position = [](FillToolFixture& f, int stop) {
        return f.BoxGradient()->GetColourIntPairs().GetPosition(stop);
    };
    const DragRow rows[] = {
        {"linear middle stop at three quarters", linear, CPoint(120000, 60000), CPoint(180000, 70000), DragRow::None,
         [&](FillToolFixture& f, const CPoint&, const CPoint& q) {
             // The axis is level, so only x counts: 180000 of 240000 gives 7500, and the pointer's
             // drift to y 70000 changes nothing. The fraction is cut off, not rounded.
             EXPECT_EQ(position(f, 1), int(std::trunc(q.x * 10000.0 / 240000)));
             // A pixel of 750 units is 31.25 positions on this axis, so 35 allows the pointer to
             // be about one pixel off.
             EXPECT_NEAR(position(f, 1), 7500, 35);
             EXPECT_EQ(controls(f)[1], CPoint(240000, 60000));
         }},
        {"linear middle stop past the end", linear, CPoint(120000, 60000), CPoint(280000, 60000), DragRow::None,
         [&](FillToolFixture& f, const CPoint&, const CPoint&) { EXPECT_EQ(position(f, 1), 9999); }},
        {"linear middle stop before the start", linear, CPoint(120000, 60000), CPoint(-30000, 60000), DragRow::None,
         [&](FillToolFixture& f, const CPoint&, const CPoint&) { EXPECT_EQ(position(f, 1), 1); }},
        {"linear end", linear, CPoint(240000, 60000), CPoint(200000, 100000), DragRow::None,
         [&](FillToolFixture& f, const CPoint& s, const CPoint& q) {
             EXPECT_EQ(controls(f)[0], CPoint(0, 60000));
             // The handle moves by as much as the pointer did rather than jumping to it, so a
             // press slightly beside the handle causes no shift.
             EXPECT_EQ(controls(f)[1], Plus(CPoint(240000, 60000), Minus(q, s)));
         }},
        {"linear end with Shift", linear, CPoint(240000, 60000), CPoint(200000, 100000), DragRow::Shift,
         [&](FillToolFixture& f, const CPoint&, const CPoint& q) {
             // On the pointer's projection onto the nearest 15 degree line
             // from the start.
             const CPoint end = controls(f)[1];
             // The pointer lies at about -11.3 degrees from the start, and the nearest multiple of
             // 15 is -15.
             EXPECT_NEAR(Degrees(CPoint(0, 60000), end), -15, 0.01);
             // Adding 15 gives the angle between the pointer and the -15 degree line, about 3.7
             // degrees. The pointer is some 203960 away, so its projection lies about 203540 along
             // the line.
             const double along = Distance(CPoint(0, 60000), q) *
                                  std::cos((Degrees(CPoint(0, 60000), q) + 15) * kPi / 180);
             EXPECT_NEAR(Distance(CPoint(0, 60000), end), along, 1.5);
         }},
        {"linear start with Shift", linear, CPoint(0, 60000), CPoint(30000, 10000), DragRow::Shift,
         [&](FillToolFixture& f, const CPoint&, const CPoint&) {
             // The angle is measured from the end, which stays fixed while the start is dragged.
             EXPECT_NEAR(OffFifteen(CPoint(240000, 60000), controls(f)[0]), 0, 0.01);
             EXPECT_EQ(controls(f)[1], CPoint(240000, 60000));
         }},
        {"linear end with Shift let go", linear, CPoint(240000, 60000), CPoint(200000, 100000), DragRow::ShiftLetGo,
         [&](FillToolFixture& f, const CPoint& s, const CPoint& q) {
             // The same result as without Shift: the key counts as it is at the latest move, not
             // as it was at the press.
             EXPECT_EQ(controls(f)[1], Plus(CPoint(240000, 60000), Minus(q, s)));
         }},
        {"ellipse centre", ellipse, CPoint(120000, 60000), CPoint(100000, 80000), DragRow::None,
         [&](FillToolFixture& f, const CPoint& s, const CPoint& q) {
             // Moving the centre carries both axis points along, so the ellipse keeps its size and
             // its turn.
             const CPoint d = Minus(q, s);
             EXPECT_EQ(controls(f), (std::vector<CPoint>{Plus(CPoint(120000, 60000), d), Plus(CPoint(220000, 60000), d),
                                                         Plus(CPoint(120000, 10000), d)}));
         }},
        {"ellipse A turns B", ellipse, CPoint(220000, 60000), CPoint(120000, 160000), DragRow::None,
         [&](FillToolFixture& f, const CPoint& s, const CPoint& q) {
             const CPoint a = Plus(CPoint(220000, 60000), Minus(q, s));
             EXPECT_EQ(controls(f)[1], a);
             // A goes from right of the centre to straight below it, about a quarter turn
             // clockwise. B turns equally and keeps its own length, so it comes to about (170000,
             // 60000).
             const double turn = AngleOf(CPoint(120000, 60000), a) - AngleOf(CPoint(120000, 60000), CPoint(220000, 60000));
             ExpectNear(controls(f)[2], Turned(CPoint(120000, 10000), CPoint(120000, 60000), turn));
         }},
        {"ellipse A with Ctrl keeps the axes' ratio", ellipse, CPoint(220000, 60000), CPoint(120000, 160000),
         DragRow::Ctrl,
         [&](FillToolFixture& f, const CPoint& s, const CPoint& q) {
             // B moves by the pointer's move turned a quarter back and halved.
             const CPoint d = Minus(q, s);
             // The move is about (-100000, 100000), so B moves by (50000, 50000), from (120000,
             // 10000) to (170000, 60000). Halving follows from B's axis being half as long as A's.
             ExpectNear(controls(f)[2], Plus(CPoint(120000, 10000), CPoint(d.y / 2, -d.x / 2)));
         }},
        {"ellipse B turns A", ellipse, CPoint(120000, 10000), CPoint(170000, 60000), DragRow::None,
         [&](FillToolFixture& f, const CPoint& s, const CPoint& q) {
             const CPoint b = Plus(CPoint(120000, 10000), Minus(q, s));
             // The reverse of dragging A: B makes about a quarter turn clockwise, which takes A
             // from the right of the centre to straight below it, near (120000, 160000).
             const double turn = AngleOf(CPoint(120000, 60000), b) - AngleOf(CPoint(120000, 60000), CPoint(120000, 10000));
             ExpectNear(controls(f)[1], Turned(CPoint(220000, 60000), CPoint(120000, 60000), turn));
         }},
        {"ellipse middle stop", ellipse, CPoint(170000, 60000), CPoint(145000, 75000), DragRow::None,
         [&](FillToolFixture& f, const CPoint&, const CPoint& q) {
             // Positions run along A's axis only: x 145000 is 25000 of 100000, so about 2500,
             // although the pointer is 15000 below the axis.
             EXPECT_EQ(position(f, 1), int(std::trunc((q.x - 120000) * 10000.0 / 100000)));
         }},
        {"conical A", conical, CPoint(220000, 60000), CPoint(200000, 120000), DragRow::None,
         [&](FillToolFixture& f, const CPoint& s, const CPoint& q) {
             EXPECT_EQ(controls(f)[1], Plus(CPoint(220000, 60000), Minus(q, s)));
         }},
        {"conical last stop moves A the other way", conical, CPoint(20000, 60000), CPoint(30000, 90000),
         DragRow::None,
         [&](FillToolFixture& f, const CPoint& s, const CPoint& q) {
             // The last stop lies opposite A, so A mirrors its move through the centre: the stop
             // going to (30000, 90000) puts A at about (210000, 30000).
             EXPECT_EQ(controls(f)[1], Minus(CPoint(220000, 60000), Minus(q, s)));
         }},
        {"conical A with Shift", conical, CPoint(220000, 60000), CPoint(200000, 120000), DragRow::Shift,
         [&](FillToolFixture& f, const CPoint&, const CPoint&) {
             EXPECT_NEAR(OffFifteen(CPoint(120000, 60000), controls(f)[1]), 0, 0.01);
         }},
        {"bitmap B skews", bitmap, CPoint(120000, 35000), CPoint(150000, 25000), DragRow::None,
         [&](FillToolFixture& f, const CPoint& s, const CPoint& q) {
             // Without Shift B moves alone, so the tile need not stay rectangular.
             EXPECT_EQ(controls(f)[1], CPoint(170000, 60000));
             ExpectNear(controls(f)[2], Plus(CPoint(120000, 35000), Minus(q, s)));
         }},
        {"bitmap B with Shift turns", bitmap, CPoint(120000, 35000), CPoint(150000, 25000), DragRow::Shift,
         [&](FillToolFixture& f, const CPoint&, const CPoint&) {
             // The pointer ends at about 49 degrees from O, where the nearest multiple of 15 is
             // 45; a tile turned that far has A at -45.
             const std::vector<CPoint> c = controls(f);
             EXPECT_NEAR(OffFifteen(c[0], c[2]), 0, 0.05);
             // A turned as far as B did: still at a right angle to it.
             EXPECT_NEAR(Degrees(c[0], c[2]) - Degrees(c[0], c[1]), 90, 0.1);
         }},
        {"bitmap O", bitmap, CPoint(120000, 60000), CPoint(100000, 70000), DragRow::None,
         [&](FillToolFixture& f, const CPoint& s, const CPoint& q) {
             const CPoint d = Minus(q, s);
             EXPECT_EQ(controls(f), (std::vector<CPoint>{Plus(CPoint(120000, 60000), d), Plus(CPoint(170000, 60000), d),
                                                         Plus(CPoint(120000, 35000), d)}));
         }},
    };
    for (const DragRow& row : rows) {
        SCOPED_TRACE(row.name);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        SetBoxFill(*row.fill());
        UseFillTool();
        ASSERT_NE(Handles(), nullptr);
        // Starts the count from nothing, whatever the setup left, for the check for a single step
        // below.
        harness.Document().GetCmdStack()->Clear();
        // Taken after the row's fill is set, so that undoing must lead back to that fill.
        const QByteArray before = Bytes();
        const CPoint from = FromObject(row.from), to = FromObject(row.to);
        // A stop on the way makes the drag two moves, which must still end as one undo step. It
        // also gives the row that lets go of Shift a point at which to do so.
        const CPoint half((from.x + to.x) / 2, (from.y + to.y) / 2);
        const Qt::KeyboardModifiers keys = row.keys == DragRow::Ctrl ? Qt::ControlModifier : Qt::NoModifier;
        // Shift is given only through the scripted modifiers, while Ctrl is also sent with the
        // pointer events.
        if (row.keys == DragRow::Shift || row.keys == DragRow::ShiftLetGo)
            SetScriptedModifiers(Qt::ShiftModifier);
        else
            SetScriptedModifiers(keys);
        harness.PointerAt(from);
        harness.MoveTo(from);
        harness.Settle();
        harness.Press(from, Qt::LeftButton, keys);
        // Makes sure the press took hold of a handle; a press elsewhere could start a new fill and
        // the row would check the wrong thing.
        ASSERT_EQ(Tool()->GetDragState(), FillEdit::kHandleDrag);
        MoveHeld(half, keys);
        if (row.keys == DragRow::ShiftLetGo)
            SetScriptedModifiers(Qt::NoModifier);
        MoveHeld(to, keys);
        const CPoint s = DragStartInObject(), q = DragPointInObject();
        harness.Release(to, Qt::LeftButton, keys);
        harness.Settle();
        // Ends the scripting, so that no key carries over into the next row.
        SetScriptedModifiers(std::nullopt);
        // The check must come before the undo below, which takes the dragged fill away again.
        row.check(*this, s, q);
        EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Object Fill"});
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        harness.Settle();
        EXPECT_EQ(Bytes(), before);
    }
}

// The stop at 3000 has its handle at 72000 of 240000. Dragged to 200000 it comes to about 8333,
// past its neighbour at 6000, so the two change places in the list.
TEST_F(FillHandleSet, AStopPassingItsNeighbourIsSortedAndStaysSelected)
{
    VorelGDI::CFillLinear fill(Pairs({{0, 0x000000}, {3000, 0x0000FF}, {6000, 0x00FF00}, {10000, 0xFFFFFF}}));
    fill.SetControlPoints(CPoint(0, 60000), CPoint(240000, 60000));
    SetBoxFill(fill);
    UseFillTool();
    HandleDrag(FromObject(CPoint(72000, 60000)), FromObject(CPoint(200000, 60000)));
    const VorelGDI::ColourIntPairs& pairs = BoxGradient()->GetColourIntPairs();
    EXPECT_EQ(pairs.GetColour(1).GetRGB(), 0x00FF00u);
    EXPECT_EQ(pairs.GetColour(2).GetRGB(), 0x0000FFu);
    EXPECT_GT(pairs.GetPosition(2), 8000);
    // The index goes from 1 to 2 with the stop; the colour check that follows shows that it is
    // still the dragged stop and not merely the same slot.
    EXPECT_EQ(Handles()->GetSelected(), 2);
    EXPECT_EQ(Handles()->GetStopColour()->GetRGB(), 0x0000FFu);
}

TEST_F(FillHandleSet, DeleteRemovesOnlyStopsThatCanGo)
{
    struct Row
    {
        const char* name;
        std::function<std::unique_ptr<VorelGDI::CFill>()> fill;
        // An index among the handles, not among the stops. For an ellipse 0 to 2 are the centre
        // and axis points and 3 is the middle stop; for a conical fill 2 is the middle stop and 3
        // the last.
        int selected;
        int stopsAfter;
    };
    const auto linear = [] { return std::make_unique<VorelGDI::CFillLinear>(Linear(CPoint(0, 60000), CPoint(240000, 60000))); };
    const auto ellipse = [] { return std::make_unique<VorelGDI::CFillEllipse>(Ellipse()); };
    // The conical fill has only its two end stops, so one is added in the middle. Every row thus
    // starts with three stops.
    const auto conical = [] {
        auto fill = std::make_unique<VorelGDI::CFillConical>(Conical());
        fill->Add(5000, VorelGDI::CRGBColour(0x00FF00));
        return fill;
    };
    const Row rows[] = {
        {"linear first", linear, 0, 3},       {"linear last", linear, 2, 3},     {"linear middle", linear, 1, 2},
        {"ellipse axis point", ellipse, 1, 3}, {"ellipse middle", ellipse, 3, 2}, {"conical last", conical, 3, 3},
        {"conical middle", conical, 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        SetBoxFill(*row.fill());
        UseFillTool();
        harness.Document().GetCmdStack()->Clear();
        Handles()->SetSelected(row.selected);
        harness.Key(Qt::Key_Delete);
        harness.Settle();
        EXPECT_EQ(BoxGradient()->GetColourIntPairs().GetCount(), row.stopsAfter);
        // Three stops left means that nothing was removed, and then no empty undo step may appear
        // either.
        EXPECT_EQ(UndoSteps(harness.Document()).size(), row.stopsAfter == 3 ? 0u : 1u);
        // The object itself stays: these tools never delete objects.
        EXPECT_EQ(box->GetParent() != nullptr, true);
    }
}

TEST_F(FillHandleSet, ColoursDroppedAcrossAConicalFillAddStopsAtTheMiddle)
{
    SetBoxFill(Conical());
    UseFillTool();
    // A quarter turn either side of the start point.
    for (const CPoint at : {CPoint(120000, 160000), CPoint(120000, -40000)}) {
        SCOPED_TRACE(at.y);
        // Both points lie 100000 from the centre, on the circle through the start point. The
        // second is above the box, so a drop need not fall inside it.
        const CPoint client = harness.View().PaperToClient(FromObject(at));
        ASSERT_TRUE(Handles()->DropColour(VorelGDI::CRGBColour(0x00FF00), client));
        const VorelGDI::ColourIntPairs& pairs = BoxGradient()->GetColourIntPairs();
        ASSERT_EQ(pairs.GetCount(), 3);
        // A quarter turn is half of the half turn the stops cover, hence 5000 on either side. The
        // tolerance of 60 is about one degree.
        EXPECT_NEAR(pairs.GetPosition(1), 5000, 60);
        // Takes the new stop away, so that the next drop also starts from two stops.
        harness.Document().GetCmdStack()->Undo();
        harness.Settle();
    }
    // Far from the circle nothing lands.
    EXPECT_FALSE(Handles()->DropColour(VorelGDI::CRGBColour(0x00FF00),
                                       harness.View().PaperToClient(FromObject(CPoint(125000, 65000)))));
}

TEST_F(FillHandleSet, NewFillsKeepTheOldAxisTurnAndTheRightProportions)
{
    struct Row
    {
        const char* name;
        std::function<std::unique_ptr<VorelGDI::CFill>()> fill;
        // The length of B's axis as a share of A's.
        double bShare;
    };
    // A new ellipse: B at the old quarter turn, as far as the box's aspect
    // says (half); a new tile 100 pixels wide on a 200 x 100 picture: B
    // half as far, at a right angle.
    const Row rows[] = {
        {"ellipse", [] { return std::make_unique<VorelGDI::CFillEllipse>(Ellipse()); }, 0.5},
        {"bitmap", [] { return std::make_unique<VorelGDI::CFillBitmap>(Bitmap()); }, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        SetBoxFill(*row.fill());
        UseFillTool();
        harness.Document().GetCmdStack()->Clear();
        // Away from all handles of either old fill, so the press starts a new fill instead of
        // dragging an old handle.
        const CPoint from = FromObject(CPoint(30000, 100000));
        CreatingDrag(from, from + CSize(100 * 750, 0));
        const std::vector<CPoint> c = BoxFill()->GetControls();
        const CPoint s = DragStartInObject(), q = DragPointInObject();
        EXPECT_EQ(c[0], s);
        ExpectNear(c[1], q, row.name == std::string("bitmap") ? 1 : 0);
        // B is straight above the start, as the old fill's was. A drag of 75000 to the right puts
        // it 37500 up, near (30000, 62500).
        ExpectNear(c[2], CPoint(s.x, LONG(std::lround(s.y - row.bShare * (q.x - s.x)))), 1);
        EXPECT_EQ(UndoSteps(harness.Document()), std::vector<std::u16string>{u"Object Fill"});
    }
}

// The press at (100000, 20000) does not become the start: with Ctrl that is the middle of the
// box's left edge, and only the end follows the pointer.
TEST_F(FillHandleSet, CtrlStartsANewLinearFillAtTheLeftCentre)
{
    UseFillTool();
    SetScriptedModifiers(Qt::ControlModifier);
    CreatingDrag(FromObject(CPoint(100000, 20000)), FromObject(CPoint(200000, 30000)), Qt::ControlModifier);
    const auto* linear = dynamic_cast<const VorelGDI::CFillLinear*>(BoxFill());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->GetStart(), CPoint(0, 60000));
    EXPECT_EQ(linear->GetEnd(), DragPointInObject());
}

TEST_F(FillHandleSet, AnAxisOfNoLengthGivesTheMiddleAndAPlainCompanion)
{
    // A drag that came back to its start leaves both control points on one.
    SetBoxFill(Linear(CPoint(50000, 50000), CPoint(50000, 50000)));
    UseFillTool();
    // A position is a share of the axis length, which is zero here. The middle is the answer for
    // any point, be it on the axis point, far away or at negative coordinates.
    for (const CPoint at : {CPoint(50000, 50000), CPoint(90000, 10000), CPoint(-10, 3)})
        EXPECT_EQ(Handles()->StopPositionAt(at), 5000);
    SetBoxFill(Conical());
    VorelGDI::CFillConical point;
    point.SetControls(CPoint(70000, 70000), CPoint(70000, 70000));
    SetBoxFill(point);
    // The same for a conical fill whose start point lies on its centre, where no angle can be
    // measured from the axis.
    EXPECT_EQ(Handles()->StopPositionAt(CPoint(1000, 2000)), 5000);

    // The axis divided by has no length: factor 1 (the angle is then a
    // right angle, as no axis gives one).
    for (const int axis : {1, 2}) {
        SCOPED_TRACE(axis);
        VorelGDI::CFillEllipse flat(kThreeStops);
        // Case 1 puts A on the centre and case 2 puts B there, each time the axis that is then
        // selected.
        if (axis == 1)
            flat.SetControls(CPoint(120000, 60000), CPoint(120000, 60000), CPoint(120000, 10000));
        else
            flat.SetControls(CPoint(120000, 60000), CPoint(220000, 60000), CPoint(120000, 60000));
        SetBoxFill(flat);
        ASSERT_TRUE(Handles()->IsKindOf(RUNTIME_CLASS(FillEditEllipse)));
        Handles()->Start(0);
        Handles()->SetSelected(axis);
        // The offset is (3000, 4000), which is 5000 long, so with factor 1 the companion must also
        // lie 5000 from p, give or take the rounding.
        const CPoint p(1000, 1000), q(4000, 5000);
        const CPoint companion = Handles()->CompanionAxisPoint(p, q);
        EXPECT_NEAR(Distance(p, companion), Distance(p, q), 1.5);
        Handles()->Cancel();
    }
    // Neither the fills set above, the questions asked nor the cancelled drags leave anything to
    // undo.
    EXPECT_TRUE(UndoSteps(harness.Document()).empty());
}

TEST_F(FillHandleSet, StatusTextsFollowKindCaseAndBusyness)
{
    struct Row
    {
        const char* name;
        std::function<std::unique_ptr<VorelGDI::CFill>()> fill;
        bool transparency;
        // Drag state 0 or 31, or a handle of the fill (state 32).
        int state;
        // Used only by rows with state 32; the others leave it empty.
        CPoint handle;
        // String resource numbers for the text over the handle and the text while dragging it.
        // Rows without a handle have 0 for busy, as the loop goes on to the next row before
        // reading it.
        UINT hover, busy;
    };
    const auto linear = [] { return std::make_unique<VorelGDI::CFillLinear>(Linear(CPoint(0, 60000), CPoint(240000, 60000))); };
    const auto ellipse = [] { return std::make_unique<VorelGDI::CFillEllipse>(Ellipse()); };
    const auto conical = [] { return std::make_unique<VorelGDI::CFillConical>(Conical()); };
    const auto bitmap = [] { return std::make_unique<VorelGDI::CFillBitmap>(Bitmap()); };
    // Transparency fills take levels where the others take colours, but use the same controls, so
    // their handles sit at the same points.
    const auto fade = [] {
        auto fill = std::make_unique<VorelGDI::CTransparencyLinear>(Levels({{0, 255}, {5000, 100}, {10000, 0}}));
        fill->SetControlPoints(CPoint(0, 60000), CPoint(240000, 60000));
        return fill;
    };
    // Two levels are enough: the last one has its handle opposite the start point, at (20000,
    // 60000).
    const auto sweep = [] {
        auto fill = std::make_unique<VorelGDI::CTransparencyConical>(Levels({{0, 255}, {10000, 0}}));
        fill->SetControls(CPoint(120000, 60000), CPoint(220000, 60000));
        return fill;
    };
    const Row rows[] = {
        {"linear idle", linear, false, 0, {}, 2954, 0},
        {"linear creating", linear, false, 31, {}, 2953, 0},
        {"linear end", linear, false, 32, CPoint(240000, 60000), 2957, 2955},
        {"linear middle", linear, false, 32, CPoint(120000, 60000), 2958, 2956},
        {"ellipse idle", ellipse, false, 0, {}, 2944, 0},
        {"ellipse creating", ellipse, false, 31, {}, 2943, 0},
        {"ellipse centre", ellipse, false, 32, CPoint(120000, 60000), 2949, 2945},
        {"ellipse A", ellipse, false, 32, CPoint(220000, 60000), 2951, 2947},
        {"ellipse B", ellipse, false, 32, CPoint(120000, 10000), 2952, 2948},
        {"ellipse stop", ellipse, false, 32, CPoint(170000, 60000), 2950, 2946},
        {"conical idle", conical, false, 0, {}, 2936, 0},
        {"conical creating", conical, false, 31, {}, 2935, 0},
        {"conical centre", conical, false, 32, CPoint(120000, 60000), 2940, 2937},
        {"conical A", conical, false, 32, CPoint(220000, 60000), 2942, 2939},
        {"conical stop", conical, false, 32, CPoint(20000, 60000), 2941, 2938},
        {"bitmap idle", bitmap, false, 0, {}, 2928, 0},
        {"bitmap creating", bitmap, false, 31, {}, 2927, 0},
        {"bitmap O", bitmap, false, 32, CPoint(120000, 60000), 2932, 2929},
        {"bitmap A", bitmap, false, 32, CPoint(170000, 60000), 2933, 2930},
        {"bitmap B", bitmap, false, 32, CPoint(120000, 35000), 2934, 2931},
        {"transparency linear idle", fade, true, 0, {}, 3068, 0},
        {"transparency linear middle", fade, true, 32, CPoint(120000, 60000), 3072, 3070},
        {"transparency conical stop", sweep, true, 32, CPoint(20000, 60000), 3055, 3052},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        // The same flag goes to the fill and to the tool, so that the tool chosen edits the fill
        // just set.
        SetBoxFill(*row.fill(), row.transparency);
        UseFillTool(row.transparency);
        ASSERT_NE(Handles(), nullptr);
        const CString prefix = Tool()->GetSelectionPrefixText();
        CString text;
        if (row.state != 32) {
            // Sets the state directly, as its text needs no pointer. It is put back to 0 before
            // the next row so that no drag seems to be going on.
            Tool()->SetDragState(row.state);
            ASSERT_TRUE(Tool()->GetStatusText(text));
            EXPECT_EQ(text, prefix + LoadResString(row.hover));
            Tool()->SetDragState(0);
            continue;
        }
        const CPoint at = FromObject(row.handle);
        // GetStatusText is given no point, so the hit test has to come first to tell the tool
        // which handle the pointer is over.
        ASSERT_EQ(Tool()->HitTestAt(harness.View().PaperToClient(at), 0), FillEdit::kHandleDrag);
        ASSERT_TRUE(Tool()->GetStatusText(text));
        EXPECT_EQ(text, prefix + LoadResString(row.hover));
        // The last argument leaves the button down, so the text is read in the middle of the drag.
        HandleDrag(at, at + CSize(3000, 3000), Qt::NoModifier, false);
        ASSERT_TRUE(Tool()->GetStatusText(text));
        EXPECT_EQ(text, prefix + LoadResString(row.busy));
        // Escape comes while the button is still down; the release after it only lets the button
        // go.
        harness.Key(Qt::Key_Escape);
        harness.Release(at + CSize(3000, 3000));
        harness.Settle();
    }
    // Without a handle set: the tool's own text.
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    // A solid fill has no controls to drag, so the tool has no handle set to ask for a text.
    SetBoxFill(VorelGDI::CFillSolid(0x00FF00u));
    UseFillTool();
    CString text;
    ASSERT_TRUE(Tool()->GetStatusText(text));
    EXPECT_EQ(text, Tool()->GetSelectionPrefixText() + LoadResString(2959));
}
