#pragma once

#include "model/text/fields/VisitorUserDetailsFieldGlyph.h"

// Gives every user-details field it meets the value the registry holds now
// and marks its story for layout; e-mail fields retarget the link around
// them.
class UpdateUserDetailsFieldGlyph : public VisitorUserDetailsFieldGlyph
{
public:
    UpdateUserDetailsFieldGlyph() = default;

protected:
    void OnUserDetailsField(GlyphFieldUserDetails& field) override;
};
