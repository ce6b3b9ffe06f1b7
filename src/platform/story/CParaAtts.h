#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CAttsValues.h"

namespace Story {

class CParaAttsDelta;
class CParaAttsFlat;

// The attributes of a paragraph: immutable and shared. Equal
// sets are one object (see CAttsInternTable), so two runs have equal
// attributes exactly when they hold the same pointer. Holders keep a CPtr;
// a set only the table still holds may be dropped.
class CParaAtts : public Kernel::CRefCount
{
public:
    // The set of all defaults.
    static Kernel::CPtr<const CParaAtts> GetDefault();
    static Kernel::CPtr<const CParaAtts> Make(const CParaAttsFlat& flat);
    static Kernel::CPtr<const CParaAtts> Make(const CAttsValues& values);

    int Get(ParaInt::Type type) const { return m_values.Get(type).GetInt(); }
    double Get(ParaFloat::Type type) const { return m_values.Get(type).GetFloat(); }
    bool Get(ParaBool::Type type) const { return m_values.Get(type).GetBool(); }
    CString Get(ParaString::Type type) const { return m_values.Get(type).GetString(); }
    const CAtt* Get(ParaAtt::Type type) const { return m_values.Get(type).GetAtt(); }
    CAttValue Get(CAttKey key) const { return m_values.Get(key); }
    const CAttsValues& GetValues() const { return m_values; }

    // The shared set with the delta applied; this set itself when the delta
    // changes nothing.
    Kernel::CPtr<const CParaAtts> ApplyToCopy(const CParaAttsDelta& delta) const;
    // What makes this set from the defaults.
    Kernel::CPtr<CParaAttsDelta> GetDelta() const;
    // The set for text scaled by (sx, sy).
    Kernel::CPtr<const CParaAtts> MakeScaled(double sx, double sy) const;

    bool operator==(const CParaAtts& other) const
    {
        return m_hash == other.m_hash && m_values == other.m_values;
    }
    size_t GetHash() const { return m_hash; }

    // Archive and property forms: those of the values (CAttsValues).
    static void Write(CArchive& ar, const CParaAtts& atts);
    static Kernel::CPtr<const CParaAtts> Read(CArchive& ar);
    static void WriteProperties(IClassProperty* node, const CParaAtts& atts);
    // Null when the node holds no readable set.
    static Kernel::CPtr<const CParaAtts> ReadProperties(IClassProperty* node);

    // The number of sets the table holds, and a purge of those only it
    // still references (answers how many went).
    static size_t GetInternedCount();
    static size_t PurgeUnused();

private:
    explicit CParaAtts(const CAttsValues& values) : m_values(values), m_hash(values.GetHash()) {}
    template <typename T> friend class CAttsInternTable;

    CAttsValues m_values;
    size_t m_hash;
};

} // namespace Story
