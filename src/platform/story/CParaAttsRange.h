#pragma once

#include <set>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CAttsValues.h"

namespace Story {

class CParaAtts;
class CParaAttsDelta;

// The paragraph attributes of a selected range: the first paragraph's set is the
// reference; an attribute whose value differs in any later paragraph varies.
class CParaAttsRange : public Kernel::CRefCount
{
public:
    CParaAttsRange() = default;

    // Adds the attributes of one more run.
    void Add(const CParaAtts& atts);
    bool IsEmpty() const { return !m_reference; }

    // Null before the first run.
    const CParaAtts* GetReference() const { return m_reference.get(); }
    // True when the range holds more than one value of the attribute.
    bool Contains(CAttKey key) const { return IsMixed(key); }
    bool IsMixed(CAttKey key) const;
    std::vector<CAttKey> GetMixed() const;

    // The reference's values (the defaults before the first run).
    int Get(ParaInt::Type type) const { return Get(CAttKey(type)).GetInt(); }
    double Get(ParaFloat::Type type) const { return Get(CAttKey(type)).GetFloat(); }
    bool Get(ParaBool::Type type) const { return Get(CAttKey(type)).GetBool(); }
    CString Get(ParaString::Type type) const { return Get(CAttKey(type)).GetString(); }
    const CAtt* Get(ParaAtt::Type type) const;
    CAttValue Get(CAttKey key) const;

    // The attributes every run shares that differ from the defaults.
    Kernel::CPtr<CParaAttsDelta> GetDelta() const;

private:
    Kernel::CPtr<const CParaAtts> m_reference;
    const CParaAtts* m_pLast = nullptr; // runs of the same set add nothing
    std::set<int> m_mixed;
};

} // namespace Story
