#pragma once

#include <QImage>
#include <QWidget>

#include "document/MasterPageDraw.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"

class DornelDoc;
class DrawObject;
class IDornelView;
class Spread;

// A picture of the current spread with the objects being placed drawn on
// top, numbered from 1. The user picks one (a part), drags it, resizes it
// by eight handles or nudges it with the arrow keys; the owner dialog is
// told the part's place and size in pixels. Nothing here is undoable: the
// owner decides whether the changes stay.
class PopupPreviewWnd : public QWidget, public MasterPageDraw
{
    Q_OBJECT

public:
    static constexpr double kUnitsPerPixel = 750.0;
    static constexpr double kMinZoom = 10.0;
    static constexpr double kMaxZoom = 5000.0;
    // Within this time a second press cycles through overlapping parts.
    static constexpr int kQuickClickMs = 500;

    PopupPreviewWnd(DornelDoc* document, IDornelView* view, Spread* spread, DrawObject* subject,
                    QWidget* parent = nullptr);
    ~PopupPreviewWnd() override;

    // 0 deselects.
    void SelectPart(int part);
    int GetSelectedPart() const { return m_nSelectedPart; }
    // By 1.25 in, 0.8 out.
    void ZoomBy(bool in);
    // Percent: 100 shows one pixel for each 750 units.
    double GetZoom() const { return m_dZoom; }
    void SetZoom(double percent);
    // "Highlight Images": outlines round the parts, for the program run.
    static bool GetHighlight();
    void SetHighlight(bool on);

    // Typed values from the owner, in pixels.
    void SetPartTop(int pixels);
    void SetPartLeft(int pixels);
    // With proportions kept the other side follows; its new size in
    // pixels (truncated) is answered, else -1.
    int SetPartWidth(int pixels, bool keepProportions);
    int SetPartHeight(int pixels, bool keepProportions);

    // The part under a point of the window, 0 for none.
    virtual int HitTest(const QPoint& point, bool cycle) const;
    // Moves the selected part by units, then shows it.
    void MoveSelectedBy(int dx, int dy);
    void UpdateLayout();
    void FitToWindow();

    // The part's rectangle on the spread as it looks (mirrors undone).
    CRect GetPartRect(int part) const;
    // The part covers the rectangle; a mirrored axis stays mirrored.
    void SetPartRect(int part, const CRect& rect);
    QPointF UnitsToWindow(const CPoint& units) const;
    CPoint WindowToUnits(const QPointF& point) const;
    // The area that can be scrolled to, in units.
    const CRect& GetPreviewRect() const { return m_PreviewRect; }
    // The window's picture as last drawn.
    const QImage& GetPicture() const { return m_Picture; }

protected:
    virtual int GetPartCount() const;
    virtual DrawObject* GetPart(int part) const;
    virtual QRgb GetPartColour(int part) const;
    // Parts whose handles only move them.
    virtual bool CanResizePart(int part) const;
    // Tells the owner about the selected part.
    virtual void UpdateOwner() {}
    virtual void OnPartMoved(int part, const CSize& distance);
    // The document's own copy of what is shown on top, hidden while the
    // page is drawn.
    virtual void HideOriginal(bool hide) {}

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    DornelDoc* m_pDocument;
    IDornelView* m_pView;
    Spread* m_pSpread;
    DrawObject* m_pSubject;

private:
    void Render();
    // 0 none, else 1 + the handle (0 top-left, clockwise).
    int HandleAt(const QPointF& point) const;
    QRectF PartWindowRect(int part) const;
    double UnitsPerWindowPixel() const { return kUnitsPerPixel * 100.0 / m_dZoom; }
    void ScrollTo(const CPoint& origin);
    void EnsurePartVisible();
    void Snap(CRect& rect, int handle) const;
    void DragTo(const QPointF& point);
    void UpdateCursor(const QPointF& point);

    int m_nSelectedPart = 0;
    int m_nDragHandle = 0;
    bool m_bResizing = false;
    bool m_bMoving = false;
    bool m_bInWheelZoom = false;
    // The layout waits for the window to be shown at its size.
    bool m_bLayoutPending = true;
    QPointF m_MouseStart;
    CRect m_StartRect;
    CRect m_PreviewRect;
    CPoint m_Origin;
    double m_dZoom = 100.0;
    qint64 m_nPressTime = 0;
    QImage m_Picture;
};
