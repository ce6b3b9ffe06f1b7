/*
 * Gives the glyph and paragraph deltas their shared copies and run-time object forms, all resting
 * on CAttsDeltaBase, and instantiates the template for those two families.
 */
#include "platform/story/atts/CAttsDeltaOf.h"

#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"

namespace Story {

template <typename Family>
Kernel::CPtr<const typename Family::Delta> CAttsDeltaOf<Family>::GetImmutable() const
{
    const auto& self = static_cast<const Delta&>(*this);
    // An immutable delta refuses changes, so it can be shared as it is, without a copy.
    if (IsImmutable())
        return Kernel::CPtr<const Delta>(&self);
    auto* copy = new Delta(self);
    // The copy constructor gives a writable delta, so the copy is frozen before anyone else holds
    // it.
    copy->MakeImmutable();
    return Kernel::CPtr<const Delta>(copy);
}

template <typename Family>
void CAttsDeltaOf<Family>::Serialize(CArchive& ar)
{
    CAttsDeltaBase::Serialize(ar);
}

template <typename Family>
bool CAttsDeltaOf<Family>::GetProperties(IClassProperty* node)
{
    WriteProperties(node);
    return true;
}

template <typename Family>
bool CAttsDeltaOf<Family>::SetProperties(IClassProperty* node)
{
    return ReadProperties(node);
}

template class CAttsDeltaOf<GlyphAttsFamily>;
template class CAttsDeltaOf<ParaAttsFamily>;

} // namespace Story
