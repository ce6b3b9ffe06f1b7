#pragma once

#include <QFrame>

#include <vector>

class QSlider;

// The slider that flies out under a sliding edit. Its positions stand for
// values laid out piecewise: each range adds a number of positions from a
// start value by a step, so that small values get fine steps and large ones
// coarse steps. Moving it tells moved() with the value.
class VUIUnitFlyingSlider : public QFrame
{
    Q_OBJECT

public:
    explicit VUIUnitFlyingSlider(QWidget* parent = nullptr);
    ~VUIUnitFlyingSlider() override;

    // Positions start, start + step, ... (count of them) after those of the
    // ranges added before.
    void AddRange(double start, double step, int count);
    void ClearRanges();
    int GetPositionCount() const;
    double PositionToValue(int position) const;
    // The position whose value lies nearest.
    int ValueToPosition(double value) const;

    // Shows the slider at the value, under the rectangle (global
    // coordinates), with the keyboard focus.
    void Fly(const QRect& under, double value);
    QSlider* GetSlider() const { return m_pSlider; }

signals:
    void moved(double value);

private:
    struct Range
    {
        double start;
        double step;
        int count;
    };
    std::vector<Range> m_ranges;
    QSlider* m_pSlider;
    bool m_bSetting = false;
};
