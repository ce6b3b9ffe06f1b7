/*
 * Lets the user set four edge widths by dragging guide lines over a picture, and zoom or pan that
 * picture. Widths are stored in picture pixels; PictureRect places the picture in the window, and
 * GuidePosition and the mouse code convert through it in opposite directions. Moving the mouse
 * finds the guide under the pointer, a left press then drags that guide or, with none there,
 * starts panning, and the release ends both. Drawing and hit testing use the same positions, so a
 * guide is grabbed where it is seen.
 */
#include "ui/controls/DecorationPreviewWidthSel.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/gdi/render/CRenderContextStack.h"

namespace {

const QColor kBand(0, 128, 255);
constexpr int kBandAlpha = 44;
constexpr int kDraggedBandAlpha = 75;
const QColor kGuide(0, 100, 200);
const QColor kHoverGuide(0, 255, 50);

} // namespace

DecorationPreviewWidthSel::DecorationPreviewWidthSel(QWidget* parent) : CPreviewWnd(parent)
{
    // Without tracking, moves arrive only while a button is held. A press takes its guide from
    // m_nHover, which such moves must have set beforehand.
    setMouseTracking(true);
}

double DecorationPreviewWidthSel::ZoomFactor(int level)
{
    // Level 0 gives 1, level 5 gives 1 + 5 x 14 / 100 = 1.7.
    return 1.0 + level * (kZoomSteps - 1) / 100.0;
}

void DecorationPreviewWidthSel::SetDecorationBitmap(const QImage& picture)
{
    m_picture = picture;
    UpdatePreview();
    repaint();
}

void DecorationPreviewWidthSel::SetWidth(int guide, int width)
{
    // The width is held to 0 to 65535, and at() throws for an index outside 0 to 3, NoGuide
    // included. The width handler is not called from here, so it can correct a width through the
    // setters without calling itself again.
    m_widths.at(size_t(guide)) = std::clamp(width, 0, 0xFFFF);
    UpdatePreview();
}

void DecorationPreviewWidthSel::CentreView()
{
    m_pan = QPointF();
    UpdatePreview();
}

void DecorationPreviewWidthSel::SetZoom(int level)
{
    m_nZoom = level;
    UpdatePreview();
}

// Fits the picture into the window, then applies zoom and pan about the window's centre. In a 200
// by 100 window, a square picture shows at 100 by 100 from (50, 0); at zoom level 5 it is 170 by
// 170 from (15, -35). No picture or an empty window gives an empty rectangle, which the callers
// test before dividing by its size.
QRectF DecorationPreviewWidthSel::PictureRect() const
{
    if (m_picture.isNull() || width() <= 0 || height() <= 0)
        return QRectF();
    // A wide picture fills the window's width, a tall one its height.
    const double ratio = double(width()) / height();
    const double pictureRatio = double(m_picture.width()) / m_picture.height();
    double shownWidth = width();
    double shownHeight = height();
    if (pictureRatio > ratio)
        shownHeight = width() / pictureRatio;
    else
        shownWidth = height() * pictureRatio;
    const double zoom = ZoomFactor(m_nZoom);
    shownWidth = std::round(shownWidth * zoom);
    shownHeight = std::round(shownHeight * zoom);
    const QPointF centre = QPointF(width() / 2.0, height() / 2.0) + m_pan;
    return QRectF(centre.x() - shownWidth / 2, centre.y() - shownHeight / 2, shownWidth, shownHeight);
}

// Left and top widths count from the near edge, right and bottom widths back from the far edge.
// With a picture 50 pixels wide shown from x = 50 at a width of 100, a left width of 10 lies at 70
// and a right width of 10 at 130.
double DecorationPreviewWidthSel::GuidePosition(int guide) const
{
    const QRectF shown = PictureRect();
    if (shown.isEmpty())
        return 0;
    const double w = m_picture.width();
    const double h = m_picture.height();
    switch (guide) {
    case LeftGuide:
        return std::round(shown.left() + m_widths[0] / w * shown.width());
    case RightGuide:
        return std::round(shown.left() + (1 - m_widths[1] / w) * shown.width());
    case TopGuide:
        return std::round(shown.top() + m_widths[2] / h * shown.height());
    default:
        return std::round(shown.top() + (1 - m_widths[3] / h) * shown.height());
    }
}

void DecorationPreviewWidthSel::Draw()
{
    // The render context's painting is ended before a QPainter draws on the preview picture.
    if (GetRenderContext())
        GetRenderContext()->EndPainting();
    QImage& canvas = PreviewPicture();
    if (m_picture.isNull() || canvas.isNull())
        return;
    QPainter painter(&canvas);
    const QRectF shown = PictureRect();
    painter.drawImage(shown, m_picture);
    const double left = GuidePosition(LeftGuide);
    const double right = GuidePosition(RightGuide);
    const double top = GuidePosition(TopGuide);
    const double bottom = GuidePosition(BottomGuide);
    const QRectF all(0, 0, width(), height());
    if (!m_bRightHeld) {
        // The bands reach the window's edges, beyond the picture if it is smaller. They overlap in
        // the corners, which therefore come out darker.
        const QRectF bands[4] = {QRectF(QPointF(0, 0), QPointF(left, all.bottom())),
                                 QRectF(QPointF(right, 0), all.bottomRight()),
                                 QRectF(QPointF(0, 0), QPointF(all.right(), top)),
                                 QRectF(QPointF(0, bottom), all.bottomRight())};
        for (int guide = 0; guide < 4; ++guide) {
            QColor band = kBand;
            // A light shade, a little stronger while its guide is dragged.
            band.setAlpha(guide == m_nDrag ? kDraggedBandAlpha : kBandAlpha);
            painter.fillRect(bands[guide], band);
        }
    }
    for (int guide = 0; guide < 4; ++guide) {
        // The hover colour is left out during a drag, when the stronger band marks the guide
        // instead.
        painter.setPen(guide == m_nHover && m_nDrag == NoGuide ? kHoverGuide : kGuide);
        const double at = GuidePosition(guide);
        if (guide == LeftGuide || guide == RightGuide)
            painter.drawLine(QPointF(at, 0), QPointF(at, all.bottom()));
        else
            painter.drawLine(QPointF(0, at), QPointF(all.right(), at));
    }
}

// Only the coordinate across a guide counts, so it can be grabbed along the whole window. Guides
// are tried in the order left, right, top, bottom, and the first within 3 pixels wins where
// several meet.
int DecorationPreviewWidthSel::GuideAt(const QPointF& point) const
{
    if (m_picture.isNull())
        return NoGuide;
    for (int guide = 0; guide < 4; ++guide) {
        const double along = guide == LeftGuide || guide == RightGuide ? point.x() : point.y();
        if (std::abs(along - GuidePosition(guide)) <= kGuideHit)
            return guide;
    }
    return NoGuide;
}

// Each mouse handler calls this first, so the flag follows the buttons the event reports. A redraw
// is asked for only when the right button's state changes.
void DecorationPreviewWidthSel::NoteButtons(Qt::MouseButtons buttons)
{
    const bool held = buttons & Qt::RightButton;
    if (held != m_bRightHeld) {
        m_bRightHeld = held;
        UpdatePreview();
    }
}

// Panning takes precedence; after it a left or right guide, dragged or hovered, comes before a top
// or bottom one.
void DecorationPreviewWidthSel::ShowCursor()
{
    if (m_bPanning)
        setCursor(Qt::OpenHandCursor);
    else if (m_nDrag == LeftGuide || m_nDrag == RightGuide || m_nHover == LeftGuide || m_nHover == RightGuide)
        setCursor(Qt::SizeHorCursor);
    else if (m_nDrag != NoGuide || m_nHover != NoGuide)
        setCursor(Qt::SizeVerCursor);
    else
        setCursor(Qt::ArrowCursor);
}

// One move does one of three things: drags the held guide, pans, or looks for a guide to hover.
// The hover is not updated during the first two.
void DecorationPreviewWidthSel::mouseMoveEvent(QMouseEvent* event)
{
    NoteButtons(event->buttons());
    const QPointF point = event->position();
    const QRectF shown = PictureRect();
    if (m_nDrag != NoGuide && !shown.isEmpty()) {
        // Pointer to picture pixels.
        const double x = (point.x() - shown.left()) * m_picture.width() / shown.width();
        const double y = (point.y() - shown.top()) * m_picture.height() / shown.height();
        double value = 0;
        switch (m_nDrag) {
        case LeftGuide:
            // Anything under one pixel becomes 0, so 0.7 does not round up to 1.
            value = x < 1 ? 0 : x;
            break;
        case TopGuide:
            value = y < 1 ? 0 : y;
            break;
        case RightGuide:
            value = std::max(0.0, m_picture.width() - x);
            break;
        default:
            value = std::max(0.0, m_picture.height() - y);
            break;
        }
        m_widths.at(size_t(m_nDrag)) = std::min(int(std::lround(value)), 0xFFFF);
        // The handler runs after the width is stored and before the redraw is asked for, so a
        // correction it makes is what gets drawn.
        if (m_onWidth)
            m_onWidth(m_nDrag);
        UpdatePreview();
    } else if (m_bPanning && !shown.isEmpty()) {
        QPointF moved = m_pan + (point - m_last);
        // At least a few pixels of the picture stay inside the window.
        const double reachX = shown.width() / 2 + width() / 2.0 - kKeptInside;
        const double reachY = shown.height() / 2 + height() / 2.0 - kKeptInside;
        moved.setX(std::clamp(moved.x(), -reachX, reachX));
        moved.setY(std::clamp(moved.y(), -reachY, reachY));
        m_pan = moved;
        m_last = point;
        UpdatePreview();
    } else {
        const int hover = GuideAt(point);
        if (hover != m_nHover) {
            m_nHover = hover;
            UpdatePreview();
        }
    }
    ShowCursor();
}

void DecorationPreviewWidthSel::mousePressEvent(QMouseEvent* event)
{
    NoteButtons(event->buttons());
    if (event->button() != Qt::LeftButton)
        return;
    // A guide already being dragged is kept; otherwise the hovered one is taken, and panning
    // starts if there is none.
    if (m_nDrag == NoGuide)
        m_nDrag = m_nHover;
    if (m_nDrag == NoGuide) {
        m_bPanning = true;
        m_last = event->position();
    }
    ShowCursor();
}

void DecorationPreviewWidthSel::mouseReleaseEvent(QMouseEvent* event)
{
    NoteButtons(event->buttons());
    if (event->button() == Qt::LeftButton) {
        m_nDrag = NoGuide;
        m_bPanning = false;
        // The redraw returns the dragged band to its lighter shade.
        UpdatePreview();
    }
    ShowCursor();
}
