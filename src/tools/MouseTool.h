#pragma once

#include <vector>

#include "app/Tool.h"
#include "settings/SnapFeedback.h"
#include "settings/SnapGuideSink.h"

class CRenderClientDC;
class DrawObject;
class Selection;
class Spread;

// The base of every pointer-driven tool: turns the button, move, wheel and
// key input into a drag state machine with hooks (press, drag start, step
// and end, hover, double and multi click), and shares what such tools all
// need: the XOR drag feedback, the middle-button pan, wheel zoom and
// scroll, the pointer position in the status bar, the ruler marks of the
// selection, the object-snap marker and the alignment guides the snapper
// records during a drag. A plain mouse tool also brings the context
// toolbar of the site commands.
class MouseTool : public Tool, public SnapGuideSink
{
    DECLARE_DYNCREATE(MouseTool)
    friend class DragGesture;

public:
    // Drag states of the base; derived tools add their own numbers.
    enum : int
    {
        kIdle = 0,
        kLeftDrag = 1,
        kRightPress = 6,
        kPan = 7,
    };
    // The object snap found last.
    struct SnapTarget
    {
        DrawObject* object = nullptr;
        CPoint point;
        // 2 to 5: which marker shows it.
        int kind = 0;
    };

    MouseTool();
    ~MouseTool() override;

    // Added operations.
    virtual bool IsSolidDrag();
    virtual void DrawDragFeedback(VorelGDI::CRenderContextStack& surface);
    virtual void BeforeDragMove(UINT flags);
    virtual void AfterDragMove(UINT flags);
    virtual int QueryMouse();
    virtual void NotifyMouse();
    // invalidate: only mark the marks' areas for drawing again.
    virtual void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate);
    virtual void DrawTransientsDuringUpdate(VorelGDI::CRenderContextStack& surface, bool invalidate);
    virtual void DrawTransientsOnClient(CRenderClientDC& dc);
    virtual void CancelDrag();
    virtual void SnapPoint(CPoint& paper);
    virtual void SnapStartPoint(CPoint& paper);
    virtual void SnapMovePoint(CPoint& paper);
    virtual void SnapEndPoint(CPoint& paper);
    virtual void OnHover(UINT flags, const CPoint& client);
    virtual void OnPress(UINT flags, const CPoint& client);
    virtual void OnDragStart(UINT flags);
    virtual void OnDragMove(UINT flags);
    virtual void OnDragEnd(UINT flags);
    virtual void AfterDrag();
    virtual void OnDoubleClick(UINT flags, int paperX, int paperY);
    virtual void OnMultiClick(UINT flags, int paperX, int paperY, int clickCount);
    virtual void UpdateRulerSelection();
    // The selection's bounds on its spread become the rulers' bands; in
    // paragraph mode the horizontal ruler shows indents and tabs.
    void SetRulerBandsToSelection(bool paragraphMode);
    virtual int GetAttributeContext();
    virtual void UpdateObjectSnap(const CPoint& paper);
    virtual void OfferSnapCandidates(const CRect& paper);
    void DropSnapCandidates() override;
    virtual void RemoveGuidesForObject(DrawObject* object);
    virtual void RemoveGuidesForSelection(Selection* selection);
    virtual int GetMaxClickCount();

    // Overrides of Tool.
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    bool GetCursor(QCursor& cursor) override;
    bool IsDragging() override { return m_nDragging != 0; }
    bool GetStatusText(CString& text) override;
    void OnLButtonDown(UINT flags, const CPoint& point) override;
    void OnLButtonUp(UINT flags, const CPoint& point) override;
    void OnLButtonDblClk(UINT flags, const CPoint& point) override;
    void OnMButtonDown(UINT flags, const CPoint& point) override;
    void OnMButtonUp(UINT flags, const CPoint& point) override;
    void OnRButtonDown(UINT flags, const CPoint& point) override;
    void OnRButtonUp(UINT flags, const CPoint& point) override;
    void OnMouseWheel(UINT flags, int x, int y, float amount) override;
    void BeginPress(UINT flags, const CPoint& point) override;
    bool OnSetCursor(QWidget* window, UINT hitTest, UINT message) override;
    void OnMouseMove(UINT flags, const CPoint& point) override;
    void Cancel() override;
    void Draw(VorelGDI::CRenderContextStack& surface) override;
    void Activate() override;
    void Deactivate() override;
    void ShowFeedback() override;
    void HideFeedback() override;
    void BuildContextToolbar() override;
    void OnSelectionChanged() override;
    bool CreateContextControl(ContextControlCreate* record) override;
    void OnContextControlCreated(ContextControlCreate* record) override;
    int OnDragEnter(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects) override;
    void OnDragLeave() override;
    int OnDragOver(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects) override;
    bool OnDrop(COleDataObject* data, int effect, const CPoint& point, int fourth) override;

    // The snapper's adders (SnapGuideSink): each builds a record and
    // passes it to AddGuide.
    void AddSelectionToObjectGuide(Selection* selection, UINT selectionEdge, DrawObject* object,
                                   UINT objectEdge, UINT distance) override;
    void AddSelectionToPointGuide(Selection* selection, UINT selectionEdge, const CPoint& point,
                                  UINT distance) override;
    void AddPointToObjectGuide(const CPoint& point, DrawObject* object, UINT objectEdge,
                               UINT distance) override;
    void AddPointToPointGuide(const CPoint& start, const CPoint& end, Spread* spread, UINT distance) override;
    // Per orientation only the guide of the smallest distance stays; of
    // equals the earlier.
    void AddGuide(const SnapFeedback& guide);
    void ClearGuides(bool force) override;
    const std::vector<SnapFeedback>& GetGuides() const { return m_guides; }
    bool AreGuidesShown() const { return m_bGuidesShown; }
    // The guide's two ends in paper units on its spread; false when it is
    // not to be drawn (ends apart by more than 1 in both x and y).
    bool GetGuideLine(const SnapFeedback& guide, CPoint& target, CPoint& source) const;

    // Helpers of derived tools.
    void BeginDragInState(int state, UINT flags, int x, int y);
    // From the drag start to the drag point, in paper units.
    CRect GetDragRect(bool normalise) const;
    CRect GetDragRectOnSpread(bool normalise) const;
    // A click rather than a drag: no width or height in client pixels.
    bool IsDragRectEmpty() const;
    void ResetClickCount() { m_nClickCount = 0; }
    void DrawTransientsNow();
    void DrawSnapMarker(VorelGDI::CRenderContextStack& context, bool invalidate);
    void DrawAlignmentGuides(VorelGDI::CRenderContextStack& context, bool invalidate);

    int GetDragState() const { return m_nDragState; }
    void SetDragState(int state) { m_nDragState = state; }
    bool IsFeedbackEnabled() const { return m_bFeedbackEnabled; }
    // A drag that left the view turned it off; the next drag draws again.
    void EnableFeedback() { m_bFeedbackEnabled = true; }
    const CPoint& GetDragStart() const { return m_dragStart; }
    const CPoint& GetDragPoint() const { return m_dragPoint; }
    const CPoint& GetPreviousDragPoint() const { return m_previousDragPoint; }
    const CPoint& GetPanAnchor() const { return m_panAnchor; }
    int GetClickCount() const { return m_nClickCount; }
    const SnapTarget* GetSnapTarget() const { return m_pSnapTargetValid; }

protected:
    void BeginDrag(UINT flags, int x, int y);
    void DragTo(UINT flags);
    void EndDrag(UINT flags);
    // Draws (or, drawn already, erases) the XOR feedback on the client.
    void DrawXorFeedback();
    // Counts quick clicks in one place; true when the press was taken as a
    // multi click and needs no more handling.
    bool DetectMultiClick(UINT flags, const CPoint& point);
    // The desktop reports a quick second press either as a press and then
    // the double click, or as the double click alone: counted here only in
    // the second case, as its press would have been.
    bool DetectMultiClickOfDoubleClick(UINT flags, const CPoint& point);
    void ClearSnapTarget();
    // UpdateObjectSnap leaving out the given objects instead of the view's
    // selection.
    void UpdateObjectSnapExcluding(const CPoint& paper, const Selection* exclude);
    // A length of paper units in the document's display unit.
    CString FormatLength(int paper) const;
    // Ends a drag without its hooks: the feedback, the pointer grab and
    // the document's brackets go.
    void LetGoOfDrag();

private:
    void Zoom(float amount, const CPoint& client);
    void Scroll(float amount);
    void RecomputePanAnchor(const CPoint& client);
    bool IsCurrentTool() const;
    void ReleasePointer();
    void EndDocumentDrag();

    SnapTarget m_snapTarget;
    const SnapTarget* m_pSnapTargetValid = nullptr;
    int m_nDragState = kIdle;
    int m_nDragging = 0;
    bool m_bFeedbackEnabled = true;
    bool m_bSolidDrag = false;
    CPoint m_dragStart;
    CPoint m_dragPoint;
    CPoint m_previousDragPoint;
    CPoint m_panAnchor;
    int m_nClickCount = 0;
    DWORD m_lastClickTime = 0;
    CPoint m_lastClickPoint;
    // The button is down after a press that was counted.
    bool m_bPressCounted = false;
    std::vector<SnapFeedback> m_guides;
    bool m_bGuidesShown = false;
    // The document's busy bracket is open for the running drag.
    bool m_bBusy = false;
};
