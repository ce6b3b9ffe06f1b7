#pragma once

#include "model/text/fields/PowerFieldVisitor.h"

// The fields whose text depends on the page they are shown on: page
// numbers and web page information, from the first page on when one is
// given.
class PageNumberVisitor : public PowerFieldVisitor
{
public:
    explicit PageNumberVisitor(int firstPage = -1) : PowerFieldVisitor(firstPage) {}

protected:
    bool IsWantedField(const Story::CGlyph& glyph, const Story::CLogGlyphState& state) const override;
};
