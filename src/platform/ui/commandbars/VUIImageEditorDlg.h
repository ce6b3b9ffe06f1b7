#pragma once

#include <QColor>
#include <QImage>

#include "platform/ui/services/VCResourceDialog.h"

class QLabel;
class QWidget;

// A button's picture edited pixel by pixel: the left button paints the
// chosen colour, the right one clears a pixel; a preview shows it at its
// size. OK keeps the picture (GetImage).
class VUIImageEditorDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    // Each pixel of the picture drawn so many pixels wide.
    static constexpr int kZoom = 12;

    // The picture to edit: a copy of image, or an empty one of the size
    // when image is null.
    VUIImageEditorDlg(const QImage& image, const QSize& size, QWidget* parent = nullptr);

    const QImage& GetImage() const { return m_image; }
    // Whether any pixel is painted.
    bool IsEmpty() const;
    void SetColour(const QColor& colour) { m_colour = colour; }
    const QColor& GetColour() const { return m_colour; }
    // The magnified picture the pointer paints on.
    QWidget* GetCanvas() const;
    // Paints the pixel under the canvas point (or clears it).
    void PaintAt(const QPoint& canvasPoint, bool clear);

private:
    class Canvas;

    QImage m_image;
    QColor m_colour = Qt::black;
    Canvas* m_pCanvas;
    QLabel* m_pPreview;
};
