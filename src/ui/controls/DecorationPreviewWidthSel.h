#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <array>
#include <functional>

#include "platform/ui/CPreviewWnd.h"

// Border art's source picture with four guides that set how many picture
// pixels the left, right, top and bottom edge pieces take. The guides are
// dragged (a width never goes below 0), the picture panned by dragging
// elsewhere; holding the right button shows the plain picture.
class DecorationPreviewWidthSel : public VorelUiGdi::CPreviewWnd
{
public:
    enum Guide : int
    {
        LeftGuide = 0,
        RightGuide = 1,
        TopGuide = 2,
        BottomGuide = 3,
        NoGuide = -1,
    };
    static constexpr int kGuideHit = 3;
    static constexpr int kZoomSteps = 15;
    static constexpr int kKeptInside = 5;

    explicit DecorationPreviewWidthSel(QWidget* parent = nullptr);

    // The picture (the page's); its widths are kept.
    void SetDecorationBitmap(const QImage& picture);
    void SetLeftWidth(int width) { SetWidth(LeftGuide, width); }
    void SetRightWidth(int width) { SetWidth(RightGuide, width); }
    void SetTopWidth(int width) { SetWidth(TopGuide, width); }
    void SetBottomWidth(int width) { SetWidth(BottomGuide, width); }
    int GetWidth(int guide) const { return m_widths.at(size_t(guide)); }
    // Takes the panning away.
    void CentreView();
    void SetZoom(int level);
    // 1 + level x 0.14.
    static double ZoomFactor(int level);

    // Told of a guide the user dragged; the page may correct the width.
    void SetWidthChangedHandler(std::function<void(int guide)> handler) { m_onWidth = std::move(handler); }

    // Where the picture shows in the window, and where each guide lies.
    QRectF PictureRect() const;
    double GuidePosition(int guide) const;
    int GetHoverGuide() const { return m_nHover; }
    int GetDragGuide() const { return m_nDrag; }
    bool IsPanning() const { return m_bPanning; }
    bool IsRightHeld() const { return m_bRightHeld; }

    void Draw() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetWidth(int guide, int width);
    void NoteButtons(Qt::MouseButtons buttons);
    int GuideAt(const QPointF& point) const;
    void ShowCursor();

    QImage m_picture;
    std::array<int, 4> m_widths{};
    int m_nZoom = 0;
    QPointF m_pan;
    int m_nHover = NoGuide;
    int m_nDrag = NoGuide;
    bool m_bPanning = false;
    bool m_bRightHeld = false;
    QPointF m_last;
    std::function<void(int)> m_onWidth;
};
