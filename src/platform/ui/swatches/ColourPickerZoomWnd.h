#pragma once

#include <QImage>
#include <QWidget>

#include "platform/mfc/CRect.h"

// The colour picker's magnifier: a small borderless window beside the
// pointer showing the screen pixels round it enlarged, with a cross-hair
// that leaves the picked pixel in its middle clear. It reads the screen
// when it paints; where the window system gives no screen pixels
// (Wayland) it shows nothing but the cross-hair.
class ColourPickerZoomWnd : public QWidget
{
public:
    static constexpr int Size = 90;

    explicit ColourPickerZoomWnd(QWidget* parent);

    // The screen pixels shown, right and bottom exclusive.
    void SetSourceRect(const CRect& screen) { m_source = screen; }
    const CRect& GetSourceRect() const { return m_source; }
    // Puts the window at the screen point without taking the focus or
    // raising it above the other windows, and shows it.
    void ShowAt(const QPoint& screen);

    // The window's picture for the source pixels given: the pixels
    // stretched over the client, the cross-hair on top.
    static QImage Compose(const QImage& source, const QSize& client);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CRect m_source;
};

// One pixel of the screen, read through the window system. False where the
// window system gives no screen pixels.
bool ReadScreenPixel(const QPoint& screen, QRgb& pixel);
// The screen's pixels in the rectangle; a null image where none are given.
QImage GrabScreenRect(const QRect& screen);
