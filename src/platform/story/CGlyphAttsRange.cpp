/*
 * Collects the attributes of a selection run by run. Add keeps the first set as reference and
 * records each attribute in which a later set differs from it; the queries then read the
 * reference's values, and GetDelta leaves out the attributes that vary.
 */
#include "platform/story/CGlyphAttsRange.h"

#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"

namespace Story {

void CGlyphAttsRange::Add(const CGlyphAtts& atts)
{
    if (!m_reference) {
        m_reference = Kernel::CPtr<const CGlyphAtts>(&atts);
        m_pLast = &atts;
        return;
    }
    // Interned sets are equal exactly when their pointers are, so a repeat of the last set or of
    // the reference can add no difference.
    if (&atts == m_pLast || &atts == m_reference.get())
        return;
    m_pLast = &atts;
    const CAttsValues& ref = m_reference->GetValues();
    const CAttsValues& now = atts.GetValues();
    // Walking both entry lists catches an attribute that only one of the sets stores. Comparing
    // with the reference is enough: for sizes 10, 12, 10 the second run marks the size as mixed,
    // the third returns early, and the mark stays.
    for (const auto* entries : {&ref.GetEntries(), &now.GetEntries()})
        for (const auto& [packed, value] : *entries)
            if (!m_mixed.count(packed) &&
                ref.Get(CAttKey::FromPacked(packed)) != now.Get(CAttKey::FromPacked(packed)))
                m_mixed.insert(packed);
    if (ref.Get(GlyphBool::Bold) != now.Get(GlyphBool::Bold))
        m_bBoldMixed = true;
    if (ref.Get(GlyphBool::Underline) != now.Get(GlyphBool::Underline))
        m_bUnderlineMixed = true;
}

bool CGlyphAttsRange::IsMixed(CAttKey key) const
{
    key.Check();
    if (key == CAttKey(GlyphBool::Bold))
        return m_bBoldMixed;
    if (key == CAttKey(GlyphBool::Underline))
        return m_bUnderlineMixed;
    return m_mixed.count(key.Packed()) != 0;
}

std::vector<CAttKey> CGlyphAttsRange::GetMixed() const
{
    std::vector<CAttKey> keys;
    for (int packed : m_mixed)
        keys.push_back(CAttKey::FromPacked(packed));
    return keys;
}

const CAtt* CGlyphAttsRange::Get(GlyphAtt::Type type) const
{
    return m_reference ? m_reference->Get(type) : CAttValue::GetDefault(type).GetAtt();
}

CAttValue CGlyphAttsRange::Get(CAttKey key) const
{
    if (m_reference)
        return m_reference->Get(key);
    // Before the first run a temporary default set answers, so the value is returned by copy.
    return CAttsValues(true).Get(key);
}

Kernel::CPtr<CGlyphAttsDelta> CGlyphAttsRange::GetDelta() const
{
    Kernel::CPtr<CGlyphAttsDelta> delta(new CGlyphAttsDelta);
    if (!m_reference)
        return delta;
    delta->SetToDifference(m_reference->GetValues(), CAttsValues(true));
    // The difference was taken from the first run alone, so attributes that later runs do not
    // share must come out again.
    for (int packed : m_mixed)
        delta->Remove(CAttKey::FromPacked(packed));
    return delta;
}

} // namespace Story
