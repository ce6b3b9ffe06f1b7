/*
 * Gives the single selected 3-D object its handles and turns mouse drags on them into new
 * parameters. HitTestAt leaves a drag state, OnPress reads it and begins the drag, and the gesture
 * made in OnDragStart carries the drag to its end or to Cancel. While a drag runs, the steps write
 * parameters straight onto the object through ShowParameters; RecordDrag then puts the saved ones
 * back and runs one command with the result. The object is looked up again through the selection
 * at each use, so the methods here test for null before they touch it.
 */
#include "tools/effect/ThreeDTool.h"

#include <QCursor>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/ThreeDCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/gestures/ThreeDLightGesture.h"
#include "tools/gestures/TrackballGesture.h"

IMPLEMENT_DYNCREATE(ThreeDTool, SelectTool)

namespace {

constexpr double kPi = 3.141592653589793;
// The angle conversions of the drag steps take pi to five places.
constexpr double kDragPi = 3.14159;
// Bit tested in the mouse flags during a rotation drag; it has the value of MK_CONTROL.
constexpr UINT kControlKey = 8;
// Hint codes for UpdateAllViews: this one travels with the changed object, the next one with a
// ViewAreaHint.
constexpr LONG kHintObjectChanged = 8;
constexpr LONG kHintSpreadRect = 10;
// This margin and the button measures below are in screen pixels and go through PixelsToPaper
// before use.
constexpr int kAreaMargin = 10;
constexpr int kButtonWidth = 25;
constexpr int kButtonHeight = 10;
constexpr int kButtonGap = 8;
constexpr int kButtonMark = 6;
// Integer division makes this 3 + 1 = 4 pixels to each side of a handle's centre.
constexpr int kLightHitPixels = 7 / 2 + 1;

// Reads a length stored in whole inches and returns document units. The fallback is in inches too
// and takes the same conversion, so a missing registry or store still gives a usable length.
int ReadLength(const char16_t* key, int fallback)
{
    int inches = fallback;
    if (VCAppRegistry* registry = VCAppRegistry::Instance())
        if (VCRegistry* store = registry->GetRegistry(0))
            inches = store->GetInt(CString(u"Vorel3DApplet"), CString(key), fallback);
    return int(std::lround(VCUnit(inches, VCUnit::Inches).GetValue(VCUnit::DocumentUnits)));
}

} // namespace

ThreeDTool::ThreeDTool()
{
    // The registry may lower or raise the limit, but not above the longest length the parameter
    // set allows.
    m_nMaxExtrusion = std::min(ReadLength(u"MaxExtrusion", 50), V3dApplet::Parameters::MaxLength);
    m_nMaxBevel = std::min(ReadLength(u"MaxBevel", 3), V3dApplet::Parameters::MaxLength);
    // The handlers registered here capture this tool, so they belong to its lifetime.
    RegisterToolbarCommands();
}

ThreeDTool::~ThreeDTool() = default;

// Null covers both cases: no single object is selected, or the one selected is of another type.
ThreeDObject* ThreeDTool::GetThreeDObject() const
{
    return dynamic_cast<ThreeDObject*>(GetSingleSelectedObject());
}

DrawObject* ThreeDTool::GetBaseObject() const
{
    // Null when no 3-D object is selected; callers test the result in the same way as
    // GetThreeDObject's.
    ThreeDObject* object = GetThreeDObject();
    return object ? object->GetContentObject() : nullptr;
}

bool ThreeDTool::IsInGroup() const
{
    ThreeDObject* object = GetThreeDObject();
    return object && dynamic_cast<GroupObject*>(object->GetParent());
}

// ---- Light angles ----

void ThreeDTool::GetLightAngles(const V3dApplet::Parameters::Light& light, double& angle, double& elevation)
{
    light.GetAngles(angle, elevation);
}

void ThreeDTool::SetLightAngles(V3dApplet::Parameters::Light& light, double angle, double elevation)
{
    light.SetAngles(angle, elevation);
}

// A light counts as inverted when z is above zero; zero itself counts as the front side. The index
// is checked because a selected light is a handle number, and handles are counted by
// kLightHandles, not by LightCount.
bool ThreeDTool::IsLightInverted(int index) const
{
    ThreeDObject* object = GetThreeDObject();
    return object && index >= 0 && index < V3dApplet::Parameters::LightCount &&
           object->GetParameters().GetLight(index).z > 0;
}

// Answers false for a missing object or an index out of range, so a caller that gets true may use
// the index with GetLight.
bool ThreeDTool::IsLightEnabled(int index) const
{
    ThreeDObject* object = GetThreeDObject();
    return object && index >= 0 && index < V3dApplet::Parameters::LightCount &&
           object->GetParameters().GetLight(index).enabled;
}

// ---- Geometry ----

CRect ThreeDTool::GetEditButtonRect() const
{
    DrawObject* base = GetBaseObject();
    DornelView* view = GetDornelView();
    if (!base || !view || IsInGroup())
        return CRect();
    // This box is in the base object's own coordinates and stays so; HitTestAt and DrawTransients
    // map the button through ObjectToClient.
    const CRect box(base->GetBBox(true));
    const CSize one = PixelsToPaper(1);
    const CSize size(kButtonWidth * one.cx, kButtonHeight * one.cy);
    const int midX = (box.left + box.right) / 2;
    // Centres the button in the right half of the box. With a box from 0 to 1000 and a button 250
    // wide, midX is 500 and left is 500 + (1000 - 250 - 500) / 2 = 625, so the button ends at 875.
    const int left = midX + (box.right - size.cx - midX) / 2;
    const int top = box.bottom + kButtonGap * one.cy;
    return CRect(left, top, left + size.cx, top + size.cy);
}

CRect ThreeDTool::GetTrackballRect() const
{
    DrawObject* base = GetBaseObject();
    TileEngine* engine = GetTileEngine();
    if (!base || !engine)
        return CRect();
    RECT box = base->GetBBox(true);
    engine->GetObjectTransform(base, false).ApplyTo(box);
    CRect paper(box);
    // A mirroring transform can leave the edges swapped. StepLight takes its radius from the width
    // and height, which must not be negative.
    paper.NormalizeRect();
    return paper;
}

// Copies the object's lights into the handles. The handles don't follow the object by themselves,
// so this runs before they are hit-tested or drawn and after a change to the parameters.
void ThreeDTool::RefreshLights()
{
    ThreeDObject* object = GetThreeDObject();
    const CRect rect = GetTrackballRect();
    for (int i = 0; i < kLightHandles; ++i) {
        CMtLight& light = m_lights[std::size_t(i)];
        light.SetRect(rect);
        // Handles from LightCount upward have no light behind them: they are hidden and keep
        // whatever angles they had.
        const bool exists = object && i < V3dApplet::Parameters::LightCount;
        light.SetShown(exists && object->GetParameters().GetLight(i).enabled);
        light.SetEffect(object ? &object->GetEffects() : nullptr, i);
        if (exists) {
            double angle = 0, elevation = 0;
            GetLightAngles(object->GetParameters().GetLight(i), angle, elevation);
            light.SetAzimuth(angle);
            light.SetElevation(elevation);
        }
    }
}

// ---- Showing ----

void ThreeDTool::InvalidateObjectArea()
{
    ThreeDObject* object = GetThreeDObject();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!object || !view || !engine)
        return;
    RECT box = object->GetBBox(true);
    engine->GetObjectTransform(object, false).ApplyTo(box);
    CRect area(box);
    area.NormalizeRect();
    // The trackball surrounds the base object while the first box is that of the whole 3-D object,
    // so neither need contain the other and both have to be redrawn.
    area.UnionRect(area, GetTrackballRect());
    const CSize margin = PixelsToPaper(kAreaMargin);
    area.InflateRect(margin.cx, margin.cy);
    // The edit button hangs below the base object.
    const CSize below = PixelsToPaper(kButtonGap + kButtonHeight + kAreaMargin);
    // Only the bottom edge grows further, by 8 + 10 + 10 = 28 pixels.
    area.bottom += below.cy;
    ViewAreaHint hint(nullptr, area);
    // The hint is a local, valid only while this call runs.
    view->GetDornelDoc()->UpdateAllViews(nullptr, kHintSpreadRect, &hint);
}

// Changes the object without a command, so the undo stack is not touched. Drag steps use it for
// their live picture and ApplyValue for typed values.
void ThreeDTool::ShowParameters(const V3dApplet::Parameters& parameters)
{
    ThreeDObject* object = GetThreeDObject();
    DornelView* view = GetDornelView();
    if (!object || !view)
        return;
    // Marks the area of the old shape; the second call, after the change, marks the new one. With
    // only one of them, a body that shrinks or grows would leave stale pixels.
    InvalidateObjectArea();
    object->SetParameters(parameters);
    // The new parameters drop the drawing; the solid itself is built again
    // only when its content's shapes are not at hand.
    if (!object->AreEffectsCurrent())
        object->UpdatePreview(object->Get3dResolution(), true);
    InvalidateObjectArea();
    view->GetDornelDoc()->UpdateAllViews(nullptr, kHintObjectChanged, object);
}

// Applies the whole parameter set to every object in the selection through one command, not only
// to the object GetThreeDObject finds.
void ThreeDTool::RunThreeDCmd(const V3dApplet::Parameters& parameters)
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || selection->IsEmpty())
        return;
    // Has to come before the command, while the object still has its old extent.
    InvalidateObjectArea();
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ThreeDCmd(parameters)), selection);
}

// ---- Drag steps ----

void ThreeDTool::StepLight(const CPoint& paper)
{
    ThreeDObject* object = GetThreeDObject();
    if (!object || m_nSelectedLight >= V3dApplet::Parameters::LightCount)
        return;
    const CRect rect = GetTrackballRect();
    const CPoint mid((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // The shorter side sets the radius, so the light moves over a circle that fits inside the box.
    const int r = std::min(rect.Width(), rect.Height()) / 2;
    // A box under two units across gives a radius of 0, which would divide by zero below.
    if (r <= 0)
        return;
    double u = double(paper.x - mid.x) / r, v = double(paper.y - mid.y) / r;
    double length = std::sqrt(u * u + v * v);
    // Points outside the circle are pulled back to its rim. This also keeps the argument of acos
    // at 1 or less.
    if (length > 1) {
        u /= length;
        v /= length;
        length = 1;
    }
    // Treats the pointer as lying on a hemisphere: the centre gives 90 degrees, half the radius
    // gives acos(0.5) = 60, the rim gives 0.
    const double elevation = std::round(std::acos(length) * 180 / kPi);
    // Paper y grows downward, so v is negated to make up 0 and right 90. Writing 0.0 - v instead
    // of -v matters at the exact centre: it yields plus zero and an angle of 0, where minus zero
    // would yield 180.
    const double angle = std::round(std::atan2(u, 0.0 - v) * 180 / kPi);
    V3dApplet::Parameters parameters = object->GetParameters();
    // Works on a copy of the light, so that its other fields, such as the colour, are carried
    // along.
    V3dApplet::Parameters::Light light = parameters.GetLight(m_nSelectedLight);
    SetLightAngles(light, angle, elevation);
    parameters.SetLight(m_nSelectedLight, light);
    ShowParameters(parameters);
    RefreshLights();
}

void ThreeDTool::StepRotation(const CPoint& paper, UINT flags)
{
    ThreeDObject* object = GetThreeDObject();
    if (!object)
        return;
    // The turns are applied to m_startRotation, not to the object's present rotation, so rounding
    // and clamping in one step don't add up over the next ones. m_startRotation must hold the
    // rotation from the start of the drag.
    m_trackball.Drag(paper.x, paper.y);
    const double ax = m_trackball.GetTurnX(), ay = m_trackball.GetTurnY(), az = m_trackball.GetTurnZ();
    Vorel3D::Matrix turn;
    // Rotations do not commute, so the order y, x, z is part of the result.
    turn.RotateY(ay);
    turn.RotateX(ax);
    turn.RotateZ(az);
    std::array<double, 3> angles{};
    // With Control held, each turn is added to the angle of its own axis. Otherwise the turn is
    // combined with the start rotation as a matrix, and the three angles are read back from the
    // product.
    if (flags & kControlKey) {
        angles = m_startRotation.GetEulerRotation();
        angles[0] += ax;
        angles[1] += ay;
        angles[2] += az;
    } else {
        Vorel3D::Matrix turned = m_startRotation;
        turned.PreMult(turn);
        angles = turned.GetEulerRotation();
    }
    // About 1.4835 radians for 85 degrees. Only x and y are limited; z may turn all the way round.
    const double limit = kMaxTilt * kDragPi / 180;
    angles[0] = std::clamp(angles[0], -limit, limit);
    angles[1] = std::clamp(angles[1], -limit, limit);
    V3dApplet::Parameters parameters = object->GetParameters();
    // The parameters take degrees. Using the same kDragPi here as for the limit makes a clamped
    // angle come back as 85.
    parameters.SetRotation(angles[0] * 180 / kDragPi, angles[1] * 180 / kDragPi, angles[2] * 180 / kDragPi);
    ShowParameters(parameters);
}

void ThreeDTool::RecordDrag()
{
    ThreeDObject* object = GetThreeDObject();
    if (!object)
        return;
    // Must be copied before the next line overwrites the object's parameters.
    V3dApplet::Parameters dragged = object->GetParameters();
    // Puts the object back to its state before the drag, so the command starts from there and not
    // from the last drag step.
    ShowParameters(m_savedParameters);
    // The drag may have drawn in another quality; the recorded step keeps the one the object had
    // before.
    dragged.SetQuality(m_savedParameters.GetQuality());
    RunThreeDCmd(dragged);
}

// ---- Life cycle ----

void ThreeDTool::Activate()
{
    SelectTool::Activate();
    // Has to be cleared first, because ReadShownRotation returns at once while it is set.
    m_bRotationTyped = false;
    ReadShownRotation();
    RefreshLights();
}

void ThreeDTool::Deactivate()
{
    InvalidateObjectArea();
    SelectTool::Deactivate();
}

// ---- Input ----

int ThreeDTool::HitTestAt(const CPoint& client, UINT flags)
{
    // The base class goes first and its answer is kept as the fallback. The tool's own targets
    // then override it in the order button, lights, trackball.
    const int state = SelectTool::HitTestAt(client, flags);
    ThreeDObject* object = GetThreeDObject();
    DornelView* view = GetDornelView();
    if (!object || !view)
        return state;
    const CRect button = GetEditButtonRect();
    if (!button.IsRectEmpty()) {
        // The corners are mapped one by one and tested as a polygon, since the button turns with a
        // rotated object and is then no upright rectangle on screen.
        const V2DLtGeneral toClient = ObjectToClient(GetBaseObject());
        QPolygonF corners;
        for (const CPoint& corner : {button.TopLeft(), CPoint(button.right, button.top), button.BottomRight(),
                                     CPoint(button.left, button.bottom)}) {
            double x = corner.x, y = corner.y;
            toClient.ApplyTo(x, y);
            corners << QPointF(x, y);
        }
        if (corners.containsPoint(QPointF(client.x, client.y), Qt::OddEvenFill)) {
            SetDragState(kEditButton);
            return kEditButton;
        }
    }
    const CPoint paper = ToPaper(client);
    RefreshLights();
    const CSize reach = PixelsToPaper(kLightHitPixels);
    // Where handles overlap, the lowest index wins; OnPress searches in the same order and so
    // picks the same light.
    for (int i = 0; i < kLightHandles; ++i) {
        const CPoint at = m_lights[std::size_t(i)].GetHandlePoint();
        if (!m_lights[std::size_t(i)].IsShown())
            continue;
        if (std::abs(paper.x - at.x) <= reach.cx && std::abs(paper.y - at.y) <= reach.cy) {
            // Remembers the light under the pointer for GetStatusText; the selected light changes
            // only on a press.
            m_nLightForStatus = i;
            SetDragState(kOverLight);
            return kOverLight;
        }
    }
    // Tested last, so that a light handle lying on the trackball can still be grabbed.
    m_trackball.Init(GetTrackballRect());
    if (m_trackball.HitTest(PixelsToPaper(1).cx, paper.x, paper.y, true)) {
        SetDragState(kOverTrackball);
        return kOverTrackball;
    }
    return state;
}

void ThreeDTool::OnPress(UINT flags, const CPoint& client)
{
    const CPoint paper = ToPaper(client);
    // Relies on the state left by the last HitTestAt.
    switch (GetDragState()) {
    case kEditButton:
        // When the content is a group, the press is still used up but selects nothing.
        if (DrawObject* base = GetBaseObject(); base && !dynamic_cast<GroupObject*>(base))
            if (DornelView* view = GetDornelView())
                view->SelectObject(base, true);
        return;
    case kOverLight: {
        // The handles are brought up to date and searched again instead of using the index noted
        // while hovering.
        RefreshLights();
        const CSize reach = PixelsToPaper(kLightHitPixels);
        for (int i = 0; i < kLightHandles; ++i) {
            const CMtLight& light = m_lights[std::size_t(i)];
            const CPoint at = light.GetHandlePoint();
            if (!light.IsShown() || std::abs(paper.x - at.x) > reach.cx || std::abs(paper.y - at.y) > reach.cy)
                continue;
            // Saved before the drag begins, since the drag steps overwrite the object's parameters
            // and RecordDrag needs the old ones.
            if (ThreeDObject* object = GetThreeDObject())
                m_savedParameters = object->GetParameters();
            m_nSelectedLight = i;
            BeginDragInState(kLightDrag, flags, client.x, client.y);
            // Shows the page of the light being dragged; the bar is rebuilt only when another page
            // was open.
            if (m_nPage != PageLights) {
                m_nPage = PageLights;
                RefreshContextToolbar(true);
            }
            return;
        }
        return;
    }
    case kOverTrackball:
        m_trackball.Init(GetTrackballRect());
        if (m_trackball.HitTest(PixelsToPaper(1).cx, paper.x, paper.y, true))
            BeginDragInState(kRotateDrag, flags, client.x, client.y);
        return;
    default:
        SelectTool::OnPress(flags, client);
        return;
    }
}

void ThreeDTool::OnDragStart(UINT flags)
{
    // A drag replaces typed angles. With the flag still set, ReadShownRotation would leave the old
    // numbers standing during the drag.
    m_bRotationTyped = false;
    const int state = GetDragState();
    if (state == kLightDrag)
        m_pEffectGesture = std::make_unique<ThreeDLightGesture>(*this);
    else if (state == kRotateDrag)
        m_pEffectGesture = std::make_unique<TrackballGesture>(*this);
    if (m_pEffectGesture) {
        m_pEffectGesture->Start(flags);
        // Calls MouseTool directly, past SelectTool, whose own drag handling is not wanted while a
        // gesture is at work.
        MouseTool::OnDragStart(flags);
        return;
    }
    SelectTool::OnDragStart(flags);
}

void ThreeDTool::OnDragMove(UINT flags)
{
    if (m_pEffectGesture) {
        MouseTool::OnDragMove(flags);
        m_pEffectGesture->Step(flags);
    } else {
        SelectTool::OnDragMove(flags);
    }
    // Keeps the angles of the View page in step with the object as it turns.
    ReadShownRotation();
}

void ThreeDTool::OnDragEnd(UINT flags)
{
    if (GetDragState() == kFullUpdateDrag) {
        if (DornelView* view = GetDornelView())
            view->GetDornelDoc()->UpdateAllViews(nullptr, 0, nullptr);
    } else if (const std::unique_ptr<DragGesture> gesture = std::move(m_pEffectGesture)) {
        // The gesture has already been moved out of the member, so the tool has no current gesture
        // while Finish runs, and the object is destroyed at the end of this branch.
        gesture->Finish(flags);
        MouseTool::OnDragEnd(flags);
    } else {
        SelectTool::OnDragEnd(flags);
    }
    ReadShownRotation();
}

void ThreeDTool::Cancel()
{
    if (!IsDragging() || !m_pEffectGesture) {
        SelectTool::Cancel();
        return;
    }
    MouseTool::Cancel();
    if (const std::unique_ptr<DragGesture> gesture = std::move(m_pEffectGesture))
        gesture->Cancel();
    // The state must not stay on a drag that has ended, as cursor, status text and drawing choose
    // by it.
    SetDragState(StateNone);
    UpdateCursor();
}

// ---- Drawing ----

void ThreeDTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    const int state = GetDragState();
    // During a light or rotation drag neither the selection's own marks nor the edit button are
    // drawn.
    const bool effectDrag = IsDragging() && (state == kLightDrag || state == kRotateDrag);
    const CRect button = GetEditButtonRect();
    if (!effectDrag) {
        SelectTool::DrawTransients(surface, invalidate);
        if (!invalidate && !button.IsRectEmpty())
            if (auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface); screen && screen->GetBitmap()) {
                // Qt allows only one active painter on an image, so the surface has to end its
                // painting before a QPainter opens on the same bitmap.
                surface.EndPainting();
                const V2DLtGeneral toClient = ObjectToClient(GetBaseObject());
                QPainter painter(&screen->GetBitmap()->GetImage());
                screen->ClipToDevice(painter);
                // Takes x and y by value because ApplyTo changes them in place.
                const auto client = [&toClient](double x, double y) {
                    toClient.ApplyTo(x, y);
                    return QPointF(x, y);
                };
                painter.setPen(QPen(Qt::black, 0));
                painter.setBrush(Qt::white);
                painter.drawPolygon(QPolygonF({client(button.left, button.top), client(button.right, button.top),
                                               client(button.right, button.bottom),
                                               client(button.left, button.bottom)}));
                const CSize one = PixelsToPaper(1);
                const CPoint mid = button.CenterPoint();
                // Half the mark's size, 3 pixels to each side of the button's centre.
                const double hx = kButtonMark * one.cx / 2.0, hy = kButtonMark * one.cy / 2.0;
                painter.drawPolygon(QPolygonF({client(mid.x - hx, mid.y - hy), client(mid.x + hx, mid.y - hy),
                                               client(mid.x + hx, mid.y + hy), client(mid.x - hx, mid.y + hy)}));
            }
    }
    if (!GetThreeDObject())
        return;
    // In this mode the area is only marked for redrawing; nothing is painted.
    if (invalidate) {
        InvalidateObjectArea();
        return;
    }
    DornelView* view = GetDornelView();
    if (!view)
        return;
    const V2DLtGeneral toClient = view->GetPaperToClient();
    // A light drag hides the trackball and a rotation drag hides the lights; at rest both are
    // shown.
    if (!IsDragging() || state == kRotateDrag) {
        m_trackball.Init(GetTrackballRect());
        m_trackball.Draw(surface, toClient);
    }
    if (!IsDragging() || state == kLightDrag) {
        RefreshLights();
        for (const CMtLight& light : m_lights)
            light.Draw(surface, toClient);
    }
}

// ---- Cursor and texts ----

bool ThreeDTool::GetCursor(QCursor& cursor)
{
    switch (GetDragState()) {
    case kEditButton:
        cursor = QCursor(Qt::ArrowCursor);
        return true;
    case kOverLight:
        cursor = QCursor(Qt::CrossCursor);
        return true;
    case kOverTrackball:
    case kRotateDrag:
        cursor = m_trackball.GetCursor();
        return true;
    default:
        return SelectTool::GetCursor(cursor);
    }
}

bool ThreeDTool::GetStatusText(CString& text)
{
    switch (GetDragState()) {
    case kEditButton:
        text = LoadResString(3038);
        return true;
    case kOverLight:
    case kLightDrag:
    {
        QString format = LoadResString(3040).ToQString();
        // Lights count from 0 in the code and from 1 in the text, so index 2 reads as 3. During a
        // drag the selected light is named, otherwise the one under the pointer.
        const int light = (GetDragState() == kLightDrag ? m_nSelectedLight : m_nLightForStatus) + 1;
        text = CString(format.replace(QStringLiteral("%d"), QString::number(light)));
    }
        return true;
    case kOverTrackball:
    case kRotateDrag:
        text = LoadResString(3039);
        return true;
    default:
        return SelectTool::GetStatusText(text);
    }
}

void ThreeDTool::GetObjectHint(CString& text)
{
    text.Empty();
    DrawObject* base = GetBaseObject();
    if (!base)
        return SelectTool::GetObjectHint(text);
    // A plain group inside gets an empty hint, which matches OnPress not selecting groups. A
    // WarpObject passes this test and gets the text below.
    if (dynamic_cast<GroupObject*>(base) && !dynamic_cast<WarpObject*>(base))
        return;
    text = LoadResString(2880);
}
