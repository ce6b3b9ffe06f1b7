/*
 * Adds a second button to the spinning edit and links it to a popup slider. A click opens the
 * slider at the edit's value, and each slider move is written back to the edit before
 * valueChanged() goes out, directly or through a single-shot timer.
 */
#include "platform/ui/units/VUIUnitSlidingSpinningEdit.h"

#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "platform/ui/units/VUIUnitFlyingSlider.h"
#include "platform/ui/units/VUIUnitSpin.h"

namespace {
constexpr int kSpinWidth = 12;
constexpr int kButtonWidth = 12;
} // namespace

VUIUnitSlidingSpinningEdit::VUIUnitSlidingSpinningEdit(QWidget* parent)
    : VUIUnitSpinningEdit(parent), m_pSlider(new VUIUnitFlyingSlider(this)), m_pButton(new QToolButton(this)),
      m_pTimer(new QTimer(this))
{
    m_pButton->setArrowType(Qt::RightArrow);
    m_pButton->setFocusPolicy(Qt::NoFocus);
    m_pButton->setCursor(Qt::ArrowCursor);
    m_pTimer->setSingleShot(true);
    connect(m_pButton, &QToolButton::clicked, this, &VUIUnitSlidingSpinningEdit::ShowSlider);
    connect(m_pSlider, &VUIUnitFlyingSlider::moved, this, &VUIUnitSlidingSpinningEdit::OnSliderMoved);
    connect(m_pTimer, &QTimer::timeout, this, &VUIUnitSpinningEdit::valueChanged);
}

VUIUnitSlidingSpinningEdit::~VUIUnitSlidingSpinningEdit() = default;

void VUIUnitSlidingSpinningEdit::AddSliderRange(double start, double step, int count)
{
    m_pSlider->AddRange(start, step, count);
}

void VUIUnitSlidingSpinningEdit::ShowSlider()
{
    double value = GetMinimum();
    GetValue(value);
    m_pSlider->Fly(QRect(mapToGlobal(QPoint(0, 0)), size()), value);
}

void VUIUnitSlidingSpinningEdit::OnSliderMoved(double value)
{
    SetValue(value);
    selectAll();
    if (m_nUpdateInterval <= 0) {
        emit valueChanged();
        return;
    }
    // A running timer is left alone rather than restarted, so a steady drag still reports once per
    // interval, and the edit already holds the latest value when it fires.
    if (!m_pTimer->isActive())
        m_pTimer->start(m_nUpdateInterval);
}

int VUIUnitSlidingSpinningEdit::GetButtonsWidth() const
{
    return kSpinWidth + kButtonWidth;
}

void VUIUnitSlidingSpinningEdit::PlaceButtons()
{
    const int inset = 1;
    const int h = std::max(2, height() - 2 * inset);
    // At width 100 the slider button starts at 100 - 12 - 1 = 87 and the arrows at 75, directly to
    // its left.
    m_pButton->setGeometry(width() - kButtonWidth - inset, inset, kButtonWidth, h);
    GetSpin()->setGeometry(width() - kButtonWidth - kSpinWidth - inset, inset, kSpinWidth, h);
}
