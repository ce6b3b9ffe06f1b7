/*
 * Gathers the sets of a selection: Add compares each with the first one and records the keys that
 * differ, and GetDelta gives what is left in common.
 */
#include "platform/story/CParaAttsRange.h"

#include "platform/story/CParaAtts.h"
#include "platform/story/CParaAttsDelta.h"

namespace Story {

void CParaAttsRange::Add(const CParaAtts& atts)
{
    if (!m_reference) {
        m_reference = Kernel::CPtr<const CParaAtts>(&atts);
        m_pLast = &atts;
        return;
    }
    if (&atts == m_pLast || &atts == m_reference.get())
        return;
    m_pLast = &atts;
    const CAttsValues& ref = m_reference->GetValues();
    const CAttsValues& now = atts.GetValues();
    // Walks the entries of both sets, so an attribute stored in only one of them is compared too.
    // Alignments 0, 2, 0 become mixed at the second set and stay so, as keys are never taken out.
    for (const auto* entries : {&ref.GetEntries(), &now.GetEntries()})
        for (const auto& [packed, value] : *entries)
            if (!m_mixed.count(packed) &&
                ref.Get(CAttKey::FromPacked(packed)) != now.Get(CAttKey::FromPacked(packed)))
                m_mixed.insert(packed);
}

bool CParaAttsRange::IsMixed(CAttKey key) const
{
    key.Check();
    return m_mixed.count(key.Packed()) != 0;
}

std::vector<CAttKey> CParaAttsRange::GetMixed() const
{
    std::vector<CAttKey> keys;
    for (int packed : m_mixed)
        keys.push_back(CAttKey::FromPacked(packed));
    return keys;
}

// The pointer is not counted, so a caller that outlives the range needs its own CPtr.
const CAtt* CParaAttsRange::Get(ParaAtt::Type type) const
{
    return m_reference ? m_reference->Get(type) : CAttValue::GetDefault(type).GetAtt();
}

CAttValue CParaAttsRange::Get(CAttKey key) const
{
    if (m_reference)
        return m_reference->Get(key);
    return CAttsValues(false).Get(key);
}

Kernel::CPtr<CParaAttsDelta> CParaAttsRange::GetDelta() const
{
    Kernel::CPtr<CParaAttsDelta> delta(new CParaAttsDelta);
    if (!m_reference)
        return delta;
    delta->SetToDifference(m_reference->GetValues(), CAttsValues(false));
    // The reference's value does not hold for the whole range here, so the delta must leave the
    // attribute alone.
    for (int packed : m_mixed)
        delta->Remove(CAttKey::FromPacked(packed));
    return delta;
}

} // namespace Story
