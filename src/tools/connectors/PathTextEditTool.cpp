/*
 * Edits text that runs along the curves of one selected object, switching between typing text and
 * editing the curves' nodes. HitTestAt turns the pointer position into a drag state, and the
 * press, drag, cursor and drawing methods act on that state. Handle drags go to a gesture object,
 * curve drags to the curve editor, the rest mainly to the text tool. The current path index, -1
 * when none is chosen, picks the layout, the handles and the glyph outlines, so it is set before
 * they are used. ApplyEdit turns curve and handle edits into commands.
 */
#include "tools/connectors/PathTextEditTool.h"

#include <QCursor>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/CmdTransaction.h"
#include "commands/text/PathTextEditCmd.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextHitTest.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/render/CDeviceXorSession.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DVector.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/KeyState.h"
#include "tools/gestures/PathTextHandleGesture.h"

IMPLEMENT_DYNCREATE(PathTextEditTool, ArtTextEditTool)

namespace {

constexpr double kHalfTurn = 3.14159265358979323846;
constexpr double kQuarterTurn = kHalfTurn / 2;
constexpr int kOffsetHitHalf = 3;
constexpr int kOffsetDot = 5;
// Cap heights below this count as zero, and the offset handle is then left out.
constexpr double kLeastLineHeight = 1e-6;
const QColor kHandleColour(160, 160, 160);
constexpr DWORD kOutlineColour = 0x7F7F7F;
constexpr DWORD kHandleDragColour = 0xA0A0A0;

// The handle arrow in pixels: it points at its origin from 3 pixels away,
// its head 7 pixels wide, its shaft 3 pixels wide and 12 long.
constexpr int kArrow[][2] = {{0, 3},  {3, 6},   {3, 7},   {1, 7},   {1, 12}, {-2, 12},
                             {-2, 7}, {-4, 7},  {-4, 6},  {-1, 3},  {0, 3}};

bool Held(int virtualKey)
{
    // GetKeyState sets the high bit while the key is down, which makes the returned value
    // negative.
    return GetKeyState(virtualKey) < 0;
}

// Turns the offset (x, y) by the angle about the point, then rounds to whole units. With a quarter
// turn, the offset (0, 12) becomes (-12, 0).
CPoint Turned(const CPoint& at, double angle, double x, double y)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return CPoint(LONG(std::lround(at.x + x * c - y * s)), LONG(std::lround(at.y + x * s + y * c)));
}

CPoint Along(const CPoint& from, double angle, double length)
{
    const V2DVector step = V2DVector::FromAngleAndLength(angle, length);
    return CPoint(LONG(std::lround(from.x + step.GetX())), LONG(std::lround(from.y + step.GetY())));
}

CPoint Mapped(const V2DLtGeneral& transform, const CPoint& point)
{
    CPoint mapped = point;
    transform.ApplyTo(static_cast<POINT&>(mapped));
    return mapped;
}

} // namespace

PathTextEditTool::PathTextEditTool()
{
    AddNodeCommands(GetMessageMap());
}

PathTextEditTool::~PathTextEditTool()
{
    // The gesture was created with a reference to this tool, so it goes first, while the tool's
    // members still exist.
    m_pHandleGesture.reset();
    m_pOutlineCache.reset();
    m_pOldArea.reset();
}

PathTextObject* PathTextEditTool::GetPathText()
{
    // Null when there is no single selected object or when it is of another type, so callers have
    // to test the result.
    return dynamic_cast<PathTextObject*>(GetSingleSelectedObject());
}

// ---- Modes and the current path ----

void PathTextEditTool::EnterTextEditing()
{
    if (IsTextEditing())
        return;
    // A node selection left over here would send a later Cancel to the curve editor instead of the
    // text tool.
    ClearNodeSelection();
    InvalidateSelection();
    SetTextEditing(true);
    TextEditTool::ShowFeedback();
    RefreshContextToolbar(true);
}

void PathTextEditTool::LeaveTextEditing()
{
    if (!IsTextEditing())
        return;
    // The feedback is hidden while the tool still counts as text editing. EnterTextEditing mirrors
    // this: it sets the flag first and shows the feedback after.
    TextEditTool::HideFeedback();
    SetTextEditing(false);
    RefreshContextToolbar(true);
}

bool PathTextEditTool::IsCurveEditing() const
{
    return GetDragState() == StateOverCurve || GetDragState() == StateCurveDrag;
}

// Switches to another path, or to none with -1. Choosing the current path again does nothing, so
// the caret stays where it is. With 3 paths, -1 to 2 are accepted and 3 is ignored.
void PathTextEditTool::SetCurrentPath(int index, bool placeCaret)
{
    PathTextObject* object = GetPathText();
    if (index == m_nCurrentPath || !object || object->GetPath()->GetCount() == 0 ||
        index >= object->GetPath()->GetCount() || index < -1)
        return;
    BeginViewUpdate();
    ChooseCurrentPath(index, placeCaret);
    EndViewUpdate();
}

// Does the switch without checking the index, so callers have to test the range first. Activate
// calls it directly, outside the view update that SetCurrentPath puts around it.
void PathTextEditTool::ChooseCurrentPath(int index, bool placeCaret)
{
    PathTextObject* object = GetPathText();
    // Set before the text set-up, because SetUpTextEditing and GetTextLayout read the index to
    // find their curve.
    m_nCurrentPath = index;
    SetUpTextEditing();
    if (placeCaret) {
        Story::CSelection* selection = GetTextSelectionOfView();
        PathTextCurve* curve = index >= 0 ? object->FindCurve(index) : nullptr;
        // The caret needs both a story and a first layout. When either is missing, the selection
        // gives up its position, so that it does not go on pointing into the text of the path just
        // left.
        if (selection && curve && curve->GetStory() && curve->GetFirstLayout()) {
            selection->SetLayout(curve->GetFirstLayout());
            selection->SetCaret(curve->GetStory()->begin(), false);
        } else if (selection) {
            selection->SetNoPosition();
        }
    }
    UpdateRuler();
    RestrictToCurve(index);
}

// Makes the text of an empty path start at the point of the curve that belongs to the pointer. A
// path that already has text keeps its start and still reports success; false means there is no
// curve or no distance for the point.
bool PathTextEditTool::PlaceStartAtPoint(int index, const CPoint& paper)
{
    PathTextObject* object = GetPathText();
    TileEngine* engine = GetTileEngine();
    PathTextCurve* curve = object ? object->CreateCurve(index) : nullptr;
    if (!curve || !engine)
        return false;
    if (curve->HasText())
        return true;
    // The same mapping as the other pointer work, so that the text starts
    // under the pointer in a group too.
    const CPoint local = engine->ViewPointToObject(paper, object);
    double distance = 0;
    if (!curve->GetDistanceAtPoint(&distance, local))
        return false;
    curve->SetStartDistance(distance);
    object->InvalidateBounds(DrawObject::InvalidateDelay);
    return true;
}

// ---- Handle geometry ----

V2DLtGeneral PathTextEditTool::ObjectToClient(PathTextObject& object)
{
    TileEngine* engine = GetTileEngine();
    DornelView* view = GetDornelView();
    // The object's own transform comes first and the step from paper to client pixels is added
    // after it. Swapping the two would give a different mapping.
    V2DLtGeneral transform = engine ? engine->GetObjectTransform(&object, false) : V2DLtGeneral();
    if (view)
        transform += view->GetPaperToClient();
    return transform;
}

// Converts a length in screen pixels to object units with the larger of the two inverse scales, so
// the result is at least that many pixels along either axis. With inverse scales 20 and 10, 100
// pixels give 2000 units: 100 pixels along the first axis and 200 along the second.
double PathTextEditTool::PixelsToObject(PathTextObject& object, double pixels)
{
    double sx = 1, sy = 1;
    ObjectToClient(object).GetInverse().GetScale(sx, sy);
    return pixels * std::max(std::fabs(sx), std::fabs(sy));
}

// Maps the handle to client pixels and finds its screen angle from a second point 100 pixels
// further along the tangent. At that distance a rounding error of one pixel turns the angle by
// only about 0.01 radian. When both points land on the same pixel there is no direction, and the
// method fails.
bool PathTextEditTool::PlaceHandle(PathTextObject& object, const CPoint& local, double localAngle, CPoint& client,
                                   double& angle)
{
    const V2DLtGeneral toClient = ObjectToClient(object);
    client = Mapped(toClient, local);
    // The angle as the screen shows it: the object may be turned or mirrored.
    const double reach = PixelsToObject(object, 100);
    const CPoint ahead = Mapped(toClient, Along(local, localAngle, reach));
    if (ahead == client)
        return false;
    angle = std::atan2(double(ahead.y - client.y), double(ahead.x - client.x));
    return true;
}

// The point and angle can be used only when this returns true. With no path text, no start point
// or no screen direction, the handle is neither drawn nor hit.
bool PathTextEditTool::GetStartHandle(CPoint& client, double& angle)
{
    PathTextObject* object = GetPathText();
    CPoint local;
    double localAngle = 0;
    return object && object->GetCurveStartPoint(m_nCurrentPath, &local, &localAngle) &&
           PlaceHandle(*object, local, localAngle, client, angle);
}

bool PathTextEditTool::GetEndHandle(CPoint& client, double& angle)
{
    PathTextObject* object = GetPathText();
    CPoint local;
    double localAngle = 0;
    return object && object->GetCurveEndPoint(m_nCurrentPath, &local, &localAngle) &&
           PlaceHandle(*object, local, localAngle, client, angle);
}

// Finds the guide line and the dot that show the text's vertical offset. The guide stands a fixed
// number of pixels back from the text's start and runs across the path.
bool PathTextEditTool::GetOffsetHandle(CPoint& guideStart, CPoint& dot, CPoint& guideEnd)
{
    PathTextObject* object = GetPathText();
    CPoint start;
    double angle = 0;
    if (!object || !object->GetCurveStartPoint(m_nCurrentPath, &start, &angle))
        return false;
    // Without a laid-out first line there is no height to slide along.
    const double height = object->GetCurveCapHeight(m_nCurrentPath);
    if (std::fabs(height) < kLeastLineHeight)
        return false;
    // The offset is a share of the cap height: 0 puts the dot at the guide's start and 1 at its
    // end. With a height of 200 and an offset of 0.5, the dot lies 100 units along.
    const double offset = object->GetCurveVerticalAdjust(m_nCurrentPath);
    const CPoint q = Along(start, angle - kHalfTurn, PixelsToObject(*object, kOffsetGuidePixels));
    const V2DLtGeneral toClient = ObjectToClient(*object);
    guideStart = Mapped(toClient, q);
    dot = Mapped(toClient, Along(q, angle - kQuarterTurn, height * offset));
    guideEnd = Mapped(toClient, Along(q, angle - kQuarterTurn, height));
    return true;
}

std::vector<CPoint> PathTextEditTool::ArrowPolygon(const CPoint& handle, double angle)
{
    // The arrow's own y runs across the path: turned a quarter less than
    // the tangent, it stands on the side away from the text's lift.
    std::vector<CPoint> points;
    // The first and last points of the table are the same, so a polyline through the result closes
    // by itself. The points are client pixels, so the arrow keeps its size at any zoom.
    for (const auto& p : kArrow)
        points.push_back(Turned(handle, angle, p[0], p[1]));
    return points;
}

// Tests the upright box around the turned arrow, not the arrow's own shape, so a slanted arrow has
// a larger hit area. For a handle at (100, 100), the box runs from (96, 100) to (103, 112) at
// angle 0, and from (88, 96) to (100, 103) after a quarter turn.
bool PathTextEditTool::HitArrowHandle(const CPoint& handle, double angle, const CPoint& client)
{
    CRect box;
    bool first = true;
    for (const auto& corner : {CPoint(-4, 0), CPoint(3, 0), CPoint(3, 12), CPoint(-4, 12)}) {
        const CPoint at = Turned(handle, angle, corner.x, corner.y);
        // The first corner seeds the box. Growing it from its initial value would stretch it
        // towards whatever that value is.
        if (first)
            box = CRect(at, at);
        box.left = std::min(box.left, at.x);
        box.top = std::min(box.top, at.y);
        box.right = std::max(box.right, at.x);
        box.bottom = std::max(box.bottom, at.y);
        first = false;
    }
    return box.PtInRect(client);
}

// False for a closed path and also for a path without a curve entry. The end handle is drawn and
// hit only when this is true.
bool PathTextEditTool::IsCurrentPathOpen()
{
    PathTextObject* object = GetPathText();
    PathTextCurve* curve = object ? object->FindCurve(m_nCurrentPath) : nullptr;
    return curve && !curve->IsClosed();
}

void PathTextEditTool::InvalidatePathText()
{
    PathTextObject* object = GetPathText();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!object || !view || !engine)
        return;
    const V2DLtGeneral toPaper = engine->GetObjectTransform(object, false);
    // The loop counts positions in the object's curve list, while m_nCurrentPath is a path index.
    // The two can differ, so the comparison goes through GetCurveIndex.
    for (int i = 0; i < object->GetCurveCount(); ++i) {
        PathTextCurve* curve = object->GetCurve(i);
        PathTextLayout* layout = curve->GetFirstLayout();
        // With no current path, every curve that has a composed layout is repainted; otherwise
        // just the current one.
        if ((m_nCurrentPath >= 0 && curve->GetCurveIndex() != m_nCurrentPath) || !layout || !layout->IsComposed())
            continue;
        CRect box = curve->GetInkBox();
        if (box.IsRectEmpty())
            continue;
        toPaper.ApplyTo(static_cast<RECT&>(box));
        // A mirroring transform can swap the edges of a rectangle, so it is put in order after
        // each mapping, before the next step relies on left being less than right.
        box.NormalizeRect();
        CRect client = view->PaperToClientRect(box);
        client.NormalizeRect();
        client.InflateRect(2, 2);
        view->InvalidateViewRect(client);
    }
}

// FindCurveOfLayout gives a position in the curve list, which is turned here into the path index
// used by m_nCurrentPath. -1 means that the layout belongs to no path of this object.
int PathTextEditTool::PathOfLayout(const Story::CLayout* layout)
{
    PathTextObject* object = GetPathText();
    PathTextCurve* curve = object ? object->GetCurve(object->FindCurveOfLayout(layout)) : nullptr;
    return curve ? curve->GetCurveIndex() : -1;
}

// Looks through the text of the object's paths, not just the current one, which is how a press or
// drag finds the path to switch to. The position is optional and is written only on a hit.
int PathTextEditTool::HitPathAt(const CPoint& paper, Story::CLayPos* found)
{
    PathTextObject* object = GetPathText();
    TileEngine* engine = GetTileEngine();
    if (!object || !engine)
        return -1;
    PathTextHitTest hit(engine->ViewPointToObject(paper, object), false, object);
    hit.HitTestPathColumns();
    if (!hit.HadHit())
        return -1;
    if (found)
        *found = hit.GetResult();
    return PathOfLayout(hit.GetResult().GetLayout());
}

// ---- Curve engine host ----

DrawObject* PathTextEditTool::GetEditObject()
{
    return GetSingleSelectedObject();
}

void PathTextEditTool::GetStatusPrefix(CString& text)
{
    text = GetSelectionPrefix();
}

bool PathTextEditTool::GetCurves(V2DPolyCurve& out)
{
    PathTextObject* object = GetPathText();
    if (!object || object->GetPath()->GetCount() == 0)
        return false;
    out = *object->GetPath();
    return true;
}

// Records a finished edit as a command. The curves are the new state, while the object may still
// show the values of a running handle drag.
void PathTextEditTool::ApplyEdit(int kind, V2DPolyCurve& curves)
{
    PathTextObject* object = GetPathText();
    Selection* selection = GetSelection();
    if (!object || !selection || curves.GetCount() == 0)
        return;
    // Read before the object is put back below, since it holds the dragged values now. If a drag
    // took the start from 100 to 250, 250 is kept for the command and the object returns to 100
    // before the command runs.
    const double start = object->GetCurveStart(m_nCurrentPath);
    const double end = object->GetCurveEnd(m_nCurrentPath);
    const double offset = object->GetCurveVerticalAdjust(m_nCurrentPath);
    // The command applies the change to the state from before the drag.
    if (m_bSavedPending) {
        object->SetCurveStart(m_nCurrentPath, m_dSavedStart);
        object->SetCurveEnd(m_nCurrentPath, m_dSavedEnd);
        object->SetCurveVerticalAdjust(m_nCurrentPath, m_dSavedOffset);
        // Cleared so that a later edit does not put these old values back a second time.
        m_bSavedPending = false;
    }
    Kernel::CPtr<SelectionCmd> command;
    // A whole path deleted: a snapshot, undone as the node deletion it was.
    bool snapshotOfDeletion = false;
    switch (kind) {
    case EditDeleteNode:
        // An equal number of curves means that only nodes went. A smaller number means that
        // deleting the nodes took a whole path with it.
        if (curves.GetCount() == object->GetPath()->GetCount()) {
            command = new PathTextEditCmd(kind, curves, m_nCurrentPath);
            break;
        }
        {
            // A whole path went: the command keeps the object as it was,
            // and the path and its text leave the object now.
            const V2DPolyCurve& before = *object->GetPath();
            // The removed path is the first place where the new list differs from the old. With A,
            // B, C before and A, C after, position 1 differs, so B went. With A, B after, nothing
            // differs and the starting value 2 stands for C.
            int removed = curves.GetCount();
            for (int i = 0; i < curves.GetCount(); ++i)
                if (!(curves.GetCurve(i) == before.GetCurve(i))) {
                    removed = i;
                    break;
                }
            command = new PathTextEditCmd(PathTextEditCmd::ClosePath, *object, m_nCurrentPath, nullptr);
            snapshotOfDeletion = true;
            // The caret may be in the text that is about to go, so the selection gives up its
            // position before the path is removed. The command was built earlier still, while the
            // object was whole.
            if (Story::CSelection* text = GetTextSelectionOfView())
                text->SetNoPosition();
            object->RemoveSubCurve(removed, curves);
            // Index 2 becomes 1, 0 becomes -1, and -1 stays -1. The curve editor's restriction has
            // to follow each change of the index.
            m_nCurrentPath = std::max(-1, m_nCurrentPath - 1);
            RestrictToCurve(m_nCurrentPath);
        }
        break;
    case EditSplitOpen:
        command = new PathTextEditCmd(PathTextEditCmd::BreakPath, *object, m_nCurrentPath, &curves);
        break;
    case PathTextEditCmd::RemovePathFromText:
    case PathTextEditCmd::FitTextToPreset:
    case PathTextEditCmd::FitTextToPresetAgain:
        command = new PathTextEditCmd(kind, *object, m_nCurrentPath, nullptr);
        break;
    // The three handle edits carry just the one value they changed, taken from the object before
    // it was put back.
    case PathTextEditCmd::MoveTextStart:
        command = new PathTextEditCmd(kind, m_nCurrentPath, start);
        break;
    case PathTextEditCmd::MoveTextEnd:
        command = new PathTextEditCmd(kind, m_nCurrentPath, end);
        break;
    case PathTextEditCmd::AdjustTextVertical:
        command = new PathTextEditCmd(kind, m_nCurrentPath, offset);
        break;
    default:
        command = new PathTextEditCmd(kind, curves, m_nCurrentPath);
        break;
    }
    DornelView* view = GetDornelView();
    // The step takes its description from a node deletion, because the command itself is of the
    // ClosePath kind. The return keeps this command from reaching the plain Execute below. Without
    // a view there is no document to open a transaction on, and the command runs directly.
    if (snapshotOfDeletion && view) {
        CmdTransaction transaction(view->GetDornelDoc(), true,
                                   PolyCurveCmd(EditDeleteNode).GetDescription(100));
        transaction.DoSelectionCmd(command, selection);
        return;
    }
    command->Execute(selection, true);
}

// ---- Text tools ----

Story::CLayout* PathTextEditTool::GetTextLayout()
{
    PathTextObject* object = GetPathText();
    if (!object || object->GetCurveCount() == 0)
        return nullptr;
    // With no current path, the first curve in the list supplies the layout, so the text commands
    // still have something to work on.
    if (m_nCurrentPath == -1)
        return object->GetCurve(0)->GetFirstLayout();
    PathTextCurve* curve = object->CreateCurve(m_nCurrentPath);
    return curve ? curve->GetFirstLayout() : nullptr;
}

void PathTextEditTool::SetUpTextEditing()
{
    ArtTextEditTool::SetUpTextEditing();
    PathTextObject* object = GetPathText();
    // The flow box belongs to one curve, so without a chosen path the base class's set-up is all
    // that happens.
    if (PathTextCurve* curve = object && m_nCurrentPath >= 0 ? object->FindCurve(m_nCurrentPath) : nullptr)
        curve->UpdateFlowBox();
}

void PathTextEditTool::OnLayoutUncomposed(Story::CLayout* layout)
{
    // Handle positions depend on the composed text, so they are hidden when a layout of this
    // object loses its composition. HitTestAt shows them again once the object has text.
    if (layout && PathOfLayout(layout) >= 0)
        SetHandlesHidden(true);
}

DrawObject* PathTextEditTool::GetObjectOfPosition(const Story::CLayPos& position)
{
    // Overflowing text has no place on a path, so it belongs to no object here.
    if (!position.HasPosition() || position.IsOverflow())
        return nullptr;
    return PathOfLayout(position.GetLayout()) >= 0 ? GetPathText() : nullptr;
}

// A zoomed view keeps the path text of the caret, else the caret point.
bool PathTextEditTool::CentreRectOnTarget(CRect& paper)
{
    // The text tool's rectangle is the starting point and also the fallback: the early returns
    // below leave it as it is.
    TextEditTool::CentreRectOnTarget(paper);
    Story::CSelection* selection = GetTextSelectionOfView();
    Story::CLayout* layout = selection ? selection->GetLayout() : nullptr;
    TileEngine* engine = GetTileEngine();
    if (!layout || !engine)
        return true;
    DrawObject* object = GetObjectOfPosition(layout->MapToLayout(GetCaretToKeep(*selection)));
    if (!object)
        return true;
    CRect box(object->GetBBox(true));
    box.NormalizeRect();
    engine->GetObjectTransform(object, false).ApplyTo(box);
    box.NormalizeRect();
    return CentreBoxInRect(paper, box) || KeepCaretInRect(paper);
}

// Gives the two ends of the caret on paper. The text tool answers first; what follows handles
// positions it cannot place, those on one of this object's paths.
bool PathTextEditTool::GetCaretPoints(const Story::CLayPos& position, CPoint points[2])
{
    if (TextEditTool::GetCaretPoints(position, points))
        return true;
    auto* object = dynamic_cast<PathTextObject*>(GetObjectOfPosition(position));
    TileEngine* engine = GetTileEngine();
    const Story::CLinePart* line = position.GetLine();
    if (!object || !engine || !line)
        return false;
    PathTextCurve* curve = object->FindCurve(PathOfLayout(position.GetLayout()));
    if (!curve)
        return false;
    const CPoint at = position.GetPos();
    CPoint placed;
    double angle = 0;
    // The layout counts x from the beginning of the text, while the curve measures from its own
    // start, so the start distance is added. With x 120 and a start distance of 300, the caret
    // stands 420 along the curve.
    if (!object->PositionOnPath(curve->GetCurveIndex(), &placed, &angle, at.x + curve->GetStartDistance(), at.y, 0,
                                curve->GetCapHeight()))
        return false;
    // The caret has the height of the text typed there: the attributes'
    // font in an empty paragraph, or where it is smaller than the line's.
    int ascent = line->GetAscent();
    int descent = line->GetDescent();
    const Story::CSelection* selection = GetTextSelectionOfView();
    const Kernel::CPtr<const Story::CGlyphAtts> atts = selection ? selection->GetGlyphAtts() : nullptr;
    const Story::CParagraph* paragraph = position.GetLogPos().GetParagraph();
    int fontAscent = 0, fontDescent = 0;
    if (atts && paragraph && position.GetLayout() &&
        position.GetLayout()->GetFontExtent(*atts, fontAscent, fontDescent)) {
        const bool emptyParagraph = paragraph->size() <= 1;
        if (emptyParagraph || fontAscent + fontDescent < ascent + descent) {
            ascent = fontAscent;
            descent = fontDescent;
        }
    }
    // Across the baseline at the glyph, tilted with the path.
    const V2DLtGeneral toPaper = engine->GetObjectTransform(object, false);
    // The ascent is negative because y grows downwards. Each end is turned about the baseline
    // point first and mapped to paper after that, so the caret follows both the path and the
    // object's own rotation.
    points[0] = Mapped(toPaper, Turned(placed, angle, 0, -ascent));
    points[1] = Mapped(toPaper, Turned(placed, angle, 0, descent));
    return true;
}

CPoint PathTextEditTool::GetRangeScreenPointOf(const Story::CLogRange& range)
{
    PathTextObject* object = GetPathText();
    Story::CLayout* layout = GetTextLayout();
    TileEngine* engine = GetTileEngine();
    PathTextCurve* curve = object ? object->GetCurve(object->FindCurveOfLayout(layout)) : nullptr;
    if (!curve || !engine || !GetDornelView())
        return ArtTextEditTool::GetRangeScreenPointOf(range);
    const V2DLtGeneral toPaper = engine->GetObjectTransform(object, false);
    std::vector<CPoint> ends;
    // Both ends of the range need a place on the curve. If either has none, the base class's
    // answer is used for the whole range.
    for (const Story::CLogPos& end : {range.GetFrom(), range.GetTo()}) {
        const Story::CLayPos pos = layout->MapToLayout(end);
        const CPoint at = pos.GetPos();
        CPoint placed;
        if (!pos.HasPosition() ||
            !curve->GetPlacement(&placed, nullptr, at.x + curve->GetStartDistance(), at.y, 0, 0))
            return ArtTextEditTool::GetRangeScreenPointOf(range);
        ends.push_back(Mapped(toPaper, placed));
    }
    // The smaller x and the larger y of the two ends are combined, so the point may lie on
    // neither. Ends at (100, 50) and (300, 80) give (100, 80).
    return RangeScreenPoint(CPoint(std::min(ends[0].x, ends[1].x), std::max(ends[0].y, ends[1].y)));
}

bool PathTextEditTool::SelectAt(const CPoint& paper, int mode, bool extending, bool multiRange, bool keepInside)
{
    // Text editing starts before the checks, so it stays on even when the call then finds no text
    // and returns false.
    EnterTextEditing();
    PathTextObject* object = GetPathText();
    TileEngine* engine = GetTileEngine();
    Story::CSelection* selection = GetTextSelectionOfView();
    Story::CLayout* layout = GetTextLayout();
    if (!object || !engine || !selection || !layout ||
        !engine->IsSpreadShown(dynamic_cast<Spread*>(object->GetSpread())))
        return false;
    // Only the current path's text: a press switches paths first.
    PathTextHitTest hit(engine->ViewPointToObject(paper, object), extending, object);
    hit.SetPlaceholderHits(!keepInside);
    for (int i = 0; i < layout->GetColumnCount(); ++i)
        hit.VisitColumn(*layout->GetColumn(i));
    if (!hit.HadHit())
        return false;
    // A hit inside an existing selection leaves that selection alone and counts as a success.
    // HitTestText asks for this, so testing a point in selected text does not collapse the
    // selection.
    if (keepInside) {
        const Story::CLogPos logical = hit.GetResult().GetLogPos();
        if (!selection->IsEmpty() && logical.GetStory() && selection->Contains(logical))
            return true;
    }
    hit.ApplyToSelection(*selection, Story::SelectMode::Type(mode), multiRange);
    return true;
}

bool PathTextEditTool::HitTestText(const CPoint& paper, bool multiRange)
{
    return SelectAt(paper, Story::SelectMode::Char, false, multiRange, true);
}

// Accepts a point only when it lies directly on the text, at distance 0, which SelectAt does not
// demand. Both results are written only on success, and the last argument is not used.
bool PathTextEditTool::FindTextPositionAt(const CPoint& paper, Story::CLayPos& found, DrawObject*& object, bool)
{
    PathTextObject* pathText = GetPathText();
    TileEngine* engine = GetTileEngine();
    if (!pathText || !engine)
        return false;
    PathTextHitTest hit(engine->ViewPointToObject(paper, pathText), false, pathText);
    hit.SetMaxColumnDistance(0);
    hit.HitTestPathColumns();
    if (!hit.HadHit() || hit.GetBestDistance() != 0)
        return false;
    found = hit.GetResult();
    object = pathText;
    return true;
}

// ---- Activation ----

void PathTextEditTool::Activate()
{
    PathTextObject* object = GetPathText();
    PathTextCurve* first = object ? object->GetCurve(0) : nullptr;
    m_nHitPath = first ? first->GetCurveIndex() : 0;
    // Clears the index left from an earlier activation, which may have been for another object.
    // ChooseCurrentPath below sets it again when the object has paths.
    m_nCurrentPath = -1;
    m_bSavedPending = false;
    DornelView* view = GetDornelView();
    // Nothing is drawn yet: the text tool's activation shows the caret.
    if (object && object->GetPath()->GetCount() > 0 && m_nHitPath < object->GetPath()->GetCount())
        ChooseCurrentPath(m_nHitPath, !(view && view->PointerToolFlag()));
    // ChooseCurrentPath runs before the curve editor is attached and may not run at all, so the
    // restriction is set again after Attach.
    Attach(this);
    RestrictToCurve(m_nCurrentPath);
    ArtTextEditTool::Activate();
}

// ---- Pointer ----

int PathTextEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    // The first match wins: offset handle, nodes and control points, start arrow, end arrow, text,
    // and last the curve's segments. An object without text goes to the base class as a whole.
    PathTextObject* object = GetPathText();
    if (!object || !object->HasText())
        return ArtTextEditTool::HitTestAt(client, flags);
    SetHandlesHidden(false);
    if (!GetTileEngine() || !GetDornelView())
        return GetDragState();
    // Claims the pointer for one of the text's handles. The curve editor's hit kind is cleared,
    // since it may still name a node or segment from this or an earlier pointer position.
    auto take = [this](int state, int path) {
        m_nHitPath = path;
        SetHitKind(HitNothing);
        SetDragState(state);
        return state;
    };
    CPoint q, dot, b;
    // PtInRect leaves out the right and bottom edges, so the square is 6 pixels wide, from 3 left
    // of the dot to 2 right of it.
    if (GetOffsetHandle(q, dot, b) &&
        CRect(dot.x - kOffsetHitHalf, dot.y - kOffsetHitHalf, dot.x + kOffsetHitHalf, dot.y + kOffsetHitHalf)
            .PtInRect(client))
        return take(StateOffsetHandle, m_nCurrentPath);
    // Node handles own the pointer at once; a segment yields to the text's
    // handles and to the text.
    bool curveHit = false;
    // With Ctrl down the curve is not tested at all, so the pointer reaches text that lies on top
    // of a node or segment.
    if (!(flags & ViewInput::MK_CONTROL) && !Held(VK_CONTROL)) {
        const int kind = PolyCurveEditor::HitTest(client);
        if (kind == HitNode || kind == HitControl) {
            m_nHitPath = GetHotHandle().curve;
            const PathTextCurve* curve = object->FindCurve(m_nHitPath);
            // On the current path, or on one that has text, the node can be edited. On another
            // path without text the state is StateEmptyPath, and a press starts text there
            // instead.
            SetDragState(m_nHitPath == m_nCurrentPath || (curve && curve->HasText()) ? StateOverCurve
                                                                                       : StateEmptyPath);
            return GetDragState();
        }
        curveHit = kind == HitCurvedSegment || kind == HitStraightSegment;
    }
    // Saved now, because the hit kind is cleared for the text test below and the segment's hit is
    // needed again after it.
    const int hot = GetHitKind();
    const int hotPath = GetHotHandle().curve;
    CPoint handle;
    double angle = 0;
    if (GetStartHandle(handle, angle) && HitArrowHandle(handle, angle, client))
        return take(StateStartHandle, m_nCurrentPath);
    if (IsCurrentPathOpen() && GetEndHandle(handle, angle) && HitArrowHandle(handle, angle, client))
        return take(StateEndHandle, m_nCurrentPath);
    SetDragState(StateNone);
    if (object->IsComposed()) {
        SetHitKind(HitNothing);
        const int state = ArtTextEditTool::HitTestAt(client, flags);
        // A text state takes precedence over a segment under the same point. Outside this range of
        // states the segment's hit kind is put back.
        if (state >= StateOverSelectedText && state <= StateOverField)
            return state;
        SetHitKind(hot);
    }
    if (!curveHit)
        return GetDragState();
    // Nothing but a segment was hit. The saved path is used, and the choice between curve and
    // empty path follows the same rule as for nodes.
    m_nHitPath = hotPath;
    const PathTextCurve* curve = object->FindCurve(m_nHitPath);
    SetDragState(m_nHitPath == m_nCurrentPath || (curve && curve->HasText()) ? StateOverCurve : StateEmptyPath);
    return GetDragState();
}

void PathTextEditTool::OnPress(UINT flags, const CPoint& client)
{
    const int state = GetDragState();
    const bool ctrl = (flags & ViewInput::MK_CONTROL) != 0;
    switch (state) {
    case StateStartHandle:
    case StateEndHandle:
    case StateOffsetHandle:
        SetObjectMode(false, true);
        // The drag keeps the state chosen by the hit test, since OnDragStart uses it to pick the
        // gesture.
        BeginDragInState(state, flags, client.x, client.y);
        return;
    case StateEmptyPath:
        SetObjectMode(false, true);
        // The start is placed before the path becomes current, so the caret goes into text that
        // already begins at the pressed point. With Ctrl held the path changes but the caret is
        // not set.
        PlaceStartAtPoint(m_nHitPath, ToPaper(client));
        SetCurrentPath(m_nHitPath, !ctrl);
        EnterTextEditing();
        return;
    case StateOverCurve:
    case StateCurveDrag:
        PolyCurveEditor::OnPress(flags, client);
        SetObjectMode(false, true);
        // A press begins in StateOverCurve in both cases. OnDragStart moves on to StateCurveDrag
        // when the curve editor accepts the drag.
        BeginDragInState(StateOverCurve, flags, client.x, client.y);
        return;
    case StateRightPress:
        ArtTextEditTool::OnPress(flags, client);
        return;
    default:
        break;
    }
    if (PathTextObject* object = GetPathText(); object && object->HasText()) {
        // The path is switched before the text tool sees the press, because SelectAt searches only
        // the current path's layout and would miss the text of another one.
        const int path = HitPathAt(ToPaper(client), nullptr);
        if (path >= 0) {
            m_nHitPath = path;
            SetObjectMode(false, true);
            if (path != m_nCurrentPath)
                SetCurrentPath(path, !ctrl);
        }
    }
    ArtTextEditTool::OnPress(flags, client);
}

void PathTextEditTool::OnDragStart(UINT flags)
{
    const int state = GetDragState();
    if (state >= StateStartHandle) {
        ShowSelection(false);
        SetHandlesHidden(true);
        // When nodes were being edited, entering text editing clears the node selection on the
        // way. LeaveTextEditing then turns text editing off for the length of the drag, and
        // OnDragEnd enters it again.
        if (state <= StateOffsetHandle)
            EnterTextEditing();
        LeaveTextEditing();
        InvalidateSelection();
    }
    if (state == StateOverCurve || state == StateCurveDrag) {
        // When the curve editor refuses the drag, nothing starts and the state stays as it was, so
        // OnDragMove and OnDragEnd do not treat it as a curve drag.
        if (PolyCurveEditor::BeginDrag()) {
            MouseTool::OnDragStart(flags);
            SetDragState(StateCurveDrag);
            if (DornelView* view = GetDornelView())
                view->InvalidateClient();
        }
        return;
    }
    if (state >= StateStartHandle && state <= StateOffsetHandle) {
        // From here on, the existence of the gesture, not the drag state, tells OnDragMove and
        // OnDragEnd that a handle is being dragged.
        m_pHandleGesture = PathTextHandleGesture::Create(state, *this);
        MouseTool::OnDragStart(flags);
        m_pHandleGesture->Start(flags);
        return;
    }
    if (state == StateOverText || state == StateOverField) {
        // A text drag that starts on another path's text selects there.
        Story::CLayPos found;
        // The place where the button went down decides the path, not where the pointer has moved
        // to since.
        const int path = HitPathAt(GetDragStart(), &found);
        if (path >= 0 && path != m_nCurrentPath)
            SetCurrentPath(path, Held(VK_CONTROL));
    }
    ArtTextEditTool::OnDragStart(flags);
}

void PathTextEditTool::OnDragMove(UINT flags)
{
    const int state = GetDragState();
    if (state == StateCurveDrag) {
        PolyCurveEditor::OnDrag();
        return;
    }
    if (m_pHandleGesture) {
        MouseTool::OnDragMove(flags);
        m_pHandleGesture->Step(flags);
        return;
    }
    ArtTextEditTool::OnDragMove(flags);
}

void PathTextEditTool::OnDragEnd(UINT flags)
{
    const int state = GetDragState();
    // The caret comes back once the step is recorded: shown before, it
    // would be placed on the text as it stood before the step.
    if (std::unique_ptr<PathTextHandleGesture> gesture = std::move(m_pHandleGesture)) {
        // The gesture has already left the member, so DrawPathHandles shows the arrows again in
        // whatever is painted from now on.
        gesture->Finish(flags);
        MouseTool::OnDragEnd(flags);
        ShowSelection(true);
        EnterTextEditing();
        return;
    }
    if (state >= StateStartHandle) {
        ShowSelection(true);
        // A curve drag stays in node editing; the other states in this range return to the text.
        if (!IsCurveEditing())
            EnterTextEditing();
    }
    if (state == StateCurveDrag) {
        // The drag ends in the curve editor first, so that the update below works from the final
        // curves.
        PolyCurveEditor::EndDrag();
        MouseTool::OnDragEnd(flags);
        SetDragState(StateOverCurve);
        if (PathTextObject* object = GetPathText())
            object->UpdateAllPaths();
        return;
    }
    ArtTextEditTool::OnDragEnd(flags);
}

void PathTextEditTool::Cancel()
{
    // Both values are read up front, because the calls below end the drag and change the state,
    // and the last block still has to know how things stood.
    const bool busy = IsDragging();
    const int state = GetDragState();
    if (busy && state >= StateStartHandle)
        ShowSelection(true);
    if ((IsCurveEditing() && busy) || !GetNodeSelection().empty()) {
        if (busy)
            CancelDrag();
        PolyCurveEditor::Cancel();
        SetDragState(StateOverCurve);
        // With no drag running, only the curve editor's own cancel takes place and the tool stays
        // on the curve.
        if (!busy)
            return;
    } else if (state <= StateColumnSelect + 1 || IsCurveEditing()) {
        ArtTextEditTool::Cancel();
        return;
    } else if (busy) {
        // The feedback goes while the gesture still draws what it drew.
        MouseTool::Cancel();
        if (std::unique_ptr<PathTextHandleGesture> gesture = std::move(m_pHandleGesture))
            gesture->Cancel();
    }
    // A cancelled handle or curve drag ends in text editing with the state reset. The second
    // IsDragging test stops a drag that is still running after the branches above.
    if (busy && state >= StateStartHandle) {
        EnterTextEditing();
        TextEditTool::ShowFeedback();
        InvalidateSelection();
        SetDragState(StateNone);
        if (IsDragging())
            MouseTool::Cancel();
        UpdateCursor();
    }
}

void PathTextEditTool::OnDoubleClick(UINT flags, int x, int y)
{
    if (GetDragState() == StateOverCurve) {
        PolyCurveEditor::OnDoubleClick(flags, CPoint(x, y));
        return;
    }
    ArtTextEditTool::OnDoubleClick(flags, x, y);
}

// ---- Keys ----

void PathTextEditTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // While nodes are edited the curve editor gets the key first, and keys it does not use go on
    // to the text tool. In text editing a Tab that will change the path is held back here, because
    // OnChar does the change.
    if (!IsTextEditing()) {
        if (PolyCurveEditor::OnKeyDown(key))
            return;
    } else if (key == 9) {
        PathTextObject* object = GetPathText();
        // The path changes on the character.
        if (object && object->GetCurveCount() >= 2 && !Held(VK_CONTROL))
            return;
    }
    ArtTextEditTool::OnKeyDown(key, repeat, flags);
}

void PathTextEditTool::OnChar(UINT character, UINT repeat, UINT flags)
{
    PathTextObject* object = GetPathText();
    // This counts the curves of the path, not the entries that carry text, so Tab also reaches
    // paths that are still empty.
    const int count = object ? object->GetPath()->GetCount() : 0;
    if (IsTextEditing() && character == 9 && count > 1 && !Held(VK_CONTROL)) {
        // With 3 paths, Tab goes 0, 1, 2 and back to 0, and from -1 it goes to 0. Shift+Tab goes
        // 2, 1, 0, then -1, where no path is chosen, and from there to 2.
        int next;
        if (Held(VK_SHIFT))
            next = m_nCurrentPath == -1 ? count - 1 : m_nCurrentPath - 1;
        else
            next = m_nCurrentPath == count - 1 ? 0 : m_nCurrentPath + 1;
        SetCurrentPath(next, true);
        return;
    }
    ArtTextEditTool::OnChar(character, repeat, flags);
}

bool PathTextEditTool::OnSysCommand(UINT id, std::intptr_t lParam)
{
    if (id == kNextWindowCommand && IsTextEditing()) {
        // Ctrl is held: the Tab goes into the text.
        OnChar(9, 1, 0);
        return true;
    }
    return ArtTextEditTool::OnSysCommand(id, lParam);
}

// ---- Cursor, status, toolbars and menus ----

bool PathTextEditTool::GetCursor(QCursor& cursor)
{
    int id = 0;
    switch (GetDragState()) {
    case StateStartHandle:
        id = kCursorStart;
        break;
    case StateEndHandle:
        id = kCursorEnd;
        break;
    case StateOffsetHandle:
        id = kCursorOffset;
        break;
    case StateEmptyPath:
        id = kCursorEmptyPath;
        break;
    case StateOverCurve:
    case StateCurveDrag:
        id = GetCursorId();
        break;
    default:
        return ArtTextEditTool::GetCursor(cursor);
    }
    // The curve editor may have no cursor for the spot; the text tool's cursor is used then.
    if (id == 0)
        return ArtTextEditTool::GetCursor(cursor);
    cursor = CXTPCursorManager::LoadCursorW(UINT(id));
    return true;
}

bool PathTextEditTool::GetStatusText(CString& text)
{
    const int state = GetDragState();
    // A hit on one of the curve editor's handles is tested before the state, so its text is shown
    // even when the state is StateEmptyPath.
    if (IsHandleHit() || state == StateOverCurve || state == StateCurveDrag)
        return PolyCurveEditor::GetStatusText(text);
    UINT id = 0;
    switch (state) {
    case StateStartHandle:
        id = kStatusStart;
        break;
    case StateEndHandle:
        id = kStatusEnd;
        break;
    case StateOffsetHandle:
        id = kStatusOffset;
        break;
    case StateEmptyPath:
        id = kStatusEmptyPath;
        break;
    default:
        return ArtTextEditTool::GetStatusText(text);
    }
    text = GetSelectionPrefix() + LoadResString(id);
    return true;
}

void PathTextEditTool::BuildContextToolbar()
{
    ClearContextToolbar();
    // The set of controls depends on the mode at this moment, which is why entering and leaving
    // text editing refresh the toolbar after the flag has changed.
    if (IsTextEditing()) {
        for (UINT id : {35112u, 35108u, 35111u, 0u, 34224u, 34259u, 34307u, 0u, 34222u, 34219u, 34223u, 34221u, 0u,
                        34505u, 34517u, 0u, 34230u, 34252u, 0u, 34289u, 0u, 35113u, 34069u, 0u, 34509u, 34516u,
                        34532u, 0u, 34275u})
            AddContextControl(id);
        TextEditTool::BuildContextToolbar();
        return;
    }
    for (UINT id : {34123u, 34127u, 0u, 34124u, 34128u, 0u, 34133u, 34130u, 34132u, 34134u, 34131u, 0u, 34126u,
                    34125u, 34129u})
        AddContextControl(id);
}

QMenu* PathTextEditTool::GetContextMenu(CPoint& client)
{
    (void)client;
    DornelView* view = GetDornelView();
    return view ? view->GetDefaultContextMenu(CString(u"PathText")) : nullptr;
}

bool PathTextEditTool::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    // No helper exists before the first activation: nothing to offer it.
    if (!GetCmdHelper())
        return CCmdTarget::OnCmdMsg(id, code, extra, info);
    return ArtTextEditTool::OnCmdMsg(id, code, extra, info);
}

// ---- Feedback ----

void PathTextEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    PathTextObject* object = GetPathText();
    if (!object || !object->GetSpread()) {
        ArtTextEditTool::DrawTransients(surface, invalidate);
        return;
    }
    // The curve's feedback goes down first, then the text tool's, and the path's handles last, on
    // top of both.
    PolyCurveEditor::DrawFeedback(surface, invalidate);
    ArtTextEditTool::DrawTransients(surface, invalidate);
    DrawPathHandles(surface, invalidate);
}

// Draws the two arrows and the offset guide, or with invalidate just marks their areas for
// repainting. A drag of the offset handle does not stop it, because DrawDragFeedback leaves the
// arrows out in that state.
void PathTextEditTool::DrawPathHandles(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // While an arrow is dragged the drag feedback shows it.
    if (m_pHandleGesture && GetDragState() != StateOffsetHandle)
        return;
    DornelView* view = GetDornelView();
    CPoint start, end, q, dot, b;
    double startAngle = 0, endAngle = 0;
    const bool hasStart = GetStartHandle(start, startAngle);
    const bool hasEnd = IsCurrentPathOpen() && GetEndHandle(end, endAngle);
    const bool hasOffset = GetOffsetHandle(q, dot, b);
    if (!view)
        return;
    if (invalidate) {
        auto invalidateAround = [view](const CPoint& at, int reach) {
            view->InvalidateViewRect(CRect(at.x - reach, at.y - reach, at.x + reach + 1, at.y + reach + 1));
        };
        // The arrow's farthest point is about 12.2 pixels from its origin, so a reach of 14 covers
        // it at any angle, rounding included.
        if (hasStart)
            invalidateAround(start, 14);
        if (hasEnd)
            invalidateAround(end, 14);
        if (hasOffset) {
            // The guide can run in any direction, so its two ends have to be put in order before
            // the rectangle is widened by 7 pixels to take in the dot.
            CRect guide(q, b);
            guide.NormalizeRect();
            guide.InflateRect(kOffsetDot + 2, kOffsetDot + 2);
            view->InvalidateViewRect(guide);
        }
        return;
    }
    // Drawing goes directly into the screen bitmap. On any other surface, or without a bitmap, the
    // handles are left out.
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (!screen || !screen->GetBitmap())
        return;
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    // Declared after the painter it works on, so it ends before the painter does.
    VorelGDI::CDeviceXorSession xorSession(painter);
    painter.setPen(QPen(kHandleColour, 0));
    painter.setBrush(Qt::NoBrush);
    auto drawArrow = [&painter](const CPoint& at, double angle) {
        QPolygonF polygon;
        // Half a pixel moves each point to the middle of its pixel: pixel 10 covers 10 to 11, so
        // the line runs through 10.5.
        for (const CPoint& p : ArrowPolygon(at, angle))
            polygon << QPointF(p.x + 0.5, p.y + 0.5);
        painter.drawPolyline(polygon);
    };
    if (hasStart)
        drawArrow(start, startAngle);
    if (hasEnd)
        drawArrow(end, endAngle);
    if (hasOffset) {
        painter.drawLine(QPointF(q.x + 0.5, q.y + 0.5), QPointF(b.x + 0.5, b.y + 0.5));
        painter.setBrush(kHandleColour);
        // The radii are half of kOffsetDot, 2.5 each, which makes the dot 5 pixels wide.
        painter.drawEllipse(QPointF(dot.x + 0.5, dot.y + 0.5), kOffsetDot / 2.0, kOffsetDot / 2.0);
    }
}

void PathTextEditTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    const int state = GetDragState();
    if (state == StateNone || state == MouseTool::kPan)
        return;
    if (state < StateOverSelectedText) {
        // A move, resize or turn draws the outlines where the object is
        // taken; another drag of the select tool leaves it in place.
        m_bDrewOnDragged = false;
        // This call may come back through DrawOnDraggedObjects, which draws the outlines and sets
        // the flag. Drawing them again in the same pass would use up the cached outline that is
        // meant for erasing.
        ArtTextEditTool::DrawDragFeedback(surface);
        if (!m_bDrewOnDragged)
            DrawMovedOutlines(surface);
        return;
    }
    if (state == StateCurveDrag) {
        PolyCurveEditor::DrawDragFeedback(surface);
        return;
    }
    if (state >= StateStartHandle && state <= StateOffsetHandle) {
        // A handle drag affects one path, so only the current path's glyphs are outlined. Moving
        // the whole object outlines the glyphs of all its paths.
        DrawGlyphOutlines(surface, false);
        if (state != StateOffsetHandle)
            DrawDragArrows(surface);
        return;
    }
    ArtTextEditTool::DrawDragFeedback(surface);
}

void PathTextEditTool::DrawOnDraggedObjects(VorelGDI::CRenderContextStack& surface)
{
    if (GetDragState() >= StateOverSelectedText || !GetPathText())
        return;
    m_bDrewOnDragged = true;
    DrawMovedOutlines(surface);
}

void PathTextEditTool::DrawMovedOutlines(VorelGDI::CRenderContextStack& surface)
{
    // As with the glyphs, the erasing pass draws what the showing pass drew.
    std::unique_ptr<V2DPolyCurve> outline = std::move(m_pPathOutlineCache);
    // An empty cache marks the showing pass. Taking the outline out has emptied the member, so
    // showing and erasing alternate, and an extra call would reverse their roles.
    const bool showing = !outline;
    if (showing) {
        outline = std::make_unique<V2DPolyCurve>();
        ReadCurvesOnPaper(*outline);
    }
    DrawDraggedOutline(surface, *outline);
    if (showing)
        m_pPathOutlineCache = std::move(outline);
    // The glyphs have a cache of their own that alternates in the same way, so both have to be
    // drawn in each pass to stay in step.
    DrawGlyphOutlines(surface, true);
}

void PathTextEditTool::DrawDragArrows(VorelGDI::CRenderContextStack& surface)
{
    DornelView* view = GetDornelView();
    if (!view)
        return;
    if (auto* client = dynamic_cast<CRenderClientDC*>(&surface))
        client->SetXorColour(kHandleDragColour);
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kHandleDragColour));
    surface.PushBrush(VorelGDI::CFillNone());
    auto drawArrow = [&](const CPoint& at, double angle) {
        std::vector<POINT> paper;
        for (const CPoint& p : ArrowPolygon(at, angle)) {
            // The arrow is built in client pixels to keep its size at any zoom, then mapped to
            // paper, since this surface is drawn on in paper coordinates.
            const CPoint onPaper = view->ClientToPaper(p);
            paper.push_back(onPaper);
        }
        surface.Polyline(paper.data(), int(paper.size()));
    };
    CPoint at;
    double angle = 0;
    if (GetStartHandle(at, angle))
        drawArrow(at, angle);
    if (IsCurrentPathOpen() && GetEndHandle(at, angle))
        drawArrow(at, angle);
    // Brush and pen come off in the reverse of the order in which they were pushed.
    surface.PopBrush();
    surface.PopPen();
}

void PathTextEditTool::DrawGlyphOutlines(VorelGDI::CRenderContextStack& surface, bool allPaths)
{
    // The erasing pass draws what the showing pass drew, however the text
    // changed in between.
    std::unique_ptr<V2DPolyPolygon> set = std::move(m_pOutlineCache);
    const bool showing = !set;
    if (showing) {
        set = std::make_unique<V2DPolyPolygon>();
        // The choice of paths matters only when the outlines are built. The erasing pass uses the
        // cached set, whatever it is asked for.
        BuildGlyphOutlines(*set, allPaths);
    }
    if (auto* client = dynamic_cast<CRenderClientDC*>(&surface))
        client->SetXorColour(kOutlineColour);
    surface.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kOutlineColour));
    surface.PushBrush(VorelGDI::CFillNone());
    for (int i = 0; i < set->GetCount(); ++i) {
        V2DArrayPoint polygon = set->GetPolygon(i);
        if (polygon.GetSize() < 2)
            continue;
        std::vector<POINT> points;
        for (int p = 0; p < polygon.GetSize(); ++p)
            points.push_back(polygon[p]);
        // The first point is added again to close the outline, so a box with 4 corners becomes a
        // line through 5 points.
        points.push_back(polygon[0]);
        surface.Polyline(points.data(), int(points.size()));
    }
    surface.PopBrush();
    surface.PopPen();
    if (showing)
        m_pOutlineCache = std::move(set);
}

// Collects one tilted box per glyph, not the glyph's real shape, in paper coordinates. Curves
// whose column is missing or not composed add nothing.
void PathTextEditTool::BuildGlyphOutlines(V2DPolyPolygon& set, bool allPaths)
{
    PathTextObject* object = GetPathText();
    TileEngine* engine = GetTileEngine();
    if (!object || !engine)
        return;
    const V2DLtGeneral toPaper = engine->GetObjectTransform(object, false);
    for (int i = 0; i < object->GetCurveCount(); ++i) {
        PathTextCurve* curve = object->GetCurve(i);
        if (!allPaths && curve->GetCurveIndex() != m_nCurrentPath)
            continue;
        Story::CColumn* column = curve->GetColumn();
        const auto composed = column ? column->GetComposed() : nullptr;
        if (!composed)
            continue;
        const int height = curve->GetCapHeight();
        for (const Story::CLinePart& line : composed->lines) {
            for (int g = line.GetFirst(); g < line.GetEnd(); ++g) {
                const int advance = line.GetGlyphAdvance(g);
                // Glyphs without a positive width would give an empty or reversed box, so they are
                // skipped.
                if (advance <= 0)
                    continue;
                CPoint placed;
                double angle = 0;
                // The distance along the curve is the text's start plus the glyph's x: 300 and 45
                // give 345. A glyph that gets no place on the curve is left out, and the others
                // are still drawn.
                if (!curve->GetPlacement(&placed, &angle, curve->GetStartDistance() + line.GetGlyphX(g),
                                         line.GetBaseline(), advance, height))
                    continue;
                V2DArrayPoint box;
                // The corners are relative to the glyph's origin on the baseline. With an ascent
                // of 30, a descent of 10 and an advance of 20, they run from (0, -30) to (20, 10),
                // and are then turned by the glyph's own angle.
                for (const auto& corner : {CPoint(0, -line.GetAscent()), CPoint(advance, -line.GetAscent()),
                                           CPoint(advance, line.GetDescent()), CPoint(0, line.GetDescent())})
                    box.Add(Mapped(toPaper, Turned(placed, angle, corner.x, corner.y)));
                set += box;
            }
        }
    }
}
