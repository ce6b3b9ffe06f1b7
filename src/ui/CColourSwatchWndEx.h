#pragma once

#include <QTimer>
#include <QWidget>

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"

// The Colour panel's small picker: a column of three swatches (no colour,
// white, black) beside a spectrum of every hue from left to right and
// every lightness from top to bottom. While the button is held it reports
// the colour under the pointer, each report held back until the pointer
// has rested 100 ms or the button is let go.
class CColourSwatchWndEx : public QWidget
{
    Q_OBJECT

public:
    // The reports, as numbered for the owner.
    static constexpr UINT kColourChosen = 32868;
    static constexpr UINT kNoColourChosen = 32869;
    static constexpr UINT kReplaced = 32873;
    static constexpr int kDelay = 100;
    static constexpr int kSwatchWidth = 12;

    explicit CColourSwatchWndEx(QWidget* parent = nullptr);
    ~CColourSwatchWndEx() override;

    // The height of one swatch, at most 12.
    int GetSwatchHeight() const;
    CRect GetSpectrumRect() const;
    // The colour of a point of the spectrum.
    COLORREF PointToColour(int x, int y) const;
    void TrackPoint(int x, int y);
    // Sends the held-back report at once.
    void FlushNotify();
    bool IsTracking() const { return m_bTracking; }

signals:
    // Each report: its number and its colour (0 with no colour).
    void Notify(UINT message, DWORD colour, DWORD second);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void QueueNotify(UINT message, DWORD colour);
    void OnTimer();
    void DrawSpectrum(QImage& image, const QRect& rect);

    UINT m_nPendingMessage = 0;
    DWORD m_nPendingColour = 0;
    DWORD m_nPendingSecond = 0;
    bool m_bTracking = false;
    CRect m_spectrum;
    QTimer m_timer;
};
