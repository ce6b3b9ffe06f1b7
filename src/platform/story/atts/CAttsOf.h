#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/atts/AttsFamily.h"
#include "platform/story/atts/CAttsValues.h"

namespace Story {

template <typename Family> class CAttsFlatOf;

// The attributes of one side for a run of text or a paragraph: immutable
// and shared. Equal sets are one object (see CAttsInternTable), so two runs
// have equal attributes exactly when they hold the same pointer. Holders
// keep a CPtr; a set only the table still holds may be dropped. The code of
// CGlyphAtts and CParaAtts.
template <typename Family>
class CAttsOf : public Kernel::CRefCount
{
public:
    using Atts = typename Family::Atts;
    using Delta = typename Family::Delta;

    // The set of all defaults.
    static Kernel::CPtr<const Atts> GetDefault();
    static Kernel::CPtr<const Atts> Make(const CAttsFlatOf<Family>& flat);
    static Kernel::CPtr<const Atts> Make(const CAttsValues& values);

    int Get(typename Family::Int type) const { return m_values.Get(type).GetInt(); }
    double Get(typename Family::Float type) const { return m_values.Get(type).GetFloat(); }
    bool Get(typename Family::Bool type) const { return m_values.Get(type).GetBool(); }
    CString Get(typename Family::String type) const { return m_values.Get(type).GetString(); }
    const CAtt* Get(typename Family::Att type) const { return m_values.Get(type).GetAtt(); }
    CAttValue Get(CAttKey key) const { return m_values.Get(key); }
    const CAttsValues& GetValues() const { return m_values; }

    // The shared set with the delta applied; this set itself when the delta
    // changes nothing.
    Kernel::CPtr<const Atts> ApplyToCopy(const Delta& delta) const;
    // What makes this set from the defaults.
    Kernel::CPtr<Delta> GetDelta() const;
    // The set for text scaled by (sx, sy).
    Kernel::CPtr<const Atts> MakeScaled(double sx, double sy) const;

    bool operator==(const CAttsOf& other) const { return m_hash == other.m_hash && m_values == other.m_values; }
    size_t GetHash() const { return m_hash; }

    // Archive and property forms: those of the values (CAttsValues).
    static void Write(CArchive& ar, const Atts& atts);
    static Kernel::CPtr<const Atts> Read(CArchive& ar);
    static void WriteProperties(IClassProperty* node, const Atts& atts);
    // Null when the node holds no readable set.
    static Kernel::CPtr<const Atts> ReadProperties(IClassProperty* node);

    // The number of sets the table holds, and a purge of those only it
    // still references (answers how many went).
    static size_t GetInternedCount();
    static size_t PurgeUnused();

protected:
    explicit CAttsOf(const CAttsValues& values) : m_values(values), m_hash(values.GetHash()) {}

private:
    CAttsValues m_values;
    size_t m_hash;
};

extern template class CAttsOf<GlyphAttsFamily>;
extern template class CAttsOf<ParaAttsFamily>;

} // namespace Story
