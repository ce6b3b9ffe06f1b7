/*
 * Maps between a value range and the pixels of a colour ramp, paints ramp and pointer, and turns
 * mouse and key input into positions. GetRampRect is the shared geometry: PositionAt reads x
 * against it and ThumbX places the pointer by it. User input ends in MoveTo, which clamps,
 * repaints and emits changed; SetPos does the same without the signal. A derived slider can
 * replace DrawRamp alone, while the frame and pointer stay with paintEvent.
 */
#include "platform/ui/swatches/ColourSliderCtrl.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <qdrawutil.h>

#include <algorithm>

namespace VorelUiGdi {

namespace {

// The pointer's half width: the ramp keeps this much room at each end so
// that the pointer's tip can reach both ends.
constexpr int kThumbHalf = 4;
constexpr int kRampHeight = 8;

QColor FromWord(COLORREF word)
{
    return QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
}

} // namespace

ColourSliderCtrl::ColourSliderCtrl(QWidget* parent) : QWidget(parent), m_colours{Qt::black, Qt::white}
{
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QString::fromLatin1(kWindowName));
}

ColourSliderCtrl::~ColourSliderCtrl() = default;

bool ColourSliderCtrl::Create(QWidget* parent, const QRect& place, UINT id)
{
    if (!parent)
        return false;
    // setParent hides the widget, and the geometry is relative to the new parent, so placing and
    // showing come after it.
    setParent(parent);
    setGeometry(place);
    m_nId = id;
    setObjectName(QString::number(id));
    show();
    return true;
}

void ColourSliderCtrl::SetRange(int minimum, int maximum)
{
    // Bounds given the wrong way round are swapped, because std::clamp needs them in order.
    if (maximum < minimum)
        std::swap(minimum, maximum);
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    // Pulls the current position into the new range without emitting changed.
    SetPos(m_nPosition);
}

void ColourSliderCtrl::SetPos(int position)
{
    position = std::clamp(position, m_nMinimum, m_nMaximum);
    if (position == m_nPosition)
        return;
    m_nPosition = position;
    update();
}

void ColourSliderCtrl::SetColours(const QColor& from, const QColor& to)
{
    m_colours = {from, to};
    update();
}

void ColourSliderCtrl::SetColours(const QColor& from, const QColor& middle, const QColor& to)
{
    m_colours = {from, middle, to};
    update();
}

void ColourSliderCtrl::SetColours(COLORREF from, COLORREF to)
{
    SetColours(FromWord(from), FromWord(to));
}

void ColourSliderCtrl::SetColours(COLORREF from, COLORREF middle, COLORREF to)
{
    SetColours(FromWord(from), FromWord(middle), FromWord(to));
}

QRect ColourSliderCtrl::GetRampRect() const
{
    // At the hinted 120 by 14 this gives left 5, width 110 and height 8; the max calls keep at
    // least one pixel each way in a tiny widget.
    return QRect(kThumbHalf + 1, 1, std::max(1, width() - 2 * kThumbHalf - 2),
                 std::min(kRampHeight, std::max(1, height() - kThumbHalf - 2)));
}

int ColourSliderCtrl::PositionAt(int x) const
{
    const QRect ramp = GetRampRect();
    const int span = std::max(1, ramp.width() - 1);
    const int offset = std::clamp(x - ramp.left(), 0, span);
    const long long range = m_nMaximum - m_nMinimum;
    // Adding half the span rounds to the nearest position: with 0 to 255 and span 109, offset 54
    // gives 13824 / 109 = 126. The long long range keeps the product from overflowing int.
    return m_nMinimum + int((offset * range + span / 2) / span);
}

int ColourSliderCtrl::ThumbX() const
{
    const QRect ramp = GetRampRect();
    // A range of a single value would divide by zero; the pointer then stands at the left end.
    const int range = std::max(1, m_nMaximum - m_nMinimum);
    return ramp.left() + int((long long)(m_nPosition - m_nMinimum) * (ramp.width() - 1) / range);
}

QSize ColourSliderCtrl::sizeHint() const
{
    return QSize(120, 14);
}

void ColourSliderCtrl::DrawRamp(QPainter& painter, const QRect& ramp) const
{
    // QRect::right() is the last column inside, so the gradient ends one further.
    QLinearGradient gradient(ramp.left(), 0, ramp.right() + 1, 0);
    const int last = int(m_colours.size()) - 1;
    // Stops are spread evenly: three colours fall at 0, 0.5 and 1.
    for (int i = 0; i <= last; ++i)
        gradient.setColorAt(last > 0 ? double(i) / last : 0, m_colours[size_t(i)]);
    painter.fillRect(ramp, gradient);
}

void ColourSliderCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect ramp = GetRampRect();
    DrawRamp(painter, ramp);
    qDrawShadePanel(&painter, ramp.adjusted(-1, -1, 1, 1), palette(), true, 1, nullptr);
    // The pointer: a small triangle under the ramp, its tip at the position.
    const int x = ThumbX();
    const int top = ramp.bottom() + 2;
    const QPolygon pointer({QPoint(x, top), QPoint(x - kThumbHalf, top + kThumbHalf),
                            QPoint(x + kThumbHalf, top + kThumbHalf)});
    painter.setPen(palette().color(isEnabled() ? QPalette::WindowText : QPalette::Mid));
    painter.setBrush(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Button));
    painter.drawPolygon(pointer);
}

void ColourSliderCtrl::MoveTo(int position)
{
    position = std::clamp(position, m_nMinimum, m_nMaximum);
    if (position == m_nPosition)
        return;
    m_nPosition = position;
    update();
    emit changed();
}

void ColourSliderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_bDragging = true;
    MoveTo(PositionAt(event->position().toPoint().x()));
}

void ColourSliderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves to the pressed widget even outside it; PositionAt clamps, so a drag
    // past an end stays at that end.
    if (m_bDragging)
        MoveTo(PositionAt(event->position().toPoint().x()));
}

void ColourSliderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
}

void ColourSliderCtrl::keyPressEvent(QKeyEvent* event)
{
    // A tenth of the range, 25 for 0 to 255, and at least 1 so that the page keys still move in a
    // short range.
    const int page = std::max(1, (m_nMaximum - m_nMinimum) / 10);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        MoveTo(m_nPosition - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        MoveTo(m_nPosition + 1);
        break;
    case Qt::Key_PageDown:
        MoveTo(m_nPosition - page);
        break;
    case Qt::Key_PageUp:
        MoveTo(m_nPosition + page);
        break;
    case Qt::Key_Home:
        MoveTo(m_nMinimum);
        break;
    case Qt::Key_End:
        MoveTo(m_nMaximum);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace VorelUiGdi
