/*
 * Implements what a glyph delta adds to CAttsDeltaBase: a typed hyperlink lookup, a frozen copy
 * for sharing, and the VCObject archive and property overrides, which pass straight on to the
 * base's reader and writer.
 */
#include "platform/story/CGlyphAttsDelta.h"

#include "platform/story/CHyperLinkAtt.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphAttsDelta, VCObject, 0)

const CHyperLinkAtt* CGlyphAttsDelta::GetHyperLinkAtt() const
{
    CAttValue value;
    if (!Get(GlyphAtt::HyperLink, value))
        return nullptr;
    // Null also results when the value set is no CHyperLinkAtt.
    return dynamic_cast<const CHyperLinkAtt*>(value.GetAtt());
}

Kernel::CPtr<const CGlyphAttsDelta> CGlyphAttsDelta::GetImmutable() const
{
    // A delta that is already immutable is shared as it is; only a writable one is copied before
    // freezing, so its owner may go on editing.
    if (IsImmutable())
        return Kernel::CPtr<const CGlyphAttsDelta>(this);
    auto* copy = new CGlyphAttsDelta(*this);
    copy->MakeImmutable();
    return Kernel::CPtr<const CGlyphAttsDelta>(copy);
}

void CGlyphAttsDelta::Serialize(CArchive& ar)
{
    CAttsDeltaBase::Serialize(ar);
}

bool CGlyphAttsDelta::GetProperties(IClassProperty* node)
{
    WriteProperties(node);
    return true;
}

bool CGlyphAttsDelta::SetProperties(IClassProperty* node)
{
    return ReadProperties(node);
}

} // namespace Story
