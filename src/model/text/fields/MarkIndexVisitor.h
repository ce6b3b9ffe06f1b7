#pragma once

#include "model/text/fields/PowerFieldVisitor.h"

// The index marks of the stories it visits, for the index.
class MarkIndexVisitor : public PowerFieldVisitor
{
public:
    MarkIndexVisitor() : PowerFieldVisitor(-1) {}

protected:
    bool IsWantedField(const Story::CGlyph& glyph, const Story::CLogGlyphState& state) const override;
};
