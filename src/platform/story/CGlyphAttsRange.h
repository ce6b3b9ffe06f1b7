#pragma once

#include <set>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CAttsValues.h"

namespace Story {

class CGlyphAtts;
class CGlyphAttsDelta;

// The character attributes of a selected range: the first run's set is the
// reference; an attribute whose value differs in any later run varies.
class CGlyphAttsRange : public Kernel::CRefCount
{
public:
    CGlyphAttsRange() = default;

    // Adds the attributes of one more run.
    void Add(const CGlyphAtts& atts);
    bool IsEmpty() const { return !m_reference; }

    // Null before the first run.
    const CGlyphAtts* GetReference() const { return m_reference.get(); }
    // True when the range holds more than one value of the attribute.
    bool Contains(CAttKey key) const { return IsMixed(key); }
    bool IsMixed(CAttKey key) const;
    std::vector<CAttKey> GetMixed() const;

    // The reference's values (the defaults before the first run).
    int Get(GlyphInt::Type type) const { return Get(CAttKey(type)).GetInt(); }
    double Get(GlyphFloat::Type type) const { return Get(CAttKey(type)).GetFloat(); }
    bool Get(GlyphBool::Type type) const { return Get(CAttKey(type)).GetBool(); }
    CString Get(GlyphString::Type type) const { return Get(CAttKey(type)).GetString(); }
    const CAtt* Get(GlyphAtt::Type type) const;
    CAttValue Get(CAttKey key) const;

    // The attributes every run shares that differ from the defaults.
    Kernel::CPtr<CGlyphAttsDelta> GetDelta() const;

private:
    Kernel::CPtr<const CGlyphAtts> m_reference;
    const CGlyphAtts* m_pLast = nullptr; // runs of the same set add nothing
    std::set<int> m_mixed;
    bool m_bBoldMixed = false;
    bool m_bUnderlineMixed = false;
};

} // namespace Story
