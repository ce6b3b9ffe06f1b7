#pragma once

#include <QPointer>
#include <QWidget>

class DNDockFarm;

// The strip along a field's inner edge, beside the page area: a click on
// its gripper minimises the field, and another brings it back. It shows
// while the field holds a tab, also while the field is minimised.
class DNDockFieldSplitter : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kThickness = 7;

    DNDockFieldSplitter(DNDockFarm& farm, int field, QWidget* parent = nullptr);
    ~DNDockFieldSplitter() override;

    int GetField() const { return m_nField; }
    bool IsHot() const { return m_bHot; }
    // Where the gripper stands, in the strip's own coordinates.
    QRect GetGripperRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetHot(bool hot);

    // The frame outlives its farm.
    QPointer<DNDockFarm> m_pFarm;
    int m_nField;
    bool m_bHot = false;
    bool m_bPressed = false;
};
