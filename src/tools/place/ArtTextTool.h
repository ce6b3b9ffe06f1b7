#pragma once

#include <memory>

#include "tools/RectTool.h"

class DrawObject;
class PlacementRectGesture;
class PointHitIndex;
class Selection;
class Spread;

// Creates artistic text placed by a click or a dragged rectangle, whose
// height sets the text size; a press on the outline of a shape, curve or
// picture lays the text along that outline instead. While the pointer is
// over such an outline the tool shows that it will make path text.
class ArtTextTool : public RectTool
{
    DECLARE_DYNCREATE(ArtTextTool)

public:
    // Over an outline that can carry text.
    static constexpr int kOverPathOutline = 10;
    enum : UINT
    {
        kCursorIdle = 17032,
        kCursorOverOutline = 17033,
        kCursorDragging = 17028,
        kCursorPan = 15217,
    };

    ArtTextTool();
    ~ArtTextTool() override;

    // Sets the state to 10 over an outline that can carry text, else 0.
    virtual void TrackPathOutline(int x, int y, UINT flags);
    // The new object of a finished placement, inserted and not yet
    // selected; null when nothing was made.
    virtual DrawObject* CreateText(Spread* spread, const CRect& rect);

    // The object whose outline lies within two pixels of the point (paper
    // units), and which of its curves; null for none.
    DrawObject* FindPathOutline(const CPoint& paper, int* curveIndex = nullptr);
    bool IsTextFeedbackOn() const;
    // The end of the placing drag: the text made, selected and the view's
    // own tool back.
    void PlaceText(UINT flags);

    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void BuildContextToolbar() override;
    void SnapPoint(CPoint& paper) override;
    void OnHover(UINT flags, const CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void CancelDrag() override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    void Deactivate() override;

private:
    // The objects under the point, frontmost first, as the view's hit test
    // finds them, from walks of the spread and the pasteboard recorded
    // until something moves.
    void HitTestObjects(Selection& found, const CPoint& paper);

    std::unique_ptr<PlacementRectGesture> m_pGesture;
    std::unique_ptr<PointHitIndex> m_pSpreadIndex;
    std::unique_ptr<PointHitIndex> m_pPasteboardIndex;
};
