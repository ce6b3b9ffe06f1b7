#pragma once

#include <QColor>
#include <QFont>
#include <QTabBar>

#include "platform/mfc/Types.h"

class QMdiSubWindow;

// The tabs of the document tab bar, one per window of the MDI client, each
// carrying its window. Paints its own tabs: the selected one opens into the
// body in bold, the others stand on a lighter background in the inactive
// colour. Left and right sides run their texts vertically.
class UITabControl : public QTabBar
{
public:
    // The bar's dock sides (the frame's dock-bar ids).
    enum Side : int { kTop = 59419, kLeft = 59420, kRight = 59421, kBottom = 59422 };
    // Space around each tab's text.
    static constexpr int kPaddingX = 5;
    static constexpr int kPaddingY = 3;

    explicit UITabControl(QWidget* parent = nullptr);

    bool Create(QWidget* parent, int side, UINT id);
    void SetDockSide(int side);
    int GetDockSide() const { return m_nDockSide; }
    static bool IsVertical(int side) { return side == kLeft || side == kRight; }

    // The face colour lightened by 15 %, each channel clamped to 255.
    virtual QColor CalcBackgroundColour() const;
    void OnThemeChanged();

    QMdiSubWindow* GetTabWindow(int index) const;
    void SetTabWindow(int index, QMdiSubWindow* window);

    const QFont& GetNormalFont() const { return m_normalFont; }
    const QFont& GetBoldFont() const { return m_boldFont; }
    QColor GetLightEdge() const { return m_light; }
    QColor GetDarkEdge() const { return m_dark; }
    QColor GetFace() const { return m_face; }
    QColor GetTextColour() const { return m_text; }
    QColor GetInactive() const { return m_inactive; }
    QColor GetBackground() const { return m_background; }

    // What a click does to the window of the tab under the point.
    void SelectTab(int index);
    void CloseTabAt(const QPoint& point);
    void ToggleMaximisedAt(const QPoint& point);
    // The tab's window menu at a screen point; off the tabs nothing. False
    // when no menu showed.
    bool ShowContextMenuAt(const QPoint& globalPoint);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DrawTabText(QPainter& painter, const QRect& rect, const QString& text, bool selected) const;

    int m_nDockSide = kTop;
    QFont m_normalFont;
    QFont m_boldFont;
    QColor m_light;
    QColor m_dark;
    QColor m_face;
    QColor m_text;
    QColor m_inactive;
    QColor m_background;
};
