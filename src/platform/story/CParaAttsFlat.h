/*
 * Holds one editable set of paragraph values, with typed access by attribute family. It is filled
 * from the defaults or from a shared CParaAtts, changed in place by Set, Reset or Apply, and
 * turned back into a shared set by CParaAtts::Make.
 */
#pragma once

#include "platform/common/VCObject.h"
#include "platform/story/CAttsValues.h"

namespace Story {

class CParaAtts;
class CParaAttsDelta;

// A writable value for every character attribute: what dialogs fill, edit
// and compare before the change goes back to the text as a delta.
class CParaAttsFlat : public VCObject
{
    DECLARE_SERIAL(CParaAttsFlat)
public:
    // False selects paragraph values; CParaAtts::Make throws on glyph values.
    CParaAttsFlat() : m_values(false) {}
    explicit CParaAttsFlat(const CParaAtts& atts);
    CParaAttsFlat(const CParaAttsFlat&) = default;
    CParaAttsFlat& operator=(const CParaAttsFlat&) = default;

    int Get(ParaInt::Type type) const { return m_values.Get(type).GetInt(); }
    double Get(ParaFloat::Type type) const { return m_values.Get(type).GetFloat(); }
    bool Get(ParaBool::Type type) const { return m_values.Get(type).GetBool(); }
    CString Get(ParaString::Type type) const { return m_values.Get(type).GetString(); }
    // The pointer is not counted: take a CPtr to keep the object beyond the next change to this
    // set.
    const CAtt* Get(ParaAtt::Type type) const { return m_values.Get(type).GetAtt(); }
    CAttValue Get(CAttKey key) const { return m_values.Get(key); }

    void Set(ParaInt::Type type, int value) { m_values.Set(type, value); }
    void Set(ParaFloat::Type type, double value) { m_values.Set(type, value); }
    void Set(ParaBool::Type type, bool value) { m_values.Set(type, value); }
    void Set(ParaString::Type type, const CString& value) { m_values.Set(type, value); }
    void Set(ParaAtt::Type type, Kernel::CPtr<const CAtt> value)
    {
        m_values.Set(type, CAttValue(std::move(value)));
    }
    void Reset(CAttKey key) { m_values.Reset(key); }

    // Whether the values already are what the delta makes them.
    bool Contains(const CParaAttsDelta& delta) const;
    // Changes this object, unlike CParaAtts::ApplyToCopy, which returns another set.
    void Apply(const CParaAttsDelta& delta);
    const CAttsValues& GetValues() const { return m_values; }

    // Compares the values, since flat sets are not interned and equal ones can be different
    // objects.
    bool operator==(const CParaAttsFlat& other) const { return m_values == other.m_values; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    CAttsValues m_values;
};

} // namespace Story
