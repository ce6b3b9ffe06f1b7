/*
 * Collects the attribute sets of the runs in a range and finds which attributes vary. Add compares
 * each new set with the first one, the reference, and a recorded difference is not taken back. Get
 * answers from the reference even for a varying attribute, so IsMixed must be asked to learn
 * whether the value holds for the whole range.
 */
#include "platform/story/atts/CAttsRangeOf.h"

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"

namespace Story {

template <typename Family>
void CAttsRangeOf<Family>::Add(const Atts& atts)
{
    if (!m_reference) {
        m_reference = Kernel::CPtr<const Atts>(&atts);
        m_pLast = &atts;
        return;
    }
    // Equal sets are one object, so an address seen before can't bring a new difference.
    if (&atts == m_pLast || &atts == m_reference.get())
        return;
    m_pLast = &atts;
    const CAttsValues& ref = m_reference->GetValues();
    const CAttsValues& now = atts.GetValues();
    // Both entry lists are walked because defaults aren't stored: an attribute only one of the
    // sets changes is missing from the other's list, and Get supplies its default.
    for (const auto* entries : {&ref.GetEntries(), &now.GetEntries()})
        for (const auto& [packed, value] : *entries)
            if (!m_mixed.count(packed) &&
                ref.Get(CAttKey::FromPacked(packed)) != now.Get(CAttKey::FromPacked(packed)))
                m_mixed.insert(packed);
    for (size_t i = 0; i < Family::c_views.size(); ++i)
        if (ref.Get(Family::c_views[i]) != now.Get(Family::c_views[i]))
            m_viewMixed[i] = true;
}

template <typename Family>
bool CAttsRangeOf<Family>::IsMixed(CAttKey key) const
{
    key.Check();
    // Views are answered from their own flags, since m_mixed holds only the keys of stored
    // entries.
    for (size_t i = 0; i < Family::c_views.size(); ++i)
        if (key == CAttKey(Family::c_views[i]))
            return m_viewMixed[i];
    return m_mixed.count(key.Packed()) != 0;
}

template <typename Family>
std::vector<CAttKey> CAttsRangeOf<Family>::GetMixed() const
{
    std::vector<CAttKey> keys;
    for (int packed : m_mixed)
        keys.push_back(CAttKey::FromPacked(packed));
    return keys;
}

template <typename Family>
const CAtt* CAttsRangeOf<Family>::Get(typename Family::Att type) const
{
    return m_reference ? m_reference->Get(type) : CAttValue::GetDefault(type).GetAtt();
}

template <typename Family>
CAttValue CAttsRangeOf<Family>::Get(CAttKey key) const
{
    if (m_reference)
        return m_reference->Get(key);
    return CAttsValues(Family::c_bGlyph).Get(key);
}

template <typename Family>
Kernel::CPtr<typename Family::Delta> CAttsRangeOf<Family>::GetDelta() const
{
    Kernel::CPtr<Delta> delta(new Delta);
    if (!m_reference)
        return delta;
    delta->SetToDifference(m_reference->GetValues(), CAttsValues(Family::c_bGlyph));
    // A varying attribute that the reference leaves at its default isn't in the delta; Remove then
    // just returns false.
    for (int packed : m_mixed)
        delta->Remove(CAttKey::FromPacked(packed));
    return delta;
}

template class CAttsRangeOf<GlyphAttsFamily>;
template class CAttsRangeOf<ParaAttsFamily>;

} // namespace Story
