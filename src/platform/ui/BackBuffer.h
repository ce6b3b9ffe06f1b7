#pragma once

#include <QImage>
#include <QRect>

#include <memory>

class QPainter;
class QWidget;

// An off-screen picture a window paints into and then copies to the screen
// in one piece, so that a repaint never shows half-drawn states. The
// picture is kept between paints and made again only when the window's
// size changes.
class BackBuffer
{
public:
    BackBuffer();
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    // Starts a paint of the window's clip box (widened by 2 pixels to the
    // right and the bottom) and answers the painter to draw with; it is
    // clipped to that box and lives until End.
    QPainter* Begin(const QWidget& window, const QRect& clipBox);
    // Copies the clip box onto the window's painter when asked, then ends
    // the paint.
    void End(QPainter& target, bool copy);
    void Blit(QPainter& target) const;

    const QImage& GetImage() const { return m_image; }
    const QRect& GetClipBox() const { return m_clipBox; }
    bool IsPainting() const { return m_pPainter != nullptr; }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    QImage m_image;
    std::unique_ptr<QPainter> m_pPainter;
    QRect m_clipBox;
};
