/*
 * Edits the drop shadow of a single selected object, by dragging handles on the page or by values
 * in the context toolbar. GetParams gives a held command's new settings, or m_params when none is
 * held, and geometry, drawing and editing all read through it. Handles are computed in the
 * object's own coordinates in a fixed order: anchor, position, then opacity and blur. Apply runs
 * the held command again and repaints, while ForgetCommand makes the next edit a new step.
 * SyncFromSelection rereads the object, but only when no command is held.
 */
#include "tools/ShadowTool.h"

#include <QCursor>
#include <QPainter>

#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "app/view/ViewInput.h"
#include "colour/ui/ColourManager.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ShadowCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/commandbars/CXTPComboBoxWindow.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/commandbars/CXTPUnitEdit.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "tools/ColourPopup.h"
#include "tools/gestures/ShadowGesture.h"

IMPLEMENT_DYNCREATE(ShadowTool, SelectTool)

namespace {

constexpr double kPi = 3.14159265358979323846;
// Shadow lengths are in 96ths of an inch.
constexpr double kUnitsPerPixel = 750;
// The Distance and Blur boxes' ranges, in points.
constexpr double kMaxDistancePoints = 750;
constexpr double kMaxBlurPoints = 200;
// The lock list's items, in the order of the locks.
constexpr UINT kLockNames[] = {5443, 5444, 5445, 5446, 5442};
// The limit for dragging, in stored shadow units; the Blur box has its own limit in points.
constexpr double kMaxBlur = 200;
constexpr int kHandlePixels = 6;
// The grab square is twice as wide as the drawn handle, which makes a small dot easier to catch.
constexpr int kHitPixels = 12;
// The colour popup takes over the item last chosen from it once made.
constexpr DWORD kAdoptsChosenItemFlag = 4;
constexpr UINT kPanCursor = 15217;
constexpr UINT kCursorNoShadow = 17054;
constexpr UINT kCursorShadow = 17055;
constexpr UINT kCursorHandle = 17056;
constexpr LONG kHintObjectsChanged = 7;
constexpr LONG kHintObjectChanged = 8;
constexpr LONG kHintSpreadRect = 10;

enum : UINT
{
    kAngle = 35008,
    kAngleLabel = 35009,
    kBlur = 35010,
    kBlurLabel = 35011,
    kDistance = 35012,
    kDistanceLabel = 35013,
    kShadowColour = 35014,
    kIntensity = 35015,
    kIntensityLabel = 35016,
    kLock = 35017,
    kLockLabel = 35018,
    kOpacity = 35019,
    kOpacityLabel = 35020,
    kRemove = 35021,
    kShearX = 35022,
    kShearXLabel = 35023,
    kShearY = 35024,
    kShearYLabel = 35025,
    // The colour popup's button for more colours.
    kMoreColours = 9949,
};

V2DDblPoint Plus(const V2DDblPoint& a, double x, double y)
{
    return V2DDblPoint{a.x + x, a.y + y};
}

double Length(double x, double y)
{
    return std::hypot(x, y);
}

} // namespace

ShadowTool::ShadowTool()
{
    m_params.SetOn(false);
    RegisterCommands();
}

ShadowTool::~ShadowTool() = default;

// The returned reference changes target whenever a command starts or is forgotten, so it has to be
// fetched again after StartCommand or ForgetCommand. Edits made through an older one would go to
// the wrong settings.
DropShadowParams& ShadowTool::GetParams()
{
    return m_pCommand ? m_pCommand->EditNewSettings() : m_params;
}

// Several selected objects count as none here, which switches handles and editing off.
DrawObject* ShadowTool::GetSingleObject() const
{
    Selection* selection = GetSelection();
    return selection && selection->GetCount() == 1 ? selection->GetAt(0) : nullptr;
}

// The box is in the object's own coordinates, before rotation, and is empty when there is no
// single object.
CRect ShadowTool::GetObjectBox() const
{
    DrawObject* object = GetSingleObject();
    return object ? CRect(object->GetBBox(true)) : CRect();
}

// Lets go of the command without undoing what it did. The last edited id returns to 0, which no
// box uses, so the next edit cannot be taken for a continuation.
void ShadowTool::ForgetCommand()
{
    m_pCommand = nullptr;
    m_nLastEdited = 0;
}

// Carries out a new command with the current settings and keeps hold of it. The transaction closes
// when this method returns, but Apply can still run the same command again, which is how a series
// of edits stays one step.
void ShadowTool::StartCommand()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection)
        return;
    m_pCommand = Kernel::CPtr<ShadowCmd>(new ShadowCmd(GetParams()));
    // Each drag, each run of edits of one box and each lock is a step.
    m_pCommand->SetJoinsEarlierEdit(false);
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(m_pCommand), selection);
}

// ---- Handles ----

void ShadowTool::ComputeAnchor()
{
    // Without a single object the lock is dropped and the old anchor stays; the users of the
    // anchor test the lock or the object first.
    if (!GetSingleObject()) {
        m_nLock = LockNone;
        return;
    }
    const CRect box = GetObjectBox();
    const double midX = (box.left + box.right) / 2.0, midY = (box.top + box.bottom) / 2.0;
    // The anchor is the point that stays fixed while the shadow leans or stretches. For a box from
    // (0, 0) to (200, 100), the left lock puts it at (0, 50) and the centre lock at (100, 50).
    switch (m_nLock) {
    case LockLeft:
        m_anchor = V2DDblPoint{double(box.left), midY};
        break;
    case LockRight:
        m_anchor = V2DDblPoint{double(box.right), midY};
        break;
    case LockTop:
        m_anchor = V2DDblPoint{midX, double(box.top)};
        break;
    case LockBottom:
        m_anchor = V2DDblPoint{midX, double(box.bottom)};
        break;
    default:
        m_anchor = V2DDblPoint{midX, midY};
        break;
    }
}

void ShadowTool::ComputePositionHandle()
{
    const DropShadowParams& params = GetParams();
    const CRect box = GetObjectBox();
    const double width = box.Width(), height = box.Height();
    switch (m_nLock) {
    case LockLeft:
    case LockRight:
        // A scale of 1 reaches the opposite edge. With a width of 200, a left lock, ScaleX 1 and
        // ShearY -0.6, the handle lies 200 to the right of the anchor and 120 above it.
        m_position = Plus(m_anchor, width * params.GetScaleX(), params.GetShearY() * width);
        break;
    case LockTop:
    case LockBottom:
        m_position = Plus(m_anchor, params.GetShearX() * height, height * params.GetScaleY());
        break;
    default: {
        const double length = params.GetDistance() * kUnitsPerPixel;
        // The stored angle points half a turn away from the direction of the handle. An angle of
        // 3/4 pi becomes -pi/4, which is right and up, since y grows downwards.
        const double direction = params.GetAngle() - kPi;
        m_position = Plus(m_anchor, length * std::cos(direction), length * std::sin(direction));
        break;
    }
    }
}

void ShadowTool::ComputeOtherHandles()
{
    const DropShadowParams& params = GetParams();
    const double dx = m_position.x - m_anchor.x, dy = m_position.y - m_anchor.y;
    // Opacity slides over the middle 80 percent of the line: 0 sits at a tenth, 0.5 in the middle
    // and 1 at nine tenths. The handle therefore never covers the anchor or the position handle.
    const double fraction = 0.1 + 0.8 * params.GetOpacity();
    m_opacity = Plus(m_anchor, dx * fraction, dy * fraction);
    // Beside the position, a quarter turn clockwise from the line; a
    // shadow right under its object measures from a level line.
    const double length = Length(dx, dy);
    const double ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
    const double reach = params.GetBlur() * kUnitsPerPixel;
    // For a line running straight right, a quarter turn puts the blur handle directly below the
    // position handle.
    m_blur = Plus(m_position, -uy * reach, ux * reach);
}

// The order matters: the position is measured from the anchor, and the other handles from both.
void ShadowTool::ComputeHandles()
{
    ComputeAnchor();
    ComputePositionHandle();
    ComputeOtherHandles();
}

V2DDblPoint ShadowTool::ToObject(const CPoint& paper) const
{
    DrawObject* object = GetSingleObject();
    // If the object or the tile engine is missing, the paper point comes back unmapped.
    TileEngine* engine = GetTileEngine();
    double x = paper.x, y = paper.y;
    if (object && engine)
        engine->GetObjectTransform(object, false).GetInverse().ApplyTo(x, y);
    return V2DDblPoint{x, y};
}

int ShadowTool::HitTestHandles(const CPoint& paper)
{
    DrawObject* object = GetSingleObject();
    DornelView* view = GetDornelView();
    if (m_nLock == LockNone || !object || !view)
        return HandleNone;
    // Handles are compared in client pixels, so the grab zone is the same at any zoom and
    // rotation.
    const V2DLtGeneral toClient = ObjectToClient(object);
    const CPoint client = view->PaperToClient(paper);
    const auto hits = [&](const V2DDblPoint& handle) {
        double x = handle.x, y = handle.y;
        toClient.ApplyTo(x, y);
        return std::abs(client.x - x) <= kHitPixels / 2.0 && std::abs(client.y - y) <= kHitPixels / 2.0;
    };
    // Tested first so that position wins where handles overlap; at a blur of 0 the blur handle
    // lies exactly on it.
    if (hits(m_position))
        return HandlePosition;
    if (hits(m_opacity))
        return HandleOpacity;
    if (hits(m_blur))
        return HandleBlur;
    return HandleNone;
}

// ---- Drag steps ----

void ShadowTool::StepOpacity(const V2DDblPoint& point)
{
    const double whole = Length(m_position.x - m_anchor.x, m_position.y - m_anchor.y);
    // With the position right on the anchor there is no line to measure along, so the opacity is
    // left alone instead of dividing by zero.
    if (whole == 0)
        return;
    // Uses the distance from the anchor in whatever direction, not the projection on the line. On
    // a line of 1000, a pointer 700 away gives 0.7 and so an opacity of 0.6 / 0.8 = 0.75.
    const double ratio = std::clamp(Length(point.x - m_anchor.x, point.y - m_anchor.y) / whole, 0.1, 0.9);
    GetParams().SetOpacity((ratio - 0.1) / 0.8);
    ComputeOtherHandles();
}

void ShadowTool::StepBlur(const V2DDblPoint& point)
{
    const double dx = m_position.x - m_anchor.x, dy = m_position.y - m_anchor.y;
    const double length = Length(dx, dy);
    const double ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
    // Signed distance from the line: positive on the blur handle's side.
    const double side = ux * (point.y - m_position.y) - uy * (point.x - m_position.x);
    GetParams().SetBlur(side <= 0 ? 0 : std::min(side / kUnitsPerPixel, kMaxBlur));
    ComputeOtherHandles();
}

void ShadowTool::StepPosition(const V2DDblPoint& at, bool constrain)
{
    // Taking off the grab offset keeps the handle from jumping to the pointer when it was caught
    // off centre.
    V2DDblPoint point{at.x - m_grabOffset.x, at.y - m_grabOffset.y};
    if (constrain) {
        // Onto the nearest direction at a multiple of 15 degrees, keeping
        // the distance along it.
        const double dx = point.x - m_anchor.x, dy = point.y - m_anchor.y;
        const double step = kPi / 12;
        // Rounds to whole steps: 50 degrees is 3.33 steps, which rounds to 3 and gives 45 degrees.
        const double direction = std::round(std::atan2(dy, dx) / step) * step;
        const double along = dx * std::cos(direction) + dy * std::sin(direction);
        point = Plus(m_anchor, along * std::cos(direction), along * std::sin(direction));
    }
    m_position = point;
    DropShadowParams& params = GetParams();
    const double dx = m_position.x - m_anchor.x, dy = m_position.y - m_anchor.y;
    const CRect box = GetObjectBox();
    // A box with no width or height counts as 1, since both are divisors below.
    const double width = box.Width() > 0 ? box.Width() : 1, height = box.Height() > 0 ? box.Height() : 1;
    switch (m_nLock) {
    case LockLeft:
    case LockRight:
        // The inverse of ComputePositionHandle. With a width of 200 and the handle 100 left of the
        // anchor and 50 below it, the scale is -0.5 and the shear 0.25.
        params.SetShearY(dy / width);
        params.SetScaleX(dx / width);
        params.SetShearX(0);
        params.SetScaleY(1);
        // The handle sets only shear and scale under an edge lock; angle and distance are fixed by
        // the side. The left lock has no offset, while the right lock has one as long as the
        // object is wide.
        params.SetAngle(m_nLock == LockLeft ? 0 : kPi);
        params.SetDistance(m_nLock == LockLeft ? 0 : width / kUnitsPerPixel);
        break;
    case LockTop:
    case LockBottom:
        params.SetShearX(dx / height);
        params.SetScaleY(dy / height);
        params.SetShearY(0);
        params.SetScaleX(1);
        // The top lock has a distance of 0, and the bottom lock uses the object's height in the
        // same way as the right lock uses its width.
        params.SetAngle(kPi / 2);
        params.SetDistance(m_nLock == LockTop ? 0 : height / kUnitsPerPixel);
        break;
    default: {
        params.SetDistance(Length(dx, dy) / kUnitsPerPixel);
        // Adds back the half turn that ComputePositionHandle takes off, then folds the result
        // below a full turn. A handle straight right of the anchor has a direction of 0 and is
        // stored as pi.
        double angle = std::atan2(dy, dx) + kPi;
        angle = std::fmod(angle, 2 * kPi);
        if (angle < 0)
            angle += 2 * kPi;
        params.SetAngle(angle);
        params.SetShearX(0);
        params.SetShearY(0);
        params.SetScaleX(1);
        params.SetScaleY(1);
        break;
    }
    }
    // The position was set directly above, so only the handles that depend on it are computed
    // again.
    ComputeOtherHandles();
}

// Begins a position drag, first giving an object without a shadow lock a centred one with no shear
// and full scale. When a lock already exists, m_position must be current from an earlier
// computation.
void ShadowTool::CreateOrMoveShadow(const V2DDblPoint& start)
{
    DropShadowParams& params = GetParams();
    const bool creating = m_nLock == LockNone;
    if (creating) {
        m_nLock = LockCentre;
        params.SetLock(LockCentre);
        params.SetShearX(0);
        params.SetShearY(0);
        params.SetScaleX(1);
        params.SetScaleY(1);
        ComputeAnchor();
        ComputePositionHandle();
    } else {
        ComputeAnchor();
    }
    m_nPressedHandle = HandlePosition;
    // Taken from the drag's start point, so the handle moves by as much as the pointer does,
    // wherever the drag began.
    m_grabOffset = V2DDblPoint{start.x - m_position.x, start.y - m_position.y};
    StepPosition(ToObject(GetDragPoint()), false);
    // Only creation changes the lock, and the lock decides which controls the toolbar shows.
    if (creating)
        RefreshContextToolbar(true);
}

// ---- Applying ----

void ShadowTool::Apply()
{
    // Runs the same command again on the selection, then copies its settings so that they outlive
    // the command. Without a held command this only repaints.
    if (m_pCommand) {
        if (Selection* selection = GetSelection())
            m_pCommand->Do(selection);
        m_params.CopyFrom(m_pCommand->GetNewSettings());
    }
    RefreshHandles();
}

void ShadowTool::RefreshHandles()
{
    DrawObject* object = GetSingleObject();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!object || !engine || !document)
        return;
    // All areas are worked out in the object's coordinates and then mapped to paper, where
    // invalidation happens.
    const V2DLtGeneral toPaper = engine->GetObjectTransform(object, false);
    const CSize reach = PixelsToPaper(kHitPixels / 2);
    CRect area;
    // Without a lock no handles show, so the new area stays empty and only the old one and the
    // object are repainted.
    if (m_nLock != LockNone) {
        double left = m_anchor.x, top = m_anchor.y, right = m_anchor.x, bottom = m_anchor.y;
        for (const V2DDblPoint& handle : {m_position, m_opacity, m_blur}) {
            left = std::min(left, handle.x);
            top = std::min(top, handle.y);
            right = std::max(right, handle.x);
            bottom = std::max(bottom, handle.y);
        }
        // Rounded outwards, so a handle at a fractional coordinate is not cut off.
        RECT box{LONG(std::floor(left)), LONG(std::floor(top)), LONG(std::ceil(right)), LONG(std::ceil(bottom))};
        toPaper.ApplyTo(box);
        area = CRect(box);
        area.NormalizeRect();
        area.InflateRect(reach.cx, reach.cy);
    }
    RECT bounds = object->GetBBox(true);
    toPaper.ApplyTo(bounds);
    CRect objectArea(bounds);
    objectArea.NormalizeRect();
    objectArea.InflateRect(reach.cx, reach.cy);
    // The area from the last call is included because the handles have moved; without it their old
    // image would remain on screen.
    for (const CRect& dirty : {m_handleArea, objectArea, area}) {
        if (dirty.IsRectEmpty())
            continue;
        ViewAreaHint hint(nullptr, dirty);
        document->UpdateAllViews(nullptr, kHintSpreadRect, &hint);
    }
    document->UpdateAllViews(nullptr, kHintObjectChanged, object);
    m_handleArea = area;
}

void ShadowTool::SyncFromSelection()
{
    // A held command's settings take precedence over what is stored in the object. Callers that
    // need a fresh reading call ForgetCommand first.
    if (m_pCommand)
        return;
    const int before = m_nLock;
    DrawObject* object = GetSingleObject();
    if (object) {
        // Reading leaves the object alone: only a command changes it.
        m_params.ReadFrom(static_cast<const DrawObject&>(*object));
        m_nLock = int(m_params.GetLock());
        // A shadow that is on but names no lock is edited as centred. One that is off has no lock
        // here, whatever it has stored, and so no handles.
        if (m_nLock == LockNone && m_params.GetOn())
            m_nLock = LockCentre;
        if (!m_params.GetOn())
            m_nLock = LockNone;
    } else {
        m_nLock = LockNone;
    }
    ComputeHandles();
    // Rebuilding the toolbar is left for when its set of controls really changes.
    if (m_nLock != before)
        RefreshContextToolbar(true);
    RefreshHandles();
}

// ---- Editing by value ----

double ShadowTool::GetParameterValue(UINT id)
{
    // Gives the values in the boxes' terms: whole degrees, lengths in document units and
    // percentages. EditParameter does the reverse conversions, so the two must be changed
    // together.
    const DropShadowParams& params = GetParams();
    switch (id) {
    case kAngle:
        return std::round(params.GetAngle() * 360 / (2 * kPi));
    case kDistance:
        return params.GetDistance() * kUnitsPerPixel;
    case kBlur:
        return params.GetBlur() * kUnitsPerPixel;
    case kIntensity:
        return params.GetIntensity() * 100;
    case kOpacity:
        return params.GetOpacity() * 100;
    case kShearX:
        // Maps a shear from -3 to 3 onto -100 to 100, so 0.6 shows as 3.6 / 6 * 200 - 100 = 20.
        return (params.GetShearX() + 3) / 6 * 200 - 100;
    case kShearY:
        return (params.GetShearY() + 3) / 6 * 200 - 100;
    case kLock:
        return m_nLock;
    default:
        return 0;
    }
}

// Takes a value in the form GetParameterValue returns, writes it to the held command and applies
// it. Successive edits of one box reuse that command; moving to another box starts a new one.
void ShadowTool::EditParameter(UINT id, double value)
{
    if (!GetSingleObject())
        return;
    // Running the command can notify this tool through OnUpdate, which would otherwise drop the
    // command in the middle of the edit.
    m_bBusy = true;
    if (!m_pCommand || m_nLastEdited != id) {
        ForgetCommand();
        StartCommand();
    }
    // Fetched only now, since StartCommand may just have replaced the settings that GetParams
    // refers to.
    DropShadowParams& params = GetParams();
    switch (id) {
    case kAngle:
        params.SetAngle(value / 360 * 2 * kPi);
        break;
    case kDistance:
        params.SetDistance(value / kUnitsPerPixel);
        break;
    case kBlur:
        params.SetBlur(value / kUnitsPerPixel);
        break;
    case kIntensity:
        params.SetIntensity(value / 100);
        break;
    case kOpacity:
        params.SetOpacity(value / 100);
        break;
    case kShearX:
        params.SetShearX((value + 100) / 200 * 6 - 3);
        break;
    case kShearY:
        params.SetShearY((value + 100) / 200 * 6 - 3);
        break;
    default:
        break;
    }
    m_nLastEdited = id;
    // Blur, intensity and opacity do not move the position handle, so it is recomputed only for
    // the four values that can.
    if (id == kAngle || id == kDistance || id == kShearX || id == kShearY)
        ComputePositionHandle();
    ComputeOtherHandles();
    Apply();
    m_bBusy = false;
}

// Switches to another lock and gives the shadow a preset shape for it, as one separate step. An
// unchanged lock, one out of range or a missing object is ignored.
void ShadowTool::ChangeLock(int lock)
{
    if (lock == m_nLock || lock < LockCentre || lock > LockBottom || !GetSingleObject())
        return;
    m_nLock = lock;
    m_bBusy = true;
    // Forgotten first so that the lock and the on state are written to m_params, from which the
    // new command is then made.
    ForgetCommand();
    DropShadowParams& before = GetParams();
    before.SetOn(true);
    before.SetLock(lock);
    StartCommand();
    ComputeAnchor();
    // A new reference, because GetParams now gives the command's settings and no longer m_params.
    DropShadowParams& params = GetParams();
    const CRect box = GetObjectBox();
    switch (lock) {
    case LockCentre:
        params.SetAngle(3 * kPi / 4);
        // Half the diagonal: a box of 30000 by 40000 puts the handle 25000 units from the centre,
        // up and to the right.
        params.SetDistance(Length(box.Width(), box.Height()) / 2 / kUnitsPerPixel);
        params.SetShearX(0);
        params.SetShearY(0);
        params.SetScaleX(1);
        params.SetScaleY(1);
        break;
    case LockLeft:
    case LockRight:
        params.SetShearY(-0.6);
        params.SetShearX(0);
        // The sign sends the handle from the anchored edge across to the opposite one: rightwards
        // from the left edge, leftwards from the right.
        params.SetScaleX(lock == LockLeft ? 1 : -1);
        params.SetScaleY(1);
        params.SetAngle(lock == LockLeft ? 0 : kPi);
        params.SetDistance(lock == LockLeft ? 0 : box.Width() / kUnitsPerPixel);
        break;
    // The range check at the top leaves only the top and bottom locks for this case.
    default:
        params.SetShearX(0.6);
        params.SetShearY(0);
        params.SetScaleX(1);
        params.SetScaleY(lock == LockTop ? 1 : -1);
        params.SetAngle(kPi / 2);
        params.SetDistance(lock == LockTop ? 0 : box.Height() / kUnitsPerPixel);
        break;
    }
    ComputePositionHandle();
    ComputeOtherHandles();
    Apply();
    m_bBusy = false;
    // Ends the step here, so that a following box edit does not join the change of lock.
    ForgetCommand();
    RefreshContextToolbar(true);
}

// Turns the shadow off through a command of its own, resets the tool's state and goes back to the
// plain SelectTool.
void ShadowTool::RemoveShadow()
{
    ForgetCommand();
    m_params = DropShadowParams();
    m_params.SetOn(false);
    if (Selection* selection = GetSelection(); selection && GetDornelView()) {
        CmdTransaction transaction(GetDornelView()->GetDornelDoc(), CString());
        // Kept in a local variable and not in m_pCommand, so no later edit can continue the
        // removal.
        Kernel::CPtr<ShadowCmd> remove(new ShadowCmd(m_params));
        remove->SetJoinsEarlierEdit(false);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(remove), selection);
    }
    // Reset before the repaint, so that the handle area comes out empty and the old handles are
    // erased.
    m_nLock = LockNone;
    m_nPressedHandle = HandleNone;
    RefreshHandles();
    if (DornelView* view = GetDornelView())
        view->SetCurrentToolByClass(RUNTIME_CLASS(SelectTool), true, true);
}

void ShadowTool::ChooseShadowColour()
{
    DornelView* view = GetDornelView();
    if (!view || !GetSingleObject())
        return;
    const VorelGDI::CRGBColour start(GetParams().GetColour());
    ColourManager chooser(view->GetDornelDoc(), &start, view);
    // Leaving the dialog by anything but OK changes nothing.
    if (chooser.DoModal() != IDOK)
        return;
    SetShadowColour(chooser.GetNewColour().GetRGB());
}

void ShadowTool::PickShadowColour(const VorelGDI::CFill& picked)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&picked);
    // Only a solid fill has the one colour a shadow needs; any other kind of fill is ignored.
    if (!solid || !GetSingleObject())
        return;
    // A shaded cell gives its shaded colour.
    SetShadowColour(VorelGDI::CColour::GetTintedRGB(solid->GetColour().GetTintedRGB(), solid->GetShade()));
}

// The colour and the on state are set on m_params before the command is made, so starting the
// command is enough and Apply is not needed. Forgetting it on both sides makes each choice of
// colour a step of its own.
void ShadowTool::SetShadowColour(DWORD colour)
{
    m_bBusy = true;
    ForgetCommand();
    GetParams().SetOn(true);
    GetParams().SetColour(colour);
    StartCommand();
    m_params.CopyFrom(GetParams());
    ForgetCommand();
    m_bBusy = false;
    RefreshHandles();
}

void ShadowTool::OnStoryRootEvent()
{
    // During a drag the held command must survive, so the event is ignored until the pointer is
    // free.
    if (IsDragging())
        return;
    ForgetCommand();
    SyncFromSelection();
}

// ---- Life cycle ----

void ShadowTool::Activate()
{
    SelectTool::Activate();
    SyncFromSelection();
    m_nPressedHandle = HandleNone;
}

void ShadowTool::Deactivate()
{
    SelectTool::Deactivate();
    // Clearing the lock first makes the repaint in Apply erase the handles instead of outlining
    // new ones. A command still held is run once more there.
    m_nLock = LockNone;
    m_nPressedHandle = HandleNone;
    Apply();
    m_handleArea = CRect();
}

void ShadowTool::OnSelectionChanged()
{
    SelectTool::OnSelectionChanged();
    // Needed before the sync, which does nothing while a command is held and would keep the
    // previous object's shadow.
    ForgetCommand();
    SyncFromSelection();
}

void ShadowTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    SelectTool::OnUpdate(sender, hint, hintObject);
    // Set while this tool runs its own commands, whose updates must not end the current step.
    if (m_bBusy)
        return;
    // Anyone else's change starts the next edit as a step of its own.
    ForgetCommand();
    // Other hints only end the step; this one also rereads the shadow from the object.
    if (hint == kHintObjectsChanged)
        SyncFromSelection();
}

const CRuntimeClass* ShadowTool::GetSelectionToolClass()
{
    Selection* selection = GetSelection();
    if (selection && selection->GetCount() == 1)
        return nullptr;
    return SelectTool::GetSelectionToolClass();
}

// ---- Input ----

int ShadowTool::HitTestAt(const CPoint& client, UINT)
{
    // Every point counts as a shadow drag, so a press away from the handles can start one too.
    // Only the hovered handle differs, and the press, the cursor and the status text read it from
    // here.
    SetDragState(kShadowDrag);
    m_nHoveredHandle = HitTestHandles(ToPaper(client));
    return kShadowDrag;
}

void ShadowTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetDragState() == StateRightPress) {
        SelectTool::OnPress(flags, client);
        return;
    }
    // This branch ends without starting a drag: away from the handles it selects at the point, and
    // on a handle it keeps the selection.
    if (WaitForDrag(250) == 0x0202) {
        if (m_nHoveredHandle == HandleNone)
            SelectAtPoint(flags, client, true);
        m_nPressedHandle = m_nHoveredHandle;
        return;
    }
    // Fixed before the drag starts, since the hovered handle may change as the pointer moves.
    m_nPressedHandle = m_nHoveredHandle;
    if (GetSingleObject())
        BeginDragInState(kShadowDrag, flags, client.x, client.y);
}

void ShadowTool::OnDragStart(UINT flags)
{
    // Goes straight to MouseTool, past SelectTool's own drag handling, because the gesture does
    // the work here. The move and end steps do the same.
    MouseTool::OnDragStart(flags);
    if (GetDragState() != kShadowDrag)
        return;
    m_pShadowGesture = std::make_unique<ShadowGesture>(*this);
    m_pShadowGesture->Start(flags);
}

void ShadowTool::OnDragMove(UINT flags)
{
    MouseTool::OnDragMove(flags);
    if (m_pShadowGesture)
        m_pShadowGesture->Step(flags);
}

void ShadowTool::OnDragEnd(UINT flags)
{
    // Moved into a local variable, so the member is already empty while the gesture finishes, and
    // the gesture is destroyed before the base class ends the drag.
    if (const std::unique_ptr<DragGesture> gesture = std::move(m_pShadowGesture))
        gesture->Finish(flags);
    MouseTool::OnDragEnd(flags);
}

void ShadowTool::Cancel()
{
    // Anything other than a running shadow gesture is left to the base tool to cancel.
    if (!IsDragging() || !m_pShadowGesture) {
        SelectTool::Cancel();
        return;
    }
    MouseTool::Cancel();
    if (const std::unique_ptr<DragGesture> gesture = std::move(m_pShadowGesture))
        gesture->Cancel();
    SetDragState(StateNone);
    UpdateCursor();
}

// ---- Drawing ----

void ShadowTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // While a drag runs, the base tool's feedback is left out and only the shadow handles are
    // drawn.
    if (!IsDragging())
        SelectTool::DrawTransients(surface, invalidate);
    DrawShadowHandles(surface, invalidate);
}

void ShadowTool::DrawShadowHandles(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    DrawObject* object = GetSingleObject();
    if (m_nLock == LockNone || !object)
        return;
    // An invalidating pass draws nothing; it marks the old and new handle areas for repainting.
    if (invalidate) {
        RefreshHandles();
        return;
    }
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    // The handles are painted straight onto the screen bitmap, so other kinds of surface get none.
    if (!screen || !screen->GetBitmap())
        return;
    // Qt allows only one active painter on an image, so the surface has to release it before the
    // QPainter below opens it.
    surface.EndPainting();
    const V2DLtGeneral toClient = ObjectToClient(object);
    const auto client = [&toClient](const V2DDblPoint& point) {
        double x = point.x, y = point.y;
        toClient.ApplyTo(x, y);
        return QPointF(x, y);
    };
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grey(128, 128, 128);
    painter.setPen(QPen(grey, 0.5));
    painter.drawLine(client(m_anchor), client(m_position));
    painter.drawLine(client(m_anchor), client(m_blur));
    const DWORD colour = GetParams().GetColour();
    // The lowest byte is red and the third is blue, so 0x0000FF is pure red.
    const QColor shadow(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    // The opacity handle shows its value as a grey level: full opacity is black (0), a quarter is
    // 191 and none is white (255).
    const int level = int(std::lround(255 * (1 - std::clamp(GetParams().GetOpacity(), 0.0, 1.0))));
    // Drawn in this order, so the position handle ends up on top, matching its priority in the hit
    // test.
    const std::pair<V2DDblPoint, QColor> handles[] = {
        {m_anchor, Qt::white},
        {m_opacity, QColor(level, level, level)},
        {m_blur, Qt::white},
        {m_position, shadow},
    };
    const double radius = kHandlePixels / 2.0;
    for (const auto& [point, fill] : handles) {
        const QPointF at = client(point);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(at, radius, radius);
        // The outline shows on any ground.
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(grey, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, radius, radius);
        painter.restore();
    }
}

// ---- Cursor and status ----

bool ShadowTool::GetCursor(QCursor& cursor)
{
    // Panning takes priority over whatever handle was last under the pointer.
    if (GetDragState() == kPan) {
        cursor = CXTPCursorManager::LoadCursorW(kPanCursor);
        return true;
    }
    UINT id = kCursorNoShadow;
    if (m_nHoveredHandle != HandleNone)
        id = kCursorHandle;
    else if (m_nLock != LockNone)
        id = kCursorShadow;
    cursor = CXTPCursorManager::LoadCursorW(id);
    return true;
}

bool ShadowTool::GetStatusText(CString& text)
{
    UINT hint = 0;
    switch (m_nHoveredHandle) {
    case HandleOpacity:
        hint = 3032;
        break;
    case HandleBlur:
        hint = 3027;
        break;
    case HandlePosition:
        // The position handle moves a centred shadow but leans and stretches one locked to an
        // edge, so the hint differs.
        hint = m_nLock == LockCentre ? 3028 : 3031;
        break;
    default:
        hint = m_nLock == LockNone ? 3030 : 3029;
        break;
    }
    text = GetSelectionPrefix() + LoadResString(hint);
    return true;
}

void ShadowTool::BuildContextToolbar()
{
    static constexpr UINT kCommon[] = {kRemove,   kLockLabel,   kLock,         kShadowColour, kIntensityLabel,
                                       kIntensity, kOpacityLabel, kOpacity, kBlurLabel,    kBlur};
    for (const UINT id : kCommon)
        AddContextControl(id);
    // Each lock gets just the boxes for values its position handle depends on: distance and angle
    // for the centre, vertical shear for the sides, horizontal shear for top and bottom. This is
    // why a change of lock must refresh the toolbar.
    switch (m_nLock) {
    case LockCentre:
        for (const UINT id : {kDistanceLabel, kDistance, kAngleLabel, kAngle})
            AddContextControl(id);
        break;
    case LockLeft:
    case LockRight:
        for (const UINT id : {kShearYLabel, kShearY})
            AddContextControl(id);
        break;
    case LockTop:
    case LockBottom:
        for (const UINT id : {kShearXLabel, kShearX})
            AddContextControl(id);
        break;
    default:
        break;
    }
}

bool ShadowTool::CreateContextControl(ContextControlCreate* record)
{
    // Only the colour button is built here; every other control is left to the base tool.
    if (!record || record->id != kShadowColour)
        return SelectTool::CreateContextControl(record);
    // The hooks capture this tool and look up the view and colour when called, so they follow
    // later changes but must not be called after the tool is gone.
    ColourPopupHooks hooks;
    hooks.document = [this]() -> DornelDoc* {
        DornelView* view = GetDornelView();
        return view ? view->GetDornelDoc() : nullptr;
    };
    hooks.picked = [this](const VorelGDI::CFill& picked) { PickShadowColour(picked); };
    hooks.shown = [this]() -> std::unique_ptr<VorelGDI::CFill> {
        return std::make_unique<VorelGDI::CFillSolid>(GetParams().GetColour());
    };
    return CreateColourPopup(record, kAdoptsChosenItemFlag, ColourPopupCaption::TearOffCaption, std::move(hooks));
}

void ShadowTool::OnContextControlCreated(ContextControlCreate* record)
{
    SelectTool::OnContextControlCreated(record);
    if (!record || record->id != kShadowColour || !record->control)
        return;
    // The flag was passed when the popup was created and is taken off the finished control here;
    // the other flags keep their values.
    const uint flags = record->control->property("userFlags").toUInt();
    record->control->setProperty("userFlags", QVariant::fromValue<uint>(flags & ~kAdoptsChosenItemFlag));
}

// Connects the toolbar's controls to the editing methods. The handlers capture this tool and are
// stored in its own message map.
void ShadowTool::RegisterCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(kRemove, [this] { RemoveShadow(); });
    map.OnCommand(kShadowColour, [this] { ChooseShadowColour(); });
    map.OnCommand(kMoreColours, [this] { ChooseShadowColour(); });
    map.OnUpdate(kRemove, [this](CCmdUI* ui) { ui->Enable(GetSingleObject() && GetParams().GetOn()); });
    map.OnUpdate(kShadowColour, [](CCmdUI* ui) { ui->Enable(TRUE); });
    // The boxes show the shadow unless they are being typed in; a typed
    // value and a committed one both apply, and the repeats of one box
    // make one step.
    for (const UINT id : {kAngle, kBlur, kDistance, kIntensity, kOpacity, kShearX, kShearY}) {
        map.OnUpdate(id, [this, id](CCmdUI* ui) {
            ui->Enable(TRUE);
            auto* edit = dynamic_cast<CXTPUnitEdit*>(CXTPControlCmdUI::ControlOf(ui));
            if (!edit)
                return;
            // Lengths follow the document's line-width units.
            if (IsLength(id) && edit->GetUnitCode() != GetLengthUnits()) {
                // The range is set again only when the document's unit differs from the one the
                // box has.
                const int units = GetLengthUnits();
                const double points = id == kDistance ? kMaxDistancePoints : kMaxBlurPoints;
                // Rounded up so the full limit can still be entered: 200 points are about 70.56
                // mm, so the box allows 71. The small subtraction keeps a floating-point excess on
                // a whole number from adding one more.
                edit->SetRange(0, int(std::ceil(VCUnit(points, VCUnit::Points).GetValue(units) - 1e-9)), units);
            }
            // Leaves the text alone while the user is typing in the box.
            if (!(edit->GetWidget() && edit->GetWidget()->hasFocus()))
                edit->SetValue(ShownValue(id));
        });
        for (const int code : {int(CXTPControlEdit::kNotifyCommitted), CXTPUnitEdit::kNotifyChanging})
            map.OnNotify(id, code, [this, id](CmdNotifyInfo& info) {
                const auto* edit = dynamic_cast<const CXTPUnitEdit*>(static_cast<CXTPControl*>(info.m_pData));
                double value = 0;
                // A value equal to the one already shown is no edit, so a repeated notification
                // does not start a command. Lengths are converted back to document units, the form
                // EditParameter expects.
                if (edit && edit->GetValue(value) && std::fabs(value - ShownValue(id)) > 1e-9)
                    EditParameter(id, IsLength(id) ? VCUnit(value, GetLengthUnits()).GetValue(VCUnit::DocumentUnits)
                                                   : value);
                info.m_lResult = 1;
            });
    }
    // The lock list, filled once, shows the lock.
    map.OnUpdate(kLock, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        auto* box = dynamic_cast<CXTPControlComboBox*>(CXTPControlCmdUI::ControlOf(ui));
        if (!box)
            return;
        // A rebuilt control starts with a different count and is filled then; later updates leave
        // the list alone.
        if (box->GetCount() != int(std::size(kLockNames))) {
            box->ResetContent();
            for (const UINT name : kLockNames)
                box->AddString(LoadResString(name).ToQString());
        }
        // The list index is used directly as the lock value, here and when a choice is read, so
        // kLockNames must keep the order of the locks. An object without a lock shows the centre
        // entry.
        box->SetCurSel(std::max(m_nLock, int(LockCentre)));
    });
    // One choice can be reported by more than one of these; repeats are harmless because
    // ChangeLock ignores the lock that is already set.
    for (const int code : {int(CXTPComboBoxWindow::kNotifyCloseUp), int(CXTPComboBoxWindow::kNotifyChosen),
                           int(CXTPControl::kNotifyExecuted)})
        map.OnNotify(kLock, code, [this](CmdNotifyInfo& info) {
            const auto* box = dynamic_cast<const CXTPControlComboBox*>(static_cast<CXTPControl*>(info.m_pData));
            // -1 stands for no list or no choice. The delayed call has the view as its context, so
            // Qt drops it if the view is destroyed first.
            const int chosen = box ? box->GetShownSel() : -1;
            // Changing the lock rebuilds the bar, list and all: not while the
            // list is telling of the choice.
            if (chosen >= 0 && chosen != m_nLock)
                if (DornelView* view = GetDornelView())
                    QTimer::singleShot(0, view, [this, chosen] { ChangeLock(chosen); });
            info.m_lResult = 1;
        });
}

// Lengths are converted to the document's line units for display; angles, percentages and shears
// are shown as they are.
double ShadowTool::ShownValue(UINT id)
{
    const double value = GetParameterValue(id);
    return IsLength(id) ? VCUnit(value, VCUnit::DocumentUnits).GetValue(GetLengthUnits()) : value;
}

bool ShadowTool::IsLength(UINT id)
{
    return id == kDistance || id == kBlur;
}

int ShadowTool::GetLengthUnits() const
{
    const DornelView* view = GetDornelView();
    const DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    // Without a document, lengths fall back to points.
    return document ? document->GetLineUnits() : int(VCUnit::Points);
}
