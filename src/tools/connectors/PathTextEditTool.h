#pragma once

#include <memory>

#include "platform/mfc/CPoint.h"
#include "tools/curve/PolyCurveEditor.h"
#include "tools/text/ArtTextEditTool.h"

class PathTextHandleGesture;
class PathTextObject;
class SpreadRect;
class V2DLtGeneral;
class V2DPolyPolygon;

// The edit tool of a selected path text: the text of one path at a time as
// the artistic text tool edits it, the path itself through the curve
// engine, and three handles of the current path (its text's start and end,
// and the lift of the text off the path), each dragged as one step.
// Text editing and curve editing take turns: a handle or curve drag leaves
// text editing, a press on text or the end of a handle drag returns to it.
class PathTextEditTool : public ArtTextEditTool, public PolyCurveEditor
{
    DECLARE_DYNCREATE(PathTextEditTool)
    friend class PathTextHandleGesture;

public:
    // Pointer states after the text tools'.
    enum : int
    {
        StateStartHandle = 38,
        StateEndHandle = 39,
        StateOffsetHandle = 40,
        StateEmptyPath = 41,
        StateOverCurve = 42,
        StateCurveDrag = 43,
    };
    enum : int
    {
        kCursorStart = 17044,
        kCursorEnd = 17043,
        kCursorOffset = 17045,
        kCursorEmptyPath = 17033,
    };
    enum : UINT
    {
        kStatusEmptyPath = 2982,
        kStatusEnd = 2983,
        kStatusStart = 2985,
        kStatusOffset = 2986,
    };
    // The system's next-window command, which Ctrl+Tab gives the document
    // window.
    static constexpr UINT kNextWindowCommand = 61504;
    // The offset handle's guide stands this far behind the text's start.
    static constexpr int kOffsetGuidePixels = 10;

    PathTextEditTool();
    ~PathTextEditTool() override;

    PathTextObject* GetPathText();
    int GetCurrentPath() const { return m_nCurrentPath; }
    int GetHitPath() const { return m_nHitPath; }
    bool IsSavedPending() const { return m_bSavedPending; }
    void EnterTextEditing();
    void LeaveTextEditing();
    // Makes the path the one whose text and handles are edited; -1 for
    // none. With placeCaret the caret goes to the start of its text.
    void SetCurrentPath(int index, bool placeCaret);
    bool IsCurveEditing() const;
    // Starts the text of an empty path where the path passes nearest the
    // point (view paper); false when no place is found.
    virtual bool PlaceStartAtPoint(int index, const CPoint& paper);
    // The handles of the current path in client pixels: the arrows' points
    // and angles, and the offset handle's guide (Q to B) with its dot A.
    bool GetStartHandle(CPoint& client, double& angle);
    bool GetEndHandle(CPoint& client, double& angle);
    bool GetOffsetHandle(CPoint& guideStart, CPoint& dot, CPoint& guideEnd);
    // Whether the client point lies in the arrow's hit box at the handle.
    static bool HitArrowHandle(const CPoint& handle, double angle, const CPoint& client);
    // The arrow at the handle, client pixels, as a closed polygon.
    static std::vector<CPoint> ArrowPolygon(const CPoint& handle, double angle);
    // The shown text of the current path (all paths when none) drawn again.
    void InvalidatePathText();
    // The glyph boxes of the text along the path, in view paper units.
    void BuildGlyphOutlines(V2DPolyPolygon& set, bool allPaths);

    // PolyCurveEditor host.
    DrawObject* GetEditObject() override;
    void GetStatusPrefix(CString& text) override;
    bool GetCurves(V2DPolyCurve& out) override;
    bool TakeSplitCurves(V2DPolyCurve&) override { return false; }
    void ApplyEdit(int kind, V2DPolyCurve& curves) override;

    // Text tools.
    Story::CLayout* GetTextLayout() override;
    void SetUpTextEditing() override;
    void OnLayoutUncomposed(Story::CLayout* layout) override;
    bool GetCaretPoints(const Story::CLayPos& position, CPoint points[2]) override;
    bool CentreRectOnTarget(CRect& paper) override;
    DrawObject* GetObjectOfPosition(const Story::CLayPos& position) override;
    bool SelectAt(const CPoint& paper, int mode, bool extending, bool multiRange, bool keepInside) override;
    bool HitTestText(const CPoint& paper, bool multiRange) override;
    bool FindTextPositionAt(const CPoint& paper, Story::CLayPos& found, DrawObject*& object, bool editedOnly) override;
    void OnComposed(Story::CColumn*) override {}
    // Where a range of the current path's text lies on the screen: its
    // ends placed on the path.
    CPoint GetRangeScreenPointOf(const Story::CLogRange& range) override;

    // Tool framework.
    void Activate() override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void Cancel() override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    bool OnSysCommand(UINT id, std::intptr_t lParam) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void BuildContextToolbar() override;
    QMenu* GetContextMenu(CPoint& client) override;
    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;
    void SnapPoint(CPoint& paper) override { PolyCurveEditor::SnapPoint(paper); }
    void SnapStartPoint(CPoint& paper) override { ConstrainPressPoint(paper); }
    void SnapMovePoint(CPoint& paper) override { ConstrainDragPoint(paper); }
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void DrawOnDraggedObjects(VorelGDI::CRenderContextStack& surface) override;

private:
    // SetCurrentPath's change, outside a view update.
    void ChooseCurrentPath(int index, bool placeCaret);
    // The edited object's own coordinates to the view's client pixels.
    V2DLtGeneral ObjectToClient(PathTextObject& object);
    // A length of client pixels in the object's own units.
    double PixelsToObject(PathTextObject& object, double pixels);
    // The handle's point and angle, both in client pixels.
    bool PlaceHandle(PathTextObject& object, const CPoint& local, double localAngle, CPoint& client,
                     double& angle);
    bool IsCurrentPathOpen();
    void DrawPathHandles(VorelGDI::CRenderContextStack& surface, bool invalidate);
    void DrawGlyphOutlines(VorelGDI::CRenderContextStack& surface, bool allPaths);
    // The path's outline where the object stands, with the glyphs' outlines.
    void DrawMovedOutlines(VorelGDI::CRenderContextStack& surface);
    void DrawDragArrows(VorelGDI::CRenderContextStack& surface);
    // The path index of the curve whose story holds the layout, else -1.
    int PathOfLayout(const Story::CLayout* layout);
    // A hit test over the columns of every path; the path hit, else -1.
    int HitPathAt(const CPoint& paper, Story::CLayPos* found);

    int m_nHitPath = 0;
    int m_nCurrentPath = 0;
    double m_dSavedStart = 0;
    double m_dSavedEnd = 0;
    double m_dSavedOffset = 0;
    bool m_bSavedPending = false;
    std::unique_ptr<V2DPolyPolygon> m_pOutlineCache;
    // The path's outline as last drawn, kept for the pass that erases it.
    std::unique_ptr<V2DPolyCurve> m_pPathOutlineCache;
    // Whether the select tool's drag drew the outlines on the moved objects.
    bool m_bDrewOnDragged = false;
    std::unique_ptr<SpreadRect> m_pOldArea;
    std::unique_ptr<PathTextHandleGesture> m_pHandleGesture;
};
