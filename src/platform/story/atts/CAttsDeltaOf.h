#pragma once

#include "platform/common/VCObject.h"
#include "platform/story/atts/AttsFamily.h"
#include "platform/story/atts/CAttsDeltaBase.h"

namespace Story {

// Changes to the attributes of one side, with the typed adders of that side
// and the run-time object's forms. The code of CGlyphAttsDelta and
// CParaAttsDelta, which add what only their side has.
template <typename Family>
class CAttsDeltaOf : public VCObject, public CAttsDeltaBase
{
public:
    using Delta = typename Family::Delta;

    CAttsDeltaOf() : CAttsDeltaBase(Family::c_bGlyph) {}
    CAttsDeltaOf(const CAttsDeltaOf& other) : VCObject(other), CAttsDeltaBase(other) {}

    void Add(typename Family::Int type, int value) { Set(type, CAttValue(value)); }
    void Add(typename Family::Float type, double value) { Set(type, CAttValue(value)); }
    void Add(typename Family::Bool type, bool value) { Set(type, CAttValue(value)); }
    void Add(typename Family::String type, const CString& value) { Set(type, CAttValue(value)); }
    void Add(typename Family::Att type, Kernel::CPtr<const CAtt> value) { Set(type, CAttValue(std::move(value))); }
    using CAttsDeltaBase::Set;

    // A shared, immutable copy.
    Kernel::CPtr<const Delta> GetImmutable() const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
};

extern template class CAttsDeltaOf<GlyphAttsFamily>;
extern template class CAttsDeltaOf<ParaAttsFamily>;

} // namespace Story
