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

    // The strip along a field's inner edge. Its gripper is at most
    // kFieldGripperLength long, centred, shortened by a pixel at its
    // bottom (across) or right (along); the arrow says where a click sends
    // the field.
    static constexpr int kFieldGripperLength = 48;
    enum class Arrow
    {
        Up,
        Down,
        Left,
        Right,
    };
    static bool IsAcross(int field);
    static QRect FieldGripperRect(const QRect& splitter, bool across);
    static Arrow FieldArrow(int field, bool minimised);
    void DrawFieldSplitter(QPainter& painter, const QRect& splitter, int field, bool minimised, bool hot) const;

private:
    // Face, light, gradient start and end.
    QColor m_colours[4];
};
