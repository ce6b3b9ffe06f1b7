#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "platform/gdi/colour/ColourIntPairs.h"

namespace VorelGDI {
class CColour;
}

namespace VorelUiGdi {

// The strip that shows a gradient's key colours as markers under it. A
// marker is selected by a click and moved by dragging it; a click on the
// strip away from the markers adds a key in the colour the gradient has
// there, and Delete removes the selected key (a gradient keeps two).
// Positions run 0 to 10000 across the strip.
class GradientBar : public QWidget
{
    Q_OBJECT

public:
    // Told the selected key's position and colour whenever a key is
    // selected, moved, added or removed.
    using Listener = std::function<void(int position, const VorelGDI::CColour& colour)>;

    static constexpr int kMarkerHeight = 10;

    explicit GradientBar(QWidget* parent = nullptr);
    ~GradientBar() override;

    // The keys to show; a transparency draws its grey levels as opacity
    // over white. The first key becomes the selected one (or the index
    // asked for, when there is one).
    void SetGradient(const VorelGDI::ColourIntPairs& pairs, bool transparency, int select = 0);
    const VorelGDI::ColourIntPairs& GetPairs() const { return m_pairs; }
    bool IsTransparency() const { return m_bTransparency; }

    int GetCurrent() const { return m_nCurrent; }
    void SetCurrent(int index);
    // The selected key's colour; null with no keys.
    const VorelGDI::CColour* GetCurrentColour() const;
    void SetCurrentColour(const VorelGDI::CColour& colour);
    // Moves the selected key (clamped to 0 .. 10000); it stays selected.
    void MoveCurrent(int position);
    // A key halfway between the selected one and the next (or the one
    // before it at the end), in the colour the gradient has there.
    int AddKey();
    // Removes the selected key unless only two are left.
    bool RemoveCurrent();

    void SetListener(Listener listener) { m_listener = std::move(listener); }

    // The position under a pixel of the strip, and back.
    int PositionAt(int x) const;
    int XOf(int position) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int KeyAt(const QPoint& point) const;
    int AddKeyAt(int position);
    int IndexAfter(int position) const;
    void Notify();

    VorelGDI::ColourIntPairs m_pairs;
    bool m_bTransparency = false;
    int m_nCurrent = -1;
    bool m_bDragging = false;
    Listener m_listener;
};

} // namespace VorelUiGdi
