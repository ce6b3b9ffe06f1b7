/*
 * Reads a run's glyph attributes for its link and for the character it displays, and compares
 * links; null attributes are accepted.
 */
#include "web/export/TextRunHelpers.h"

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
    // An attribute that says "no link" is answered as null, so callers have one case to test.
    return link && !link->IsNone() ? link : nullptr;
}

bool IsSameHyperlink(const Story::CAtt* a, const Story::CAtt* b)
{
    return a == b || (a && b && *a == *b);
}

char32_t GetShownCharacter(char32_t c, const Story::CGlyphAtts* atts)
{
    if (!atts)
        return c;
    if (atts->Get(Story::GlyphBool::AllCaps))
        c = QChar::toUpper(c);
    // Must follow the upper-casing: U+F061 passes that unchanged and becomes 0x61 here, while the
    // other order would make it 0x41, a different symbol.
    if (atts->Get(Story::GlyphInt::CharSet) == kSymbolCharSet && c >= 0xF000 && c <= 0xF0FF)
        c &= 0xFF;
    return c;
}
