#pragma once

#include <optional>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/ui/CPreviewWnd.h"

class DrawObject;

// A preview of one drawable that the user zooms (a factor of the fitted
// view) and pans by dragging with the left or middle button. The wheel
// zooms only while a button is held, by asking the parent (ZoomRequested).
class PanZoomDoPreviewWnd : public VorelUiGdi::CPreviewWnd
{
    Q_OBJECT

public:
    explicit PanZoomDoPreviewWnd(QWidget* parent = nullptr);
    ~PanZoomDoPreviewWnd() override;

    // Measures the object's visible box and redraws it; not owned.
    void SetObject(DrawObject* object);
    DrawObject* GetObject() const { return m_pObject; }
    // Draws the object with its own rotation and flip undone about its
    // centre (set before SetObject).
    void SetUpright(bool upright) { m_bUpright = upright; }
    bool IsUpright() const { return m_bUpright; }
    // At 1 or less the pan is reset, so the whole object is centred again.
    void SetZoom(double zoom);
    double GetZoom() const { return m_dZoom; }
    // The view rectangle from the pan, the drag in progress and the zoom;
    // then redraws.
    void UpdateView();

    const CRect& GetContentRect() const { return m_rcContent; }
    CPoint GetPanOffset() const { return m_ptPan; }
    // Null until UpdateView has run.
    const std::optional<CRect>& GetViewRect() const { return m_rcView; }

    V2DLtGeneral GetTransform() const override;
    void Draw() override;

signals:
    // The wheel turned while dragging: the zoom the parent should set.
    void ZoomRequested(double zoom);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The object's own transform, upright when asked.
    V2DLtGeneral ObjectTransform() const;
    // The drag so far in document units.
    void DragInDocument(double& x, double& y) const;

    DrawObject* m_pObject = nullptr;
    CRect m_rcContent;
    bool m_bPanning = true;
    bool m_bUpright = false;
    bool m_bDragging = false;
    LONG m_nContentWidth = 0;
    LONG m_nContentHeight = 0;
    CPoint m_ptPan{0, 0};
    CPoint m_ptDragStart{0, 0};
    CPoint m_ptDragCurrent{0, 0};
    double m_dZoom = 1.0;
    std::optional<CRect> m_rcView;
};
