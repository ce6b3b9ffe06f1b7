/*
 * Maps a slider's whole-number positions to values laid out in ranges, and back. Both conversions
 * walk the ranges in the order AddRange appended them, so a position's meaning depends on the
 * ranges before it. Fly places the slider from a value, and the user's moves return as values
 * through moved(). m_bSetting silences moved() while the code itself changes the slider.
 */
#include "platform/ui/units/VUIUnitFlyingSlider.h"

#include <QHBoxLayout>
#include <QSlider>

#include <algorithm>
#include <cmath>

VUIUnitFlyingSlider::VUIUnitFlyingSlider(QWidget* parent)
    : QFrame(parent, Qt::Popup), m_pSlider(new QSlider(Qt::Horizontal, this))
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_pSlider);
    m_pSlider->setRange(0, 0);
    connect(m_pSlider, &QSlider::valueChanged, this, [this](int position) {
        if (!m_bSetting)
            emit moved(PositionToValue(position));
    });
}

VUIUnitFlyingSlider::~VUIUnitFlyingSlider() = default;

void VUIUnitFlyingSlider::AddRange(double start, double step, int count)
{
    // ValueToPosition clamps to count - 1, so a stored range must hold at least one position.
    if (count <= 0)
        return;
    m_ranges.push_back({start, step, count});
    m_bSetting = true;
    m_pSlider->setRange(0, GetPositionCount() - 1);
    m_bSetting = false;
}

void VUIUnitFlyingSlider::ClearRanges()
{
    m_ranges.clear();
    // Shrinking the range can pull the slider back to 0, which QSlider reports as a value change.
    m_bSetting = true;
    m_pSlider->setRange(0, 0);
    m_bSetting = false;
}

int VUIUnitFlyingSlider::GetPositionCount() const
{
    int count = 0;
    for (const Range& range : m_ranges)
        count += range.count;
    return count;
}

double VUIUnitFlyingSlider::PositionToValue(int position) const
{
    if (m_ranges.empty())
        return 0;
    if (position < 0)
        position = 0;
    // With ranges {0, 1, 10} and {10, 5, 4}, position 12 leaves 2 for the second range and gives
    // 10 + 5 * 2 = 20.
    for (const Range& range : m_ranges) {
        if (position < range.count)
            return range.start + range.step * position;
        position -= range.count;
    }
    const Range& last = m_ranges.back();
    return last.start + last.step * (last.count - 1);
}

int VUIUnitFlyingSlider::ValueToPosition(double value) const
{
    int best = 0;
    double bestDistance = -1;
    int first = 0;
    for (const Range& range : m_ranges) {
        // The nearest position of this range, then the nearest overall.
        int index = range.step != 0 ? int(std::lround((value - range.start) / range.step)) : 0;
        index = std::clamp(index, 0, range.count - 1);
        const double distance = std::abs(range.start + range.step * index - value);
        // The strict comparison leaves a tie with the earlier range.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = first + index;
        }
        first += range.count;
    }
    return best;
}

void VUIUnitFlyingSlider::Fly(const QRect& under, double value)
{
    m_bSetting = true;
    m_pSlider->setValue(ValueToPosition(value));
    m_bSetting = false;
    resize(std::max(under.width(), 150), sizeHint().height());
    move(under.left(), under.bottom() + 1);
    show();
    m_pSlider->setFocus();
}
