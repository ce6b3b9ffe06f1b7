/*
 * Turns arrow clicks into steps of a buddy edit. The spin keeps its own range, step and display
 * unit, and once a range has been set it hands them to the buddy before every step; until then the
 * buddy steps by its own settings.
 */
#include "platform/ui/units/VUIUnitSpin.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/units/VUIUnitEdit.h"

VUIUnitSpin::VUIUnitSpin(QWidget* parent) : QWidget(parent), m_pUp(new QToolButton(this)), m_pDown(new QToolButton(this))
{
    m_pUp->setArrowType(Qt::UpArrow);
    m_pDown->setArrowType(Qt::DownArrow);
    // A held arrow keeps sending clicks, and each one runs Spin again.
    m_pUp->setAutoRepeat(true);
    m_pDown->setAutoRepeat(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pUp);
    layout->addWidget(m_pDown);
    connect(m_pUp, &QToolButton::clicked, this, [this] { Spin(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { Spin(-1); });
}

void VUIUnitSpin::Initialise(const VCUnit& minimum, const VCUnit& maximum, const VCUnit& step, const VCUnit& display)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_step = step;
    m_display = display;
    m_bRanged = true;
}

void VUIUnitSpin::SetRange(const VCUnit& minimum, const VCUnit& maximum)
{
    // Step and display unit keep their earlier values, and the next Spin passes them on together
    // with this range.
    m_minimum = minimum;
    m_maximum = maximum;
    m_bRanged = true;
}

void VUIUnitSpin::SetDisplayUnit(const VCUnit& display)
{
    m_display = display;
    if (m_pBuddy)
        m_pBuddy->SetDisplayUnit(display);
}

void VUIUnitSpin::EnableUnits(bool enable)
{
    m_bUnits = enable;
}

void VUIUnitSpin::Spin(int direction)
{
    if (!m_pBuddy || !isEnabled())
        return;
    if (m_bRanged) {
        // The spin's range and unit rule the buddy it steps.
        m_pBuddy->Initialise(m_minimum, m_maximum, m_step, m_display);
        m_pBuddy->EnableUnits(true);
    }
    // The step comes after Initialise so that it runs under the spin's limits.
    m_pBuddy->Step(direction);
    emit stepped();
}
