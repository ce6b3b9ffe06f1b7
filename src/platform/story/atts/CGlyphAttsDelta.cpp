/*
 * Registers the glyph delta for serialization and looks up the hyperlink it sets.
 */
#include "platform/story/atts/CGlyphAttsDelta.h"

#include "platform/story/atts/CHyperLinkAtt.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphAttsDelta, VCObject, 0)

const CHyperLinkAtt* CGlyphAttsDelta::GetHyperLinkAtt() const
{
    CAttValue value;
    if (!Get(GlyphAtt::HyperLink, value))
        return nullptr;
    // Null also when the attribute is of another class.
    return dynamic_cast<const CHyperLinkAtt*>(value.GetAtt());
}

} // namespace Story
