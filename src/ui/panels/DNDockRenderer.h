#pragma once

#include <QColor>
#include <QProxyStyle>

// Paints the splitters between the studio's tab groups in the studio
// colours: the whole splitter in the face colour with a gripper of at most
// 26 pixels centred in it. Only the main window uses it; its other
// painting is the application style's.
class DNDockRenderer : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int kGripperLength = 26;

    DNDockRenderer();
    ~DNDockRenderer() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Takes the colours again from the palette in force.
    void OnThemeChanged();
    QColor GetColour(int index) const;

    // The gripper of a splitter: across, the splitter's full height and
    // the length horizontally; along, its full width and the length
    // vertically; centred in the rectangle's own extent.
    static QRect GripperRect(const QRect& splitter, bool across);
    // Fills the splitter and draws its gripper.
    void DrawSplitter(QPainter& painter, const QRect& splitter, bool across) const;

private:
    // Face, light, gradient start and end.
    QColor m_colours[4];
};
