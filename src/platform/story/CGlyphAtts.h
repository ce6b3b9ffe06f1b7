#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CAttsValues.h"

namespace Story {

class CGlyphAttsDelta;
class CGlyphAttsFlat;

// The character attributes of a run of text: immutable and shared. Equal
// sets are one object (see CAttsInternTable), so two runs have equal
// attributes exactly when they hold the same pointer. Holders keep a CPtr;
// a set only the table still holds may be dropped.
class CGlyphAtts : public Kernel::CRefCount
{
public:
    // The set of all defaults.
    static Kernel::CPtr<const CGlyphAtts> GetDefault();
    static Kernel::CPtr<const CGlyphAtts> Make(const CGlyphAttsFlat& flat);
    static Kernel::CPtr<const CGlyphAtts> Make(const CAttsValues& values);

    int Get(GlyphInt::Type type) const { return m_values.Get(type).GetInt(); }
    double Get(GlyphFloat::Type type) const { return m_values.Get(type).GetFloat(); }
    bool Get(GlyphBool::Type type) const { return m_values.Get(type).GetBool(); }
    CString Get(GlyphString::Type type) const { return m_values.Get(type).GetString(); }
    const CAtt* Get(GlyphAtt::Type type) const { return m_values.Get(type).GetAtt(); }
    CAttValue Get(CAttKey key) const { return m_values.Get(key); }
    int GetLanguageCode() const { return Get(GlyphInt::Language); }
    const CAttsValues& GetValues() const { return m_values; }

    // The shared set with the delta applied; this set itself when the delta
    // changes nothing.
    Kernel::CPtr<const CGlyphAtts> ApplyToCopy(const CGlyphAttsDelta& delta) const;
    // What makes this set from the defaults.
    Kernel::CPtr<CGlyphAttsDelta> GetDelta() const;
    // The set for text scaled by (sx, sy).
    Kernel::CPtr<const CGlyphAtts> MakeScaled(double sx, double sy) const;

    bool operator==(const CGlyphAtts& other) const
    {
        return m_hash == other.m_hash && m_values == other.m_values;
    }
    size_t GetHash() const { return m_hash; }

    // Archive and property forms: those of the values (CAttsValues).
    static void Write(CArchive& ar, const CGlyphAtts& atts);
    static Kernel::CPtr<const CGlyphAtts> Read(CArchive& ar);
    static void WriteProperties(IClassProperty* node, const CGlyphAtts& atts);
    // Null when the node holds no readable set.
    static Kernel::CPtr<const CGlyphAtts> ReadProperties(IClassProperty* node);

    // The number of sets the table holds, and a purge of those only it
    // still references (answers how many went).
    static size_t GetInternedCount();
    static size_t PurgeUnused();

private:
    explicit CGlyphAtts(const CAttsValues& values) : m_values(values), m_hash(values.GetHash()) {}
    template <typename T> friend class CAttsInternTable;

    CAttsValues m_values;
    size_t m_hash;
};

} // namespace Story
