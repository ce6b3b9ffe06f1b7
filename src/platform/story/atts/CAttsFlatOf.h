#pragma once

#include "platform/common/VCObject.h"
#include "platform/story/atts/AttsFamily.h"
#include "platform/story/atts/CAttsValues.h"

namespace Story {

// A writable value for every attribute of one side: what dialogs fill, edit
// and compare before the change goes back to the text as a delta. The code
// of CGlyphAttsFlat and CParaAttsFlat, which add only their run-time class.
template <typename Family>
class CAttsFlatOf : public VCObject
{
public:
    using Atts = typename Family::Atts;
    using Delta = typename Family::Delta;

    CAttsFlatOf() : m_values(Family::c_bGlyph) {}
    explicit CAttsFlatOf(const Atts& atts);
    CAttsFlatOf(const CAttsFlatOf&) = default;
    CAttsFlatOf& operator=(const CAttsFlatOf&) = default;

    int Get(typename Family::Int type) const { return m_values.Get(type).GetInt(); }
    double Get(typename Family::Float type) const { return m_values.Get(type).GetFloat(); }
    bool Get(typename Family::Bool type) const { return m_values.Get(type).GetBool(); }
    CString Get(typename Family::String type) const { return m_values.Get(type).GetString(); }
    const CAtt* Get(typename Family::Att type) const { return m_values.Get(type).GetAtt(); }
    CAttValue Get(CAttKey key) const { return m_values.Get(key); }

    void Set(typename Family::Int type, int value) { m_values.Set(type, value); }
    void Set(typename Family::Float type, double value) { m_values.Set(type, value); }
    void Set(typename Family::Bool type, bool value) { m_values.Set(type, value); }
    void Set(typename Family::String type, const CString& value) { m_values.Set(type, value); }
    void Set(typename Family::Att type, Kernel::CPtr<const CAtt> value)
    {
        m_values.Set(type, CAttValue(std::move(value)));
    }
    void Reset(CAttKey key) { m_values.Reset(key); }

    // Whether the values already are what the delta makes them.
    bool Contains(const Delta& delta) const;
    void Apply(const Delta& delta);
    const CAttsValues& GetValues() const { return m_values; }

    bool operator==(const CAttsFlatOf& other) const { return m_values == other.m_values; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    CAttsValues m_values;
};

extern template class CAttsFlatOf<GlyphAttsFamily>;
extern template class CAttsFlatOf<ParaAttsFamily>;

} // namespace Story
