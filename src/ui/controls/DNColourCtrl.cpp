/*
 * Picks a colour from a square of saturation across and lightness down, beside a bar of hues.
 * Layout places both and fills their pictures whenever the size has changed; painting, pressing
 * and SetColour call it first. The mouse handlers turn positions into hue, or saturation and
 * lightness, from which the colour word is computed, and then emit Picked. SetColour goes the
 * other way, from word to the three values, and emits nothing.
 */
#include "ui/controls/DNColourCtrl.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_COLOR_PICKER = 1779;

// Brings an angle into 0 to 360, both ends included: -120 becomes 240 and 360 stays 360.
double ReduceDegrees(double x)
{
    while (x > 360)
        x -= 360;
    while (x < 0)
        x += 360;
    return x;
}

// One channel's value around the hue circle: it rises from m1 to m2 over the first 60 degrees,
// holds until 180, falls back by 240 and then stays at m1.
double Channel(double m1, double m2, double x)
{
    x = ReduceDegrees(x);
    if (x < 60)
        return m1 + (m2 - m1) * x / 60;
    if (x < 180)
        return m2;
    if (x < 240)
        return m1 + (m2 - m1) * (240 - x) / 60;
    return m1;
}

int Byte(double channel)
{
    // Cuts off the fraction instead of rounding: 0.5 gives 127.
    return std::clamp(static_cast<int>(channel * 255), 0, 255);
}

// The colour word has red in the low byte, QRgb has it above green and blue, so the bytes are
// swapped round.
QRgb ToPixel(DWORD rgb)
{
    return qRgb(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

} // namespace

DNColourCtrl::DNColourCtrl(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setWindowTitle(LoadResString(IDS_COLOR_PICKER).ToQString());
}

DNColourCtrl::~DNColourCtrl() = default;

// Takes the place of the child widget whose object name is the id in decimal. Returns false, with
// nothing changed, when there is no parent or no such child.
bool DNColourCtrl::CreateFromStatic(UINT id, QWidget* parent)
{
    QWidget* placeholder = parent ? parent->findChild<QWidget*>(QString::number(id)) : nullptr;
    if (!placeholder)
        return false;
    setParent(parent);
    setGeometry(placeholder->geometry());
    // replaceWidget hands back the old layout item, which the caller must delete.
    if (QLayout* layout = parent->layout())
        delete layout->replaceWidget(placeholder, this);
    placeholder->deleteLater();
    // The placeholder lives on until the event loop deletes it, so its name is cleared to let a
    // search by id find this control instead.
    placeholder->setObjectName(QString());
    setObjectName(QString::number(id));
    show();
    Layout();
    return true;
}

DWORD DNColourCtrl::HSLToRGB(double hue, double lightness, double saturation)
{
    if (saturation == 0) {
        const int grey = Byte(lightness);
        return DWORD(grey) | DWORD(grey) << 8 | DWORD(grey) << 16;
    }
    // The channels read the same curve 120 degrees apart. Hue 0, lightness 0.5 and saturation 1
    // give m2 = 1 and m1 = 0; red reads at 120 and is 255, green at 0 and blue at 240 are 0, so
    // the word is 0x0000FF.
    const double m2 = lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double m1 = 2 * lightness - m2;
    const int red = Byte(Channel(m1, m2, hue + 120));
    const int green = Byte(Channel(m1, m2, hue));
    const int blue = Byte(Channel(m1, m2, hue - 120));
    return DWORD(red) | DWORD(green) << 8 | DWORD(blue) << 16;
}

void DNColourCtrl::RGBToHSL(DWORD rgb, double& hue, double& lightness, double& saturation)
{
    const double r = double(rgb & 0xFF) / 255;
    const double g = double((rgb >> 8) & 0xFF) / 255;
    const double b = double((rgb >> 16) & 0xFF) / 255;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    lightness = (max + min) / 2;
    // Greys have no hue, and black or white would divide by zero below.
    if (max - min <= 0.000001) {
        saturation = 0;
        hue = 0;
        return;
    }
    const double d = max - min;
    saturation = lightness < 0.5 ? d / (max + min) : d / (2 - max - min);
    if (r == max)
        hue = (g - b) / d;
    else if (g == max)
        hue = 2 + (b - r) / d;
    else
        hue = 4 + (r - g) / d;
    // Sectors of 60 degrees become an angle. For red and blue both full, (0 - 1) / 1 is -1, so
    // -60, which is reduced to 300.
    hue = ReduceDegrees(hue * 60);
}

void DNColourCtrl::SetColour(DWORD rgb)
{
    // Must come first: the square's picture is not filled while its rectangle is still empty.
    Layout();
    m_colour = rgb & 0xFFFFFF;
    RGBToHSL(m_colour, m_dHue, m_dLightness, m_dSaturation);
    FillSquareBitmap();
    update();
}

// Corners as the window's rectangles hold them: right and bottom are one
// past the last pixel.
QRect DNColourCtrl::SquareRectFor(const QSize& size)
{
    // At 200 by 100 the square covers columns 3 to 177 and the bar 184 to 196, both over rows 3 to
    // 96.
    const QRect client = QRect(QPoint(0, 0), size).adjusted(3, 3, -3, -3);
    const int right = client.left() + client.width();
    return QRect(QPoint(client.left(), client.top()),
                 QPoint(right - client.left() - 16 - 1, client.top() + client.height() - 1));
}

QRect DNColourCtrl::BarRectFor(const QSize& size)
{
    const QRect client = QRect(QPoint(0, 0), size).adjusted(3, 3, -3, -3);
    const int right = client.left() + client.width();
    return QRect(QPoint(right - client.left() - 10, client.top()), QPoint(right - 1, client.top() + client.height() - 1));
}

void DNColourCtrl::Layout()
{
    // A hidden control hears of its size only when shown; the mouse and
    // painting lay it out first.
    if (m_laidOut == size())
        return;
    m_laidOut = size();
    m_square = SquareRectFor(size());
    m_bar = BarRectFor(size());
    // Layouts size the control, so the pictures follow its size.
    FillHueBitmap();
    FillSquareBitmap();
}

void DNColourCtrl::FillHueBitmap()
{
    // At least one pixel each way, so the image stays valid when the control is too small for the
    // bar.
    const int width = std::max(1, m_bar.width());
    const int rows = std::max(1, m_bar.height());
    m_hueBitmap = QImage(width, rows, QImage::Format_RGB32);
    for (int i = 0; i < rows; ++i) {
        // Lightness and saturation are fixed, so the bar depends on its size alone and is not
        // refilled when a colour is picked.
        const QRgb pixel = ToPixel(HSLToRGB(double(i) / rows * 360, 0.5, 0.75));
        auto* line = reinterpret_cast<QRgb*>(m_hueBitmap.scanLine(i));
        std::fill(line, line + width, pixel);
    }
}

// Depends on the hue, so it must run again after each change of it; saturation and lightness only
// move the marker.
void DNColourCtrl::FillSquareBitmap()
{
    if (m_square.isEmpty())
        return;
    const int width = m_square.width();
    const int height = m_square.height();
    if (m_squareBitmap.size() != m_square.size())
        m_squareBitmap = QImage(width, height, QImage::Format_RGB32);
    for (int r = 0; r < height; ++r) {
        auto* line = reinterpret_cast<QRgb*>(m_squareBitmap.scanLine(r));
        // Counting from 1 makes the last row full lightness, white, and the last column full
        // saturation.
        const double lightness = double(r + 1) / height;
        for (int k = 0; k < width; ++k)
            line[k] = ToPixel(HSLToRGB(m_dHue, lightness, double(k + 1) / width));
    }
}

void DNColourCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void DNColourCtrl::paintEvent(QPaintEvent*)
{
    Layout();
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(m_square.topLeft(), m_squareBitmap);
    painter.drawImage(m_bar.topLeft(), m_hueBitmap);
    // With a black pen this mode inverts the pixels beneath, so the markers show on light and dark
    // colours alike.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    const int barTop = m_bar.top();
    const int y = barTop + static_cast<int>(m_dHue / 360 * m_bar.height());
    painter.drawRect(QRect(QPoint(m_bar.left() - 2, y - 3), QPoint(m_bar.right() + 1, y + 2)));
    painter.drawRect(QRect(QPoint(m_bar.left() - 1, y - 2), QPoint(m_bar.right(), y + 1)));
    const int x = m_square.left() + static_cast<int>(m_square.width() * m_dSaturation);
    const int sy = m_square.top() + static_cast<int>(m_square.height() * m_dLightness);
    painter.drawRect(QRect(QPoint(x - 2, sy - 2), QPoint(x + 1, sy + 1)));
}

void DNColourCtrl::mousePressEvent(QMouseEvent* event)
{
    Layout();
    const QPoint point = event->position().toPoint();
    // The part pressed keeps the drag until release, even when the pointer leaves it; the Apply
    // methods clamp the position.
    if (m_bar.contains(point)) {
        m_bDraggingHue = true;
        ApplyHue(point.y());
    } else if (m_square.contains(point)) {
        m_bDraggingSquare = true;
        ApplySquare(point.x(), point.y());
    }
}

void DNColourCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_bDraggingHue)
        ApplyHue(point.y());
    else if (m_bDraggingSquare)
        ApplySquare(point.x(), point.y());
}

void DNColourCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_bDraggingHue)
        ApplyHue(point.y());
    else if (m_bDraggingSquare)
        ApplySquare(point.x(), point.y());
    m_bDraggingHue = false;
    m_bDraggingSquare = false;
}

void DNColourCtrl::ApplyHue(int y)
{
    const int top = m_bar.top();
    // One past the last row, so that the end of the bar reaches exactly 360, which gives the same
    // colour as 0.
    const int bottom = m_bar.top() + m_bar.height();
    y = std::clamp(y, top, bottom);
    m_dHue = double(y - top) / (bottom - top) * 360;
    m_colour = HSLToRGB(m_dHue, m_dLightness, m_dSaturation);
    FillSquareBitmap();
    repaint();
    Notify();
}

void DNColourCtrl::ApplySquare(int x, int y)
{
    const int left = m_square.left();
    const int right = m_square.left() + m_square.width();
    const int top = m_square.top();
    const int bottom = m_square.top() + m_square.height();
    x = std::clamp(x, left, right);
    y = std::clamp(y, top, bottom);
    m_dSaturation = double(x - left) / (right - left);
    m_dLightness = double(y - top) / (bottom - top);
    // The hue is not derived again from the word, so dragging through grey keeps it, where
    // RGBToHSL would make it 0.
    m_colour = HSLToRGB(m_dHue, m_dLightness, m_dSaturation);
    // The marker reaches 2 pixels around its point, which at full saturation lies one column past
    // the square, hence the margin of 3.
    repaint(m_square.adjusted(-3, -3, 3, 3));
    Notify();
}

void DNColourCtrl::Notify()
{
    // Saturation goes before lightness here, the reverse of HSLToRGB's parameters.
    emit Picked(m_colour, m_dHue, m_dSaturation, m_dLightness);
}
