#pragma once

#include <QEvent>
#include <QPointer>

#include "model/DrawEffect.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/ui/CPreviewWnd.h"

class DrawObject;
class QWidget;

// The preview of the effects dialog: one document object drawn with the
// effects being edited (this window's own effects part) instead of its own.
// The window fits the object with a margin at zoom 1; above 1 the margins go
// and a left-button drag pans; with the middle button held the wheel zooms.
class EffectPreviewWnd : public VorelUiGdi::CPreviewWnd, public DrawEffect
{
    Q_OBJECT

public:
    // The notice posted to the parent after the wheel changed the zoom.
    static constexpr int ZoomNoticeEvent = 32891;
    class ZoomNotice : public QEvent
    {
    public:
        ZoomNotice() : QEvent(static_cast<QEvent::Type>(ZoomNoticeEvent)) {}
        int wParam = 1;
        int lParam = 0;
    };

    static constexpr double MinZoom = 0.125;
    static constexpr double MaxZoom = 8.0;

    explicit EffectPreviewWnd(QWidget* parent = nullptr);
    ~EffectPreviewWnd() override;

    // Shows the object with a copy of its effects (an object without an
    // effects set is given an empty one).
    void SetTargetObject(DrawObject* object);
    DrawObject* GetTargetObject() const { return m_pTarget; }

    // CPreviewWnd
    V2DLtGeneral GetTransform() const override;
    void Draw() override;

    // DrawEffect: the owner is the target; the effects are computed at the
    // window's own magnification.
    const DrawObject* GetOwner() const override { return m_pTarget; }
    DrawObject* GetOwner() override { return m_pTarget; }
    int GetResolution() const override;
    VCRect GetOwnerVisibleBBox() override;
    Kernel::CPtr<VorelGDI::CLtBitmap> RenderObjectBitmap() override;

    double GetZoom() const { return m_dZoom; }
    void SetZoom(double zoom);
    const CRect& GetViewRect() const { return m_rcView; }
    void SetViewRect(const CRect& rect);
    CPoint GetPanOffset() const { return m_ptPan; }
    CSize GetMargins() const { return m_szMargins; }
    bool IsDragging() const { return m_bDragging; }
    bool IsWheelZooming() const { return m_bWheelZooming; }

    // The drag in progress in document units.
    void GetDragOffset(double& dx, double& dy) const;
    // Recomputes the view rectangle from the zoom, the pan and the drag.
    void UpdateView();

    // Mouse handling, reached from the Qt events.
    bool OnSetCursor();
    void OnLButtonDown(const CPoint& point);
    void OnMouseMove(const CPoint& point);
    void OnLButtonUp(const CPoint& point);
    void OnMButtonDown();
    void OnMButtonUp();
    void OnMouseWheel(int delta);

protected:
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The target's normalised box in world coordinates.
    CRect GetTargetWorldBox() const;
    // The map that fits the target's box (or the view rectangle) into the
    // window; false when either has no extent.
    bool GetFitTransform(V2DLtGeneral& transform) const;

    DrawObject* m_pTarget = nullptr;
    double m_dZoom = 1.0;
    CRect m_rcView{0, 0, 0, 0};
    CPoint m_ptPan{0, 0};
    CPoint m_ptDragStart{0, 0};
    CPoint m_ptDragPoint{0, 0};
    bool m_bDragging = false;
    bool m_bWheelZooming = false;
    QPointer<QWidget> m_pFocusToRestore;
    CSize m_szMargins{5, 5};
    CSize m_szDefaultMargins{5, 5};
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pObjectBitmap;
    int m_nObjectBitmapResolution = 0;
};
