/*
 * Draws a column of three swatches (no colour, white, black) beside a spectrum of hue against
 * lightness, and reports the colour under the mouse while the left button is held. Each tracked
 * point becomes a pending notification that a timer sends after a short delay, or that the
 * button's release sends at once. Painting and hit-testing share the spectrum rectangle.
 */
#include "ui/CColourSwatchWndEx.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "settings/ColourModelValue.h"

namespace {

// A COLORREF holds red in its low byte, then green, then blue, so 0x0000FF is pure red.
QColor ColourOf(COLORREF colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

constexpr COLORREF kWhite = 0xFFFFFF;

} // namespace

CColourSwatchWndEx::CColourSwatchWndEx(QWidget* parent) : QWidget(parent)
{
    // One start gives one notification.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CColourSwatchWndEx::OnTimer);
}

CColourSwatchWndEx::~CColourSwatchWndEx() = default;

// A third of the height less two, at most 12: a height of 32 gives 10, a height of 200 gives 12.
int CColourSwatchWndEx::GetSwatchHeight() const
{
    return std::min((height() - 2) / 3, 12);
}

CRect CColourSwatchWndEx::GetSpectrumRect() const
{
    // The client with its left edge at 11 and its top at -1, shrunk by one.
    return CRect(12, 0, width() - 1, height() - 1);
}

void CColourSwatchWndEx::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_spectrum = GetSpectrumRect();
}

// Points outside are clamped, so a drag past the edge keeps giving the edge colour. Across a width
// of 100, an offset of 50 gives hue 180. Down a height of 101, an offset of 50 gives lightness
// 0.5, with white at the top and black at the bottom.
COLORREF CColourSwatchWndEx::PointToColour(int x, int y) const
{
    const CRect spectrum = m_spectrum.Width() <= 0 ? GetSpectrumRect() : m_spectrum;
    const int width = std::max(1, int(spectrum.Width()));
    const int height = std::max(1, int(spectrum.Height()));
    const int dx = std::clamp(x - int(spectrum.left), 0, width - 1);
    const int dy = std::clamp(y - int(spectrum.top), 0, height - 1);
    const float hue = float(dx) / float(width) * 360.0f;
    const float lightness = height > 1 ? 1.0f - float(dy) / float(height - 1) : 1.0f;
    return ColourModelValue::HSLToRGB(hue, 1.0f, lightness);
}

// With swatches 12 high, in the column y from 1 to 12 means no colour, 13 to 25 white and 26 to 38
// black; further down nothing is queued.
void CColourSwatchWndEx::TrackPoint(int x, int y)
{
    if (!m_bTracking)
        return;
    const int s = GetSwatchHeight();
    if (x > 12)
        QueueNotify(kColourChosen, PointToColour(x, y));
    else if (y > 0 && y < s + 1)
        QueueNotify(kNoColourChosen, 0);
    else if (y < 2 * s + 2)
        QueueNotify(kColourChosen, kWhite);
    else if (y < 3 * s + 3)
        QueueNotify(kColourChosen, 0);
}

// Tells the listener that the pending choice is replaced, then stores the new one. Starting a
// running timer restarts it, so quick moves deliver only the last choice.
void CColourSwatchWndEx::QueueNotify(UINT message, DWORD colour)
{
    emit Notify(kReplaced, m_nPendingColour, m_nPendingSecond);
    m_nPendingMessage = message;
    m_nPendingColour = colour;
    m_nPendingSecond = 0;
    m_timer.start(kDelay);
}

void CColourSwatchWndEx::OnTimer()
{
    m_timer.stop();
    emit Notify(m_nPendingMessage, m_nPendingColour, m_nPendingSecond);
}

// Stopping the timer first keeps it from sending the same choice again later.
void CColourSwatchWndEx::FlushNotify()
{
    m_timer.stop();
    emit Notify(m_nPendingMessage, m_nPendingColour, m_nPendingSecond);
}

void CColourSwatchWndEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The grab keeps moves and the release coming here when the pointer leaves the widget.
    grabMouse();
    if (!m_bTracking) {
        m_bTracking = true;
        TrackPoint(int(event->position().x()), int(event->position().y()));
    }
}

void CColourSwatchWndEx::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bTracking)
        TrackPoint(int(event->position().x()), int(event->position().y()));
    QWidget::mouseMoveEvent(event);
}

void CColourSwatchWndEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    releaseMouse();
    const bool wasTracking = m_bTracking;
    // Cleared before the final notification, so its listeners run with tracking already over.
    m_bTracking = false;
    if (wasTracking)
        FlushNotify();
}

// Fills the rectangle less a one-pixel border and records that area for hit-testing.
void CColourSwatchWndEx::DrawSpectrum(QImage& image, const QRect& rect)
{
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    // Right and bottom are one past the last pixel here, whereas QRect's own right and bottom are
    // the last pixel; hence left plus width.
    m_spectrum = CRect(inner.left(), inner.top(), inner.left() + inner.width(), inner.top() + inner.height());
    for (int y = inner.top(); y < inner.top() + inner.height(); ++y) {
        const float lightness = 1.0f - float(y - inner.top()) / float(inner.height());
        for (int x = inner.left(); x < inner.left() + inner.width(); ++x) {
            const float hue = float(x - inner.left()) / float(inner.width()) * 360.0f;
            image.setPixelColor(x, y, ColourOf(ColourModelValue::HSLToRGB(hue, 1.0f, lightness)));
        }
    }
}

void CColourSwatchWndEx::paintEvent(QPaintEvent*)
{
    QImage buffer(size(), QImage::Format_RGB32);
    buffer.fill(palette().color(QPalette::Window));
    const int s = GetSwatchHeight();
    {
        // This painter's block must close before DrawSpectrum writes pixels into the image and a
        // second painter opens on it.
        QPainter painter(&buffer);
        // No colour: a checker of two-pixel squares in black and white.
        QImage pattern(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // 204 is 11001100 in binary and 51 is 00110011, so every second pair of rows swaps
                // black and white.
                const int bits = (y / 2) % 2 == 0 ? 204 : 51;
                pattern.setPixelColor(x, y, (bits >> (7 - x)) & 1 ? Qt::black : Qt::white);
            }
        painter.fillRect(QRect(QPoint(1, 1), QPoint(12, s)), QBrush(pattern));
        painter.fillRect(QRect(QPoint(1, 1 + s), QPoint(12, 2 * s)), Qt::white);
        painter.fillRect(QRect(QPoint(1, 1 + 2 * s), QPoint(12, 1 + 3 * s)), Qt::black);
    }
    // The spectrum is drawn into the client less the swatch column.
    DrawSpectrum(buffer, QRect(QPoint(11, -1), QPoint(width() - 1, height() - 1)));
    QPainter painter(&buffer);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    // Low swatches use up the height, so the frame runs down the whole client; at full size it
    // ends just below the third swatch, 3 * 12 + 3 = 39.
    const int column = s < 12 ? height() - 1 : 3 * s + 3;
    painter.drawRect(QRect(QPoint(0, 0), QPoint(12, column - 1)));
    painter.drawRect(QRect(QPoint(int(m_spectrum.left), int(m_spectrum.top)),
                           QPoint(int(m_spectrum.right) - 1, int(m_spectrum.bottom) - 1)));
    // The buffer is finished before it is copied to the widget.
    painter.end();
    QPainter(this).drawImage(0, 0, buffer);
}
