#include "platform/story/cmds/CCmdInsertGlyphs.h"

#include <stdexcept>

#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdInsertGlyphs, CCmdRecorded)

CCmdInsertGlyphs::CCmdInsertGlyphs(Kernel::CPtr<const CGlyph> glyph, bool replaceSelection)
    : CCmdInsertGlyphs(std::vector<Kernel::CPtr<const CGlyph>>{std::move(glyph)}, replaceSelection)
{
}

CCmdInsertGlyphs::CCmdInsertGlyphs(std::vector<Kernel::CPtr<const CGlyph>> glyphs, bool replaceSelection)
    : m_glyphs(std::move(glyphs)), m_bReplace(replaceSelection)
{
    for (const auto& glyph : m_glyphs)
        if (!glyph)
            throw std::invalid_argument("glyph missing");
}

void CCmdInsertGlyphs::Change(CSelection* selection)
{
    if (!selection || !selection->HasPosition())
        return;
    // Glyphs that change in place stand at one position only: the current range.
    if (m_bReplace)
        selection->SetRange(selection->GetAnchor(), selection->GetCaret());
    else
        selection->SetCaret(selection->GetCaret());
    ReplaceRanges(selection, m_glyphs, false, false);
}

CCmd* CCmdInsertGlyphs::BaseClone() const
{
    std::vector<Kernel::CPtr<const CGlyph>> copies;
    for (const auto& glyph : m_glyphs)
        copies.push_back(glyph->IsMutable() ? Kernel::CPtr<const CGlyph>(glyph->BaseClone()) : glyph);
    return new CCmdInsertGlyphs(std::move(copies), m_bReplace);
}

} // namespace Story
