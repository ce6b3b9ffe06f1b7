#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CCmdUI;
class CMessageMap;
class CurveGesture;
class DornelDoc;
class DornelView;
class DrawObject;
class MouseTool;
class SelectTool;
class Spread;
class TileEngine;
namespace VorelGDI {
class CRenderContextStack;
}

// The node-editing engine of the tools that edit or draw poly-curves. It
// is mixed into those tools as a second base: it never owns the edited
// object, reads its curves through the host, keeps a node selection, hit
// tests nodes, controls and segments, and changes a private working copy
// while a gesture runs. Only the end of a gesture or a command changes the
// document, through ApplyEdit, as one undo step.
class PolyCurveEditor
{
    friend class CurveGesture;
    friend class ControlPointGesture;
    friend class NodeDragGesture;
    friend class CurvedSegmentGesture;
    friend class StraightSegmentGesture;
    friend class NewSegmentGesture;
    friend class PullHandleGesture;

public:
    // The address of one point: node index into one curve's points, then
    // the curve's index.
    struct HandleIndex
    {
        int node = -1;
        int curve = -1;
        bool operator==(const HandleIndex& other) const { return node == other.node && curve == other.curve; }
        bool operator!=(const HandleIndex& other) const { return !(*this == other); }
        bool operator<(const HandleIndex& other) const
        {
            return curve != other.curve ? curve < other.curve : node < other.node;
        }
    };
    // Handles outside the curve while it is drawn: beyond the last node and
    // before the first one.
    static constexpr int kEndReserve = INT_MAX;
    static constexpr int kStartReserve = INT_MIN + 1;
    static bool IsReserved(int node) { return node == kEndReserve || node == kStartReserve; }

    enum HitKind : int
    {
        HitNothing = -1,
        HitControl = 0,
        HitNode = 1,
        HitCurvedSegment = 2,
        HitStraightSegment = 3,
        HitJoin = 4,
        HitNewCurve = 5,
        HitExtend = 6,
        HitPullHandle = 7,
        HitClicked = 8,
    };
    enum CreationType : int
    {
        CreateNone = -1,
        CreateLine = 0,
        CreateBezier = 1,
        CreateSmart = 2,
    };
    // Commit kinds, the edit kinds of the curve command.
    enum EditKind : int
    {
        EditMoveNodes = 0,
        EditMoveSegment = 1,
        EditDeleteNode = 2,
        EditInsertNode = 3,
        EditClose = 4,
        EditOpenClosed = 5,
        EditSplitOpen = 6,
        EditChangeType = 7,
        EditReverse = 8,
    };

    // Cursor resources.
    enum : int
    {
        kCursorStartCurve = 17002,
        kCursorNewCurve = 17003,
        kCursorClose = 17017,
        kCursorSegment = 17018,
        kCursorHandle = 17019,
    };

    PolyCurveEditor();
    virtual ~PolyCurveEditor();
    PolyCurveEditor(const PolyCurveEditor&) = delete;
    PolyCurveEditor& operator=(const PolyCurveEditor&) = delete;

    // ---- Host slots, in order ----
    virtual bool AppendEscapeHint(CString& text);
    virtual DrawObject* GetEditObject();
    virtual void GetStatusPrefix(CString& text);
    virtual bool GetCurves(V2DPolyCurve& out) = 0;
    virtual bool TakeSplitCurves(V2DPolyCurve& curves);
    virtual void ApplyEdit(int kind, V2DPolyCurve& curves);
    virtual bool CanAddNode();
    virtual bool CanDeleteNode();
    virtual bool CanClose();
    virtual bool CanBreak();
    virtual bool CanStraighten();
    virtual bool CanMakeSharp();
    virtual bool CanMakeSmooth();
    virtual bool CanMakeSymmetric();
    virtual bool CanMakeSmart();
    virtual bool CanStraightenAll();
    virtual bool CanFitCurves();
    virtual bool IsDrawing();
    virtual bool TestsSegmentsWhileDrawing();

    // ---- Engine operations ----
    void Attach(MouseTool* tool);
    // The hover test at a client point; the result is the hit kind.
    int HitTest(const CPoint& client, bool forDoubleClick = false);
    bool OnPress(UINT flags, const CPoint& client);
    bool BeginDrag();
    bool OnDrag();
    bool EndDrag();
    // 0: the host resets its drag state; -1: nothing was there to cancel.
    int Cancel();
    bool OnDoubleClick(UINT flags, const CPoint& paper);
    bool OnKeyDown(UINT key);
    void SnapPoint(CPoint& paper);
    void ConstrainPressPoint(CPoint& paper);
    void ConstrainDragPoint(CPoint& paper);
    // True: the host leaves out its own selection handles.
    bool DrawFeedback(VorelGDI::CRenderContextStack& surface, bool invalidate);
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface);
    // 0: the host's own cursor.
    int GetCursorId();
    bool GetStatusText(CString& text);
    void SetCreationType(int type);
    void SetLastKey(UINT key);
    void SelectNode(UINT flags, const HandleIndex& handle);
    bool ClearNodeSelection();
    void RestrictToCurve(int curve);
    void SyncSelection(const V2DPolyCurve& curves);
    void CycleHandles(bool backwards);

    // ---- Node commands ----
    void AddNode();
    void DeleteSelectedNodes(int curve = -1, int node = -1);
    void CloseCurves();
    void BreakCurve();
    void StraightenSegments();
    void SetNodeType(int type);
    void StraightenAll();
    void FitCurves();
    void ReverseCurves();
    // The node's move type; 16 for a node without controls, 0 for none.
    int GetNodeType(const HandleIndex& handle);
    bool CreateObjectFromCurves();
    static void SharpenClosingControls(V2DCurve& curve);
    static void SharpenNodeControls(V2DCurve& curve, int node);
    // The update rules and check marks of the node commands, by id.
    void UpdateNodeCommand(UINT id, CCmdUI* ui);
    // Runs a node command by id; false for an id that is not one.
    bool RunNodeCommand(UINT id);
    // The host's map runs the node commands with their update rules, and
    // Clear (57632, no update of its own) deletes the selected nodes.
    void AddNodeCommands(CMessageMap& map);
    static const UINT kNodeCommandIds[];
    static const int kNodeCommandCount;

    // ---- State ----
    const std::vector<HandleIndex>& GetNodeSelection() const { return m_selection; }
    int GetHitKind() const { return m_nHitKind; }
    void SetHitKind(int kind) { m_nHitKind = kind; }
    int GetPressKind() const { return m_nPressKind; }
    int GetCreationType() const { return m_nCreationType; }
    const HandleIndex& GetHotHandle() const { return m_hot; }
    bool IsEngineDragging() const { return m_bDragging; }
    bool HasWorkingCurves() const { return m_pWorking != nullptr; }
    const V2DPolyCurve* GetWorkingCurves() const { return m_pWorking.get(); }
    bool IsClickPending() const { return m_bClickPending; }
    bool IsHandleHit() const { return m_nHitKind >= 0 && m_nHitKind <= 8; }
    void SetAllNodesFlag(bool on) { m_bAllNodes = on; }
    bool GetAllNodesFlag() const { return m_bAllNodes; }
    void SetControlsHittable(bool on) { m_bControlsHittable = on; }
    void SetShowSelectedControls(bool on) { m_bShowSelectedControls = on; }
    void SetDrawingMode(bool on) { m_bDrawingMode = on; }
    // The handle rectangles in paper units (node handles 8 pixels wide when
    // for hit testing, 6 for drawing).
    std::map<HandleIndex, CRect> GetNodeHandles(const V2DPolyCurve& curves, bool forHitTest);
    std::map<HandleIndex, CRect> GetControlHandles(const V2DPolyCurve& curves, bool forHitTest);
    // The first selected end node, or null.
    const HandleIndex* GetFirstSelectedEnd(const V2DPolyCurve& curves) const;
    // Shows or hides the selection's object handles (the host's pointer
    // handles) inside a view-update bracket when that changes.
    void SetObjectHandlesShown(bool shown);
    // Whether the object handles show: the flag (off while the nodes are
    // worked on), or more than one object selected, or one group.
    bool AreObjectHandlesShown() const;

protected:
    MouseTool* GetHost() const { return m_pHost; }
    DornelView* GetView() const;
    DornelDoc* GetDoc() const;
    TileEngine* GetEngine() const;
    // Object coordinates to paper, and back.
    V2DLtGeneral GetObjectToPaper();
    V2DLtGeneral GetPaperToObject() { return GetObjectToPaper().GetInverse(); }
    CPoint PaperToObject(const CPoint& paper);
    CPoint ObjectToPaper(const CPoint& object);
    CSize PixelsToPaper(int pixels) const;
    // The working curves, else a fresh read; false without curves.
    bool ReadCurves(V2DPolyCurve& out);
    // The same curves mapped onto the paper.
    bool ReadCurvesOnPaper(V2DPolyCurve& out);
    // The curves' outline as the drag feedback shows it: dotted, exclusive-or.
    static void DrawDraggedOutline(VorelGDI::CRenderContextStack& surface, const V2DPolyCurve& onPaper);
    // Whether the client point lies on the edited object's line, whatever
    // the handles there (a two-node line has no segment to drag).
    bool IsOnCurveLine(const CPoint& client);
    // Every curve replaced by what the function makes of its expansion
    // into points (at the given precision) as one edit; the node selection
    // goes, as the nodes are new.
    void ReplaceEveryCurve(int precision, const std::function<V2DCurve(const V2DArrayPoint&, bool closed)>& make);
    // The current and press points of the gesture in object coordinates.
    CPoint CurrentObjectPoint();
    CPoint PressObjectPoint();

private:
    struct JoinTarget
    {
        int curve = -1;
        int point = -1;
        bool atStart = false;
    };
    bool FindJoinTarget(const CPoint& paper, CPoint& target, JoinTarget& out);
    bool IsEndNode(const V2DPolyCurve& curves, const HandleIndex& handle) const;
    int SegmentHitTest(const V2DPolyCurve& curves, const CPoint& paper, bool forDoubleClick);
    // The curve whose line passes within a few pixels of the point, or -1.
    int FindSegmentAt(const V2DPolyCurve& curves, const CPoint& paper, V2DCurve::HitInfo& hit);
    bool UpdateControlType(V2DCurve& curve, int control);
    bool IsCuspHeld();
    void AddSegment();
    void ExtendCurve(bool atStart, int curve);
    void CloseOrJoin(bool atPress);
    void JoinAtRelease();
    void OpenClosedCurve(V2DPolyCurve& curves, const HandleIndex& at);
    void SplitOpenCurve(V2DPolyCurve& curves, const HandleIndex& at);
    // The gesture of the drag kind, made when the kind changes.
    CurveGesture* GestureForKind(int kind);
    void InvalidateFeedback();
    CRect GetFeedbackArea(const V2DPolyCurve& curves);
    void DrawPiece(VorelGDI::CRenderContextStack& surface, const V2DCurve& piece, const V2DCurve& whole);
    void InsertSorted(const HandleIndex& handle);
    bool IsNodeSelected(const HandleIndex& handle) const;
    // The text of the hit kind for the status bar, 0 for none.
    UINT StatusStringId() const;

    std::vector<HandleIndex> m_selection;
    MouseTool* m_pHost = nullptr;
    std::unique_ptr<V2DPolyCurve> m_pWorking;
    // The curves before the gesture, for constraints and drag feedback.
    V2DPolyCurve m_original;
    HandleIndex m_hot;
    double m_dHotParameter = 0;
    int m_nRestriction = -1;
    bool m_bAllNodes = true;
    bool m_bControlsHittable = true;
    bool m_bShowSelectedControls = true;
    bool m_bDrawingMode = false;
    UINT m_nLastKey = 0;
    bool m_bDragging = false;
    bool m_bCusp = false;
    bool m_bClickPending = false;
    bool m_bMirror = false;
    int m_nPressKind = -1;
    int m_nHitKind = -1;
    int m_nCreationType = CreateNone;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    // The view-update bracket a drag holds open.
    bool m_bDragBracket = false;
    std::unique_ptr<CurveGesture> m_pGesture;
    int m_nGestureKind = -1;
    // The transform of a curve drawn without an object, fixed at its start.
    V2DLtGeneral m_newCurveTransform;
    bool m_bNewCurveTransform = false;
    bool m_bObjectHandlesShown = true;
};
