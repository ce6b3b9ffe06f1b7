#include "web/export/text/TextRunHelpers.h"

#include <QChar>

#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CHyperLinkAtt.h"

namespace {

constexpr int kSymbolCharSet = 42;

} // namespace

const Story::CAtt* GetRunHyperlink(const Story::CGlyphAtts* atts)
{
    const auto* link =
        atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->Get(Story::GlyphAtt::HyperLink)) : nullptr;
    return link && !link->IsNone() ? link : nullptr;
}

bool IsSameHyperlink(const Story::CAtt* a, const Story::CAtt* b)
{
    return a == b || (a && b && *a == *b);
}

char32_t ShownCharacters::Apply(char32_t c) const
{
    if (allCaps)
        c = QChar::toUpper(c);
    if (symbol && c >= 0xF000 && c <= 0xF0FF)
        c &= 0xFF;
    return c;
}

ShownCharacters GetShownCharacters(const Story::CGlyphAtts* atts)
{
    if (!atts)
        return {};
    return {atts->Get(Story::GlyphBool::AllCaps), atts->Get(Story::GlyphInt::CharSet) == kSymbolCharSet};
}

char32_t GetShownCharacter(char32_t c, const Story::CGlyphAtts* atts)
{
    return GetShownCharacters(atts).Apply(c);
}
