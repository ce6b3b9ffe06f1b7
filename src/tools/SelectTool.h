#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/story/layout/CLayPos.h"
#include "tools/MouseTool.h"

class CGridGuides;
class DragGesture;
class DrawObject;
class GlyphObject;
class Layer;
class ObjectPositions;
class Selection;
class Spread;
class QPainter;
class QPointF;
class QRectF;
class QCursor;

// The pointer tool: current whenever no object tool is, and the base of
// most of them. It keeps the view's selection in step with clicks, drags
// and keys, draws the handles around the selection and tells what the
// pointer is over. Every change of the selection goes through the view.
class SelectTool : public MouseTool
{
    DECLARE_DYNCREATE(SelectTool)
    friend class DragGesture;

public:
    // What the pointer is over, or what is being dragged.
    enum HitState
    {
        StateNone = 0,
        StatePressFromCode = 1,
        StateSelectedBounds = 3,
        StateRightPress = 6,
        StateMarquee = 8,
        StateResizeHandle = 9,
        StateRotateHandle = 10,
        StateMoveBand = 11,
        StateHeldMove = 12,
        StateHorizontalGuide = 13,
        StateVerticalGuide = 14,
        StateHorizontalGuideOut = 15,
        StateVerticalGuideOut = 16,
        StateColumnGuide = 17,
        StateRowGuide = 18,
        StatePageHintOpen = 19,
        StatePageHintOther = 20,
        StateGroupButton = 21,
        StateUngroupButton = 22,
        StateAttachedButton = 23,
        StateLocked = 24,
        StateLockedDrag = 25,
        StateLinkTag = 26,
        StatePossibleSticky = 27,
        StateSticky = 28,
        StateRotationCentre = 29,
        StateAttachPoint = 30,
    };

    // One on-object button: bitmap, hit state, tooltip string and tooltip id.
    struct ButtonRecord
    {
        int bitmap;
        int hitState;
        UINT tooltipString;
        UINT tooltipId;
    };

    // What a drag of the selection or of its handles snaps to.
    static constexpr UINT kDragSnapKinds = 7423;

    SelectTool();
    ~SelectTool() override;

    int GetHitState() const { return GetDragState(); }
    int GetHitHandle() const { return m_nHitHandle; }

    // Added operations.
    virtual bool IsPointerTool() { return true; }
    virtual bool IsObjectLevel();
    virtual void ResetSelectionCache(bool flag);
    virtual void SetObjectLevel(bool level, bool bracket);
    // The text selection becomes all the text of the selected objects, so
    // that text commands act on the whole of it.
    virtual void RefreshTextSelection();
    virtual bool UpdateResizeConstraint();
    virtual void InvalidateSelection();
    virtual void SelectSimilarAt(UINT flags, const CPoint& client);
    virtual void DeleteSelection();
    // The arrow key moves the selection by count nudge distances; with
    // Shift it resizes a single object.
    virtual void Nudge(UINT key, UINT count);
    // Tab, Home, End, '+', '-', '1' and '2': the next object to select, or
    // the stacking commands. True when the selection changed.
    virtual bool SelectByKey(UINT code);
    virtual bool HitObjectBand(DrawObject* object, const CPoint& paper);
    virtual bool HitObjectBounds(DrawObject* object, const CPoint& paper);
    virtual bool HitVerticalGuide(const CPoint& paper);
    virtual bool HitHorizontalGuide(const CPoint& paper);
    virtual bool HitLinkTag(const CPoint& client);
    virtual bool CanClickSelect() { return true; }
    virtual bool HitLayoutGuide(const CPoint& paper);
    virtual void DragLayoutGuide();
    virtual bool HitPageHint(const CPoint& paper, int& kind);
    virtual void GetSelectionStatus(CString& text);
    virtual void GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                                      bool enlarged);
    virtual void GetHandleRects(CRect& bounds, Selection& selection, std::array<CRect, 8>& handles,
                                bool enlarged);
    virtual void GetRotateHandleRects(CRect& bounds, Selection& selection, std::array<CRect, 8>& handles,
                                      bool enlarged);
    virtual bool GetMoveButtonRect(Selection& selection, CRect& rect);
    virtual int HitTestAt(const CPoint& client, UINT flags);
    // One step of the running drag (true) or its end (false).
    virtual void MoveSelection(bool inProgress);
    virtual void RotateSelection(bool inProgress);
    virtual void OnSelectionHook(int) {}
    virtual void ResizeSelection(bool inProgress);
    virtual void MoveRotationCentre(bool inProgress);
    virtual void ResetRotationCentre();
    virtual void ToggleRotation();
    virtual void BeginGuideDrag();
    // The guide line at the position, across its spread.
    virtual void DrawGuideFeedback(VorelGDI::CRenderContextStack& surface, int position);
    virtual void XorGuideFeedback(int) {}
    virtual void EndGuideDrag();
    virtual void CancelGuideDrag();
    virtual void EndLayoutGuideDrag();
    virtual void DragGuide();
    virtual void BeginLayoutGuideDrag();
    virtual void CancelLayoutGuideDrag();
    // The dragged layout guide at the point (from its page's top-left).
    virtual void DrawLayoutGuideFeedback(VorelGDI::CRenderContextStack& surface, const CPoint& point);
    virtual void XorLayoutGuideFeedback(const CPoint&) {}
    // Feedback drawn while the dragged objects stand where the drag puts
    // them (their outlines are drawn then too).
    virtual void DrawOnDraggedObjects(VorelGDI::CRenderContextStack&) {}
    virtual void GetObjectHint(CString& text);
    virtual bool IsButtonShown(int hitState);
    virtual bool IsButtonActive(int) { return false; }
    virtual bool IsRotationCentreShown();
    virtual void AddGuideAtPointer(bool vertical);
    // Which edges of each object lie on the guides of its spread, kept in
    // its stickiness masks.
    void RecomputeStickiness(Selection& selection);
    // The objects' edges at a guide's new place become sticky there.
    void StickToGuide(Selection& objects, bool vertical, int position);
    // The twelve stickiness marker squares round the object's box, in its
    // own coordinates (the enlarged form for hit testing), and the edge bit
    // each stands for.
    std::array<CRect, 12> GetStickinessMarkerRects(DrawObject* object, bool enlarged);
    static BYTE GetStickinessMarkerBit(int marker);
    // The shown marker under the paper point, else -1.
    int HitStickinessMarker(DrawObject* object, const CPoint& paper);
    // The hit marker's edge moves between the object's two stickiness
    // masks; true when they changed.
    bool ToggleStickinessMarker();
    int GetHitMarker() const { return m_nHitMarker; }
    // Where the dragged layout guide stands, from its page's top-left.
    const CPoint& GetLayoutGuidePoint() const { return m_layoutGuidePoint; }
    // Where the dragged ruler guide stands now, in its spread's coordinates.
    int GetGuidePosition() const { return m_nGuidePosition; }

    // The attach point of an object attached to text: the glyph that holds
    // the single selected object (or its group) in its story, or null.
    GlyphObject* GetAttachedGlyph();
    // The attach-point marker at a text position, in the coordinates of
    // the text object that shows the position; empty where none is shown.
    CRect GetAttachMarkerRect(const Story::CLayPos& pos);
    bool HitAttachPoint(const CPoint& paper);
    // The marker's area is drawn again; the marker itself is drawn on the
    // view's bitmap.
    void InvalidateAttachMarker(const Story::CLayPos& pos);
    void DrawAttachMarker(VorelGDI::CRenderContextStack& surface, const Story::CLayPos& pos);
    // Where a drag of the attach point would put it in text; no position
    // while the pointer is off the text.
    const Story::CLayPos& GetAttachPosition() const { return m_attachPosition; }
    void SetAttachPosition(const Story::CLayPos& pos) { m_attachPosition = pos; }

    // Selecting.
    bool SelectAtPoint(UINT flags, const CPoint& client, bool cycle);
    bool SelectInRect(UINT flags, const CRect& paper);
    void SelectSimilar(DrawObject* object, bool replace);
    void SelectAll();
    // The rotation-centre marker's area is drawn again.
    void InvalidateRotationCentre();
    bool HasResizeConstraint() const { return m_bResizeConstraint; }
    // Whether handle k (0-7, clockwise from the top-left corner) is shown.
    bool PassesHandleFilter(int handle, const Selection& selection) const;

    // What GetCursor shows: a standard arrow, the four-way arrow, a resize
    // cursor by index (0-7), a cursor resource by id, or the mouse tool's.
    enum CursorKind
    {
        CursorBase,
        CursorArrow,
        CursorSizeAll,
        CursorResize,
        CursorResource,
    };
    struct CursorChoice
    {
        CursorKind kind;
        int id;
    };
    CursorChoice GetCursorChoice();

    // Tool.
    // The class made current, null when the current tool stays.
    const CRuntimeClass* GetSelectionToolClass() override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnSysChar(UINT, UINT, UINT) override {}
    void OnSysKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnSysKeyUp(UINT key, UINT repeat, UINT flags) override;
    void Activate() override;
    void Deactivate() override;
    void BuildContextToolbar() override;
    void Cancel() override;
    void OnSelectionChanged() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;

    QMenu* GetContextMenu(CPoint& client) override;
    // Moves the rectangle to centre the selection, on each axis on which the
    // selection is the smaller; false without a selection.
    bool CentreRectOnTarget(CRect& paper) override;
    // Moves the rectangle, on each axis on which the box is the smaller, so
    // that the box lies in its middle; answers whether the box then lies
    // inside (a box already inside leaves the rectangle as it is).
    static bool CentreBoxInRect(CRect& rect, const CRect& box);
    void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill) override;

    // MouseTool.
    void OnHover(UINT flags, const CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    bool IsSolidDrag() override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void BeforeDragMove(UINT) override {}
    void AfterDragMove(UINT) override {}
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void DrawTransientsDuringUpdate(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void UpdateObjectSnap(const CPoint& paper) override;

    static const ButtonRecord* GetButtonRecords();
    // Where the on-object button of the hit state was last drawn, in client
    // pixels; empty while it is not shown.
    CRect GetButtonRect(int hitState) const;

protected:
    // That many pixels in paper units, along each axis.
    CSize PixelsToPaper(int pixels) const;
    // Maps of the selection's and of an object's own coordinates onto the
    // view's client pixels.
    V2DLtGeneral SelectionToClient(Selection& selection, const Spread* spread) const;
    V2DLtGeneral ObjectToClient(const DrawObject* object) const;
    // The description that starts the status texts, ":: " at its end.
    CString GetSelectionPrefix();
    // The turn the next straightening double click puts back.
    int GetRememberedRotation() const { return m_nRememberedRotation; }
    // The command goes to the main window now, or once this input is done.
    void SendFrameCommand(UINT id, bool post);
    // The on-object buttons of a tool that offers its own, ended by a
    // record whose bitmap is -1 (kept, not copied).
    void SetButtonTable(const ButtonRecord* buttons);

private:
    void RegisterCommands();
    // The move of the selection as a drag of its data, which the view takes
    // back through its drop target, another view or another program takes
    // as a copy or a move, or nobody takes: one step in this document.
    void DragSelectionOut(UINT flags);
    // The spread under the point where guides can be hit there (shown and
    // not locked), with the point on it; null otherwise.
    Spread* GetGuideSpreadAt(const CPoint& paper, CPoint& local);
    bool HitGuide(bool vertical, const CPoint& paper);
    bool IsVerticalGuideDrag() const;
    // Outside the pages or the part of them in sight: the guide goes.
    bool IsGuideOffPage();
    // The strip of the spread a guide at the position is drawn in.
    void InvalidateGuide(int position);
    CGridGuides* GetDraggedLayoutGuide() const;
    // Between the neighbouring guides of its kind and inside the margins.
    CPoint ClampLayoutGuide(const CPoint& wanted) const;
    void InvalidateLayoutGuide(const CPoint& point);
    // A held arrow key redraws once, when it comes up.
    void CloseNudgeBracket();
    void GeneralPress(UINT flags, const CPoint& client);
    // Alt over a resize handle makes it a rotate handle, and back.
    bool SwapHandleStateForAlt(UINT key, int from, int to);
    bool SelectWithPointerFlag(UINT flags, const CPoint& client, bool cycle);
    int HitHandles(const CPoint& paper, UINT flags);
    void InvalidateButtons();
    // The on-object buttons in a bar under the selection, or, without a
    // painter, the bar taken away where it was.
    void DrawButtonBar(QPainter* painter);
    // The selection's lowest edge that is not upright, in client pixels,
    // its left end first.
    bool GetButtonBarEdge(Selection& selection, QPointF& left, QPointF& right);
    void MakeSpreadAtPointCurrent(const CPoint& paper);
    int HandleCursorIndex(bool rotate);
    bool LoadResourceCursor(int id, QCursor& cursor);
    CString FormatLength(LONG paper) const;
    void DrawSpreadTransients(QPainter& painter, Selection& selection, Spread* spread);
    // The hatched frame round an object: from each handle's centre to the
    // next one's, widened by half a handle, in the object's coordinates.
    std::array<CRect, 8> GetObjectBands(DrawObject* object);
    void DrawObjectBands(QPainter& painter, DrawObject* object, bool objectLevel);
    static void DrawMoveButton(QPainter& painter, const QRectF& where);
    void DrawStickinessMarkers(QPainter& painter, DrawObject* object);

    // The running drag, made from the hit state it started in.
    std::unique_ptr<DragGesture> m_pGesture;
    int m_nHitHandle = -1;
    int m_nHitMarker = -1;
    CPoint m_lastDragPoint;
    bool m_bSpansSpreads = false;
    // Guide drags.
    int m_nGuideIndex = -1;
    Layer* m_pGuideLayer = nullptr;
    Spread* m_pGuideSpread = nullptr;
    int m_nGuidePage = -1;
    int m_nGuideStart = 0;
    int m_nGuidePosition = 0;
    // The objects that go with the dragged guide, and those it lets go of.
    std::unique_ptr<Selection> m_pCarriedObjects;
    std::unique_ptr<Selection> m_pUnstickObjects;
    bool m_bLayoutGuideVertical = false;
    CPoint m_layoutGuidePoint;
    CPoint m_layoutGuideStart;
    int m_nRememberedRotation = 0;
    int m_nHandleScale = 1;
    bool m_bResizeConstraint = false;
    bool m_bNudgeBracketOpen = false;
    Story::CLayPos m_attachPosition;
    CRect m_linkTagRect;
    const ButtonRecord* m_pButtons = nullptr;
    int m_nButtonCount = 0;
    std::vector<CRect> m_buttonRects;
    int m_nHoveredButton = -1;
};
