#pragma once

#include <QAbstractScrollArea>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/ui/CView.h"
#include "platform/ui/XorOverlay.h"

// A view of a paper in document units that zooms and scrolls. At 100 % one
// screen pixel (1/96 inch) is unitsPerInch / 96 paper units; the scroll
// position is the paper point at the top-left corner of the client area
// less its borders, so that rulers never cover the paper's start.
class V2DScrollView32 : public QAbstractScrollArea, public CView
{
public:
    static constexpr int kScreenDpi = 96;

    explicit V2DScrollView32(QWidget* parent = nullptr);
    ~V2DScrollView32() override;

    QWidget* GetWidget() override { return this; }

    void SetUnitsPerInch(int units);
    int GetUnitsPerInch() const { return m_nUnitsPerInch; }
    void SetPaperRect(const CRect& paper);
    const CRect& GetPaperRect() const { return m_paper; }
    // Limits of the zoom in percent, and the default.
    void UpdateZoomRange(int minimum = 1, int maximum = 5000, int defaultZoom = 100);
    // Recomputes the paper-to-client mapping and the scroll bars.
    void UpdateTransforms();
    virtual void RecalcScrollSize();
    // Pixels kept free at the left and top (rulers) and right and bottom.
    virtual CRect GetBorderSizes() const { return CRect(0, 0, 0, 0); }

    // The zoom in percent (rounded).
    int GetZoom() const;
    double GetZoomFactor() const { return m_dZoom; }
    // numerator / denominator, clamped to the range; about keeps that paper
    // point where it is on the screen (the centre of the view without one).
    void SetZoom(int numerator, int denominator, const CPoint* about = nullptr);
    // Zooms so that the paper rectangle fills the visible area, centred.
    void SetZoomToRect(const CRect& paper, bool keepRange = true);

    // The paper point shown at the top-left corner beside the borders.
    void ScrollTo(const CPoint& paper, bool redraw = true);
    // Scrolls by client pixels.
    void ScrollBy(int dx, int dy);
    CPoint GetScrollPosition() const;
    // A scroll bar's range, page and position, in client pixels.
    struct ScrollInfo
    {
        int minimum = 0;
        int maximum = 0;
        int page = 0;
        int position = 0;
    };
    ScrollInfo GetScrollInfo(bool horizontal) const;
    // The scroll codes of the two bars, horizontal in the low byte and
    // vertical in the high one (5 thumb-track: go to position; 0xFF leave
    // the bar alone). Answers whether the view moved.
    bool OnScroll(UINT code, int position, bool doScroll);
    // The exact paper point at the client origin (the viewport's corner,
    // under any borders), and client pixels per paper unit: the
    // paper-to-client map without rounding.
    double GetOriginX() const;
    double GetOriginY() const;
    double GetPixelsPerUnit() const { return Scale(); }

    CPoint ClientToPaper(const CPoint& client) const;
    CSize ClientToPaper(const CSize& client) const;
    CPoint PaperToClient(const CPoint& paper) const;
    CSize PaperToClient(const CSize& paper) const;
    // The client area less the borders, in client pixels.
    CRect GetEffectiveClientRect() const;
    // The paper that area shows (normalised).
    CRect GetVisiblePaperRect() const;

    // Feedback laid over the client area in XOR (CRenderClientDC).
    XorOverlay& GetXorOverlay() { return m_xorOverlay; }

    // The wheel turned: delta in 120ths of a notch; the base scrolls.
    virtual void OnMouseWheelDelta(UINT flags, const CPoint& client, int delta);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Client pixels per paper unit.
    double Scale() const;
    void SyncBars();

    int m_nUnitsPerInch = 72000;
    CRect m_paper{0, 0, 72000 * 8, 72000 * 11};
    int m_nMinZoom = 1;
    int m_nMaxZoom = 5000;
    double m_dZoom = 1.0;
    // Paper coordinates of the effective client area's top-left corner.
    double m_dOriginX = 0;
    double m_dOriginY = 0;
    XorOverlay m_xorOverlay;
    bool m_bSyncing = false;
};
