/*
 * Keeps nested progress counters in step by sending each change down the chain of attached
 * children to the one Target picks, and by folding the child's progress back into the owner when a
 * position is read. AttachChild and DetachChild link and unlink the two objects without owning
 * either, so both must outlive the link. A disabled counter drops range and position changes,
 * while attaching, detaching, forwarding and enabling get past its own disabled state.
 */
#include "platform/common/VCProgress.h"

#include <cstdint>
#include <utility>

const VCProgress* VCProgress::Target(bool forced) const
{
    if (!forced && !IsEnabled())
        return nullptr;
    // The force covers this object only, so a disabled child yields null even when the caller
    // forced the lookup.
    if (m_bForward && m_pChild)
        return m_pChild->Target(false);
    return this;
}

VCProgress* VCProgress::Target(bool forced)
{
    return const_cast<VCProgress*>(std::as_const(*this).Target(forced));
}

VCProgress* VCProgress::AttachChild(VCProgress* child, int share)
{
    VCProgress* target = Target(true);
    // A disabled child in the chain stops the lookup there.
    if (!target || !child || child == target)
        return target;
    target->m_pChild = child;
    target->m_nShare = share;
    target->m_bForward = true;
    child->m_pOwner = target;
    return target;
}

VCProgress* VCProgress::DetachChild(bool advance)
{
    VCProgress* target = Target(true);
    if (!target || !target->m_pOwner)
        return nullptr;
    VCProgress* owner = target->m_pOwner;
    // A share of 20 with step 2 moves the owner by 40, however far the child itself got.
    if (advance)
        owner->m_nPos += owner->m_nShare * owner->m_nStep;
    target->m_pOwner = nullptr;
    owner->m_pChild = nullptr;
    owner->m_nShare = 0;
    owner->m_bForward = false;
    return target;
}

void VCProgress::SetForward(bool forward)
{
    if (VCProgress* target = Target(true))
        target->m_bForward = forward;
}

void VCProgress::Reset()
{
    if (VCProgress* target = Target())
        target->m_nPos = target->m_nMin;
}

void VCProgress::SetRange(int min, int max, int step)
{
    if (VCProgress* target = Target())
    {
        target->m_nMin = min;
        target->m_nMax = max;
        target->m_nStep = step;
        target->m_nPos = min;
    }
}

void VCProgress::ExtendRange(int steps)
{
    if (VCProgress* target = Target())
        target->m_nMax += steps * target->m_nStep;
}

void VCProgress::Finish()
{
    if (VCProgress* target = Target())
        target->m_nPos = target->m_nMax;
}

void VCProgress::Step()
{
    if (const VCProgress* target = Target())
        Advance(target->m_nStep);
}

void VCProgress::Advance(int steps)
{
    VCProgress* target = Target();
    if (!target)
        return;
    // The 64-bit sum keeps a position near the int limit from wrapping before it is capped at the
    // maximum.
    const std::int64_t next = std::int64_t(target->GetPos()) + steps;
    target->SetPos(next >= target->GetMax() ? target->GetMax() : int(next));
}

bool VCProgress::Disable(bool all)
{
    VCProgress* target = Target(true);
    if (!target)
        return false;
    // Calls nest: two Disable(false) from a count of 1 leave -1, and two Enable(false) are then
    // needed to enable it again.
    target->m_nEnableCount = all ? 0 : target->m_nEnableCount - 1;
    return target->m_nEnableCount > 0;
}

bool VCProgress::Enable(bool all)
{
    VCProgress* target = Target(true);
    if (!target)
        return false;
    target->m_nEnableCount = all ? 1 : target->m_nEnableCount + 1;
    return target->m_nEnableCount > 0;
}

void VCProgress::SetMin(int value)
{
    if (VCProgress* target = Target())
        target->m_nMin = value;
}

void VCProgress::SetMax(int value)
{
    if (VCProgress* target = Target())
        target->m_nMax = value;
}

void VCProgress::SetStep(int value)
{
    if (VCProgress* target = Target())
        target->m_nStep = value;
}

void VCProgress::SetPos(int value)
{
    if (VCProgress* target = Target())
        target->m_nPos = value < target->m_nMax ? value : target->m_nMax;
}

int VCProgress::GetPos() const
{
    if (!m_pChild)
        return m_nPos;
    return m_nPos + m_pChild->GetScaledPos(m_nShare * m_nStep);
}

int VCProgress::GetScaledPos(int scale) const
{
    const std::int64_t childPart = m_pChild ? m_pChild->GetScaledPos(m_nShare * m_nStep) : 0;
    const std::int64_t range = std::int64_t(m_nMax) - m_nMin;
    // An empty range divides by 1 instead of 0. A child at 50 of 0 to 200 with scale 20 gives 20 *
    // 50 / 200 = 5.
    const std::int64_t divisor = range > 1 ? range : 1;
    return int(std::int64_t(scale) * (std::int64_t(m_nPos) - m_nMin + childPart) / divisor);
}

int VCProgress::GetTargetPos() const
{
    const VCProgress* target = Target();
    return target ? target->m_nPos : 0;
}
