/*
 * Reads pixels off the screen and paints them in a tooltip-like window. Each paint grabs the
 * source rectangle again through GrabScreenRect, then Compose stretches it over the window and
 * adds the cross-hair and a frame. ReadScreenPixel uses the same grab for a single pixel. A failed
 * grab travels as a null image, for which Compose leaves the background white.
 */
#include "platform/ui/swatches/ColourPickerZoomWnd.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

ColourPickerZoomWnd::ColourPickerZoomWnd(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, Size, Size);
}

void ColourPickerZoomWnd::ShowAt(const QPoint& screen)
{
    move(screen);
    if (!isVisible())
        show();
    // Repaints even when the window has not moved, since the screen or the source rectangle may
    // have changed.
    update();
}

QImage GrabScreenRect(const QRect& screen)
{
    // The centre picks the screen; a rectangle across two screens is read through that one alone.
    QScreen* shown = QGuiApplication::screenAt(screen.center());
    if (!shown)
        shown = QGuiApplication::primaryScreen();
    if (!shown || screen.isEmpty())
        return QImage();
    // Window 0 stands for the whole desktop; coordinates are the screen's own.
    const QPoint local = screen.topLeft() - shown->geometry().topLeft();
    // On a screen starting at x 1920, a rectangle at 2000 is read from 80.
    const QPixmap grabbed = shown->grabWindow(0, local.x(), local.y(), screen.width(), screen.height());
    if (grabbed.isNull())
        return QImage();
    QImage image = grabbed.toImage();
    // High-density screens grab more device pixels than asked.
    if (image.size() != screen.size())
        image = image.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image;
}

bool ReadScreenPixel(const QPoint& screen, QRgb& pixel)
{
    const QImage image = GrabScreenRect(QRect(screen, QSize(1, 1)));
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return false;
    // Alpha is forced to opaque; pixel is written only on success.
    pixel = image.pixel(0, 0) | 0xFF000000u;
    return true;
}

QImage ColourPickerZoomWnd::Compose(const QImage& source, const QSize& client)
{
    QImage out(client, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QPainter painter(&out);
    if (!source.isNull())
        painter.drawImage(QRect(QPoint(0, 0), client), source);
    painter.setPen(QPen(Qt::black, 1));
    const int cx = client.width() / 2, cy = client.height() / 2;
    // In a 90-pixel window the middle is 45 and the arms end at 41 and 49, which keeps the centre
    // clear.
    painter.drawLine(cx - 20, cy, cx - 4, cy);
    painter.drawLine(cx, cy - 20, cx, cy - 4);
    painter.drawLine(cx + 20, cy, cx + 4, cy);
    painter.drawLine(cx, cy + 20, cx, cy + 4);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, client.width() - 1, client.height() - 1);
    return out;
}

void ColourPickerZoomWnd::paintEvent(QPaintEvent*)
{
    const QImage source =
        GrabScreenRect(QRect(m_source.left, m_source.top, m_source.Width(), m_source.Height()));
    QPainter painter(this);
    painter.drawImage(0, 0, Compose(source, size()));
}
