#pragma once

#include <array>

#include <QWidget>

// The border page's picture of a block of cells: four outer edges and the
// inner vertical and horizontal lines. A click selects the edge under the
// pointer, Shift+click adds it to the selection.
class TableCellEdgeControl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kEdges = 6;

    explicit TableCellEdgeControl(QWidget* parent = nullptr);

    // Whether an edge shows a line, and whether it is selected.
    void SetDrawn(int edge, bool drawn);
    void SetSelected(int edge, bool selected);
    bool IsSelected(int edge) const { return m_selected[size_t(edge)]; }
    // The edge under a point of the control, -1 for none.
    static int EdgeAt(const QPoint& point);
    // A point on the edge, for clicking it.
    static QPoint PointOn(int edge);

    QSize sizeHint() const override { return QSize(102, 102); }

signals:
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<bool, kEdges> m_drawn{};
    std::array<bool, kEdges> m_selected{};
};
