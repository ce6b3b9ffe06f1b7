/*
 * Changes the start angle, sweep and pie setting of the selected arc, through two handles or two
 * angle fields on the context toolbar. A hit test on a handle sets the drag state, and the press,
 * move, end, cursor and status methods all branch on that state, leaving other states to the base
 * tool or unanswered. During a drag the arc itself is altered as a preview; at the end the
 * captured state is restored and the result is applied by a command. Typed values go straight to
 * the same kind of command.
 */
#include "tools/curve/ArcEditTool.h"

#include <QCursor>
#include <QPainter>
#include <QToolBar>
#include <QWidgetAction>

#include <cmath>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/shapes/ArcCmd.h"
#include "commands/CmdTransaction.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/settings/ObjectPositions.h"
#include "model/shapes/ArcObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/render/CDeviceXorSession.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DGeometry.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/commandbars/CXTPUnitEdit.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "tools/curve/ArcFeedback.h"
#include "tools/curve/ArcTool.h"

IMPLEMENT_DYNCREATE(ArcEditTool, SelectTool)

namespace {

// One turn in the arc's own angle unit. Conversions and wraparounds all go through it, so half of
// it reads as 180 degrees.
constexpr double kFullTurn = ArcObject::FullTurn;
// Client pixels each way from a handle's centre.
constexpr int kHandleReach = 4;
constexpr UINT kStartLabel = 34044;
constexpr UINT kLengthLabel = 34042;
constexpr int kHandleOutline = 1000;
constexpr int kGuideWidth = 500;
// The fields take degrees from 0 to 360 (unit code 22), 86 pixels wide.
constexpr int kFieldMinimum = 0;
constexpr int kFieldMaximum = 360;
constexpr int kDegreesUnit = 22;
constexpr int kFieldWidth = 86;

// Controls are added in this order. Of these ids, CreateContextControl builds only kStartField and
// kLengthField itself and passes the others to SelectTool.
constexpr UINT kToolbar[] = {34796, 34797, 0,     34794,       0,
                             34795, 0,     34793, 34799,       34798,
                             kStartLabel, ArcEditTool::kStartField, kLengthLabel, ArcEditTool::kLengthField};

double Distance(const CPoint& a, const CPoint& b)
{
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

double Degrees(double radians)
{
    return radians * 360.0 / kFullTurn;
}

} // namespace

ArcEditTool::ArcEditTool()
{
    for (const UINT field : {kStartField, kLengthField}) {
        // The handler copies the field id, because the loop variable no longer exists when the
        // handler is called.
        GetMessageMap().OnUpdate(field, [this, field](CCmdUI* ui) {
            ui->Enable(TRUE);
            if (GetArc())
                ui->SetText(GetFieldText(field));
            // What the user is typing stays until it is handed over.
            if (CXTPUnitEdit* edit = GetField(field); edit && !(edit->GetWidget() && edit->GetWidget()->hasFocus()))
                edit->SetEditText(GetFieldText(field).ToQString());
        });
        // Both notifications take the same path, so a value still being typed already edits the
        // arc, and each one that can be read makes its own transaction.
        for (const int code : {CXTPUnitEdit::kNotifyCommitted, CXTPUnitEdit::kNotifyChanging})
            GetMessageMap().OnNotify(field, code, [this, field](CmdNotifyInfo& info) {
                // The field itself comes along; its text is in degrees, read
                // as typed so that the turn is taken off below.
                const auto* edit = dynamic_cast<const CXTPUnitEdit*>(static_cast<CXTPControl*>(info.m_pData));
                double degrees = 0;
                // Text that gives no value changes nothing, but the notification still gets its
                // result below.
                if (edit && edit->GetTypedValue(degrees))
                    OnAngleTyped(field, degrees);
                info.m_lResult = 1;
            });
    }
}

ArcEditTool::~ArcEditTool() = default;

// Null without a single selected object, and also when that object is not an arc.
ArcObject* ArcEditTool::GetArc() const
{
    return dynamic_cast<ArcObject*>(GetSingleSelectedObject());
}

CString ArcEditTool::GetFieldText(UINT field) const
{
    const ArcObject* arc = GetArc();
    if (!arc)
        return CString();
    // Rounded to one decimal for display, so 45.26 degrees shows as 45.3.
    const double value = Degrees(field == kStartField ? arc->GetStartAngle() : arc->GetArcLength());
    return CString(QString::number(value, 'f', 1));
}

// Applies one typed angle to the whole selection rather than to GetArc alone. Only the value that
// belongs to the field is set in the parameters.
void ArcEditTool::OnAngleTyped(UINT field, double degrees)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Selection* selection = GetSelection();
    if (!document || !selection || selection->IsEmpty())
        return;
    // A start of 360 is the same direction as 0 and becomes 0, while a length of 360 is a full
    // sweep and must stay distinct from 0. Otherwise values up to one turn outside the range are
    // brought back into it: 400 becomes 40 and -90 becomes 270.
    if (field == kStartField ? degrees >= 360 : degrees > 360)
        degrees -= 360;
    if (degrees < 0)
        degrees += 360;
    ArcParameters parameters;
    const double radians = degrees * kFullTurn / 360.0;
    if (field == kStartField)
        parameters.SetStartAngle(radians);
    else
        parameters.SetSweep(radians);
    CmdTransaction transaction(document, true, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ArcCmd(parameters)), selection);
}

void ArcEditTool::BuildContextToolbar()
{
    // Emptied first, so that building the bar again does not add the controls twice.
    ClearContextToolbar();
    for (const UINT id : kToolbar)
        AddContextControl(id);
}

// Any id other than kStartField lands on the length slot, so the id has to be checked before
// calling, as GetField and CreateContextControl do.
ArcEditTool::Field& ArcEditTool::FieldOf(UINT field)
{
    return m_fields[field == kStartField ? 0 : 1];
}

const ArcEditTool::Field& ArcEditTool::FieldOf(UINT field) const
{
    return m_fields[field == kStartField ? 0 : 1];
}

CXTPUnitEdit* ArcEditTool::GetField(UINT field) const
{
    if (field != kStartField && field != kLengthField)
        return nullptr;
    return FieldOf(field).edit.get();
}

bool ArcEditTool::CreateContextControl(ContextControlCreate* record)
{
    if (!record || (record->id != kStartField && record->id != kLengthField))
        return SelectTool::CreateContextControl(record);
    const UINT id = record->id;
    Field& field = FieldOf(id);
    // Made afresh with each bar: clearing the bar took the last field's window.
    field.action.reset();
    // On the context bar, so that what is typed reaches the tool as the
    // bar's notifications.
    DornelApp* app = DornelApp::Get();
    VUICommandBars* bars = app && app->GetMainFrame() ? app->GetMainFrame()->GetCommandBars() : nullptr;
    CXTPCommandBar* bar = bars && record->bar ? bars->GetCommandBar(*record->bar) : nullptr;
    // Replaces the edit control of an earlier bar, whose action has already been released above.
    field.edit = std::make_unique<CXTPUnitEdit>(id, bar);
    CXTPControl::Parameters parameters{};
    field.edit->Initialise(CRect(0, 0, kFieldWidth, 0), parameters);
    QWidget* window = field.edit->CreateWidget(record->bar);
    field.action = std::make_unique<QWidgetAction>(nullptr);
    // The action takes ownership of the widget, so resetting the action also deletes the window if
    // it still exists.
    field.action->setDefaultWidget(window);
    // The record gets a plain pointer; the action stays owned by the field and has to outlive its
    // use on the bar.
    record->control = field.action.get();
    return true;
}

void ArcEditTool::OnContextControlCreated(ContextControlCreate* record)
{
    SelectTool::OnContextControlCreated(record);
    if (record && (record->id == kStartField || record->id == kLengthField))
        if (CXTPUnitEdit* field = GetField(record->id)) {
            // CreateContextControl has stored the edit control by now, so GetField finds it. The
            // text is filled in at once instead of waiting for the update handler set up in the
            // constructor.
            field->SetRange(kFieldMinimum, kFieldMaximum, kDegreesUnit);
            field->SetEditText(GetFieldText(record->id).ToQString());
        }
}

bool ArcEditTool::GetStatusText(CString& text)
{
    const int state = GetDragState();
    if (state == kStartHandle || state == kEndHandle) {
        text = LoadResString(state == kStartHandle ? 2886 : 2885);
        return true;
    }
    return false;
}

bool ArcEditTool::GetCursor(QCursor& cursor)
{
    const int state = GetDragState();
    if (state == kStartHandle || state == kEndHandle) {
        cursor = CXTPCursorManager::LoadCursorW(ArcTool::kCursor);
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

// Tests the two arc handles before anything SelectTool knows, so they win over whatever lies
// beneath them. The state is stored as well as returned because OnPress, GetCursor and
// GetStatusText read it later.
int ArcEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    ArcObject* arc = GetArc();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    auto* spread = arc ? dynamic_cast<Spread*>(arc->GetSpread()) : nullptr;
    if (arc && view && engine && spread) {
        const V2DLtGeneral toPaper = engine->GetSpreadTransform(spread);
        // Takes a point from spread to paper to client coordinates and compares there, which keeps
        // the reach the same at any zoom. A handle at (200, 100) is hit from (204, 96) but not
        // from (205, 100).
        auto near = [&](CPoint point) {
            toPaper.ApplyTo(static_cast<POINT&>(point));
            const CPoint at = view->PaperToClient(point);
            return std::abs(at.x - client.x) <= kHandleReach && std::abs(at.y - client.y) <= kHandleReach;
        };
        int state = StateNone;
        // The start handle is tried first, so it is the one caught when both ends lie on the same
        // spot, as with a full sweep.
        if (near(arc->GetArcStartPoint()))
            state = kStartHandle;
        else if (near(arc->GetArcEndPoint()))
            state = kEndHandle;
        if (state != StateNone) {
            SetDragState(state);
            return state;
        }
    }
    return SelectTool::HitTestAt(client, flags);
}

void ArcEditTool::OnPress(UINT flags, const CPoint& client)
{
    const int state = GetDragState();
    if (state == kStartHandle || state == kEndHandle) {
        BeginDragInState(state, flags, client.x, client.y);
        return;
    }
    SelectTool::OnPress(flags, client);
}

void ArcEditTool::OnDragStart(UINT flags)
{
    const int state = GetDragState();
    ArcObject* arc = GetArc();
    if ((state == kStartHandle || state == kEndHandle) && arc) {
        POINT centre = arc->GetCentre();
        // Brings the centre into spread coordinates, the system in which DragTo compares it with
        // the pointer. It is taken once, as DragTo changes only angles and the pie setting.
        arc->GetWorldTransform().ApplyTo(centre);
        m_centre = centre;
        // Captured before the first move alters the arc, so that OnDragEnd can put it back.
        m_pPositions = std::make_unique<ObjectPositions>();
        if (Selection* selection = GetSelection())
            m_pPositions->CaptureSelection(*selection, true);
    }
    SelectTool::OnDragStart(flags);
}

// Works out the arc for the current pointer and writes it into the object. Without an arc, engine
// or spread the outputs are left as they came in, so callers initialise them.
void ArcEditTool::DragTo(bool final, double& start, double& length, bool& pie)
{
    ArcObject* arc = GetArc();
    TileEngine* engine = GetTileEngine();
    auto* spread = arc ? dynamic_cast<Spread*>(arc->GetSpread()) : nullptr;
    if (!arc || !engine || !spread)
        return;
    CPoint point = GetCurrentPaperPoint();
    engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(point));
    // Taking off the arc's rotation gives an angle in its own frame: a pointer at 100 degrees on
    // an arc rotated by 30 gives 70.
    const double a = V2DGeometry::CalcAngle(point, m_centre) - arc->GetLocalTransform().GetRotation();
    start = arc->GetStartAngle();
    length = arc->GetArcLength();
    if (GetDragState() == kStartHandle) {
        // Moving the start keeps the end fixed. In degrees, start 300 and length 120 end at 420,
        // wrapped to 60; with the pointer at 350 the length is 60 - 350 = -290, wrapped to 70,
        // which again ends at 60.
        double end = start + length;
        if (end > kFullTurn)
            end -= kFullTurn;
        start = a;
        length = end - a;
        if (length < 0)
            length += kFullTurn;
    } else {
        // Moving the end keeps the start: from 300 to a pointer at 60 gives -240, wrapped to 120.
        length = a - start;
        if (length < 0)
            length += kFullTurn;
    }
    // Subtracting the rotation can leave the new start negative; -20 degrees is stored as 340.
    if (start < 0)
        start += kFullTurn;
    arc->SetArc(arc->GetCentre(), arc->GetRadius1(), arc->GetRadius2(), start, length, 0, arc->IsPie());
    // Read back after SetArc, because the handle's distance from the centre at the new angle is
    // what the pie test needs.
    const CPoint moved = GetDragState() == kStartHandle ? arc->GetArcStartPoint() : arc->GetArcEndPoint();
    // Pulling the pointer inside the curve makes a pie, pulling it outside opens the arc. With the
    // handle 50 from the centre, a pointer at 30 gives a pie and one at 70 does not.
    pie = Distance(point, m_centre) < Distance(moved, m_centre);
    // The last call only reports the pie setting, since OnDragEnd restores the arc and hands the
    // value to the command.
    if (!final && pie != arc->IsPie())
        arc->SetArc(arc->GetCentre(), arc->GetRadius1(), arc->GetRadius2(), start, length, 0, pie);
}

void ArcEditTool::OnDragMove(UINT flags)
{
    const int state = GetDragState();
    if (state != kStartHandle && state != kEndHandle) {
        SelectTool::OnDragMove(flags);
        return;
    }
    double start = 0, length = 0;
    bool pie = false;
    // The area is invalidated before the arc changes and again afterwards, so the old outline is
    // repainted too.
    if (DornelView* view = GetDornelView(); view && GetArc())
        view->InvalidateObject(GetArc());
    DragTo(false, start, length, pie);
    if (DornelView* view = GetDornelView(); view && GetArc())
        view->InvalidateObject(GetArc());
}

void ArcEditTool::OnDragEnd(UINT flags)
{
    const int state = GetDragState();
    if (state != kStartHandle && state != kEndHandle) {
        SelectTool::OnDragEnd(flags);
        return;
    }
    double start = 0, length = 0;
    bool pie = false;
    // Has to come before the restore, because DragTo starts from the angles the arc has at that
    // moment.
    DragTo(true, start, length, pie);
    // The arc goes back as it was; the command makes the change undoable.
    if (m_pPositions)
        m_pPositions->RestoreAll(true);
    m_pPositions.reset();
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Selection* selection = GetSelection();
    if (document && selection) {
        ArcParameters parameters;
        // Dragging the end handle does not move the start, so the start is set only for the start
        // handle. The sweep changes with either one.
        if (state == kStartHandle)
            parameters.SetStartAngle(start);
        parameters.SetSweep(length);
        parameters.SetPie(pie);
        CmdTransaction transaction(document, true, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ArcCmd(parameters)), selection);
    }
    // Goes directly to MouseTool, so SelectTool's own handling of a finished drag does not run for
    // a handle.
    MouseTool::OnDragEnd(flags);
}

void ArcEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    ArcObject* arc = GetArc();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    auto* spread = arc ? dynamic_cast<Spread*>(arc->GetSpread()) : nullptr;
    const int state = GetDragState();
    const bool dragging = (state == kStartHandle || state == kEndHandle) && IsDragging();
    // Handles are drawn when idle or over the selected bounds, and the full guide during a handle
    // drag; in other states only SelectTool draws.
    if (arc && view && engine && spread && (dragging || state == StateNone || state == StateSelectedBounds)) {
        V2DLtGeneral toClient = engine->GetSpreadTransform(spread);
        toClient += view->GetPaperToClient();
        CPoint pointer = GetCurrentPaperPoint();
        engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(pointer));
        ArcGuide guide{m_centre, pointer, true, arc->GetArcStartPoint(), arc->GetArcEndPoint()};
        // Outside a drag m_centre and the pointer have no meaning for the guide, so both ends
        // collapse onto the start handle and the invalidated area does not stretch towards them.
        if (!dragging)
            guide.from = guide.to = guide.startHandle;
        // Converts the outline and guide widths to pixels: at 0.01 pixels per unit, 1000 units
        // become 10 pixels.
        const double scale = view->GetPixelsPerUnit();
        if (invalidate) {
            CRect area = ArcGuideArea(guide, PixelsToPaper(6), CSize(kGuideWidth, kGuideWidth));
            view->InvalidateSpreadRect(spread, area);
        } else if (auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface); screen && screen->GetBitmap()) {
            QPainter painter(&screen->GetBitmap()->GetImage());
            screen->ClipToDevice(painter);
            VorelGDI::CDeviceXorSession xorSession(painter);
            if (dragging) {
                DrawArcOutline(painter, *arc, toClient);
                DrawArcGuide(painter, guide, toClient, 6, kHandleOutline * scale, kGuideWidth * scale);
            } else {
                // Outside a drag the first two points carry the handles themselves, and the guide
                // width is zero.
                ArcGuide handles{guide.startHandle, arc->GetArcEndPoint(), false, {}, {}};
                DrawArcGuide(painter, handles, toClient, 6, kHandleOutline * scale, 0);
            }
        }
    }
    SelectTool::DrawTransients(surface, invalidate);
}
