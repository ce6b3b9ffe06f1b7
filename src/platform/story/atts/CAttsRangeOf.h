#pragma once

#include <array>
#include <set>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/atts/AttsFamily.h"
#include "platform/story/atts/CAttsValues.h"

namespace Story {

// The attributes of one side over a selected range: the first run's set is
// the reference; an attribute whose value differs in any later run varies.
// The code of CGlyphAttsRange and CParaAttsRange.
template <typename Family>
class CAttsRangeOf : public Kernel::CRefCount
{
public:
    using Atts = typename Family::Atts;
    using Delta = typename Family::Delta;

    CAttsRangeOf() = default;

    // Adds the attributes of one more run.
    void Add(const Atts& atts);
    bool IsEmpty() const { return !m_reference; }

    // Null before the first run.
    const Atts* GetReference() const { return m_reference.get(); }
    // True when the range holds more than one value of the attribute.
    bool Contains(CAttKey key) const { return IsMixed(key); }
    bool IsMixed(CAttKey key) const;
    std::vector<CAttKey> GetMixed() const;

    // The reference's values (the defaults before the first run).
    int Get(typename Family::Int type) const { return Get(CAttKey(type)).GetInt(); }
    double Get(typename Family::Float type) const { return Get(CAttKey(type)).GetFloat(); }
    bool Get(typename Family::Bool type) const { return Get(CAttKey(type)).GetBool(); }
    CString Get(typename Family::String type) const { return Get(CAttKey(type)).GetString(); }
    const CAtt* Get(typename Family::Att type) const;
    CAttValue Get(CAttKey key) const;

    // The attributes every run shares that differ from the defaults.
    Kernel::CPtr<Delta> GetDelta() const;

private:
    Kernel::CPtr<const Atts> m_reference;
    const Atts* m_pLast = nullptr; // runs of the same set add nothing
    std::set<int> m_mixed;
    // A view varies when its flag does, which its integer varying need not
    // mean (weights 700 and 800 are both bold).
    std::array<bool, Family::c_views.size()> m_viewMixed{};
};

extern template class CAttsRangeOf<GlyphAttsFamily>;
extern template class CAttsRangeOf<ParaAttsFamily>;

} // namespace Story
