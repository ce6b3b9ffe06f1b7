/*
 * Draws a row of stars and keeps two numbers for it: the rating that is set and the one shown.
 * Moving the pointer changes only the shown one, leaving puts the set one back, and a left click
 * sets both through SetRating.
 */
#include "gallery/ui/CImageRatingWnd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Ten corners, 36 degrees apart from the top, alternate between two radii. A box of 20 gives an
// outer radius of 9 and an inner one of 4.05.
QPainterPath Star(const QRectF& box)
{
    QPainterPath star;
    const QPointF centre = box.center();
    const double outer = std::min(box.width(), box.height()) / 2 - 1, inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

} // namespace

CImageRatingWnd::CImageRatingWnd(QWidget* parent) : QWidget(parent)
{
    // Without tracking Qt sends moves only while a button is held, and hovering would show
    // nothing.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void CImageRatingWnd::SetRating(int rating)
{
    m_nRating = m_nShown = std::clamp(rating, 0, kStars);
    update();
}

int CImageRatingWnd::RatingAt(int x)
{
    // Needed because integer division rounds towards zero: x = 5 would otherwise give 1.
    if (x < kLeft)
        return 0;
    // x = 10 to 29 gives 1 and x = 30 gives 2; x = 200 works out as 10 and is held at 5.
    return std::min(kStars, (x - kLeft) / kStar + 1);
}

QSize CImageRatingWnd::sizeHint() const
{
    return QSize(kLeft + kStar * kStars + 4, kStar);
}

void CImageRatingWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kStars; ++i) {
        const QRectF box(kLeft + kStar * i, 0, kStar, height());
        // A shown rating of 3 fills stars 0, 1 and 2.
        const bool filled = i < m_nShown;
        painter.setPen(QPen(QColor(0xB0, 0x80, 0x10), 1));
        painter.setBrush(filled ? QColor(0xF5, 0xC2, 0x11) : QColor(Qt::transparent));
        painter.drawPath(Star(box));
    }
}

void CImageRatingWnd::mouseMoveEvent(QMouseEvent* event)
{
    m_nShown = RatingAt(int(event->position().x()));
    update();
}

void CImageRatingWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SetRating(RatingAt(int(event->position().x())));
}

void CImageRatingWnd::leaveEvent(QEvent*)
{
    m_nShown = m_nRating;
    update();
}
