#include "platform/ui/GradientBar.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"

namespace VorelUiGdi {

namespace {

constexpr int kMax = VorelGDI::ColourIntPairs::MaxPosition;
constexpr int kMargin = 6; // half a marker's width: the ends' markers stay inside

QColor ShownColour(const VorelGDI::ColourIntPairs& pairs, double position, bool transparency)
{
    // A transparency's grey level is its opacity: white lets nothing show.
    if (transparency)
        return QColor(0, 0, 0, pairs.GetLevelAt(position));
    const DWORD word = pairs.GetRGBAt(position);
    return QColor(VorelGDI::GetRedOf(word), VorelGDI::GetGreenOf(word), VorelGDI::GetBlueOf(word),
                  pairs.GetAlphaAt(position));
}

} // namespace

GradientBar::GradientBar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(24 + kMarkerHeight);
}

GradientBar::~GradientBar() = default;

QSize GradientBar::sizeHint() const
{
    return QSize(240, 28 + kMarkerHeight);
}

void GradientBar::SetGradient(const VorelGDI::ColourIntPairs& pairs, bool transparency, int select)
{
    m_pairs = pairs;
    m_bTransparency = transparency;
    m_nCurrent = m_pairs.IsEmpty() ? -1 : std::clamp(select, 0, m_pairs.GetCount() - 1);
    update();
}

void GradientBar::SetCurrent(int index)
{
    if (index < 0 || index >= m_pairs.GetCount())
        return;
    m_nCurrent = index;
    update();
    Notify();
}

const VorelGDI::CColour* GradientBar::GetCurrentColour() const
{
    return m_nCurrent >= 0 ? &m_pairs.GetColour(m_nCurrent) : nullptr;
}

void GradientBar::SetCurrentColour(const VorelGDI::CColour& colour)
{
    if (m_nCurrent < 0)
        return;
    m_pairs.SetColour(m_nCurrent, colour);
    update();
    Notify();
}

void GradientBar::MoveCurrent(int position)
{
    if (m_nCurrent < 0)
        return;
    position = std::clamp(position, 0, kMax);
    // Taken out and put back, so the list stays in order and the key keeps
    // its place after any other key at the same position.
    std::unique_ptr<VorelGDI::CColour> colour(m_pairs.GetColour(m_nCurrent).Clone());
    m_pairs.Delete(m_nCurrent);
    m_pairs.Add(position, *colour);
    m_nCurrent = IndexAfter(position);
    update();
    Notify();
}

int GradientBar::AddKeyAt(int position)
{
    // In the colour already there, so the gradient looks the same until the
    // key is changed.
    if (m_bTransparency)
        m_pairs.Add(position, VorelGDI::CMonoColour(m_pairs.GetLevelAt(position)));
    else
        m_pairs.Add(position, VorelGDI::CRGBColour(m_pairs.GetRGBAt(position), CString(), 0,
                                                   m_pairs.GetAlphaAt(position)));
    return IndexAfter(position);
}

int GradientBar::IndexAfter(int position) const
{
    // Add puts a key after the others at its position.
    int index = -1;
    for (int i = 0; i < m_pairs.GetCount(); ++i)
        if (m_pairs.GetPosition(i) == position)
            index = i;
    return index;
}

int GradientBar::AddKey()
{
    int position = kMax / 2;
    if (m_nCurrent >= 0) {
        const int here = m_pairs.GetPosition(m_nCurrent);
        if (m_nCurrent + 1 < m_pairs.GetCount())
            position = (here + m_pairs.GetPosition(m_nCurrent + 1)) / 2;
        else if (m_nCurrent > 0)
            position = (m_pairs.GetPosition(m_nCurrent - 1) + here) / 2;
        else
            position = here < kMax ? (here + kMax) / 2 : here / 2;
    }
    m_nCurrent = AddKeyAt(position);
    update();
    Notify();
    return m_nCurrent;
}

bool GradientBar::RemoveCurrent()
{
    if (m_pairs.GetCount() <= 2 || m_nCurrent < 0)
        return false;
    m_pairs.Delete(m_nCurrent);
    m_nCurrent = std::min(m_nCurrent, m_pairs.GetCount() - 1);
    update();
    Notify();
    return true;
}

int GradientBar::PositionAt(int x) const
{
    const int span = std::max(1, width() - 2 * kMargin - 1);
    return std::clamp(int(std::lround(double(x - kMargin) * kMax / span)), 0, kMax);
}

int GradientBar::XOf(int position) const
{
    const int span = std::max(1, width() - 2 * kMargin - 1);
    return kMargin + int(std::lround(double(position) * span / kMax));
}

int GradientBar::KeyAt(const QPoint& point) const
{
    if (point.y() < height() - kMarkerHeight - 2)
        return -1;
    // The selected key first, so it can be dragged off a key it covers.
    if (m_nCurrent >= 0 && std::abs(XOf(m_pairs.GetPosition(m_nCurrent)) - point.x()) <= kMargin)
        return m_nCurrent;
    int best = -1;
    int distance = kMargin + 1;
    for (int i = 0; i < m_pairs.GetCount(); ++i) {
        const int d = std::abs(XOf(m_pairs.GetPosition(i)) - point.x());
        if (d < distance) {
            distance = d;
            best = i;
        }
    }
    return best;
}

void GradientBar::Notify()
{
    if (m_listener && m_nCurrent >= 0)
        m_listener(m_pairs.GetPosition(m_nCurrent), m_pairs.GetColour(m_nCurrent));
}

void GradientBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect strip(kMargin, 1, width() - 2 * kMargin, height() - kMarkerHeight - 3);
    // A checkerboard shows what is transparent.
    const int square = 6;
    for (int y = strip.top(); y < strip.bottom(); y += square)
        for (int x = strip.left(); x < strip.right(); x += square)
            painter.fillRect(QRect(x, y, square, square).intersected(strip),
                             ((x - strip.left()) / square + (y - strip.top()) / square) % 2
                                 ? QColor(204, 204, 204)
                                 : Qt::white);
    QLinearGradient shown(strip.topLeft(), strip.topRight());
    for (int i = 0; i < m_pairs.GetCount(); ++i)
        shown.setColorAt(double(m_pairs.GetPosition(i)) / kMax,
                         ShownColour(m_pairs, m_pairs.GetPosition(i), m_bTransparency));
    if (m_pairs.IsEmpty())
        shown.setColorAt(0, Qt::black);
    painter.fillRect(strip, shown);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(strip.adjusted(0, 0, -1, -1));

    painter.setRenderHint(QPainter::Antialiasing);
    const int top = height() - kMarkerHeight - 1;
    for (int i = 0; i < m_pairs.GetCount(); ++i) {
        const int x = XOf(m_pairs.GetPosition(i));
        QPainterPath marker;
        marker.moveTo(x, top);
        marker.lineTo(x + kMargin - 1, top + kMarkerHeight);
        marker.lineTo(x - kMargin + 1, top + kMarkerHeight);
        marker.closeSubpath();
        painter.fillPath(marker, ShownColour(m_pairs, m_pairs.GetPosition(i), m_bTransparency));
        painter.setPen(QPen(i == m_nCurrent ? palette().color(QPalette::Highlight)
                                            : palette().color(QPalette::WindowText),
                            i == m_nCurrent ? 2 : 1));
        painter.drawPath(marker);
    }
}

void GradientBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int key = KeyAt(event->position().toPoint());
    if (key >= 0) {
        m_bDragging = true;
        SetCurrent(key);
        return;
    }
    // Away from the markers: a new key where the click was.
    m_nCurrent = AddKeyAt(PositionAt(event->position().toPoint().x()));
    m_bDragging = true;
    update();
    Notify();
}

void GradientBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton))
        MoveCurrent(PositionAt(event->position().toPoint().x()));
}

void GradientBar::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void GradientBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        RemoveCurrent();
        return;
    case Qt::Key_Left:
        SetCurrent(m_nCurrent - 1);
        return;
    case Qt::Key_Right:
        SetCurrent(m_nCurrent + 1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace VorelUiGdi
