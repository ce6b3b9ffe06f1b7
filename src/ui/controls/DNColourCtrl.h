#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include "platform/mfc/Types.h"

// The colour picker's hue, saturation and lightness control: a square in
// which x is saturation and y is lightness for the current hue, beside a
// vertical hue bar. Every change made with the mouse is reported with
// Picked; SetColour reports nothing.
class DNColourCtrl : public QWidget
{
    Q_OBJECT

public:
    // The code of the change notification.
    static constexpr int kPickedCode = 1;

    explicit DNColourCtrl(QWidget* parent = nullptr);
    ~DNColourCtrl() override;

    // Replaces the parent's child named by the control id with this control
    // at the same place; false when there is none.
    bool CreateFromStatic(UINT id, QWidget* parent);

    // A colour word (red in the low byte); no notification.
    void SetColour(DWORD rgb);
    DWORD GetColour() const { return m_colour; }
    double GetHue() const { return m_dHue; }
    double GetSaturation() const { return m_dSaturation; }
    double GetLightness() const { return m_dLightness; }

    // Where the square and the bar stand at the control's present size.
    QRect GetSquareRect() const { return SquareRectFor(size()); }
    QRect GetBarRect() const { return BarRectFor(size()); }
    static QRect SquareRectFor(const QSize& size);
    static QRect BarRectFor(const QSize& size);

    // The control's own conversions (hue in degrees, the others 0 to 1).
    static DWORD HSLToRGB(double hue, double lightness, double saturation);
    static void RGBToHSL(DWORD rgb, double& hue, double& lightness, double& saturation);

    QSize sizeHint() const override { return QSize(200, 160); }

signals:
    // The colour and its three components after a mouse change.
    void Picked(DWORD rgb, double hue, double saturation, double lightness);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Layout();
    void FillHueBitmap();
    void FillSquareBitmap();
    void ApplyHue(int y);
    void ApplySquare(int x, int y);
    void Notify();

    QImage m_hueBitmap;
    QImage m_squareBitmap;
    QRect m_square;
    QRect m_bar;
    QSize m_laidOut;
    double m_dLightness = 0;
    double m_dSaturation = 0;
    double m_dHue = 0;
    DWORD m_colour = 0;
    bool m_bDraggingHue = false;
    bool m_bDraggingSquare = false;
};
